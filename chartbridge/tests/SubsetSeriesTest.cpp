/*
 * Checks that a SubsetSeries serves two views of the same input: sorted points for QCustomPlot to
 * draw, and the x, y and z arrays as they were handed in. A table of cases runs through one
 * parameterised test that fills a series and compares both views. Two further tests cover what
 * lasts between calls: z values stay when x and y are refilled, and a refill builds a new point
 * container instead of changing the one a graph may already hold.
 */
#include "chartbridge/SubsetSeries.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <utility>
#include <vector>

using chart::Dimension;

namespace {

// Null and not a number are told apart throughout: both make a gap when drawn as y, but each must
// read back as itself.
constexpr double s_null = chart::s_null_value;
constexpr double s_nan = std::numeric_limits<double>::quiet_NaN();
constexpr double s_inf = std::numeric_limits<double>::infinity();
// As long as the longest input in the table, so shorter inputs also show how the rest is padded
// with nulls.
constexpr std::size_t s_count = 5;

// One row of the table: the input, then what is expected of each view. x and y may differ in
// length.
struct SeriesCase {
    std::string name;
    std::vector<double> x;
    std::vector<double> y;
    // (x, y) of the points drawn, in drawing order.
    std::vector<std::pair<double, double>> drawn;
    // The five values read back of each array.
    std::vector<double> xBack;
    std::vector<double> yBack;
};

class FilledSeries : public testing::TestWithParam<SeriesCase> {};

// Copies the container into plain pairs in its own order without sorting them, so a wrong order in
// the series shows up as a failed comparison.
std::vector<std::pair<double, double>> drawnOf(const chart::SubsetSeries& series) {
    std::vector<std::pair<double, double>> drawn;
    const QCPGraphDataContainer& points = *series.points();
    for (auto point = points.constBegin(); point != points.constEnd(); ++point) {
        drawn.emplace_back(point->key, point->value);
    }
    return drawn;
}

// Compares one drawn point with one expected pair. Ordinary equality would reject every gap,
// because not a number is unequal to itself; the NaN-sensitive matcher accepts two of them as
// equal.
MATCHER(SamePoint, "") {
    const auto& [actual, expected] = arg;
    return testing::Matches(testing::NanSensitiveDoubleEq(expected.first))(actual.first) &&
           testing::Matches(testing::NanSensitiveDoubleEq(expected.second))(actual.second);
}

} // namespace

// The drawn points come in the form QCustomPlot draws (ascending keys, gaps as
// not a number); the arrays read back exactly as they were given.
TEST_P(FilledSeries, DrawsItsPointsAndGivesBackItsValues) {
    const SeriesCase& c = GetParam();
    chart::SubsetSeries series;
    series.setPoints(c.x, c.y);
    // Pointwise also demands equal lengths, so a point that should have been left out fails the
    // test even when the others agree.
    EXPECT_THAT(drawnOf(series), testing::Pointwise(SamePoint(), c.drawn));
    // Reads more values than most cases supply. For x {0, 1, 2} the result must be 0, 1, 2 and two
    // nulls, in the order given and not in drawing order.
    EXPECT_THAT(series.values(Dimension::x, s_count),
                testing::Pointwise(testing::NanSensitiveDoubleEq(), c.xBack));
    EXPECT_THAT(series.values(Dimension::y, s_count),
                testing::Pointwise(testing::NanSensitiveDoubleEq(), c.yBack));
    // z was never set, so it must read as nulls alone. Plain equality is enough here because no
    // value is expected to be not a number.
    EXPECT_EQ(series.values(Dimension::z, s_count), std::vector<double>(s_count, s_null));
}

