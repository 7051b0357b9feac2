/*
 * Tests how scattered measurements become a regular grid: the convex hull of the points is found,
 * rows are laid across it at steps of depth, and each grid point gets a value weighted by its
 * distance to the measurements. Grid rows carry the negated depth as y, so the deepest row comes
 * first and depth 0 last. Expected positions are worked out from the shapes themselves, mostly as
 * 21 rows of 51 points. Input that encloses no area must give an empty grid, not an error.
 */
#include "chartbridge/ConvexHull.h"
#include "chartbridge/Coords.h"
#include "chartbridge/HullRows.h"
#include "chartbridge/ScatteredGrid.h"
#include "commonkit/tests/JournalCapture.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <string>
#include <vector>

using spacial::Coords;

namespace {

// The grid's rows: y of each row and its points in order.
std::map<double, std::vector<Coords>> rowsOf(const std::vector<Coords>& grid) {
    // The key is the exact y, so the points of a row must share the same double. The slightest
    // difference would split a row and fail the checks on the number of rows. Iteration runs from
    // the smallest y, which is the greatest depth.
    std::map<double, std::vector<Coords>> rows;
    for (const Coords& point : grid) {
        rows[point.y].push_back(point);
    }
    return rows;
}

// The corners are listed in order around the rectangle with the values 1 to 4, so each corner can
// be told by its value.
std::vector<Coords> rectangle(double width, double depth) {
    return {{0, 0, 1}, {width, 0, 2}, {width, depth, 3}, {0, depth, 4}};
}

std::vector<Coords> hullOf(const std::vector<Coords>& points) {
    std::stack<Coords> stack = spacial::convexHull(points);
    std::vector<Coords> hull;
    for (; !stack.empty(); stack.pop()) {
        // The top of the stack is the last vertex, so inserting at the front restores the order in
        // which the hull was built.
        hull.insert(hull.begin(), stack.top());
    }
    return hull;
}

} // namespace

// A real number equal to the null value would read as missing, so the constructor shifts it by
// 0.0001. The shift applies to that number alone; even the neighbouring double is kept as it is.
TEST(Coords, NumbersAtTheNullValueAreMovedJustAboveIt) {
    const Coords point(9999999.0, 2.5, 9999999.0, 7);
    EXPECT_EQ(point.x, 9999999.0001);
    EXPECT_EQ(point.y, 2.5);
    EXPECT_EQ(point.value, 9999999.0001);
    EXPECT_EQ(point.index, 7);
    // The next double above the null value lies far beyond 2.2e-16 of it.
    const double beside = std::nextafter(9999999.0, 1e300);
    EXPECT_EQ(Coords(beside, 0, 0).x, beside);
    // A default point carries the null value itself, unshifted, and index -1.
    const Coords empty;
    EXPECT_EQ(empty.x, 9999999.0);
    EXPECT_EQ(empty.index, -1);
}

TEST(ConvexHull, OrientationOfThreePoints) {
    const Coords origin(0, 0, 0);
    EXPECT_EQ(spacial::orientation(origin, Coords(1, 0, 0), Coords(2, 0, 0)), 0);
    EXPECT_EQ(spacial::orientation(origin, Coords(0, 1, 0), Coords(1, 1, 0)), 1); // clockwise
    EXPECT_EQ(spacial::orientation(origin, Coords(1, 0, 0), Coords(1, 1, 0)),
              2); // counter-clockwise
    // The squared distance, 3 * 3 + 4 * 4 = 25, with no square root taken.
    EXPECT_EQ(spacial::distSq(Coords(1, 2, 0), Coords(4, 6, 0)), 25.0);
}

TEST(ConvexHull, CounterClockwiseFromTheLowestLeftmostPoint) {
    // Interior points, a point in the middle of an edge and a duplicate corner.
    const std::vector<Coords> points = {{5, 2, 0}, {10, 4, 0}, {0, 4, 0},  {2, 1, 0}, {10, 0, 0},
                                        {5, 0, 0}, {0, 0, 0},  {10, 4, 0}, {0, 2, 0}};
    // Just the four corners stay. (5, 0) and (0, 2) lie on edges and add no corner, (10, 4) is
    // given twice but appears once, and the walk starts at (0, 0).
    const std::vector<Coords> hull = hullOf(points);
    ASSERT_EQ(hull.size(), 4U);
    const std::vector<std::pair<double, double>> expected = {{0, 0}, {10, 0}, {10, 4}, {0, 4}};
    for (std::size_t i = 0; i < hull.size(); ++i) {
        EXPECT_EQ(hull[i].x, expected[i].first) << "vertex " << i;
        EXPECT_EQ(hull[i].y, expected[i].second) << "vertex " << i;
    }
}

