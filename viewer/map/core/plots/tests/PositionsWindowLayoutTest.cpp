/*
 * Checks the pixel arithmetic of the three layout functions with whole rectangles computed by
 * hand. Each group includes a size too small for its content, where the height must stop at 0 and
 * not turn negative.
 */
#include "viewer/map/core/plots/PositionsWindowLayout.h"

#include "viewer/map/core/plots/MapAndGridLayout.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct MapAndGridCase {
    std::string name;
    int width;
    int height;
    PlaneRect map;
    PlaneRect grid;
};

class MapAndGridSplit : public testing::TestWithParam<MapAndGridCase> {};

TEST_P(MapAndGridSplit, givesTheGridItsBandUnderTheMap) {
    const MapAndGridLayout layout = layoutMapAndGrid(GetParam().width, GetParam().height);
    EXPECT_EQ(layout.map, GetParam().map);
    EXPECT_EQ(layout.grid, GetParam().grid);
}

// The grid's height is 299 - 50 = 249 just under the threshold and 250 from 300 on, where the map
// takes the rest: 600 - 250 = 350. At height 40 the map still keeps 50 and so reaches past the
// page.
INSTANTIATE_TEST_SUITE_P(
    Heights, MapAndGridSplit,
    testing::Values(
        MapAndGridCase{"below300MapKeeps50", 640, 299, {0, 0, 640, 50}, {0, 50, 640, 249}},
        MapAndGridCase{"at300GridGets250", 640, 300, {0, 0, 640, 50}, {0, 50, 640, 250}},
        MapAndGridCase{"at600MapGets350", 800, 600, {0, 0, 800, 350}, {0, 350, 800, 250}},
        MapAndGridCase{"below50GridIsEmpty", 100, 40, {0, 0, 100, 50}, {0, 50, 100, 0}}),
    [](const testing::TestParamInfo<MapAndGridCase>& info) { return info.param.name; });

struct WindowCase {
    std::string name;
    int width;
    int height;
    PlaneRect panes;
};

class PositionsWindowPanes : public testing::TestWithParam<WindowCase> {};

// The template button is 33 pixels high: the panes start at 33 + 61.
TEST_P(PositionsWindowPanes, fillTheWindowUnderTheTopBand) {
    const PositionsWindowLayout layout = layoutPositionsWindow(GetParam().width, GetParam().height);
    EXPECT_EQ(layout.panes, GetParam().panes);
    EXPECT_EQ(layout.templateButton.height, 33);
    // The device list ends at 46 + 24 = 70, above the panes at 94; moving either one must keep
    // this order.
    EXPECT_LT(layout.deviceList.y + layout.deviceList.height, layout.panes.y);
}

// Width loses 5 + 10 and height loses 94 + 21, so 1100 by 600 leaves 1085 by 485. A height of 100
// would leave -15 and gives 0.
INSTANTIATE_TEST_SUITE_P(
    Sizes, PositionsWindowPanes,
    testing::Values(WindowCase{"opening1100x600", 1100, 600, {5, 94, 1085, 485}},
                    WindowCase{"small400x300", 400, 300, {5, 94, 385, 185}},
                    WindowCase{"tooLowForPanes", 400, 100, {5, 94, 385, 0}}),
    [](const testing::TestParamInfo<WindowCase>& info) { return info.param.name; });

struct FrameCase {
    std::string name;
    int width;
    int height;
    PlaneRect tabs;
};

class PositionFrameTabs : public testing::TestWithParam<FrameCase> {};

TEST_P(PositionFrameTabs, growWithTheFrameUnderFixedButtons) {
    const PositionFrameLayout layout = layoutPositionFrame(GetParam().width, GetParam().height);
    EXPECT_EQ(layout.tabs, GetParam().tabs);
    // The buttons are 48 wide and 50 apart, which leaves a gap of 2, and they ignore the frame's
    // size.
    EXPECT_EQ(layout.infinityButton, (PlaneRect{0, 0, 48, 47}));
    EXPECT_EQ(layout.zeroButton, (PlaneRect{50, 0, 48, 47}));
    EXPECT_EQ(layout.altitudeButton, (PlaneRect{100, 0, 48, 47}));
}

// The tabs lose 50 above and 2 below: 485 gives 433 and 300 gives 248, while 40 would give -12 and
// is held at 0.
INSTANTIATE_TEST_SUITE_P(
    Sizes, PositionFrameTabs,
    testing::Values(FrameCase{"halfOfTheOpeningPanes", 542, 485, {0, 50, 542, 433}},
                    FrameCase{"wide", 1000, 300, {0, 50, 1000, 248}},
                    FrameCase{"tooLowForTabs", 300, 40, {0, 50, 300, 0}}),
    [](const testing::TestParamInfo<FrameCase>& info) { return info.param.name; });

} // namespace
