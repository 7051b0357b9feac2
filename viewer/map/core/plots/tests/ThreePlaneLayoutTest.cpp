/*
 * Checks where layoutThreePlanes puts the three plots for view sizes worked out by hand. Each
 * LayoutCase carries a view size, the hide flag and the three expected rectangles, which the
 * parameterised test compares one by one. A separate test asks isEmpty directly for the hidden
 * case, since comparing rectangles does not exercise it.
 */
#include "viewer/map/core/plots/ThreePlaneLayout.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

// GoogleTest finds this printer by argument-dependent lookup, so it has to stay in the global
// namespace with PlaneRect; inside the anonymous namespace below it would be ignored.
void PrintTo(const PlaneRect& rect, std::ostream* out) {
    *out << "(" << rect.x << ", " << rect.y << ", " << rect.width << " x " << rect.height << ")";
}

namespace {

struct LayoutCase {
    std::string name;
    int width;
    int height;
    bool hideAltitudeGraphs;
    PlaneRect xy;
    PlaneRect xz;
    PlaneRect yz;
};

class ThreePlaneLayoutTest : public testing::TestWithParam<LayoutCase> {};

// At 400 x 300 the lower plots start at 300 / 2 + 5 = 155 and are 300 / 2 - 5 = 145 high.
TEST_P(ThreePlaneLayoutTest, PlacesThePlots) {
    const LayoutCase& c = GetParam();
    const ThreePlaneLayout layout = layoutThreePlanes(c.width, c.height, c.hideAltitudeGraphs);
    EXPECT_EQ(layout.xy, c.xy);
    EXPECT_EQ(layout.xz, c.xz);
    EXPECT_EQ(layout.yz, c.yz);
}

// Halves by hand: 300 / 2 = 150, 401 / 2 = 200, 301 / 2 = 150.
INSTANTIATE_TEST_SUITE_P(
    Sizes, ThreePlaneLayoutTest,
    testing::Values(
        LayoutCase{"ShownHeight300",
                   400,
                   300,
                   false,
                   {5, 5, 390, 145},
                   {5, 155, 195, 145},
                   {205, 155, 190, 145}},
        LayoutCase{"ShownOddSizes",
                   401,
                   301,
                   false,
                   {5, 5, 391, 145},
                   {5, 155, 195, 145},
                   {205, 155, 190, 145}},
        LayoutCase{"HiddenXYTakesTheView",
                   400,
                   300,
                   true,
                   {5, 5, 390, 295},
                   {5, 5, 195, 0},
                   {205, 5, 190, 0}},
        LayoutCase{
            "TooSmallIsEmptyNotNegative", 8, 6, false, {5, 5, 0, 0}, {5, 8, 0, 0}, {9, 8, 0, 0}}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return info.param.name; });

TEST(ThreePlaneLayoutHidden, LowerPlotsAreEmpty) {
    const ThreePlaneLayout layout = layoutThreePlanes(400, 300, true);
    EXPECT_FALSE(layout.xy.isEmpty());
    EXPECT_TRUE(layout.xz.isEmpty());
    EXPECT_TRUE(layout.yz.isEmpty());
}

} // namespace
