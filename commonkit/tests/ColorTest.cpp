/*
 * Checks colour conversion, contrast rules, distinct colours and gradient tables against fixed
 * numbers. Colours are built with rgb() from channels of 0..255, while gradient stops hold
 * channels as fractions of 0..1. The tests share no state and can run in any order.
 */
#include "commonkit/Color.h"
#include "commonkit/Gradiant.h"

#include <gtest/gtest.h>

using color::rgb;

TEST(Color, YiqOfKnownColours) {
    const color::YiqColor white(rgb(255, 255, 255));
    EXPECT_NEAR(white.y(), 255.0, 1e-9);
    EXPECT_NEAR(white.i(), 0.0, 1e-9);
    EXPECT_NEAR(white.q(), 0.0, 1e-9);
    // With only red set, each component is its red weight times 255, which checks the three
    // weights one by one.
    const color::YiqColor red(rgb(255, 0, 0));
    EXPECT_NEAR(red.y(), 0.299 * 255, 1e-9);
    EXPECT_NEAR(red.i(), 0.595716 * 255, 1e-9);
    EXPECT_NEAR(red.q(), 0.211456 * 255, 1e-9);
}

TEST(Color, RoundTripAndWrap) {
    EXPECT_EQ(color::YiqColor(256, 0, 0).getRGB(), rgb(0, 0, 0));       // 256 wraps to 0
    EXPECT_EQ(color::YiqColor(-1, 0, 0).getRGB(), rgb(255, 255, 255));  // -1 wraps to 255
    EXPECT_EQ(color::YiqColor(1e300, 0, 0).getRGB(), rgb(0, 0, 0));     // out of range: no UB
}

TEST(Color, Differences) {
    // The colour difference adds up the absolute channel differences: 255 + 0 + 255 = 510.
    EXPECT_DOUBLE_EQ(color::getColorDiff(rgb(255, 0, 0), rgb(0, 0, 255)), 510.0);
    EXPECT_NEAR(color::getBrightnessDiff(rgb(0, 0, 0), rgb(255, 255, 255)), 255.0, 1e-9);
    EXPECT_TRUE(color::isGoodVisibility(rgb(0, 0, 0), rgb(255, 255, 255)));
    double r = 0, g = 0, b = 0;
    color::colorrefToRGB(rgb(1, 2, 3), r, g, b);
    EXPECT_EQ(std::vector<double>({r, g, b}), std::vector<double>({1, 2, 3}));
}

TEST(Color, VisibilityThresholdsAreStrict) {
    // brightness difference exactly 125 (grey 125) and colour difference 375
    EXPECT_FALSE(color::isGoodVisibility(rgb(0, 0, 0), rgb(125, 125, 125)));
    // One grey level more gives a brightness difference of 126 and passes, although the colour
    // difference is only 378: either threshold is enough by itself.
    EXPECT_TRUE(color::isGoodVisibility(rgb(0, 0, 0), rgb(126, 126, 126)));
    // colour difference exactly 500 with brightness difference below 125, then 501
    EXPECT_FALSE(color::isGoodVisibility(rgb(0, 0, 0), rgb(245, 0, 255)));   // 500, Y 102.3
    // Here the colour difference of 246 + 0 + 255 passes alone, as the brightness difference is
    // only about 102.6.
    EXPECT_TRUE(color::isGoodVisibility(rgb(0, 0, 0), rgb(246, 0, 255)));    // 501
}

TEST(Color, DistinctColours) {
    // Asking for nine colours must give exactly these; a larger request keeps them and adds
    // colours in between.
    const std::set<COLORREF> anchors = {rgb(0, 0, 99),    rgb(5, 48, 142),  rgb(15, 124, 198),
                                        rgb(35, 192, 201), rgb(102, 206, 90), rgb(196, 226, 22),
                                        rgb(208, 97, 13),  rgb(199, 16, 8),   rgb(110, 0, 2)};
    EXPECT_EQ(color::getDistinctColors(9), anchors);
    const std::set<COLORREF> eighteen = color::getDistinctColors(18);
    // The result is a set, which merges equal colours, so a size of 18 also proves that the added
    // ones differ from the anchors and from each other.
    EXPECT_EQ(eighteen.size(), 18U);
    EXPECT_TRUE(std::includes(eighteen.begin(), eighteen.end(), anchors.begin(), anchors.end()));
    // Each channel is the midpoint with the fraction dropped: 0 and 5 give 2, 0 and 48 give 24, 99
    // and 142 give 120.
    EXPECT_TRUE(eighteen.contains(rgb(2, 24, 120)));  // between the first two anchors
    // The anchors form a ring, so the last one also has a midpoint with the first: 110 and 0 give
    // 55, 2 and 99 give 50.
    EXPECT_TRUE(eighteen.contains(rgb(55, 0, 50)));   // between the ninth and the first
    EXPECT_TRUE(color::getDistinctColors(0).empty());
}

TEST(Gradiant, NamesAndStops) {
    using CommonKit::gradiant::EGradiant;
    // Name and number of stops for the enum values 0 to 5. The loop below uses the index as the
    // enum value, so the rows must keep the enum's order.
    const std::vector<std::pair<std::string, std::size_t>> expected = {
        {"Rainbow", 5}, {"Monochrome blue", 4}, {"Yellow to red", 4},
        {"Bird", 9},    {"Cividis", 9},         {"Temperature map", 9}};
    for (int k = 0; k < 6; ++k) {
        const auto g = static_cast<EGradiant>(k);
        EXPECT_EQ(CommonKit::gradiant::toString(g), expected[k].first);
        const auto map = CommonKit::gradiant::getGradiant(g);
        EXPECT_EQ(map.size(), expected[k].second);
        for (const auto& stop : map) {
            for (const double channel : stop) {
                EXPECT_GE(channel, 0.0);
                EXPECT_LE(channel, 1.0);
            }
        }
    }
    const auto blue = CommonKit::gradiant::getMonochromeBlue();
    // Stops are 8-bit channels divided by 255: 186 / 255 is 0.7294, and the last stop's blue
    // multiplied back gives 109.
    EXPECT_NEAR(blue[0][0], 0.7294, 1e-4);
    EXPECT_NEAR(blue[3][2] * 255, 109.0, 1e-4);
    EXPECT_NEAR(CommonKit::gradiant::getYellowRed()[3][0], 0.3137, 1e-4);
    EXPECT_FLOAT_EQ(static_cast<float>(CommonKit::gradiant::getBird()[8][2]), 0.0539F);
    EXPECT_EQ(CommonKit::gradiant::getRainbow()[2], (std::array<double, 3>{0, 1, 0}));
    // The values 6 here and -1 below lie just outside 0..5, one at each end; both lookups must
    // throw instead of returning a default.
    EXPECT_THROW(CommonKit::gradiant::toString(static_cast<EGradiant>(6)), std::runtime_error);
    try {
        CommonKit::gradiant::getGradiant(static_cast<EGradiant>(-1));
        FAIL();
    } catch (const std::runtime_error& failure) {
        EXPECT_STREQ(failure.what(), "EGradiant not available");
    }
}
