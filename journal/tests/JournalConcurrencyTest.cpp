/*
 * Puts the Journal under load from many threads and checks that messages stay whole, complete and
 * in order, and that no write waits for a lock it should not need. Writers use the severity
 * streams and the redirected standard streams; the test thread drains the shared queue once they
 * have finished. Each test drains first, which clears older messages and, on the very first call,
 * creates the Journal and so installs the redirection. Without that, std::cout text would not
 * reach the queue.
 */
#include "journal/Journal.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <sstream>
#include <thread>
#include <vector>

namespace {

// A load test expects 16 * 400 = 6400 messages. Over eight severities that is 50 per thread and
// severity.
constexpr int s_threads = 16;
constexpr int s_statements = 400;

struct Parsed {
    int thread = -1;
    int index = -1;
};

// Messages look like "T<thread> #<index> <padding>\n"; anything else (a torn or
// merged message) fails to parse.
bool parse(const std::string& text, Parsed& out) {
    // For "T3 #17 xxx...\n" the extractions give 'T', 3, '#', 17 and the padding, skipping the
    // blanks between them.
    std::istringstream in(text);
    char t = 0, hash = 0;
    std::string padding;
    if (!(in >> t >> out.thread >> hash >> out.index >> padding) || t != 'T' || hash != '#') {
        return false;
    }
    std::string rest;
    std::getline(in, rest);
    // rest is also empty when the line end is missing, so the last character needs its own check.
    // It exists here, since the extractions above succeeded.
    return rest.empty() && padding == std::string(32, 'x') && text.back() == '\n';
}

// has_log and pop_log lock the queue separately, and pop_log throws on an empty queue, so no other
// thread may pop at the same time.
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
    // The exact count catches lost messages and also two that were queued as one.
    ASSERT_EQ(messages.size(), static_cast<std::size_t>(s_threads * s_statements));
    std::map<std::pair<int, int>, int> lastIndex; // (thread, severity) -> index
    Journal::Clock::time_point last{};
    for (const Journal::Message& m : messages) {
        Parsed p;
        ASSERT_TRUE(parse(m.second.second, p)) << "torn message: " << m.second.second;
        ASSERT_GE(m.first, last);
        last = m.first;
        const int severity = static_cast<int>(m.second.first);
        // severities is 1 when all text goes to info; otherwise the writer picked the severity as
        // index modulo severities, so index 9 of 8 belongs to severity 1, info.
        EXPECT_EQ(severity, severities == 1 ? static_cast<int>(Journal::Severity::info)
                                            : p.index % severities);
        // The first message of a thread and severity only records its index; later ones must be
        // higher, such as 1, 9, 17 for info.
        auto [it, fresh] = lastIndex.try_emplace({p.thread, severity}, p.index);
        if (!fresh) {
            EXPECT_GT(p.index, it->second) << "thread " << p.thread << " out of order";
            it->second = p.index;
        }
    }
}

// The returned stream holds the severity's lock until the caller's full statement ends. It cannot
// be copied, so each case returns it directly into the caller's temporary.
MTostream streamOf(Journal::Severity severity) {
    switch (severity) {
    case Journal::Severity::success:
        return Journal::success();
    case Journal::Severity::info:
        return Journal::info();
    case Journal::Severity::warning:
        return Journal::warning();
    case Journal::Severity::debug:
        return Journal::debug();
    case Journal::Severity::error:
        return Journal::error();
    case Journal::Severity::event:
        return Journal::event();
    case Journal::Severity::timer:
        return Journal::timer();
    case Journal::Severity::file:
        break;
    }
    return Journal::file();
}

// Takes a plain function pointer, so bodies cannot capture anything. All threads are joined before
// it returns, and text they left pending is queued by then.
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
            streamOf(static_cast<Journal::Severity>(i % 8))
                << "T" << thread << " #" << i << " " << std::string(16, 'x') << std::string(16, 'x')
                << std::endl;
        }
    });
    checkMessages(drainAll(), 8);
}

// Each thread's insertions gather in its own pending text, and std::endl queues them as one
// message.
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
            // Even threads write through std::clog, which takes only the queue lock, and odd ones
            // through the info stream, which also takes its severity lock. Both arrive as info, so
            // one severity is checked.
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
    // Nothing flushes this text; the destructor of the thread's pending storage queues it. join
    // returns only after that destructor has run.
    std::thread([] { std::cout << "unflushed"; }).join();
    const std::vector<Journal::Message> messages = drainAll();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].second.second, "unflushed");
}

// Runs each body on a thread of its own and waits for all of them. Threads
// still running after a minute are deadlocked on the journal's locks, which
// no later test could take either: the program stops with a message instead
// of hanging.
void runOrAbortOnDeadlock(const char* what, std::vector<std::function<void()>> bodies) {
    std::vector<std::future<void>> done;
    std::vector<std::thread> threads;
    for (std::function<void()>& body : bodies) {
        // A thread can only be joined without a time limit, so the task's future is what makes a
        // timed wait possible.
        std::packaged_task<void()> task(std::move(body));
        done.push_back(task.get_future());
        threads.emplace_back(std::move(task));
    }
    // One deadline serves all bodies, so the whole wait is a minute and not a minute for each.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    for (std::future<void>& d : done) {
        if (d.wait_until(deadline) != std::future_status::ready) {
            // Uses the C stream because std::cerr is redirected into the Journal, where this text
            // would only be queued and never seen.
            std::fprintf(stderr, "%s: threads deadlocked, stopping the test program\n", what);
            std::abort();
        }
    }
    for (std::thread& t : threads) {
        t.join();
    }
}

