/*
 * Checks the order of curves, the axes and the heights that WaveLayout works out from its four
 * switches, and the colours and plotting methods of the curves. A table gives the full layout for
 * each combination of switches, and the index functions are checked by looking their results up in
 * that table. A second table calls the index functions with channels or curves the layout does not
 * have and expects std::range_error.
 */
#include "viewer/panes/core/wavelayout/WaveLayout.h"

#include "testsupport/ExpectMessage.h"

#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using C = WaveCurve;

// The four switches and the layout expected from them; heights and axisKinds run in the order of
// the axes from the top.
struct LayoutCase {
    std::string name;
    bool showPPS;
    bool showSP;
    unsigned i;
    unsigned v;
    std::vector<WaveSubset> subsets;
    std::vector<int> subsetsPerAxis;
    std::vector<float> heights;
    std::vector<WaveAxisKind> axisKinds;
    // Empty when the layout has no V PPS curve; vPpsSubset() must then throw.
    std::optional<unsigned> vPpsSubset;
};

class WaveLayoutTable : public testing::TestWithParam<LayoutCase> {};

using K = WaveAxisKind;

const LayoutCase s_layouts[] = {
    {"PpsAndSpOneIOneV",
     true,
     true,
     1,
     1,
     {{C::iPps, 0}, {C::vPps, 0}, {C::iWave, 0}, {C::vWave, 0}, {C::sp, 0}},
     {2, 1, 2},
     {0.1F, 0.3F, 0.6F},
     {K::pps, K::current, K::voltage},
     1},
    {"NoPpsOneIOneV",
     false,
     false,
     1,
     1,
     {{C::iWave, 0}, {C::vWave, 0}},
     {1, 1},
     {1.0F / 3, 2.0F / 3},
     {K::current, K::voltage},
     std::nullopt},
    {"PpsAndSpOneITwoV",
     true,
     true,
     1,
     2,
     {{C::iPps, 0},
      {C::vPps, 0},
      {C::iWave, 0},
      {C::vWave, 0},
      {C::sp, 0},
      {C::vWave, 1},
      {C::sp, 1}},
     {2, 1, 2, 2},
     {0.1F, 0.18F, 0.36F, 0.36F},
     {K::pps, K::current, K::voltage, K::voltage},
     1},
    {"PpsWithOnlyVChannels",
     true,
     false,
     0,
     2,
     {{C::vPps, 0}, {C::vWave, 0}, {C::vWave, 1}},
     {1, 1, 1},
     {0.1F, 0.45F, 0.45F},
     {K::pps, K::voltage, K::voltage},
     0},
    {"PpsWithOnlyIChannels",
     true,
     true,
     2,
     0,
     {{C::iPps, 0}, {C::iWave, 0}, {C::iWave, 1}},
     {1, 1, 1},
     {0.1F, 0.45F, 0.45F},
     {K::pps, K::current, K::current},
     std::nullopt},
    {"NoPpsTwoIOneVWithSp",
     false,
     true,
     2,
     1,
     {{C::iWave, 0}, {C::iWave, 1}, {C::vWave, 0}, {C::sp, 0}},
     {1, 1, 2},
     {0.25F, 0.25F, 0.5F},
     {K::current, K::current, K::voltage},
     std::nullopt},
    {"NoChannels", true, true, 0, 0, {}, {0}, {1.0F}, {K::untitled}, std::nullopt},
};

} // namespace

