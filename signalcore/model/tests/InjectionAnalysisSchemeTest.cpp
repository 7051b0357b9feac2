/*
 * Checks the window boundaries kept by InjectionAnalysisScheme and the set of five schemes kept by
 * InjectionPeriodData. A scheme holds absolute times, given directly or summed up from intervals;
 * a boundary equal to the one before it is dropped, and one outside the time range throws.
 * Dividing by a sample time turns boundaries or intervals into sample counts. In the period data
 * only the programmable scheme can be replaced, and the change is seen by everyone who shares the
 * object.
 */
#include "signalcore/model/InjectionAnalysisScheme.h"

#include "signalcore/model/InjectionPeriodData.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

namespace {

const HighPrecisionTime ms = HighPrecisionTime::s_millisecond;

std::vector<HighPrecisionTime> milliseconds(std::initializer_list<std::int64_t> counts) {
    std::vector<HighPrecisionTime> times;
    for (std::int64_t count : counts)
        times.push_back(ms * count);
    return times;
}

TEST(InjectionAnalysisScheme, FromIntervalsKeepsFirstAndSkipsLaterZeros) {
    // The running sums are 0, 0, 5, 5, 8; dropping each sum equal to the one before leaves 0, 5,
    // 8.
    const auto scheme = InjectionAnalysisScheme::fromIntervals({0, 0, 5, 0, 3}, ms);
    EXPECT_EQ(scheme.get_m_windows(), milliseconds({0, 5, 8}));
    // The storage fits the three kept boundaries, not the five intervals passed in.
    EXPECT_EQ(scheme.get_m_windows().capacity(), 3u);
    EXPECT_TRUE(InjectionAnalysisScheme::fromIntervals(std::vector<std::uint64_t>{}, ms)
                    .get_m_windows()
                    .empty());
}

TEST(InjectionAnalysisScheme, ConstructorsDropRepeatedBoundaries) {
    EXPECT_EQ(InjectionAnalysisScheme({4, 4, 6}, ms).get_m_windows(), milliseconds({4, 6}));
    // Only neighbours are compared: the last 1 follows a 2 and is kept, and the falling order is
    // accepted.
    EXPECT_EQ(InjectionAnalysisScheme(milliseconds({1, 1, 1, 2, 2, 1})).get_m_windows(),
              milliseconds({1, 2, 1}));
    EXPECT_TRUE(InjectionAnalysisScheme(std::vector<HighPrecisionTime>{}).get_m_windows().empty());
}

// Stored counts far beyond any decay must not wrap into small or negative
// boundaries.
TEST(InjectionAnalysisScheme, BoundariesBeyondTheTimeRangeThrow) {
    // The product is about 1.76e19 ns against a limit of about 9.22e18; wrapped to a signed value
    // it would be negative. The valid 1 before it shows that later boundaries are checked too.
    const std::uint64_t s_beyond = std::uint64_t{1} << 44; // x 1 ms overflows 2^63 ns
    const auto expectOutOfRange = [](auto build) {
        try {
            build();
            FAIL() << "no exception";
        } catch (const std::overflow_error& error) {
            EXPECT_STREQ(error.what(), "IP window boundary out of range");
        }
    };
    expectOutOfRange([&] { InjectionAnalysisScheme({1, s_beyond}, ms); });
    expectOutOfRange([&] { InjectionAnalysisScheme::fromIntervals({1, s_beyond}, ms); });
    // With a unit of 1 ns no product can overflow: here the count itself is too large for a signed
    // 64-bit value.
    expectOutOfRange(
        [&] { InjectionAnalysisScheme({UINT64_MAX}, HighPrecisionTime::fromNanoseconds(1)); });
    // The sum is 2^63, one more than the largest signed 64-bit value.
    const std::uint64_t half = std::uint64_t{1} << 62; // each fits, their sum does not
    expectOutOfRange([&] {
        InjectionAnalysisScheme::fromIntervals({half, half}, HighPrecisionTime::fromNanoseconds(1));
    });
    EXPECT_EQ(InjectionAnalysisScheme::fromIntervals({half}, HighPrecisionTime::fromNanoseconds(1))
                  .get_m_windows()
                  .size(),
              1u);
}

TEST(InjectionAnalysisScheme, SampleConversionsTruncateEachElement) {
    const InjectionAnalysisScheme scheme(milliseconds({10, 20, 31}));
    // 10/3, 20/3 and 31/3 are cut to 3, 6 and 10.
    EXPECT_EQ(scheme.get_m_windows(ms * 3), (std::vector<std::uint64_t>{3, 6, 10}));
    // The intervals 10, 10 and 11 ms are each cut to 3, and add up to 9 where the last boundary is
    // at 10. Sample boundaries must therefore not be rebuilt from sample intervals.
    EXPECT_EQ(scheme.get_m_windows_interval(ms * 3), (std::vector<std::uint64_t>{3, 3, 3}));
    EXPECT_EQ(scheme.get_m_windows_interval(), milliseconds({10, 10, 11}));
    // In time units nothing is cut off: the first interval runs from zero to the first boundary,
    // so summing gives the boundaries back.
    EXPECT_EQ(
        InjectionAnalysisScheme::fromIntervals(scheme.get_m_windows_interval()).get_m_windows(),
        scheme.get_m_windows());
}

using IPWindowing = InjectionPeriodData::IPWindowing;

std::vector<InjectionAnalysisScheme> schemes(std::size_t count) {
    return std::vector<InjectionAnalysisScheme>(count, InjectionAnalysisScheme({1, 2}, ms));
}

// Tries an empty list and the counts just below and just above the accepted one.
TEST(InjectionPeriodData, RequiresFiveSchemes) {
    for (std::size_t count : {0u, 4u, 6u}) {
        try {
            InjectionPeriodData(ms, ms, ms, schemes(count));
            FAIL() << count << " schemes accepted";
        } catch (const std::length_error& e) {
            EXPECT_STREQ(e.what(), "wrong number of IP windowing methods");
        }
    }
    EXPECT_NO_THROW(InjectionPeriodData(ms, ms, ms, schemes(5)));
}

TEST(InjectionPeriodData, SchemeLookupAndNames) {
    const InjectionPeriodData data;
    EXPECT_TRUE(data.getScheme(IPWindowing::Programmable).get_m_windows().empty());
    // The windowings number 0 to 4, so 5 is the first invalid one: the lookup throws, while
    // toString gives an empty string.
    EXPECT_THROW(data.getScheme(static_cast<IPWindowing>(5)), std::out_of_range);
    EXPECT_EQ(InjectionPeriodData::toString(IPWindowing::Arithmetic), "Arithmetic");
    EXPECT_EQ(InjectionPeriodData::toString(IPWindowing::SemiLogarithmic), "Semi logarithmic");
    EXPECT_EQ(InjectionPeriodData::toString(IPWindowing::Logarithmic), "Logarithmic");
    EXPECT_EQ(InjectionPeriodData::toString(IPWindowing::ColeCole), "Cole-Cole");
    EXPECT_EQ(InjectionPeriodData::toString(IPWindowing::Programmable), "Programmable Windows");
    EXPECT_EQ(InjectionPeriodData::toString(static_cast<IPWindowing>(5)), "");
}

TEST(InjectionPeriodData, UserWindowingReplacesOnlyTheProgrammableScheme) {
    auto shared = std::make_shared<InjectionPeriodData>(ms, ms, ms, schemes(5));
    const auto holder = shared;
    // Declared by value on purpose: a reference could follow the replacement below.
    const InjectionAnalysisScheme before = holder->getScheme(IPWindowing::Programmable);
    shared->setUserWindowing(InjectionAnalysisScheme::fromIntervals({3, 4}, ms));
    // Seen through the other pointer to the same object; the intervals 3 and 4 give boundaries at
    // 3 and 7.
    EXPECT_EQ(holder->getScheme(IPWindowing::Programmable).get_m_windows(), milliseconds({3, 7}));
    EXPECT_EQ(holder->getScheme(IPWindowing::Arithmetic).get_m_windows(), milliseconds({1, 2}));
    EXPECT_EQ(before.get_m_windows(), milliseconds({1, 2})); // a reader's copy stays whole
}

TEST(InjectionPeriodData, MoveKeepsEverything) {
    InjectionPeriodData source(ms * 7, ms * 2, ms * 3, schemes(5));
    // Set before the move, so that the replaced scheme, and not just the constructor's, has to
    // come along.
    source.setUserWindowing(InjectionAnalysisScheme({9}, ms));
    InjectionPeriodData moved(std::move(source));
    EXPECT_EQ(moved.getInjectionTime(), ms * 7);
    EXPECT_EQ(moved.getVDelay(ms), 2u);
    EXPECT_EQ(moved.getVEnd(ms), 3u);
    EXPECT_EQ(moved.getScheme(IPWindowing::Programmable).get_m_windows(), milliseconds({9}));
    InjectionPeriodData assigned;
    // Assigns over a default-constructed object, whose programmable scheme was empty; the 9 ms
    // boundary shows that it was replaced.
    assigned = std::move(moved);
    EXPECT_EQ(assigned.getScheme(IPWindowing::ColeCole).get_m_windows(), milliseconds({1, 2}));
    EXPECT_EQ(assigned.getScheme(IPWindowing::Programmable).get_m_windows(), milliseconds({9}));
}

} // namespace
