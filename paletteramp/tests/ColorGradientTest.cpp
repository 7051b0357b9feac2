/*
 * Checks the order of a gradient's stops and the colours it yields at, between and beyond them. A
 * parameterised suite runs a table of values against the default heat map, and the single tests
 * build their own gradients to cover insertion order, equal positions, even spreading, an empty
 * gradient, copying and moving. Colours that come from a lookup are compared with a small
 * tolerance, while the stored stops are compared exactly.
 */
#include "paletteramp/ColorGradient.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace {

using Color = ColorGradient::Color;

Color colorAt(const ColorGradient& gradient, double value) {
    // Starts outside the range of real components, so a lookup that writes nothing cannot pass for
    // black.
    Color color{-1, -1, -1};
    gradient.getColorAtValue(value, color[0], color[1], color[2]);
    return color;
}

void expectColor(const Color& actual, const Color& expected) {
    for (int i = 0; i < 3; ++i) {
        // Interpolation rounds in binary, so a component such as 0.1 need not come out bit for bit
        // equal.
        EXPECT_NEAR(actual[i], expected[i], 1e-12) << "component " << i;
    }
}

struct HeatMapCase {
    std::string name;
    double value;
    Color expected;
};

class DefaultHeatMap : public testing::TestWithParam<HeatMapCase> {};

} // namespace

TEST_P(DefaultHeatMap, ColourAtValue) {
    expectColor(colorAt(ColorGradient(), GetParam().value), GetParam().expected);
}

// Values exactly on a stop matter because the search wants a stop strictly above. At 0.25 it finds
// green at 0.5 with cyan below, and the fraction of 1 yields pure cyan.
INSTANTIATE_TEST_SUITE_P(Positions, DefaultHeatMap,
                         testing::Values(HeatMapCase{"BlueAtZero", 0.0, {0, 0, 1}},
                                         HeatMapCase{"CyanAtAQuarter", 0.25, {0, 1, 1}},
                                         HeatMapCase{"GreenAtAHalf", 0.5, {0, 1, 0}},
                                         // halfway between green (0.5) and yellow (0.75)
                                         HeatMapCase{"HalfwayGreenToYellow", 0.625, {0.5, 1, 0}},
                                         // a tenth of the way from blue (0) to cyan (0.25)
                                         HeatMapCase{"NearBlue", 0.025, {0, 0.1, 1}},
                                         HeatMapCase{"RedAtOne", 1.0, {1, 0, 0}},
                                         HeatMapCase{"RedAboveOne", 7.5, {1, 0, 0}},
                                         HeatMapCase{"BlueBelowZero", -0.3, {0, 0, 1}},
                                         HeatMapCase{"NotANumberTakesTheLastStop",
                                                     std::numeric_limits<double>::quiet_NaN(),
                                                     {1, 0, 0}}),
                         [](const testing::TestParamInfo<HeatMapCase>& info) {
                             // GoogleTest builds the test name from this text, so each name must
                             // be unique and hold only letters, digits or underscores.
                             return info.param.name;
                         });