TEST_P(WaveLayoutTable, SubsetsAxesAndHeights) {
    const LayoutCase& expected = GetParam();
    const WaveLayout layout(expected.showPPS, expected.showSP, expected.i, expected.v);
    EXPECT_EQ(layout.subsets(), expected.subsets);
    EXPECT_EQ(layout.subsetsPerAxis(), expected.subsetsPerAxis);
    const std::vector<float> heights = layout.heights();
    // Stops the test on a wrong axis count, since the loop below uses one index for both lists.
    ASSERT_EQ(heights.size(), expected.heights.size());
    for (std::size_t axis = 0; axis < heights.size(); ++axis) {
        // Heights such as a third are rounded in float, so they are compared with a tolerance.
        EXPECT_NEAR(heights[axis], expected.heights[axis], 1e-6) << "axis " << axis;
        EXPECT_EQ(layout.axes()[axis].kind, expected.axisKinds[axis]) << "axis " << axis;
    }
    if (expected.vPpsSubset) {
        EXPECT_EQ(layout.vPpsSubset(), *expected.vPpsSubset);
    } else {
        expectMessage<std::range_error>([&] { layout.vPpsSubset(); }, "invalid subset");
    }
    // Each channel's subsets and axis, as the table's order gives them.
    for (unsigned v = 0; v < expected.v; ++v) {
        EXPECT_EQ(expected.subsets[layout.vWaveSubset(v)], (WaveSubset{C::vWave, v}));
        if (expected.showSP) {
            EXPECT_EQ(expected.subsets[layout.spSubset(v)], (WaveSubset{C::sp, v}));
        }
        EXPECT_EQ(layout.axes()[layout.vAxis(v)].kind, K::voltage);
        EXPECT_EQ(layout.axes()[layout.vAxis(v)].channel, v);
    }
    for (unsigned i = 0; i < expected.i; ++i) {
        EXPECT_EQ(expected.subsets[layout.iWaveSubset(i)], (WaveSubset{C::iWave, i}));
        EXPECT_EQ(layout.axes()[layout.iAxis(i)].kind, K::current);
        EXPECT_EQ(layout.axes()[layout.iAxis(i)].channel, i);
    }
}

INSTANTIATE_TEST_SUITE_P(Switches, WaveLayoutTable, testing::ValuesIn(s_layouts),
                         [](const testing::TestParamInfo<LayoutCase>& info) {
                             return info.param.name;
                         });

namespace {

// A call that must be refused, with the exact message that tells which check refused it.
struct IndexCase {
    std::string name;
    std::function<void(const WaveLayout&)> call;
    std::string message;
};

class WaveLayoutIndex : public testing::TestWithParam<IndexCase> {};

} // namespace

TEST_P(WaveLayoutIndex, OutsideTheLayoutIsRefused) {
    const WaveLayout layout(true, false, 1, 2);
    expectMessage<std::range_error>([&] { GetParam().call(layout); }, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Indices, WaveLayoutIndex,
    testing::Values(
        IndexCase{"IAxis", [](const WaveLayout& l) { l.iAxis(1); }, "invalid I channel"},
        IndexCase{"VAxis", [](const WaveLayout& l) { l.vAxis(2); }, "invalid V channel"},
        IndexCase{"IWave", [](const WaveLayout& l) { l.iWaveSubset(1); }, "invalid I channel"},
        IndexCase{"VWave", [](const WaveLayout& l) { l.vWaveSubset(2); }, "invalid V channel"},
        IndexCase{"SpNotShown", [](const WaveLayout& l) { l.spSubset(0); }, "invalid subset"}),
    [](const testing::TestParamInfo<IndexCase>& info) { return info.param.name; });

// The PPS axis must have the colour of the I PPS curve, while the V PPS curve is a darker green.
TEST(WaveLayoutColours, CurvesAndAxes) {
    EXPECT_EQ(colorOf(C::iPps), chart::packColor(0, 128, 0));
    EXPECT_EQ(colorOf(C::vPps), chart::packColor(0, 64, 0));
    EXPECT_EQ(colorOf(C::iWave), chart::packColor(0, 0, 128));
    EXPECT_EQ(colorOf(C::vWave), chart::packColor(128, 0, 0));
    EXPECT_EQ(colorOf(C::sp), chart::packColor(0, 192, 0));
    EXPECT_EQ(colorOf(K::pps), chart::packColor(0, 128, 0));
    EXPECT_EQ(colorOf(K::untitled), chart::s_opaque_black);
    EXPECT_EQ(methodOf(C::vPps), chart::PlottingMethod::stepLine);
    EXPECT_EQ(methodOf(C::sp), chart::PlottingMethod::line);
}
