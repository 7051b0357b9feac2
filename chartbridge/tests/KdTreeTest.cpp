/*
 * Checks the nearest-neighbour search of KdTree against a plain search that measures the distance
 * to each point, on random clouds, and then on a lattice full of ties and on empty input. Points
 * carry their position in the list as an index, and results are compared by it, in order from the
 * nearest. The seeds are fixed, so a failing query comes back on the next run.
 */
#include "chartbridge/KdTree.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

using spacial::Coords;

namespace {

std::vector<Coords> randomPoints(std::size_t count, unsigned seed) {
    std::mt19937 generator(seed);
    std::uniform_real_distribution<double> along(-50.0, 150.0);
    std::uniform_real_distribution<double> depth(0.0, 40.0);
    std::vector<Coords> points;
    for (std::size_t i = 0; i < count; ++i) {
        // The index equals the position in the vector and identifies the point in both searches.
        points.emplace_back(along(generator), depth(generator), static_cast<double>(i),
                            static_cast<int>(i));
    }
    return points;
}

// The k nearest by looking at every point.
std::vector<int> bruteForce(const std::vector<Coords>& points, double x, double y, std::size_t k) {
    std::vector<std::pair<double, int>> all;
    for (const Coords& p : points) {
        // Squared distances sort in the same order as distances and need no root. Pairs with equal
        // distances are sorted by index.
        all.emplace_back((p.x - x) * (p.x - x) + (p.y - y) * (p.y - y), p.index);
    }
    std::sort(all.begin(), all.end());
    std::vector<int> nearest;
    // With fewer points than asked for, all of them are returned: 20 points and k = 30 give 20.
    for (std::size_t i = 0; i < std::min(k, all.size()); ++i) {
        nearest.push_back(all[i].second);
    }
    return nearest;
}

struct TreeCase {
    std::string name;
    std::size_t points;
    std::size_t k;
    unsigned seed;
};

class KdTreeAgainstBruteForce : public testing::TestWithParam<TreeCase> {};

} // namespace

TEST_P(KdTreeAgainstBruteForce, SameNeighboursNearestFirst) {
    const TreeCase& c = GetParam();
    const std::vector<Coords> points = randomPoints(c.points, c.seed);
    const spacial::KdTree tree(points);
    // A seed of its own keeps the queries from repeating the number sequence that placed the
    // points.
    std::mt19937 generator(c.seed + 1);
    // Wider than the cloud by 30 along and by 10 in depth, so some queries lie outside all points,
    // where a search that skips branches too early would go wrong.
    std::uniform_real_distribution<double> along(-80.0, 180.0);
    std::uniform_real_distribution<double> depth(-10.0, 50.0);
    for (int query = 0; query < 200; ++query) {
        const double x = along(generator);
        const double y = depth(generator);
        const std::vector<spacial::Neighbour> found = tree.nearest(x, y, c.k);
        std::vector<int> indexes;
        for (const spacial::Neighbour& n : found) {
            indexes.push_back(n.point.index);
            // The distance is reported squared, as its name says.
            EXPECT_DOUBLE_EQ(n.distanceSq,
                             (n.point.x - x) * (n.point.x - x) + (n.point.y - y) * (n.point.y - y));
        }
        // Compares the order as well as the set. The assertion ends the test at the first wrong
        // query, which saves up to 199 further reports.
        ASSERT_EQ(indexes, bruteForce(points, x, y, c.k))
            << "query " << query << " at " << x << ", " << y;
    }
}

// The cases go from many more points than neighbours down to fewer points than neighbours, a
// single point, and a single neighbour.
INSTANTIATE_TEST_SUITE_P(RandomPoints, KdTreeAgainstBruteForce,
                         testing::Values(TreeCase{"ThousandPointsSeventyFive", 1000, 75, 7},
                                         TreeCase{"ThousandPointsThirty", 1000, 30, 11},
                                         TreeCase{"HundredPointsThirty", 100, 30, 3},
                                         TreeCase{"FewerPointsThanNeighbours", 20, 30, 5},
                                         TreeCase{"OnePoint", 1, 30, 9},
                                         TreeCase{"NearestOnly", 500, 1, 13}),
                         [](const testing::TestParamInfo<TreeCase>& info) {
                             // GoogleTest needs these names to be unique and made of letters and
                             // digits, without spaces.
                             return info.param.name;
                         });

TEST(KdTree, PointsOnAGridWithEqualDistances) {
    // Many equal coordinates and distances: the distances must still be the k smallest.
    std::vector<Coords> points;
    for (int i = 0; i < 10; ++i) {
        for (int j = 0; j < 10; ++j) {
            points.emplace_back(i, j, 0.0, i * 10 + j);
        }
    }
    const spacial::KdTree tree(points);
    // The query is the centre of the lattice. The squared distances are 0.25 + 0.25 = 0.5 for four
    // points, 0.25 + 2.25 = 2.5 for eight, and 2.25 + 2.25 = 4.5 for the next ones. Twelve
    // neighbours end exactly between two groups, so the distances are certain while the order of
    // tied points stays open.
    const std::vector<spacial::Neighbour> found = tree.nearest(4.5, 4.5, 12);
    ASSERT_EQ(found.size(), 12U);
    // Four points at 0.5 in both directions, then eight at (0.5, 1.5).
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(found[i].distanceSq, 0.5);
    }
    for (std::size_t i = 4; i < 12; ++i) {
        EXPECT_DOUBLE_EQ(found[i].distanceSq, 2.5);
    }
}

TEST(KdTree, NothingToFind) {
    // A tree without points and a request for zero neighbours both give an empty list, not an
    // error.
    EXPECT_TRUE(spacial::KdTree({}).nearest(0, 0, 5).empty());
    EXPECT_TRUE(spacial::KdTree({{1, 1, 1}}).nearest(0, 0, 0).empty());
}