// A hull needs at least three points that are not on one line. Three copies of one point do not
// count as three.
TEST(ConvexHull, CollinearOrTooFewPointsGiveNoHull) {
    EXPECT_TRUE(spacial::convexHull({{0, 0, 0}, {1, 1, 0}, {2, 2, 0}, {3, 3, 0}}).empty());
    EXPECT_TRUE(spacial::convexHull({{0, 0, 0}, {1, 1, 0}}).empty());
    EXPECT_TRUE(spacial::convexHull({{1, 1, 0}, {1, 1, 0}, {1, 1, 0}}).empty());
}

TEST(Gridding, RectangleGivesRowsEveryBandBetweenItsTwoVertexDepths) {
    drainJournal();
    const spacial::Grid grid = spacial::fillGrid(rectangle(10, 4));
    // Depths 0 and 4, band 0.2, floor(4 / 0.2) = 20: 19 rows between them.
    ASSERT_EQ(grid.points.size(), 21U * 51U);
    const auto rows = rowsOf(grid.points);
    ASSERT_EQ(rows.size(), 21U);
    int row = 0;
    for (const auto& [y, points] : rows) {
        // Row 0 is depth 4, written as y = -4, and each further row lies 0.2 higher until y = 0 at
        // row 20.
        EXPECT_NEAR(y, -4.0 + 0.2 * row, 1e-12) << "row " << row;
        ASSERT_EQ(points.size(), 51U);
        for (std::size_t j = 0; j < points.size(); ++j) {
            // 51 points make 50 steps across the width of 10, so they are 0.2 apart with both ends
            // included.
            EXPECT_NEAR(points[j].x, 0.2 * static_cast<double>(j), 1e-12)
                << "row " << row << " point " << j;
            EXPECT_EQ(points[j].index, -1);
        }
        ++row;
    }
    // The outer rows lie on vertex depths and must match them exactly, with no rounding from
    // adding up bands.
    EXPECT_EQ(grid.points.front().y, -4.0);
    EXPECT_EQ(grid.points.back().y, 0.0);
    EXPECT_TRUE(std::is_sorted(
        grid.points.begin(), grid.points.end(),
        [](const Coords& a, const Coords& b) { return a.y < b.y || (a.y == b.y && a.x < b.x); }));
    // One call writes two kinds of message, each once. The first prefix has a space and a colon
    // right after fillGrid, so it does not match the second kind.
    const std::vector<std::string> log = drainJournal();
    EXPECT_EQ(std::count_if(
                  log.begin(), log.end(),
                  [](const std::string& m) { return m.starts_with("IsoSurface::fillGrid : "); }),
              1);
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& m) {
                                // The measured time differs from run to run, so only the text
                                // around it is compared.
                                return m.starts_with("IsoSurface::fillGrid compute distance : ") &&
                                       m.ends_with("ms\n");
                            }),
              1);
}

namespace {

struct DepthCase {
    std::string name;
    double depth;
};

class RowsPerDepthRange : public testing::TestWithParam<DepthCase> {};

} // namespace

