/*
 * Checks how a grid of points is packed into the flat row-major arrays of a contour chart, how a
 * triangle is cut into value bands, and which band a value falls in. Grids are built with a chosen
 * length for each row, so that uneven rows can be tried. The warning about uneven rows is read
 * back from the journal, which collects messages across calls; a test that counts warnings
 * therefore drains it first.
 */
#include "chartbridge/ContourBands.h"
#include "chartbridge/ContourTables.h"
#include "commonkit/tests/JournalCapture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

using spacial::Coords;

namespace {

// Puts the row and column into the value, so a misplaced cell shows where it came from: row 1,
// column 2 becomes (2, 1, 12). A length of 0 adds no point for that row.
std::vector<Coords> gridWithRows(const std::vector<int>& lengths) {
    std::vector<Coords> grid;
    for (std::size_t row = 0; row < lengths.size(); ++row) {
        for (int column = 0; column < lengths[row]; ++column) {
            grid.emplace_back(column, static_cast<double>(row),
                              10.0 * static_cast<double>(row) + column);
        }
    }
    return grid;
}

std::size_t warningsIn(const std::vector<std::string>& log) {
    return static_cast<std::size_t>(std::count(
        log.begin(), log.end(), std::string("all line do not contains same point number\n")));
}

constexpr float s_null = 9999999.0F;

// Shoelace formula. The absolute value makes the result independent of the corners' direction, and
// an empty polygon gives 0 because the loop never reaches the modulo.
double area(const std::vector<contour::ValuePoint>& polygon) {
    double twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const contour::ValuePoint& a = polygon[i];
        const contour::ValuePoint& b = polygon[(i + 1) % polygon.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) / 2;
}

} // namespace

TEST(ContourTables, ShortRowRepeatsItsLastPoint) {
    drainJournal();
    const chart::ContourData data = contour::contourTables(gridWithRows({3, 2, 3}));
    EXPECT_EQ(data.rows, 3U);
    EXPECT_EQ(data.columns, 3U);
    // Row 1 ends after two points: its third cell repeats (1, 1, 11).
    EXPECT_EQ(data.x, (std::vector<float>{0, 1, 2, 0, 1, 1, 0, 1, 2}));
    EXPECT_EQ(data.y, (std::vector<float>{0, 0, 0, 1, 1, 1, 2, 2, 2}));
    EXPECT_EQ(data.value, (std::vector<float>{0, 1, 2, 10, 11, 11, 20, 21, 22}));
    EXPECT_EQ(warningsIn(drainJournal()), 1U);
}

TEST(ContourTables, ShortLastRowKeepsNullCells) {
    drainJournal();
    const chart::ContourData data = contour::contourTables(gridWithRows({3, 3, 1}));
    EXPECT_EQ(data.x, (std::vector<float>{0, 1, 2, 0, 1, 2, 0, s_null, s_null}));
    // Cell 8 is row 2, column 2 in a table three columns wide. The null value is a whole number
    // below 2^24, so float holds it exactly and equality is a fair check.
    EXPECT_EQ(data.value[8], s_null);
    EXPECT_EQ(warningsIn(drainJournal()), 1U);
}

TEST(ContourTables, EvenRowsRaiseNoWarning) {
    drainJournal();
    const chart::ContourData data = contour::contourTables(gridWithRows({51, 51}));
    EXPECT_EQ(data.rows, 2U);
    EXPECT_EQ(data.columns, 51U);
    EXPECT_EQ(warningsIn(drainJournal()), 0U);
    EXPECT_EQ(contour::contourTables({}).rows, 0U);
}

TEST(ContourBands, TriangleSplitsIntoBandsThatCoverIt) {
    // The value is x + 2y over the triangle (0, 0), (1, 0), (0, 1) of area 0.5.
    const std::array<contour::ValuePoint, 3> triangle = {{{0, 0, 0}, {1, 0, 1}, {0, 1, 2}}};
    const double infinity = std::numeric_limits<double>::infinity();
    // Below 0.5: the corner (0, 0), (0.5, 0), (0, 0.25); above 1.5: the corner
    // (0, 1), (0, 0.75), (0.5, 0.5); each of area 0.0625.
    EXPECT_NEAR(area(contour::clipToBand(triangle, -infinity, 0.5)), 0.0625, 1e-12);
    // The middle band is what the two corners leave: 0.5 - 2 * 0.0625 = 0.375.
    EXPECT_NEAR(area(contour::clipToBand(triangle, 0.5, 1.5)), 0.375, 1e-12);
    EXPECT_NEAR(area(contour::clipToBand(triangle, 1.5, infinity)), 0.0625, 1e-12);
    EXPECT_NEAR(area(contour::clipToBand(triangle, -infinity, infinity)), 0.5, 1e-12);
    // Corners made by cutting an edge must carry the interpolated value, so they still satisfy
    // value = x + 2y.
    for (const contour::ValuePoint& corner : contour::clipToBand(triangle, 0.5, 1.5)) {
        EXPECT_NEAR(corner.value, corner.x + 2 * corner.y, 1e-12);
        EXPECT_GE(corner.value, 0.5 - 1e-12);
        EXPECT_LE(corner.value, 1.5 + 1e-12);
    }
    // The largest value in the triangle is 2, so nothing reaches this band.
    EXPECT_TRUE(contour::clipToBand(triangle, 3, 4).empty());
}

namespace {

struct BandCase {
    std::string name;
    double value;
    double step;
    int band;
};

class BandOfValue : public testing::TestWithParam<BandCase> {};

} // namespace

TEST_P(BandOfValue, FromTheOriginInSteps) {
    // With origin 10 and step 0.5, 10.7 lies 1.4 steps up and falls in band 1, while 11.0 opens
    // band 2. Results stay within 0 to 99 for 100 bands; a zero step or NaN gives band 0.
    EXPECT_EQ(contour::bandOf(GetParam().value, 10.0, GetParam().step, 100), GetParam().band);
}

INSTANTIATE_TEST_SUITE_P(
    Values, BandOfValue,
    testing::Values(BandCase{"AtTheOrigin", 10.0, 0.5, 0},
                    BandCase{"InsideTheSecond", 10.7, 0.5, 1},
                    BandCase{"OnABoundary", 11.0, 0.5, 2}, BandCase{"BelowTheOrigin", 3.0, 0.5, 0},
                    BandCase{"FarAbove", 1e9, 0.5, 99}, BandCase{"NoStep", 50.0, 0.0, 0},
                    BandCase{"NotANumber", std::numeric_limits<double>::quiet_NaN(), 0.5, 0}),
    [](const testing::TestParamInfo<BandCase>& info) { return info.param.name; });
