/*
 * Checks the three subsets drawn for a stack, its curve and the upper and lower bounds of its
 * error band, and the sample times that serve as x values. Each case passes values, errors and the
 * band flag to fillStackSubsets with a recording sink, then compares the point count, the order of
 * the writes and the contents. A failing case goes through the same checks up to the stack curve,
 * since that is written before the errors are found too few.
 */
#include "viewer/panes/core/chartdata/StackCurves.h"

#include "chartbridge/ChartTypes.h"
#include "viewer/panes/core/chartdata/tests/RecordedSubsets.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using chartdatatests::RecordedSubsets;
using testing::DoubleEq;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::Pointwise;

// Fills both bounds when the band is off; the bounds are still written then, so no earlier band
// stays on the chart.
constexpr double s_null = chart::s_null_value;

// When error is set, the fill must throw with that text, and upper and lower are left empty
// because they are not compared.
struct StackCase {
    std::string name;
    std::vector<double> v;
    std::vector<double> e;
    bool withBand;
    std::vector<double> upper;
    std::vector<double> lower;
    std::optional<std::string> error;
    std::vector<unsigned> written; // the subsets written, in order
};

class StackCurvesTest : public testing::TestWithParam<StackCase> {};

// The x values are the same three for every case, so the point count is 3 throughout.
TEST_P(StackCurvesTest, StackAndBand) {
    const StackCase& tested = GetParam();
    const std::vector<double> x = {0.0, 0.01, 0.02};
    RecordedSubsets sink;
    if (tested.error) {
        // Only a std::range_error is accepted; an exception of another type leaves the test body
        // and fails the test.
        try {
            fillStackSubsets(sink, x, tested.v, tested.e, tested.withBand);
            ADD_FAILURE() << "no exception";
        } catch (const std::range_error& error) {
            EXPECT_EQ(error.what(), *tested.error);
        }
    } else {
        fillStackSubsets(sink, x, tested.v, tested.e, tested.withBand);
    }
    // Checked for failing cases too: the count is set once, before anything can be refused.
    EXPECT_THAT(sink.pointCounts, ElementsAre(3u));
    EXPECT_EQ(sink.order, tested.written);
    // The stack curve must be complete even when the band fails, so these checks apply to all
    // cases.
    EXPECT_THAT(sink.subsets[stackSubset].x, ElementsAreArray(x));
    EXPECT_THAT(sink.subsets[stackSubset].y, ElementsAreArray(tested.v));
    // After a failure the bounds were never written, and there is nothing to compare.
    if (!tested.error) {
        EXPECT_THAT(sink.subsets[stackUpperBoundSubset].y, Pointwise(DoubleEq(), tested.upper));
        EXPECT_THAT(sink.subsets[stackLowerBoundSubset].y, Pointwise(DoubleEq(), tested.lower));
        EXPECT_THAT(sink.subsets[stackLowerBoundSubset].x, ElementsAreArray(x));
    }
}

INSTANTIATE_TEST_SUITE_P(Stacks, StackCurvesTest,
                         testing::Values(StackCase{"BandOn",
                                                   {1.0, -2.0, 3.0},
                                                   {0.5, 0.25, 0.125},
                                                   true,
                                                   {1.5, -1.75, 3.125},
                                                   {0.5, -2.25, 2.875},
                                                   std::nullopt,
                                                   {0, 1, 2}},
                                         StackCase{"BandOff",
                                                   {1.0, -2.0, 3.0},
                                                   {0.5, 0.25, 0.125},
                                                   false,
                                                   {s_null, s_null, s_null},
                                                   {s_null, s_null, s_null},
                                                   std::nullopt,
                                                   {0, 1, 2}},
                                         StackCase{"FewerErrorsWithBand",
                                                   {1.0, -2.0, 3.0},
                                                   {0.5, 0.25},
                                                   true,
                                                   {},
                                                   {},
                                                   "invalid number of error values",
                                                   {0}},
                                         StackCase{"FewerErrorsWithoutBand",
                                                   {1.0, -2.0, 3.0},
                                                   {0.5},
                                                   false,
                                                   {s_null, s_null, s_null},
                                                   {s_null, s_null, s_null},
                                                   std::nullopt,
                                                   {0, 1, 2}}),
                         [](const testing::TestParamInfo<StackCase>& info) {
                             return info.param.name;
                         });

// Time i is i x period, so four samples end at 3 x 0.25 = 0.75 and not at 1.0; a count of zero
// gives no times.
TEST(SampleTimesTest, OneSamplePeriodApartFromZero) {
    EXPECT_THAT(sampleTimes(4, 0.25), ElementsAre(0.0, 0.25, 0.5, 0.75));
    EXPECT_TRUE(sampleTimes(0, 0.25).empty());
}

} // namespace