// The order between threads differs from run to run, so messages are compared by how often each
// severity and text occurs.
std::map<std::pair<Journal::Severity, std::string>, int> countMessages() {
    std::map<std::pair<Journal::Severity, std::string>, int> counts;
    for (const Journal::Message& m : drainAll()) {
        ++counts[m.second];
    }
    return counts;
}

// Each thread writes to the standard stream of the other's severity from
// inside its own statement: neither may wait for the other's severity lock.
TEST(JournalConcurrencyTest, RedirectedTextInsideStatementsOfOtherSeveritiesDoesNotDeadlock) {
    constexpr int s_rounds = 2000;
    drainAll();
    const auto toError = [] {
        // std::cerr flushes after each insertion by default, so this becomes a message without
        // std::endl. std::cout below needs the explicit flush.
        std::cerr << "to error";
        return "A";
    };
    const auto toOutput = [] {
        std::cout << "to output" << std::endl;
        return "B";
    };
    runOrAbortOnDeadlock(
        "info statements writing to std::cerr beside error statements writing to std::cout",
        {[&] {
             for (int i = 0; i < s_rounds; ++i) {
                 // Operands of << are evaluated left to right, so the info lock is already held
                 // when toError() writes to the error side. The inner text is a message of its own
                 // and does not end up inside "info A\n".
                 Journal::info() << "info " << toError() << std::endl;
             }
         },
         [&] {
             for (int i = 0; i < s_rounds; ++i) {
                 Journal::error() << "error " << toOutput() << std::endl;
             }
         }});
    using Severity = Journal::Severity;
    const std::map<std::pair<Severity, std::string>, int> expected = {
        {{Severity::info, "info A\n"}, s_rounds},
        {{Severity::error, "to error"}, s_rounds},
        {{Severity::error, "error B\n"}, s_rounds},
        {{Severity::info, "to output\n"}, s_rounds}};
    EXPECT_EQ(countMessages(), expected);
}

// A statement held open on one thread (its severity lock taken) and a write
// on another thread that must not wait for it.
struct OpenStatementCase {
    // Also becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores.
    const char* name;
    Journal::Severity held;
    // A plain function pointer, which the lambdas below convert to because they capture nothing.
    void (*write)();
    Journal::Severity writtenSeverity;
    const char* writtenText;
};

// GoogleTest finds this overload by the argument's type and prints the case name instead of the
// struct's raw bytes.
void PrintTo(const OpenStatementCase& c, std::ostream* out) {
    *out << c.name;
}

class WriteBesideAnOpenStatement : public ::testing::TestWithParam<OpenStatementCase> {};

TEST_P(WriteBesideAnOpenStatement, CompletesWhileTheStatementIsOpen) {
    const OpenStatementCase& c = GetParam();
    drainAll();
    // entered reports that the statement is open; release lets it finish.
    std::promise<void> entered;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::thread holder([&] {
        const auto holdOpen = [&] {
            // Runs as an operand of the statement below, after its stream took the severity lock.
            entered.set_value();
            released.wait();
            return "open";
        };
        streamOf(c.held) << "held " << holdOpen() << std::endl;
    });
    // Starting the writer earlier could let it finish before the lock is taken, and the test would
    // prove nothing.
    entered.get_future().wait();
    std::packaged_task<void()> write(c.write);
    std::future<void> written = write.get_future();
    std::thread writer(std::move(write));
    // The result is only stored here: the holder must be released and both threads joined before
    // any check can leave the test, because destroying a joinable thread ends the program.
    const bool doneWhileOpen =
        written.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    release.set_value();
    holder.join();
    writer.join();
    EXPECT_TRUE(doneWhileOpen) << "the write waited for the open statement";
    const std::vector<Journal::Message> messages = drainAll();
    ASSERT_EQ(messages.size(), 2u);
    // The writer's message comes first, as the held statement reaches its flush only after the
    // release.
    EXPECT_EQ(messages[0].second, std::make_pair(c.writtenSeverity, std::string(c.writtenText)));
    EXPECT_EQ(messages[1].second, std::make_pair(c.held, std::string("held open\n")));
}

// The first case writes to a different severity than the held one. The other three write to the
// same severity, which works only because the redirected streams take no severity lock.
INSTANTIATE_TEST_SUITE_P(
    Writers, WriteBesideAnOpenStatement,
    ::testing::Values(OpenStatementCase{"ErrorStatementBesideOpenWarning",
                                        Journal::Severity::warning,
                                        [] { Journal::error() << "other" << std::endl; },
                                        Journal::Severity::error, "other\n"},
                      OpenStatementCase{"StandardOutputBesideOpenInfo", Journal::Severity::info,
                                        [] { std::cout << "other" << std::endl; },
                                        Journal::Severity::info, "other\n"},
                      OpenStatementCase{"StandardLogBesideOpenInfo", Journal::Severity::info,
                                        [] { std::clog << "other" << std::endl; },
                                        Journal::Severity::info, "other\n"},
                      OpenStatementCase{"StandardErrorBesideOpenError", Journal::Severity::error,
                                        [] { std::cerr << "other"; }, Journal::Severity::error,
                                        "other"}),
    [](const ::testing::TestParamInfo<OpenStatementCase>& info) { return info.param.name; });

} // namespace
