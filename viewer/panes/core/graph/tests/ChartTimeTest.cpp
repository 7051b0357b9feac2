/*
 * Checks the conversion between instants and chart x values in both modes: seconds of the display
 * clock since 1970, and seconds counted from a first time. The parameterised cases take an instant
 * forward to a hand-computed x, then back to an instant. The plain tests cover closely spaced
 * samples and the mode flag, which decides whether the GMT offset or the first time counts.
 */
#include "viewer/panes/core/graph/ChartTime.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

HighPrecisionTime at(std::int64_t seconds, std::int64_t nanoseconds) {
    return HighPrecisionTime(seconds, nanoseconds);
}

struct DateTimeCase {
    std::string name;
    HighPrecisionTime time;
    int gmtOffsetSeconds;
    // The chart's x: seconds since 1970 of the display clock's reading.
    double x;

    friend void PrintTo(const DateTimeCase& c, std::ostream* os) { *os << c.name; }
};

class ChartDateTimeTest : public testing::TestWithParam<DateTimeCase> {};

// The x values are worked out by hand from calendar dates (checked with
// Python's datetime): 2024-03-10 12:00:00 UTC is 1710072000 s.
INSTANTIATE_TEST_SUITE_P(
    Offsets, ChartDateTimeTest,
    testing::Values(DateTimeCase{"Utc", at(1710072000, 250'000), 0, 1710072000.00025},
                    // 13:00:00.00025 on the display clock.
                    DateTimeCase{"OneHourAhead", at(1710072000, 250'000), 3600, 1710075600.00025},
                    // 08:15:00.00025 on the display clock.
                    DateTimeCase{"ThreeHoursFortyFiveBehind", at(1710072000, 250'000), -13500,
                                 1710058500.00025},
                    // 1999-12-31 23:59:59.5 UTC read as 2000-01-01 00:29:59.5.
                    DateTimeCase{"AcrossTheYear", at(946684799, 500'000'000), 1800, 946686599.5}),
    [](const auto& info) { return info.param.name; });

TEST_P(ChartDateTimeTest, XIsTheDisplayClockInChartSeconds) {
    const ChartTime chart = ChartTime::dateTime(GetParam().gmtOffsetSeconds);
    // Doubles near 1.7e9 lie about 2.4e-7 apart, so x cannot be exact to the nanosecond; 1e-6
    // leaves room for that rounding.
    EXPECT_NEAR(chart.x(GetParam().time), GetParam().x, 1e-6);
}

TEST_P(ChartDateTimeTest, XTurnsBackIntoItsInstantWithinAMicrosecond) {
    const ChartTime chart = ChartTime::dateTime(GetParam().gmtOffsetSeconds);
    const HighPrecisionTime back = chart.time(chart.x(GetParam().time));
    EXPECT_LE(absDiff(back, GetParam().time).toNanoseconds(), 1000);
}

TEST(ChartTimeTest, TenKilohertzSamplesKeepDistinctIncreasingDates) {
    const ChartTime chart = ChartTime::dateTime(7200);
    const HighPrecisionTime start = at(1710072000, 123'456'789);
    const HighPrecisionTime period = HighPrecisionTime::fromNanoseconds(100'000);
    double previous = chart.x(start);
    for (std::int64_t i = 1; i < 20'000; ++i) {
        const double x = chart.x(start + period * i);
        ASSERT_GT(x, previous) << "sample " << i;
        // The 100 µs step is some 400 times the spacing of doubles at this size, so neighbours
        // stay distinct, but their difference carries the rounding of both values.
        ASSERT_NEAR(x - previous, 1e-4, 1e-6) << "sample " << i;
        previous = x;
    }
}

TEST(ChartTimeTest, SecondsModeCountsFromTheFirstTime) {
    const HighPrecisionTime first = at(1710072000, 5'000'000);
    const ChartTime chart = ChartTime::of(false, first, 3600);
    // Exactly zero, which also shows that the 3600 s offset has no part in this mode.
    EXPECT_EQ(chart.x(first), 0.0);
    EXPECT_DOUBLE_EQ(chart.x(first + HighPrecisionTime(1.5)), 1.5);
    EXPECT_DOUBLE_EQ(chart.x(first - HighPrecisionTime(0.25)), -0.25);
    const HighPrecisionTime sample = first + HighPrecisionTime::fromNanoseconds(123'456'789'012);
    EXPECT_LE(absDiff(chart.time(chart.x(sample)), sample).toNanoseconds(), 1000);
}

TEST(ChartTimeTest, DateTimeModeIgnoresTheFirstTime) {
    const HighPrecisionTime t = at(1710072000, 0);
    // 1710072000 + 3600 = 1710075600: the offset is added and the first time of 1000 s is not
    // taken away.
    EXPECT_EQ(ChartTime::of(true, at(1000, 0), 3600).x(t), 1710075600.0);
}

} // namespace