// The rows fix these rules. The x values decide how many points there are: a missing y becomes a
// gap, a surplus y is kept for reading but not drawn. A point whose x is null, not a number,
// infinite or as large as 1e300 is dropped, while such a y leaves a gap at its key; 1e249 is still
// drawn. Sorting is stable: x {1, 0, 1, 0, 1} with y {1, 2, 3, 4, 5} draws y as 2, 4, 1, 3, 5.
INSTANTIATE_TEST_SUITE_P(Fills, FilledSeries,
                         testing::Values(SeriesCase{"Nothing",
                                                    {},
                                                    {},
                                                    {},
                                                    {s_null, s_null, s_null, s_null, s_null},
                                                    {s_null, s_null, s_null, s_null, s_null}},
                                         SeriesCase{"SortedWithAGap",
                                                    {0, 1, 2},
                                                    {5, s_null, 7},
                                                    {{0, 5}, {1, s_nan}, {2, 7}},
                                                    {0, 1, 2, s_null, s_null},
                                                    {5, s_null, 7, s_null, s_null}},
                                         SeriesCase{"FewerYThanX",
                                                    {0, 1, 2},
                                                    {4},
                                                    {{0, 4}, {1, s_nan}, {2, s_nan}},
                                                    {0, 1, 2, s_null, s_null},
                                                    {4, s_null, s_null, s_null, s_null}},
                                         SeriesCase{"MoreYThanX",
                                                    {0},
                                                    {1, 2, 3},
                                                    {{0, 1}},
                                                    {0, s_null, s_null, s_null, s_null},
                                                    {1, 2, 3, s_null, s_null}},
                                         SeriesCase{"OnlyY",
                                                    {},
                                                    {1, 2},
                                                    {},
                                                    {s_null, s_null, s_null, s_null, s_null},
                                                    {1, 2, s_null, s_null, s_null}},
                                         SeriesCase{"Unsorted",
                                                    {2, 0, 1},
                                                    {20, 0, 10},
                                                    {{0, 0}, {1, 10}, {2, 20}},
                                                    {2, 0, 1, s_null, s_null},
                                                    {20, 0, 10, s_null, s_null}},
                                         SeriesCase{"EqualKeysKeepTheirOrder",
                                                    {1, 0, 1, 0, 1},
                                                    {1, 2, 3, 4, 5},
                                                    {{0, 2}, {0, 4}, {1, 1}, {1, 3}, {1, 5}},
                                                    {1, 0, 1, 0, 1},
                                                    {1, 2, 3, 4, 5}},
                                         SeriesCase{"SortedEqualKeys",
                                                    {0, 1, 1, 2},
                                                    {3, 4, 5, 6},
                                                    {{0, 3}, {1, 4}, {1, 5}, {2, 6}},
                                                    {0, 1, 1, 2, s_null},
                                                    {3, 4, 5, 6, s_null}},
                                         SeriesCase{"NullAndNaNXLeftOut",
                                                    {0, s_null, s_nan, 3},
                                                    {1, 2, 3, 4},
                                                    {{0, 1}, {3, 4}},
                                                    {0, s_null, s_nan, 3, s_null},
                                                    {1, 2, 3, 4, s_null}},
                                         SeriesCase{"NaNYIsAGapAndReadsBackAsNaN",
                                                    {0, 1, 2},
                                                    {s_nan, 1, s_null},
                                                    {{0, s_nan}, {1, 1}, {2, s_nan}},
                                                    {0, 1, 2, s_null, s_null},
                                                    {s_nan, 1, s_null, s_null, s_null}},
                                         SeriesCase{"InfiniteAndHugeValuesLeftOut",
                                                    {-1e300, 0, 1, 1e300, 2},
                                                    {1, s_inf, 2, 3, -1e300},
                                                    {{0, s_nan}, {1, 2}, {2, s_nan}},
                                                    {-1e300, 0, 1, 1e300, 2},
                                                    {1, s_inf, 2, 3, -1e300}},
                                         SeriesCase{"InfiniteX",
                                                    {0, s_inf, -s_inf},
                                                    {1, 2, 3},
                                                    {{0, 1}},
                                                    {0, s_inf, -s_inf, s_null, s_null},
                                                    {1, 2, 3, s_null, s_null}},
                                         SeriesCase{"LargestPlaceableValues",
                                                    {-1e249, 1e249},
                                                    {1e249, -1e249},
                                                    {{-1e249, 1e249}, {1e249, -1e249}},
                                                    {-1e249, 1e249, s_null, s_null, s_null},
                                                    {1e249, -1e249, s_null, s_null, s_null}}),
                         [](const testing::TestParamInfo<SeriesCase>& info) {
                             // GoogleTest builds the test's name from this, so each case name must
                             // be unique and made of letters, digits or underscores.
                             return info.param.name;
                         });

// z is set before the points here, which shows that it does not depend on x and y being there
// first.
TEST(SubsetSeries, KeepsZOnlyWhenGivenAndLeavesItToRefills) {
    chart::SubsetSeries series;
    series.setZ(std::vector<double>{7, 8});
    series.setPoints(std::vector<double>{0, 1}, std::vector<double>{1, 2});
    // The refill with setPoints must not touch z: 7 and 8 are still there, and the third value
    // asked for is padding.
    EXPECT_EQ(series.values(Dimension::z, 3), (std::vector<double>{7, 8, s_null}));
    // An empty span takes the z values away again, so all three read as null.
    series.setZ({});
    EXPECT_EQ(series.values(Dimension::z, 3), (std::vector<double>{s_null, s_null, s_null}));
}

// A refill replaces the points: a graph drawn from the old ones keeps them
// whole, never a mix of both fills.
TEST(SubsetSeries, RefillMakesNewPoints) {
    chart::SubsetSeries series;
    series.setPoints(std::vector<double>{0, 1}, std::vector<double>{1, 2});
    // Holding a share keeps the first container alive after the refill, as a graph still drawing
    // it would.
    const QSharedPointer<QCPGraphDataContainer> drawn = series.points();
    series.setPoints(std::vector<double>{5}, std::vector<double>{9});
    // Comparing addresses is reliable only because the old container is still held; once freed,
    // its address could be given to the new one.
    EXPECT_NE(series.points().data(), drawn.data());
    // The old container must still have both its points, and the new one only the single point of
    // the second fill.
    EXPECT_EQ(drawn->size(), 2);
    EXPECT_EQ(series.points()->size(), 1);
    // The arrays are replaced too: the second x of the first fill is gone and null stands in its
    // place.
    EXPECT_EQ(series.values(Dimension::x, 2), (std::vector<double>{5, s_null}));
}