TEST(ColorGradient, DefaultStopsInOrder) {
    const std::vector<Color> expected = {{0, 0, 1}, {0, 1, 1}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    EXPECT_EQ(ColorGradient().getColors(), expected);
}

TEST(ColorGradient, StopAtAnExistingPositionGoesAfterIt) {
    ColorGradient gradient;
    // The default map already has green at 0.5, so the grey stop makes a sixth entry and lands at
    // index 3.
    gradient.addColorPoint(0.2, 0.2, 0.2, 0.5);
    const std::vector<Color> colors = gradient.getColors();
    ASSERT_EQ(colors.size(), 6U);
    EXPECT_EQ(colors[2], (Color{0, 1, 0}));
    EXPECT_EQ(colors[3], (Color{0.2, 0.2, 0.2}));
    // Exactly at 0.5 the later stop (grey) is the one below the value.
    expectColor(colorAt(gradient, 0.5), {0.2, 0.2, 0.2});
    // Just below 0.5 the colour still comes from cyan to green.
    expectColor(colorAt(gradient, 0.375), {0, 1, 0.5});
}

TEST(ColorGradient, StopsAreKeptSortedWhateverTheInsertionOrder) {
    ColorGradient gradient;
    // The constructor has already filled in the five default stops, which would otherwise mix with
    // these.
    gradient.clearGradient();
    gradient.addColorPoint(1, 0, 0, 1.0);
    gradient.addColorPoint(0, 0, 1, 0.0);
    gradient.addColorPoint(0, 1, 0, 0.5);
    const std::vector<Color> expected = {{0, 0, 1}, {0, 1, 0}, {1, 0, 0}};
    EXPECT_EQ(gradient.getColors(), expected);
    // Halfway between green at 0.5 and red at 1, so both contribute one half.
    expectColor(colorAt(gradient, 0.75), {0.5, 0.5, 0});
}

TEST(ColorGradient, ColoursSpreadEvenlyFromZeroToOne) {
    ColorGradient gradient;
    // Naming the vector type selects the overload that spreads colours without given positions.
    gradient.createHeatMapGradient(std::vector<Color>{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
    expectColor(colorAt(gradient, 0.0), {1, 0, 0});
    expectColor(colorAt(gradient, 0.25), {0.5, 0.5, 0});
    expectColor(colorAt(gradient, 0.5), {0, 1, 0});
    expectColor(colorAt(gradient, 0.75), {0, 0.5, 0.5});
    expectColor(colorAt(gradient, 1.0), {0, 0, 1});
}

TEST(ColorGradient, SingleColourEverywhere) {
    ColorGradient gradient;
    gradient.createHeatMapGradient(std::vector<Color>{{0.3, 0.6, 0.9}});
    // Covers values below, on and above the only stop, which sits at 0.
    for (const double value : {-1.0, 0.0, 0.4, 1.0, 2.0}) {
        expectColor(colorAt(gradient, value), {0.3, 0.6, 0.9});
    }
}

TEST(ColorGradient, StopsWithPositionsAreSortedOnInsertion) {
    ColorGradient gradient;
    gradient.createHeatMapGradient(
        std::vector<std::pair<Color, double>>{{{1, 1, 1}, 0.8}, {{0, 0, 0}, 0.2}});
    EXPECT_EQ(gradient.getColors(), (std::vector<Color>{{0, 0, 0}, {1, 1, 1}}));
    expectColor(colorAt(gradient, 0.1), {0, 0, 0});
    // (0.35 - 0.2) / (0.8 - 0.2) is 0.25, a quarter of the way from black to white.
    expectColor(colorAt(gradient, 0.35), {0.25, 0.25, 0.25});
    expectColor(colorAt(gradient, 0.9), {1, 1, 1});
}

TEST(ColorGradient, EmptyGradientLeavesTheOutputsAlone) {
    ColorGradient gradient;
    gradient.clearGradient();
    EXPECT_TRUE(gradient.getColors().empty());
    // Three different values, so that swapped or partly written outputs would also show.
    double red = 0.1;
    double green = 0.2;
    double blue = 0.3;
    gradient.getColorAtValue(0.5, red, green, blue);
    EXPECT_EQ(red, 0.1);
    EXPECT_EQ(green, 0.2);
    EXPECT_EQ(blue, 0.3);
}

TEST(ColorGradient, CopiesAreDeepAndMovesEmptyTheSource) {
    ColorGradient original;
    // Each gradient owns its vector of stops, so clearing the original must leave all five in the
    // copy.
    ColorGradient copy = original;
    original.clearGradient();
    EXPECT_EQ(copy.getColors().size(), 5U);
    // The move hands over the vector itself, and a vector that was move-constructed from is
    // guaranteed to be empty.
    ColorGradient moved = std::move(copy);
    EXPECT_EQ(moved.getColors().size(), 5U);
    EXPECT_TRUE(copy.getColors().empty()); // a moved-from gradient is empty
}
