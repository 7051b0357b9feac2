/*
 * Pins down how streamed text becomes queued journal messages: what a flush delivers, in which
 * order, with which severity and time. The queue is shared by the whole process, so the fixture
 * empties it before each of its tests, and most tests then log, drain and compare. Other cases
 * cover text redirected from the standard streams, the mapping between severities and names, and
 * the message an exception logs. Draining takes queued messages only, so a test that leaves text
 * unflushed would pass it on to a later one.
 */
#include "journal/Journal.h"

#include <gtest/gtest.h>
#include <iomanip>
#include <iostream>
#include <stdexcept>
#include <vector>

namespace {

// A message without its time point, since most expectations concern only severity and text.
struct Logged {
    Journal::Severity severity;
    std::string text;
};

// Empties the queue and returns what it held, oldest first.
std::vector<Logged> drain() {
    Journal* journal = Journal::getInstance();
    std::vector<Logged> messages;
    // Checking and popping are separate calls, so this relies on nothing else taking messages in
    // between; popping an empty queue throws.
    while (journal->has_log()) {
        Journal::Message m = journal->pop_log();
        messages.push_back({m.second.first, m.second.second});
    }
    return messages;
}

class JournalTest : public ::testing::Test {
protected:
    // Messages left by an earlier test would shift the indices and counts expected here.
    void SetUp() override { drain(); }
};

TEST_F(JournalTest, EachSeverityQueuesItsTextWithTheLineEnd) {
    // Each digit equals the numeric value of the severity, so the loop below can check both by one
    // index.
    Journal::success() << "s" << 0 << std::endl;
    Journal::info() << "i" << 1 << std::endl;
    Journal::warning() << "w" << 2 << std::endl;
    Journal::debug() << "d" << 3 << std::endl;
    Journal::error() << "e" << 4 << std::endl;
    Journal::event() << "v" << 5 << std::endl;
    Journal::timer() << "t" << 6 << std::endl;
    Journal::file() << "f" << 7 << std::endl;
    const std::vector<Logged> got = drain();
    // An assertion rather than an expectation: with fewer messages the loop would index past the
    // end.
    ASSERT_EQ(got.size(), 8u);
    const char* texts[] = {"s0\n", "i1\n", "w2\n", "d3\n", "e4\n", "v5\n", "t6\n", "f7\n"};
    for (int s = 0; s < 8; ++s) {
        // Fixes the numeric order of the enumerators; inserting or reordering one fails here.
        EXPECT_EQ(got[s].severity, static_cast<Journal::Severity>(s));
        EXPECT_EQ(got[s].text, texts[s]);
    }
}

TEST_F(JournalTest, TextWithoutFlushStartsTheNextMessageOfItsSeverity) {
    // Nothing is queued yet, as no flush follows. The info message therefore comes out first
    // although its statement ran second.
    Journal::warning() << "first half, ";
    Journal::info() << "other" << std::endl;
    Journal::warning() << "second half" << std::endl;
    const std::vector<Logged> got = drain();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].text, "other\n");
    EXPECT_EQ(got[1].severity, Journal::Severity::warning);
    EXPECT_EQ(got[1].text, "first half, second half\n");
}

TEST_F(JournalTest, SeveralLineFeedsBeforeTheFlushMakeOneMessage) {
    // Only the flush ends a message, not the line feed, so three lines arrive as one text.
    Journal::debug() << "a\nb\n"
                     << "c" << std::endl;
    const std::vector<Logged> got = drain();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].text, "a\nb\nc\n");
}

TEST_F(JournalTest, FlushesOfEmptyBuffersStillQueue) {
    // A flush with nothing written still counts as a message with no text, while std::endl adds
    // its line feed first.
    Journal::info() << std::flush;
    Journal::info() << std::endl;
    const std::vector<Logged> got = drain();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].text, "");
    EXPECT_EQ(got[1].text, "\n");
}

TEST_F(JournalTest, FormattingDoesNotCarryOverToTheNextStatement) {
    // The manipulators are sticky on a standard stream. The second line must show the default six
    // significant digits, 0.333333, not 0.33.
    Journal::timer() << std::fixed << std::setprecision(2) << 1.0 / 3 << std::endl;
    Journal::timer() << 1.0 / 3 << std::endl;
    const std::vector<Logged> got = drain();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].text, "0.33\n");
    EXPECT_EQ(got[1].text, "0.333333\n");
}

TEST_F(JournalTest, NestedStatementOnTheSameThreadDoesNotDeadlock) {
    auto logInside = [] {
        Journal::warning() << "inner" << std::endl;
        return "value";
    };
    // The left operand of << is evaluated first since C++17, so "outer " is already written when
    // logInside() runs. A lock held for the whole statement that its own thread could not take
    // again would hang here.
    Journal::warning() << "outer " << logInside() << std::endl;
    const std::vector<Logged> got = drain();
    // The inner statement's flush takes the outer statement's partial text along.
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].text, "outer inner\n");
    EXPECT_EQ(got[1].text, "value\n");
}

