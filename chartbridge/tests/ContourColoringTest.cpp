/*
 * Checks how grid values and a colour table become a legend and a palette of 100 band colours.
 * Most cases go through colourLevels, which calls contour::colorLevels and collects its outputs;
 * the flat, narrow and short-table cases call contour::colorContours directly, because they also
 * follow what happens to the caller's own range and legend. Legend entries pair a colour of
 * components 0 to 255 with a position relative to the grid's range, where 0 is the minimum and 1
 * the maximum.
 */
#include "chartbridge/ContourColoring.h"

#include "testsupport/ExpectMessage.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

using contour::Color;
using contour::Legend;

namespace {

// Puts the values on a single row, at x = 0, 1, 2 and so on. The list must not be empty, since the
// smallest and largest elements are dereferenced.
spacial::Grid gridOf(const std::vector<double>& values) {
    spacial::Grid grid;
    for (std::size_t i = 0; i < values.size(); ++i) {
        grid.points.emplace_back(static_cast<double>(i), 0.0, values[i]);
    }
    grid.minimum = *std::min_element(values.begin(), values.end());
    grid.maximum = *std::max_element(values.begin(), values.end());
    return grid;
}

// Table components run from 0 to 1, while the expected legends use 0 to 255: 0.25 becomes 63.75,
// not rounded.
const CommonKit::gradiant::ColorMap s_greys = {
    {0, 0, 0}, {0.25, 0.25, 0.25}, {0.5, 0.5, 0.5}, {0.75, 0.75, 0.75}, {1, 1, 1}};
const CommonKit::gradiant::ColorMap s_red_green_blue = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

void expectLegend(const Legend& actual, const Legend& expected) {
    // Stops here on a length mismatch, before the loop could index past the shorter legend.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].second, expected[i].second, 1e-12) << "entry " << i;
        for (int c = 0; c < 3; ++c) {
            EXPECT_NEAR(actual[i].first[c], expected[i].first[c], 1e-9)
                << "entry " << i << " component " << c;
        }
    }
}

struct Coloured {
    contour::ContourPalette palette;
    // The bounds start at -1, a value none of the grids here contains, so a call that leaves them
    // unwritten shows up.
    double minimum = -1;
    double maximum = -1;
    Legend legend;
};

Coloured colourLevels(const spacial::Grid& grid, double low, double high, bool even,
                      const CommonKit::gradiant::ColorMap& table) {
    Coloured result;
    result.palette = contour::colorLevels(grid, low, high, even, table, result.minimum,
                                          result.maximum, result.legend);
    return result;
}

} // namespace