// floor(gap / band), not floor(gap) / band: a depth range below one unit
// still gets its intermediate rows (floor(0.5) / 0.025 would give none), a
// range of 4.5 gets rows a band apart (floor(4.5) / 0.225 would space them
// 0.253 apart), and a quotient rounded just below 20 still counts 20 bands.
TEST_P(RowsPerDepthRange, TwentyBandsWhateverTheUnit) {
    // The band is a twentieth of the depth range: 37.7 gives 1.885, with rows at depths 0, 1.885,
    // 3.77 and so on down to 37.7.
    const double depth = GetParam().depth;
    const auto rows = rowsOf(spacial::fillGrid(rectangle(10, depth)).points);
    ASSERT_EQ(rows.size(), 21U);
    int row = 0;
    for (const auto& [y, points] : rows) {
        // The tolerance grows with the depth, since rounding errors do too; a fixed one would be
        // too strict at 1000 or too loose at 0.38.
        EXPECT_NEAR(y, -depth + depth / 20 * row, depth * 1e-12) << "row " << row;
        ++row;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Depths, RowsPerDepthRange,
    testing::Values(DepthCase{"HalfAUnit", 0.5}, DepthCase{"RoundedBelowTwenty", 0.38},
                    DepthCase{"FourUnits", 4.0}, DepthCase{"FourAndAHalf", 4.5},
                    DepthCase{"NotWhole", 37.7}, DepthCase{"Thousand", 1000.0}),
    [](const testing::TestParamInfo<DepthCase>& info) { return info.param.name; });

TEST(Gridding, DiamondRowsFollowBothSidesOfTheHull) {
    const std::vector<Coords> diamond = {{5, 0, 0}, {0, 5, 0}, {10, 5, 0}, {5, 10, 0}};
    const auto rows = rowsOf(spacial::fillGrid(diamond).points);
    // Vertex depths 0, 5 (two vertices, one row) and 10, band 0.5: 9 rows in each gap.
    ASSERT_EQ(rows.size(), 21U);
    int row = 0;
    for (const auto& [y, points] : rows) {
        // Rows come deepest first, so row 0 is the vertex at depth 10.
        const double depth = 10 - 0.5 * row;
        // The diamond widens by one unit per unit of depth down to 5 and then narrows. Depths 3
        // and 7 both give a half width of 3, so x runs from 2 to 8.
        const double halfWidth = depth <= 5 ? depth : 10 - depth;
        EXPECT_NEAR(y, -depth, 1e-12);
        // The tolerance is wider here because a row at a single vertex is spread by a tiny width.
        EXPECT_NEAR(points.front().x, 5 - halfWidth, 1e-6) << "depth " << depth;
        EXPECT_NEAR(points.back().x, 5 + halfWidth, 1e-6) << "depth " << depth;
        ++row;
    }
}

TEST(Gridding, EveryRowSpansTheHullAtItsDepth) {
    // An irregular hull with vertex depths 0 (twice), 5, 6 and 10 and a band of 0.5.
    const std::vector<Coords> points = {{0, 0, 1},  {8, 0, 2},  {10, 6, 3},
                                        {4, 10, 4}, {-2, 5, 5}, {3, 4, 6}};
    // The expected corners in order around the hull, since each neighbouring pair is used as an
    // edge below. (3, 4) is missing because it lies inside.
    const std::vector<Coords> hull = {{0, 0, 0}, {8, 0, 0}, {10, 6, 0}, {4, 10, 0}, {-2, 5, 0}};
    const auto rows = rowsOf(spacial::fillGrid(points).points);
    // 0, 0.5 ... 4.5 (9 between), 5, 5.5 (1 between), 6, 6.5 ... 9.5 (7 between), 10
    ASSERT_EQ(rows.size(), 21U);
    int row = 0;
    for (const auto& [y, line] : rows) {
        const double depth = 10 - 0.5 * row;
        EXPECT_NEAR(y, -depth, 1e-12);
        // Where the horizontal line at that depth crosses the hull's edges.
        double left = std::numeric_limits<double>::max();
        // The limits start the wrong way round, so the first crossing sets both.
        double right = -left;
        for (std::size_t i = 0; i < hull.size(); ++i) {
            const Coords& a = hull[i];
            const Coords& b = hull[(i + 1) % hull.size()];
            // The product is zero or negative when the edge's ends lie on different sides of the
            // line or touch it. Level edges are left out because the division below would be by
            // zero; their end points are still found through the edges next to them. At depth 3
            // the edge from (8, 0) to (10, 6) gives x = 8 + 2 * 3 / 6 = 9.
            if ((a.y - depth) * (b.y - depth) <= 0 && a.y != b.y) {
                const double x = a.x + (b.x - a.x) * (depth - a.y) / (b.y - a.y);
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        if (depth < 10) { // the top row is the single vertex, widened by 1e-8
            EXPECT_NEAR(line.front().x, left, 1e-9) << "depth " << depth;
            EXPECT_NEAR(line.back().x, right, 1e-9) << "depth " << depth;
        }
        ++row;
    }
}

TEST(Gridding, ValuesByInverseDistanceToThePowerOnePointFive) {
    std::vector<Coords> points = rectangle(10, 4);
    const spacial::Grid grid = spacial::fillGrid(points);
    // Looks up a grid point by position, where y is the negated depth.
    const auto at = [&grid](double x, double y) {
        const auto found =
            std::find_if(grid.points.begin(), grid.points.end(), [x, y](const Coords& p) {
                return std::abs(p.x - x) < 1e-9 && std::abs(p.y - y) < 1e-9;
            });
        EXPECT_NE(found, grid.points.end()) << x << ", " << y;
        // EXPECT_NE does not stop the test, so a missing point returns NaN, which fails the
        // comparison that follows and avoids reading past the end.
        return found == grid.points.end() ? std::nan("") : found->value;
    };
    // A grid point on a measured point takes its value exactly.
    EXPECT_EQ(at(0, 0), 1.0);
    // The corner at depth 4 is found at y = -4. Its distance is 0, where 1 / r^1.5 has no finite
    // value, so the measured value has to be taken directly.
    EXPECT_EQ(at(10, -4), 3.0);
    // Sums of v / r^1.5 over 1 / r^1.5, worked out beforehand.
    EXPECT_NEAR(at(0, -0.2), 1.0434059159026534, 1e-12);
    EXPECT_NEAR(at(2, -1), 2.0625858708412514, 1e-12);
    EXPECT_NEAR(at(5, -2), 2.5, 1e-12); // the centre: four equal weights
    // A weighted mean with positive weights cannot leave the range of its inputs, so the extremes
    // are those of the corners.
    EXPECT_EQ(grid.minimum, 1.0);
    EXPECT_EQ(grid.maximum, 4.0);
}

TEST(Gridding, MeasuredPointOnAnInnerGridNodeGivesItsValue) {
    std::vector<Coords> points = rectangle(10, 4);
    points.emplace_back(5, 2, 42.0); // on row depth 2, point 25
    const spacial::Grid grid = spacial::fillGrid(points);
    const auto node = std::find_if(grid.points.begin(), grid.points.end(), [](const Coords& p) {
        // Depth 2 is y = -2, hence the plus sign.
        return std::abs(p.x - 5) < 1e-9 && std::abs(p.y + 2) < 1e-9;
    });
    ASSERT_NE(node, grid.points.end());
    EXPECT_EQ(node->value, 42.0);
    // The added point is the largest measurement, and because a grid node falls right on it, the
    // grid's maximum reaches it in full.
    EXPECT_EQ(grid.maximum, 42.0);
}

TEST(Gridding, PointsThatGiveNoHullGiveNoGrid) {
    // Three points on a line, no points, and three points of which one has NaN as its x. For each
    // of them the minimum and maximum are 0 rather than the inverted limits of a search that found
    // nothing.
    for (const std::vector<Coords>& points :
         {std::vector<Coords>{{0, 0, 1}, {1, 1, 2}, {2, 2, 3}}, std::vector<Coords>{},
          std::vector<Coords>{{0, 0, 1}, {1, 0, 2}, {std::nan(""), 5, 3}}}) {
        const spacial::Grid grid = spacial::fillGrid(points);
        EXPECT_TRUE(grid.points.empty());
        EXPECT_EQ(grid.minimum, 0.0);
        EXPECT_EQ(grid.maximum, 0.0);
    }
}

TEST(Gridding, BoundsOfThePoints) {
    // Starting from 1 shows that the call for no points really writes zeros and does not just
    // leave the variables alone.
    double xMin = 1;
    double xMax = 1;
    double yMin = 1;
    double yMax = 1;
    spacial::getMinMax({}, xMin, xMax, yMin, yMax);
    EXPECT_EQ(std::vector<double>({xMin, xMax, yMin, yMax}), std::vector<double>({0, 0, 0, 0}));
    spacial::getMinMax({{3, -1, 0}, {-2, 4, 0}, {1, 2, 0}}, xMin, xMax, yMin, yMax);
    EXPECT_EQ(std::vector<double>({xMin, xMax, yMin, yMax}), std::vector<double>({-2, 3, -1, 4}));
}

namespace {

struct NeighbourCase {
    std::size_t points;
    std::size_t neighbours;
};

class NeighbourCount : public testing::TestWithParam<NeighbourCase> {};

} // namespace

// The count is a tenth rounded down and then held between 30 and 75: 309 gives 30, 310 gives 31,
// 749 gives 74, and from 750 on it stays at 75. The lower limit holds even for 0 points, so the
// result can exceed the number of points there are.
TEST_P(NeighbourCount, ATenthBetweenThirtyAndSeventyFive) {
    EXPECT_EQ(spacial::neighbourCount(GetParam().points), GetParam().neighbours);
}

INSTANTIATE_TEST_SUITE_P(Counts, NeighbourCount,
                         testing::Values(NeighbourCase{0, 30}, NeighbourCase{100, 30},
                                         NeighbourCase{309, 30}, NeighbourCase{310, 31},
                                         NeighbourCase{749, 74}, NeighbourCase{750, 75},
                                         NeighbourCase{1000, 75}, NeighbourCase{100000, 75}),
                         [](const testing::TestParamInfo<NeighbourCase>& info) {
                             // Test names must be unique within the suite, so each case needs a
                             // different number of points.
                             return "Points" + std::to_string(info.param.points);
                         });
