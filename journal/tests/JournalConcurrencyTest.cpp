#include "journal/Journal.h"

#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <sstream>
#include <thread>
#include <vector>

namespace {

constexpr int s_threads = 16;
constexpr int s_statements = 400;

struct Parsed {
    int thread = -1;
    int index = -1;
};

// Messages look like "T<thread> #<index> <padding>\n"; anything else (a torn or
// merged message) fails to parse.
bool parse(const std::string& text, Parsed& out) {
    std::istringstream in(text);
    char t = 0, hash = 0;
    std::string padding;
    if (!(in >> t >> out.thread >> hash >> out.index >> padding) || t != 'T' || hash != '#') {
        return false;
    }
    std::string rest;
    std::getline(in, rest);
    return rest.empty() && padding == std::string(32, 'x') && text.back() == '\n';
}

std::vector<Journal::Message> drainAll() {
    std::vector<Journal::Message> messages;
    Journal* journal = Journal::getInstance();
    while (journal->has_log()) {
        messages.push_back(journal->pop_log());
    }
    return messages;
}

// Every message whole, the count exact, each thread's order kept per
// severity, time points non-decreasing in queue order.
void checkMessages(const std::vector<Journal::Message>& messages, int severities) {
    ASSERT_EQ(messages.size(), static_cast<std::size_t>(s_threads * s_statements));
    std::map<std::pair<int, int>, int> lastIndex;  // (thread, severity) -> index
    Journal::Clock::time_point last{};
    for (const Journal::Message& m : messages) {
        Parsed p;
        ASSERT_TRUE(parse(m.second.second, p)) << "torn message: " << m.second.second;
        ASSERT_GE(m.first, last);
        last = m.first;
        const int severity = static_cast<int>(m.second.first);
        EXPECT_EQ(severity, severities == 1 ? static_cast<int>(Journal::Severity::info) : p.index % severities);
        auto [it, fresh] = lastIndex.try_emplace({p.thread, severity}, p.index);
        if (!fresh) {
            EXPECT_GT(p.index, it->second) << "thread " << p.thread << " out of order";
            it->second = p.index;
        }
    }
}

MTostream streamOf(Journal::Severity severity) {
    switch (severity) {
    case Journal::Severity::success: return Journal::success();
    case Journal::Severity::info: return Journal::info();
    case Journal::Severity::warning: return Journal::warning();
    case Journal::Severity::debug: return Journal::debug();
    case Journal::Severity::error: return Journal::error();
    case Journal::Severity::event: return Journal::event();
    case Journal::Severity::timer: return Journal::timer();
    case Journal::Severity::file: break;
    }
    return Journal::file();
}

void runThreads(void (*body)(int thread)) {
    std::vector<std::thread> threads;
    for (int t = 0; t < s_threads; ++t) {
        threads.emplace_back(body, t);
    }
    for (std::thread& t : threads) {
        t.join();
    }
}

TEST(JournalConcurrencyTest, StatementsOfManyThreadsOverAllSeverities) {
    drainAll();
    runThreads([](int thread) {
        for (int i = 0; i < s_statements; ++i) {
            // Several insertions per statement, so that interleaving would show.
            streamOf(static_cast<Journal::Severity>(i % 8)) << "T" << thread << " #" << i << " " << std::string(16, 'x')
                            << std::string(16, 'x') << std::endl;
        }
    });
    checkMessages(drainAll(), 8);
}

TEST(JournalConcurrencyTest, RedirectedStandardOutputKeepsMessagesWhole) {
    drainAll();
    runThreads([](int thread) {
        for (int i = 0; i < s_statements; ++i) {
            std::cout << "T" << thread << " #" << i << " " << std::string(16, 'x')
                      << std::string(16, 'x') << std::endl;
        }
    });
    checkMessages(drainAll(), 1);
}

TEST(JournalConcurrencyTest, RedirectedOutputRacesNoJournalStatement) {
    drainAll();
    runThreads([](int thread) {
        for (int i = 0; i < s_statements; ++i) {
            if (thread % 2 == 0) {
                std::clog << "T" << thread << " #" << i << " " << std::string(32, 'x') << std::endl;
            } else {
                Journal::info() << "T" << thread << " #" << i << " " << std::string(32, 'x')
                                << std::endl;
            }
        }
    });
    checkMessages(drainAll(), 1);
}

TEST(JournalConcurrencyTest, TextLeftPendingWhenAThreadEndsIsKept) {
    drainAll();
    std::thread([] { std::cout << "unflushed"; }).join();
    const std::vector<Journal::Message> messages = drainAll();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].second.second, "unflushed");
}

TEST(JournalConcurrencyTest, FirstUseFromManyThreadsMakesOneInstance) {
    std::vector<Journal*> seen(s_threads);
    std::vector<std::thread> threads;
    for (int t = 0; t < s_threads; ++t) {
        threads.emplace_back([&seen, t] { seen[t] = Journal::getInstance(); });
    }
    for (std::thread& t : threads) {
        t.join();
    }
    for (Journal* j : seen) {
        EXPECT_EQ(j, seen[0]);
    }
}

}  // namespace