TEST(ContourColoring, EvenLevelsOfFiveColoursOverZeroToHundred) {
    const std::vector<double> values = {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
    const Coloured c = colourLevels(gridOf(values), 0, 100, true, s_greys);
    EXPECT_EQ(c.minimum, 0.0);
    EXPECT_EQ(c.maximum, 100.0);
    // Levels 0, 25, 50, 75 and 100, each with its own table colour.
    expectLegend(c.legend, {{{0, 0, 0}, 0.0},
                            {{63.75, 63.75, 63.75}, 0.25},
                            {{127.5, 127.5, 127.5}, 0.5},
                            {{191.25, 191.25, 191.25}, 0.75},
                            {{255, 255, 255}, 1.0}});
    ASSERT_TRUE(c.palette.step.has_value());
    EXPECT_DOUBLE_EQ(*c.palette.step, 100.0 / 98);
    // Band i at (i × step) / 100 along the greys while below the maximum (i
    // up to 97), the last two repeating band 97.
    const std::vector<chart::PackedColor>& bands = c.palette.bandColors;
    ASSERT_EQ(bands.size(), 100U);
    EXPECT_EQ(bands[0], chart::packColor(0, 0, 0));
    // 49 × 100 / 98 is 50, halfway along the greys: 127.5, cut down to 127 and not rounded up.
    EXPECT_EQ(bands[49], chart::packColor(127, 127, 127));
    EXPECT_EQ(bands[97], chart::packColor(252, 252, 252)); // 97 / 98 × 255 = 252.4
    EXPECT_EQ(bands[98], bands[97]);
    EXPECT_EQ(bands[99], bands[97]);
}

// The bounds 7 and 7 lie outside the grid's values, so using them literally would give other
// positions. With the range 10 to 30 the middle level is 20, at (20 - 10) / 20 = 0.5.
TEST(ContourColoring, EqualBoundsMeanTheGridRange) {
    const Coloured c = colourLevels(gridOf({10, 20, 30}), 7, 7, true, s_red_green_blue);
    expectLegend(c.legend, {{{255, 0, 0}, 0.0}, {{0, 255, 0}, 0.5}, {{0, 0, 255}, 1.0}});
}

TEST(ContourColoring, QuantileLevelsFollowTheValues) {
    // 11 values; ranks 0, trunc(1 × 11 / 2) = 5 and the largest.
    const Coloured c =
        colourLevels(gridOf({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 100}), 0, 100, false, s_red_green_blue);
    // Rank 5 holds the value 5, at 5 / 100 = 0.05. Even levels would have put the green at 0.5, so
    // this tells the two modes apart.
    expectLegend(c.legend, {{{255, 0, 0}, 0.0}, {{0, 255, 0}, 0.05}, {{0, 0, 255}, 1.0}});
}

TEST(ContourColoring, LevelsAwayFromTheBoundsAddTheEndColours) {
    // Within [1.5, 8.5]: 2 ... 8, levels 2, 5 (rank 3) and 8, over a range 0 to 10.
    const Coloured c =
        colourLevels(gridOf({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), 1.5, 8.5, false, s_red_green_blue);
    // Positions are relative to the grid's range, not to the bounds: level 2 sits at 2 / 10 = 0.2.
    // As the outer levels do not reach 0 and 1, the first and last colours are repeated there.
    expectLegend(c.legend, {{{255, 0, 0}, 0.0},
                            {{255, 0, 0}, 0.2},
                            {{0, 255, 0}, 0.5},
                            {{0, 0, 255}, 0.8},
                            {{0, 0, 255}, 1.0}});
}

// The bounds 20 to 30 leave out the whole grid, so there are no levels, and the ends of the range
// still get the first and last table colours.
TEST(ContourColoring, NoValueWithinTheBoundsGivesTheTwoEndColours) {
    const Coloured c = colourLevels(gridOf({0, 5, 10}), 20, 30, false, s_red_green_blue);
    expectLegend(c.legend, {{{255, 0, 0}, 0.0}, {{0, 0, 255}, 1.0}});
}

TEST(ContourColoring, SwappedBoundsAreSwappedBack) {
    // The low bound is given as 10 and the high one as 0; the result is that of 0 to 10, with the
    // middle level 5 at 0.5.
    const Coloured c = colourLevels(gridOf({0, 5, 10}), 10, 0, true, s_red_green_blue);
    expectLegend(c.legend, {{{255, 0, 0}, 0.0}, {{0, 255, 0}, 0.5}, {{0, 0, 255}, 1.0}});
}

TEST(ContourColoring, FlatValuesAppendThreeBlueEntriesAndPaintEveryBandBlue) {
    const spacial::Grid grid = gridOf({5, 5, 5, 5});
    double minimum = 5;
    double maximum = 5;
    // Starts with an entry of its own to show that new entries are added behind existing ones and
    // replace nothing.
    Legend legend = {{{1, 2, 3}, 0.7}};
    const contour::ContourPalette palette =
        contour::colorContours(grid, 5, 5, true, s_red_green_blue, minimum, maximum, legend);
    expectLegend(legend,
                 {{{1, 2, 3}, 0.7}, {{0, 0, 255}, 0.0}, {{0, 0, 255}, 0.5}, {{0, 0, 255}, 1.0}});
    EXPECT_EQ(palette.bandColors,
              std::vector<chart::PackedColor>(100, chart::packColor(0, 0, 255)));
    // The step is present but zero, unlike the call without a grid, which leaves it empty.
    EXPECT_EQ(palette.step, 0.0);
}

TEST(ContourColoring, NarrowRangeIsWidenedToWholeUnitsAroundIt) {
    // The values span 0.003, too little for useful levels, yet they are not all equal as in the
    // flat case.
    const spacial::Grid grid = gridOf({5.001, 5.002, 5.004});
    double minimum = 5.002; // the caller's, below 0.01 apart: they stay
    double maximum = 5.003;
    Legend legend;
    const contour::ContourPalette palette = contour::colorContours(
        grid, 5.001, 5.004, true, s_red_green_blue, minimum, maximum, legend);
    EXPECT_EQ(minimum, 5.002);
    EXPECT_EQ(maximum, 5.003);
    // Levels 4, 5 and 6 (5.00 - 1 and 5.00 + 1) over the grid's range 5.001 to 5.004.
    ASSERT_EQ(legend.size(), 3U);
    // The levels lie far outside the grid's range, so positions leave 0 to 1: about -333.7 here,
    // -0.33 for level 5 and 333 for level 6. Dividing by 0.003 magnifies rounding errors, hence a
    // wider tolerance than in expectLegend.
    EXPECT_NEAR(legend[0].second, (4 - 5.001) / 0.003, 1e-6);
    EXPECT_NEAR(legend[1].second, (5 - 5.001) / 0.003, 1e-6);
    EXPECT_NEAR(legend[2].second, (6 - 5.001) / 0.003, 1e-6);
    ASSERT_EQ(palette.bandColors.size(), 100U);
    // Counts the bands equal to the first one: all 100 must share one colour, whichever it is.
    EXPECT_EQ(
        std::count(palette.bandColors.begin(), palette.bandColors.end(), palette.bandColors[0]),
        100);
    EXPECT_EQ(palette.step, 0.0);
}

// The range and the legend start with recognisable values, so that any write to them would show.
TEST(ContourColoring, WithoutGridNothingChanges) {
    const spacial::Grid empty;
    double minimum = 3;
    double maximum = 4;
    Legend legend = {{{1, 2, 3}, 0.5}};
    const contour::ContourPalette palette =
        contour::colorLevels(empty, 0, 1, true, s_red_green_blue, minimum, maximum, legend);
    EXPECT_FALSE(palette.step.has_value());
    EXPECT_TRUE(palette.bandColors.empty());
    EXPECT_EQ(minimum, 3);
    EXPECT_EQ(maximum, 4);
    EXPECT_EQ(legend.size(), 1U);
}

TEST(ContourColoring, ColourTableOfFewerThanTwoColoursChangesNothing) {
    const spacial::Grid grid = gridOf({0, 5, 10});
    // Covers both short tables, the empty one and the one with a single colour.
    for (const CommonKit::gradiant::ColorMap& table :
         {CommonKit::gradiant::ColorMap{}, CommonKit::gradiant::ColorMap{{1, 0, 0}}}) {
        double minimum = 3;
        double maximum = 4;
        Legend legend = {{{1, 2, 3}, 0.5}};
        expectMessage<std::length_error>(
            [&] { contour::colorContours(grid, 0, 10, true, table, minimum, maximum, legend); },
            "a colour table needs at least two colours");
        // The outputs must be untouched after the exception, so the table has to be checked before
        // anything is written.
        EXPECT_EQ(minimum, 3);
        EXPECT_EQ(maximum, 4);
        EXPECT_EQ(legend.size(), 1U);
    }
}
