/*
 * Checks the window search of SampleClock and the times it gives for samples. Fixed cases cover
 * bounds on and between samples, limited counts and periods that do not increase; a random test
 * then compares the arithmetic with a plain walk over the samples. The last tests build the clock
 * from a status, to compare their times and to see an overflow refused. Windows are half open, so
 * an expected stop is one past the last sample shown.
 */
#include "viewer/panes/core/graph/SampleClock.h"

#include "signalcore/model/tests/FakeModel.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <random>
#include <stdexcept>
#include <string>

namespace {

// In the cases below, 1'000'002'500 reads as 1000 s plus 2.5 ms, which lies between samples 2 and
// 3 of s_ten.
HighPrecisionTime microseconds(std::int64_t us) {
    return HighPrecisionTime::fromNanoseconds(us * 1000);
}

// Ten samples 1 ms apart from 1000 s on.
const SampleClock s_ten(microseconds(1'000'000'000), microseconds(1000), 10);

struct WindowCase {
    std::string name;
    SampleClock clock;
    // Given to window() apart from the clock's own sample count, as it may be smaller or larger;
    // the smaller of the two limits the result.
    std::uint64_t count;
    HighPrecisionTime first;
    HighPrecisionTime end;
    std::uint64_t begin;
    std::uint64_t stop;

    friend void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }
};

class SampleWindowTest : public testing::TestWithParam<WindowCase> {};

// FirstBetweenSamples rounds 2.5 ms up to sample 3 and 6.5 ms down to sample 6, so stop is 7. In
// EndBeforeFirst the end alone would give 4, which is raised to begin, 6, for an empty window
// instead of a reversed one. With a negative period the start alone decides: 50 µs lies between 40
// and 60, so the whole run is taken, although its last instants are 30 and 20 µs.
INSTANTIATE_TEST_SUITE_P(
    Windows, SampleWindowTest,
    testing::Values(
        WindowCase{"FirstBetweenSamples", s_ten, 10, microseconds(1'000'002'500),
                   microseconds(1'000'006'500), 3, 7},
        WindowCase{"BoundsOnSamplesBothIncluded", s_ten, 10, microseconds(1'000'002'000),
                   microseconds(1'000'005'000), 2, 6},
        WindowCase{"AllBefore", s_ten, 10, microseconds(1'000'020'000), microseconds(1'000'030'000),
                   10, 10},
        WindowCase{"AllAfter", s_ten, 10, microseconds(998'000'000), microseconds(999'000'000), 0,
                   0},
        WindowCase{"Covering", s_ten, 10, microseconds(900'000'000), microseconds(1'100'000'000), 0,
                   10},
        WindowCase{"EndBeforeFirst", s_ten, 10, microseconds(1'000'006'000),
                   microseconds(1'000'003'000), 6, 6},
        WindowCase{"FewerDrawableSamples", s_ten, 5, microseconds(1'000'002'500),
                   microseconds(1'000'006'500), 3, 5},
        WindowCase{"MoreThanTheStartHolds", s_ten, 50, microseconds(900'000'000),
                   microseconds(1'100'000'000), 0, 10},
        WindowCase{"TenKilohertzOnASample",
                   SampleClock(microseconds(1'000'000'000), microseconds(100), 100'000), 100'000,
                   microseconds(1'000'000'700), microseconds(1'000'001'200), 7, 13},
        WindowCase{"ZeroPeriodInside", SampleClock(microseconds(5), HighPrecisionTime(), 4), 4,
                   microseconds(5), microseconds(5), 0, 4},
        WindowCase{"ZeroPeriodBefore", SampleClock(microseconds(5), HighPrecisionTime(), 4), 4,
                   microseconds(6), microseconds(9), 4, 4},
        WindowCase{"NegativePeriodStartsInside",
                   SampleClock(microseconds(50), microseconds(-10), 4), 4, microseconds(40),
                   microseconds(60), 0, 4},
        WindowCase{"EmptyStart", SampleClock(microseconds(5), microseconds(1), 0), 0,
                   microseconds(0), microseconds(9), 0, 0}),
    [](const auto& info) { return info.param.name; });

TEST_P(SampleWindowTest, FindsTheWindowSamples) {
    const WindowCase& c = GetParam();
    const SampleWindow window = c.clock.window(c.count, c.first, c.end);
    EXPECT_EQ(window.begin, c.begin);
    EXPECT_EQ(window.end, c.stop);
}

// The search as a walk over the samples: the first sample not earlier than
// the first time, then every sample up to the first one later than the end.
SampleWindow walkedWindow(const SampleClock& clock, std::uint64_t count,
                          const HighPrecisionTime& first, const HighPrecisionTime& end) {
    std::uint64_t begin = 0;
    // The index is tested first because time() is valid only below the sample count.
    while (begin < count && clock.time(begin) < first) {
        ++begin;
    }
    // Starting from begin makes an end before the first time give an empty window, as the clamp in
    // window() does.
    std::uint64_t stop = begin;
    while (stop < count && !(clock.time(stop) > end)) {
        ++stop;
    }
    return {begin, stop};
}

TEST(SampleWindowWalkTest, AgreesWithTheWalkOverRandomStarts) {
    // The fixed seed repeats the same trials from run to run with a given standard library, so a
    // reported trial number can be looked up again.
    std::mt19937_64 random(20240310);
    std::uniform_int_distribution<std::int64_t> startNs(-5'000'000, 5'000'000);
    // From 1 ns up, so each trial takes the branch of window() that divides by the period.
    std::uniform_int_distribution<std::int64_t> periodNs(1, 400'000);
    std::uniform_int_distribution<std::uint64_t> count(0, 300);
    for (int trial = 0; trial < 2000; ++trial) {
        const SampleClock clock(HighPrecisionTime::fromNanoseconds(startNs(random)),
                                HighPrecisionTime::fromNanoseconds(periodNs(random)),
                                count(random));
        const HighPrecisionTime first = HighPrecisionTime::fromNanoseconds(startNs(random));
        // The length runs from -3 ms to 7 ms, so some windows end before they begin.
        const HighPrecisionTime end =
            first + HighPrecisionTime::fromNanoseconds(startNs(random) + 2'000'000);
        const SampleWindow expected = walkedWindow(clock, clock.sampleCount(), first, end);
        const SampleWindow found = clock.window(clock.sampleCount(), first, end);
        ASSERT_EQ(found.begin, expected.begin) << "trial " << trial;
        ASSERT_EQ(found.end, expected.end) << "trial " << trial;
    }
}

TEST(SampleClockTest, TimesAreTheStartsOwn) {
    auto status = std::make_shared<fakes::FakeStatus>(
        std::make_shared<fakes::FakeDevice>(1, 2), microseconds(1'000'000'123),
        HighPrecisionTime::fromNanoseconds(100'001), 1000);
    const SampleClock clock(*status);
    // The second, and the first and last of the 1000 samples. A period of 100'001 ns makes a loss
    // of single nanoseconds visible: sample 999 lies 99'900'999 ns after the start.
    for (std::uint64_t i : {0u, 1u, 999u}) {
        EXPECT_EQ(clock.time(i), status->getTime(i)) << i;
    }
}

TEST(SampleClockTest, AStartWhoseLastInstantOverflowsIsRefused) {
    fakes::FakeStatus status(nullptr, fakes::seconds(1), fakes::seconds(1), 0);
    // The last instant, near 1.1e12 s, does not fit in 64-bit nanoseconds. The constructor asks
    // the status for that one time, which is where the exception arises.
    status.nsample = std::uint64_t{1} << 40;
    // The outer parentheses keep this an expression; without them the statement would declare a
    // new variable called status.
    EXPECT_THROW((SampleClock(status)), std::overflow_error);
}

} // namespace