TEST_F(JournalTest, StandardStreamsAreRedirected) {
    Journal::getInstance();
    std::cout << "to out" << std::endl;
    std::clog << "to log" << std::endl;
    std::cerr << "to err";
    std::cerr << 42;
    const std::vector<Logged> got = drain();
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[0].severity, Journal::Severity::info);
    EXPECT_EQ(got[0].text, "to out\n");
    EXPECT_EQ(got[1].severity, Journal::Severity::info);
    EXPECT_EQ(got[1].text, "to log\n");
    // The error stream flushes after every insertion: each is a message.
    EXPECT_EQ(got[2].severity, Journal::Severity::error);
    EXPECT_EQ(got[2].text, "to err");
    EXPECT_EQ(got[3].text, "42");
}

TEST_F(JournalTest, RedirectedTextInsideAStatementIsAMessageOfItsOwn) {
    const auto printInside = [] {
        std::cout << "printed" << std::endl;
        return "end";
    };
    // Unlike the nested statement above, the printed text must not pick up "outer ", although both
    // end up with severity info. It is queued first because its flush comes first.
    Journal::info() << "outer " << printInside() << std::endl;
    const std::vector<Logged> got = drain();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].severity, Journal::Severity::info);
    EXPECT_EQ(got[0].text, "printed\n");
    EXPECT_EQ(got[1].severity, Journal::Severity::info);
    EXPECT_EQ(got[1].text, "outer end\n");
}

TEST_F(JournalTest, QueueIsEmptyAfterDrainingAndPopThrows) {
    EXPECT_FALSE(Journal::getInstance()->has_log());
    // An empty queue is reported by an exception, not by a blank message.
    EXPECT_THROW(Journal::getInstance()->pop_log(), std::out_of_range);
}

TEST_F(JournalTest, TimePointsNeverDecreaseInQueueOrder) {
    for (int i = 0; i < 200; ++i) {
        Journal::event() << i << std::endl;
    }
    Journal* journal = Journal::getInstance();
    // Starts at the epoch of the clock, so the first comparison has a defined lower bound.
    Journal::Clock::time_point last{};
    for (int i = 0; i < 200; ++i) {
        ASSERT_TRUE(journal->has_log());
        const Journal::Message m = journal->pop_log();
        // Equal times are allowed, since two messages may fall within one tick of the clock.
        EXPECT_GE(m.first, last);
        EXPECT_EQ(m.second.second, std::to_string(i) + "\n");
        last = m.first;
    }
}

struct SeverityName {
    Journal::Severity severity;
    const char* name;
};

// Needs no drained queue, because the name functions are checked by their results alone.
class SeverityNameTest : public ::testing::TestWithParam<SeverityName> {};

TEST_P(SeverityNameTest, NamesGoBothWays) {
    EXPECT_EQ(Journal::to_string(GetParam().severity), GetParam().name);
    EXPECT_EQ(Journal::string_to_severity(GetParam().name), GetParam().severity);
}

INSTANTIATE_TEST_SUITE_P(AllEight, SeverityNameTest,
                         ::testing::Values(SeverityName{Journal::Severity::success, "success"},
                                           SeverityName{Journal::Severity::info, "info"},
                                           SeverityName{Journal::Severity::warning, "warning"},
                                           SeverityName{Journal::Severity::debug, "debug"},
                                           SeverityName{Journal::Severity::error, "error"},
                                           SeverityName{Journal::Severity::event, "event"},
                                           SeverityName{Journal::Severity::timer, "timer"},
                                           SeverityName{Journal::Severity::file, "file"}));

TEST(SeverityTest, ValuesOutsideTheTableHaveNoName) {
    // The values 8 and -1 lie directly outside the range 0 to 7, so they catch a bounds check that
    // is off by one at either end.
    EXPECT_EQ(Journal::to_string(static_cast<Journal::Severity>(8)), "");
    EXPECT_EQ(Journal::to_string(static_cast<Journal::Severity>(-1)), "");
}

TEST(SeverityTest, UnknownNamesThrowWithTheText) {
    // The match must be exact: a capital, an additional letter or a leading blank is enough to be
    // refused.
    const char* names[] = {"Timer", "", "infos", " info"};
    for (const char* name : names) {
        try {
            Journal::string_to_severity(name);
            // FAIL returns from the test, so the remaining names are not tried after a missing
            // exception.
            FAIL() << "no exception for '" << name << "'";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), std::string(name) + " not valid Severity");
        }
    }
}

TEST_F(JournalTest, ExceptionLogsOnceWhenBuiltAndNotWhenCopied) {
    const ZELVOException original("corrupted file");
    const ZELVOException copy = original;
    // Builds a second copy: the temporary is elided, so only the copy constructor runs here.
    // Together with the line above, one logged message must remain from three objects.
    ZELVOException moved = ZELVOException(copy);
    EXPECT_STREQ(moved.what(), "corrupted file");
    const std::vector<Logged> got = drain();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].severity, Journal::Severity::error);
    EXPECT_EQ(got[0].text, "corrupted file\n");
}

} // namespace
