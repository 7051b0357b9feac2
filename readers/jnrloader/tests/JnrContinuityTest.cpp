#include "readers/jnrloader/JnrTagLoop.h"
#include "readers/jnrloader/tests/JnrTestSupport.h"
#include "testsupport/ExpectMessage.h"
#include "testsupport/readerfiles/jnr/JnrEncoder.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

// The continuity rules as tables: which records of a start are kept, where
// a break in the numbering makes the records after it a new start, and what
// is logged, for a run of (date, counter) stamps.

namespace {

using namespace jnrfiles;
using jnrtest::counters;
using jnrtest::readJnr;

constexpr std::uint32_t s_counter_version = jnrVersion(0x12, 10100);
constexpr std::uint32_t s_clock_version = s_last_counter_version + 1;
constexpr std::uint32_t s_date = 1'000'000'000;
// 10 ms in 16 us ticks.
constexpr std::int32_t s_period_ticks = 625;

struct Stamp {
    std::uint32_t date;
    std::int32_t counter;
};

// Start n°`start` ends after `kept` samples at a break in the numbering.
std::string brokenAfter(std::size_t start, std::size_t kept) {
    return "samples do not follow each others in " + jnrtest::s_path + ": start n°" +
           std::to_string(start) + " ends after " + std::to_string(kept) +
           " samples, the samples that follow are read as start n°" + std::to_string(start + 1) +
           "\n";
}

std::string flipAt(std::int64_t sample) {
    return "bitflip detected in " + jnrtest::s_path + ", start n°1 at sample " +
           std::to_string(sample) + "\n";
}

std::string startOf(std::uint32_t version, const std::vector<Stamp>& stamps) {
    JnrHeaderBlock header;
    header.version = version;
    std::string file = jnrStartBlock(header);
    for (const Stamp& stamp : stamps) {
        JnrRecord record;
        record.date = stamp.date;
        record.counter = stamp.counter;
        record.values = {1.0, 2.0};
        file += jnrRecord(record);
    }
    return file;
}

struct ContinuityCase {
    const char* label;
    std::uint32_t version;
    std::vector<Stamp> stamps;
    // The counters of each start.
    std::vector<std::vector<std::int32_t>> starts;
    std::vector<std::string> log;
};

class JnrContinuityRules : public ::testing::TestWithParam<ContinuityCase> {
protected:
    void SetUp() override { drainJournal(); }
};

TEST_P(JnrContinuityRules, KeepsTheRecordsThatFollowInOneStart) {
    const ContinuityCase& c = GetParam();
    const JNR_File file = readJnr(startOf(c.version, c.stamps));
    std::vector<std::vector<std::int32_t>> starts;
    for (std::uint64_t s = 0; s < file.getNStarts(); ++s)
        starts.push_back(counters(file, s));
    EXPECT_EQ(starts, c.starts);
    EXPECT_EQ(drainJournal(), c.log);
}

std::vector<Stamp> counted(const std::vector<std::int32_t>& counters) {
    std::vector<Stamp> stamps;
    for (std::int32_t counter : counters)
        stamps.push_back({s_date + static_cast<std::uint32_t>(counter) / 100, counter});
    return stamps;
}

INSTANTIATE_TEST_SUITE_P(
    CounterRule, JnrContinuityRules,
    ::testing::Values(
        ContinuityCase{"Following", s_counter_version, counted({0, 1, 2, 3}), {{0, 1, 2, 3}}, {}},
        // 6 differs from the expected 2 in one bit; 3 is two after 1.
        ContinuityCase{"FlippedCounterBit",
                       s_counter_version,
                       counted({0, 1, 6, 3}),
                       {{0, 1, 6, 3}},
                       {flipAt(2)}},
        ContinuityCase{"FlipThenFollowing",
                       s_counter_version,
                       counted({0, 1, 6, 3, 4, 5}),
                       {{0, 1, 6, 3, 4, 5}},
                       {flipAt(2)}},
        // 4 follows the suspect 3: the jump is real, 3 begins a start.
        ContinuityCase{"SuspectThenFollowing",
                       s_counter_version,
                       counted({0, 1, 3, 4}),
                       {{0, 1}, {3, 4}},
                       {brokenAfter(1, 2)}},
        // 5 is one bit from the expected 1, and 6 follows it.
        ContinuityCase{"BreakAfterTheFirstRecord",
                       s_counter_version,
                       counted({0, 5, 6}),
                       {{0}, {5, 6}},
                       {brokenAfter(1, 1)}},
        // 7 and the expected 2 differ in two bits.
        ContinuityCase{"TwoBitsApart",
                       s_counter_version,
                       counted({0, 1, 7}),
                       {{0, 1}, {7}},
                       {brokenAfter(1, 2)}},
        ContinuityCase{"ReadingGoesOnAfterTheBreak",
                       s_counter_version,
                       counted({0, 1, 7, 8, 9}),
                       {{0, 1}, {7, 8, 9}},
                       {brokenAfter(1, 2)}},
        // 2 is two bits from the 8 expected after 7.
        ContinuityCase{"EachBreakBeginsAStart",
                       s_counter_version,
                       counted({0, 1, 7, 2, 3}),
                       {{0, 1}, {7}, {2, 3}},
                       {brokenAfter(1, 2), brokenAfter(2, 1)}},
        // 9 is three bits from the expected 4, also after 3 alone.
        ContinuityCase{"SuspectThenFar",
                       s_counter_version,
                       counted({0, 1, 3, 9}),
                       {{0, 1}, {3}, {9}},
                       {brokenAfter(1, 2), brokenAfter(2, 1)}},
        // 6 is one bit from the expected 4 but not two after 1: 3 begins a
        // start, where 6 is suspect again.
        ContinuityCase{"SuspectThenNoCopy",
                       s_counter_version,
                       counted({0, 1, 3, 6}),
                       {{0, 1}, {3, 6}},
                       {brokenAfter(1, 2)}},
        ContinuityCase{"SuspectAtTheEnd", s_counter_version, counted({0, 1, 3}), {{0, 1, 3}}, {}},
        ContinuityCase{"RepeatedCounter",
                       s_counter_version,
                       counted({0, 1, 1}),
                       {{0, 1}, {1}},
                       {brokenAfter(1, 2)}}),
    [](const auto& info) { return std::string(info.param.label); });

INSTANTIATE_TEST_SUITE_P(
    ClockRule, JnrContinuityRules,
    ::testing::Values(ContinuityCase{"Following",
                                     s_clock_version,
                                     {{s_date, 7},
                                      {s_date, 7 + s_period_ticks},
                                      {s_date, 7 + 2 * s_period_ticks}},
                                     {{7, 7 + s_period_ticks, 7 + 2 * s_period_ticks}},
                                     {}},
                      // Counter 0 still dated with the second before: read a second later.
                      ContinuityCase{"CounterZeroWithThePreviousDate",
                                     s_clock_version,
                                     {{s_date, 62500 - s_period_ticks}, {s_date, 0}},
                                     {{62500 - s_period_ticks, 0}},
                                     {}},
                      // Counter 0 dated a second before the next record: read in its second.
                      ContinuityCase{"CounterZeroBeforeTheNextDate",
                                     s_clock_version,
                                     {{s_date, 0}, {s_date + 1, s_period_ticks}},
                                     {{0, s_period_ticks}},
                                     {}},
                      // 12 ticks (192 us) late is within the 200 us of the same second; 13
                      // ticks (208 us) is not, and 638 is four bits from the expected 625.
                      ContinuityCase{"SameSecondTolerance",
                                     s_clock_version,
                                     {{s_date, 0}, {s_date, s_period_ticks + 12}},
                                     {{0, s_period_ticks + 12}},
                                     {}},
                      ContinuityCase{"PastTheSameSecondTolerance",
                                     s_clock_version,
                                     {{s_date, 0}, {s_date, s_period_ticks + 13}},
                                     {{0}, {s_period_ticks + 13}},
                                     {brokenAfter(1, 1)}},
                      // Across a second the tolerance is 800 us: 40 ticks (640 us) late
                      // follows, 60 ticks (960 us) does not.
                      ContinuityCase{"NextSecondTolerance",
                                     s_clock_version,
                                     {{s_date, 62500 - s_period_ticks}, {s_date + 1, 40}},
                                     {{62500 - s_period_ticks, 40}},
                                     {}},
                      ContinuityCase{"PastTheNextSecondTolerance",
                                     s_clock_version,
                                     {{s_date, 62500 - s_period_ticks}, {s_date + 1, 60}},
                                     {{62500 - s_period_ticks}, {60}},
                                     {brokenAfter(1, 1)}},
                      // 226 is 1250 with bit 10 cleared; 1875 lies two periods after 625.
                      ContinuityCase{"FlippedCounterBit",
                                     s_clock_version,
                                     {{s_date, 0}, {s_date, 625}, {s_date, 226}, {s_date, 1875}},
                                     {{0, 625, 226, 1875}},
                                     {flipAt(1874)}},
                      ContinuityCase{"SuspectThenFollowing",
                                     s_clock_version,
                                     {{s_date, 0}, {s_date, 625}, {s_date, 226}, {s_date, 851}},
                                     {{0, 625}, {226, 851}},
                                     {brokenAfter(1, 2)}}),
    [](const auto& info) { return std::string(info.param.label); });

// Counters 0, 100, 200, ...: each record breaks the numbering (a step of 99
// is no single bit) and would cost a header of its own.
TEST(JnrContinuity, ReadingStopsAtTheBreakPastTheResumedStartsAllowed) {
    drainJournal();
    const std::size_t allowed = JnrTagLoop::s_max_resumed_starts;
    std::vector<std::int32_t> stepped;
    for (std::size_t k = 0; k < allowed + 2; ++k)
        stepped.push_back(static_cast<std::int32_t>(100 * k));
    const JNR_File file = readJnr(startOf(s_counter_version, counted(stepped)));
    ASSERT_EQ(file.getNStarts(), allowed + 1);
    EXPECT_EQ(counters(file, allowed), std::vector<std::int32_t>{stepped[allowed]});
    const std::vector<std::string> log = drainJournal();
    ASSERT_EQ(log.size(), allowed + 1);
    EXPECT_EQ(log[allowed - 1], brokenAfter(allowed, 1));
    EXPECT_EQ(log.back(), "samples do not follow each others in " + jnrtest::s_path +
                              " after 1000 resumed starts, stopping read\n");
}

TEST(JnrContinuity, CounterRuleStartsAtZero) {
    for (const std::int32_t first : {1, -1, 100}) {
        expectMessage<std::logic_error>(
            [&] { readJnr(startOf(s_counter_version, counted({first}))); },
            "corrupted file : sample numbering does not start at 0");
    }
}

TEST(JnrContinuity, ClockRuleStartsAnywhere) {
    const JNR_File file = readJnr(startOf(s_clock_version, {{s_date, 12345}}));
    EXPECT_EQ(counters(file, 0), std::vector<std::int32_t>{12345});
}

TEST(JnrContinuity, LastCounterVersionStillNumbersSamples) {
    expectMessage<std::logic_error>(
        [] {
            readJnr(startOf(s_last_counter_version, {{s_date, 5}}));
        },
        "corrupted file : sample numbering does not start at 0");
}

TEST(JnrContinuity, EachStartHasItsOwnRule) {
    drainJournal();
    JnrHeaderBlock header;
    header.version = s_counter_version;
    const std::string file = jnrStartBlock(header) + jnrRecords(countingJnrRecords(0, 3, 1)) +
                             jnrFooterBlock(header) + startOf(s_clock_version, {{s_date, 99}});
    const JNR_File reader = readJnr(file);
    ASSERT_EQ(reader.getNStarts(), 2u);
    EXPECT_EQ(counters(reader, 0), (std::vector<std::int32_t>{0, 1, 2}));
    EXPECT_EQ(counters(reader, 1), std::vector<std::int32_t>{99});
}

} // namespace
