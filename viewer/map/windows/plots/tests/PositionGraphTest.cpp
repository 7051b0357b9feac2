/*
 * Tests the plots through what a user gets from them: pixel colours in a grabbed picture, ids
 * reported after simulated clicks, and the places of the three planes. The main fixture shows one
 * filled plot with each kind of marker, and pixelOf translates data points into the pixels to
 * inspect or click. Further tests use the three-plane view directly, checking its layout and its
 * marker members and saving a picture.
 */
#include "viewer/map/windows/plots/PositionGraph.h"

#include "testsupport/widgets/OffscreenApplication.h"
#include "viewer/map/windows/plots/CMapGraphView.h"

#include <QImage>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Ids above 2^32 must come back whole.
constexpr std::uint64_t s_big_id = 0x100000005ULL;

enum class Colour { Black, Red, Blue, Green, White };

// Sorts a pixel by wide thresholds, so that slightly blended colours still match. Whatever fits
// none of the four counts as White: a mid grey of (128, 128, 128) does too, not just the
// background.
Colour colourOf(QColor c) {
    if (c.red() > 200 && c.green() < 90 && c.blue() < 90)
        return Colour::Red;
    if (c.blue() > 200 && c.red() < 90 && c.green() < 90)
        return Colour::Blue;
    if (c.green() > 200 && c.red() < 90 && c.blue() < 90)
        return Colour::Green;
    if (c.red() < 70 && c.green() < 70 && c.blue() < 70)
        return Colour::Black;
    return Colour::White;
}

// A shown XY plot of five electrodes and one segment; the first two are
// the device's, the third the channel's, the fourth selected, the fifth
// unmarked.
class PositionGraphTest : public testing::Test {
protected:
    // The order matters: Create makes the chart, the counts are set next, and only then can the
    // points and the segment be filled, because both fills refuse a chart that is too small.
    void SetUp() override {
        parent.resize(420, 320);
        graph->Create(QRect(10, 10, 400, 300), &parent, 403);
        parent.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
        // One subset for the points and one for the single segment.
        graph->setNSubsets(2);
        graph->setNPoints(static_cast<unsigned>(x.size()));
        graph->fillPoints(x, y, ids);
        graph->fillGraphTarkel({{0.0, 0.0, 100.0, 0.0}});
        graph->redraw();
        graph->deviceElectrodes = {{x[0], y[0]}, {x[1], y[1]}};
        graph->channelElectrodes = {{x[2], y[2]}};
        graph->selectedElectrode = {x[3], y[3]};
        graph->hasSelectedElectrode = true;
        graph->refreshAnnotations();
    }

    Colour colourAt(std::size_t point) const {
        // The chart starts at the graph's corner, so a chart pixel can be looked up unchanged in
        // the graph's picture.
        const QImage picture = graph->grab().toImage();
        return colourOf(picture.pixelColor(graph->pixelOf(x[point], y[point]).toPoint()));
    }
    // Clicks have to be sent to this child, since the graph's event filter watches it.
    QWidget& chartWindow() const { return *graph->findChild<QWidget*>(); }

    QApplication& application = offscreenApplication(); // before any widget
    QWidget parent;
    std::vector<std::uint64_t> clicked;
    // Made without a parent; Create in SetUp hands it to the parent widget, which then deletes it.
    PositionGraph* graph = new PositionGraph([this](std::uint64_t id) { clicked.push_back(id); });
    std::vector<double> x{10.0, 30.0, 50.0, 70.0, 90.0};
    std::vector<double> y{20.0, 80.0, 40.0, 60.0, 30.0};
    std::vector<std::uint64_t> ids{11, 12, 13, 14, s_big_id};
};

TEST_F(PositionGraphTest, DrawsBlackPointsUnderColouredMarkers) {
    EXPECT_EQ(colourAt(0), Colour::Red);
    EXPECT_EQ(colourAt(1), Colour::Red);
    EXPECT_EQ(colourAt(2), Colour::Blue);
    EXPECT_EQ(colourAt(3), Colour::Green);
    // The fifth electrode has no marker, so its plain point shows.
    EXPECT_EQ(colourAt(4), Colour::Black);
    // The segment from (0, 0) to (100, 0), halfway.
    const QImage picture = graph->grab().toImage();
    EXPECT_EQ(colourOf(picture.pixelColor(graph->pixelOf(50.0, 0.0).toPoint())), Colour::Black);

    const std::filesystem::path folder = PLOTS_PICTURES_DIR;
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(picture.save(QString::fromStdString((folder / "positionGraph.png").string())));
}

TEST_F(PositionGraphTest, ClearingTheSelectionKeepsTheOtherMarkers) {
    graph->hasSelectedElectrode = false;
    graph->refreshAnnotations();
    // With the green marker gone, the black point that lay under it is visible again.
    EXPECT_EQ(colourAt(3), Colour::Black);
    EXPECT_EQ(colourAt(0), Colour::Red);
    EXPECT_EQ(colourAt(2), Colour::Blue);
}

// An empty reported list means that the click must not call back at all.
struct ClickCase {
    std::string name;
    int point;     // the electrode clicked; -1 for an empty place
    QPoint offset; // from its pixel
    std::vector<std::uint64_t> reported;
};

class PositionGraphClickTest : public PositionGraphTest,
                               public testing::WithParamInterface<ClickCase> {};

TEST_P(PositionGraphClickTest, AClickOnAPointReportsItsElectrode) {
    const ClickCase& c = GetParam();
    // The point (50, 70) in data coordinates lies away from all five electrodes and from the
    // segment.
    const QPointF base =
        c.point < 0 ? graph->pixelOf(50.0, 70.0) : graph->pixelOf(x[c.point], y[c.point]);
    // Press and release come at the same pixel, so the drag limit is met and only the distance to
    // the point decides.
    QTest::mouseClick(&chartWindow(), Qt::LeftButton, {}, base.toPoint() + c.offset);
    EXPECT_EQ(clicked, c.reported);
}

// The offset (3, -2) is about 3.6 pixels long and lies within the tolerance of 6, while (12, 0)
// lies beyond it. The marked point still reports 11, because the search uses the stored
// coordinates and not what is drawn on top.
INSTANTIATE_TEST_SUITE_P(
    Places, PositionGraphClickTest,
    testing::Values(ClickCase{"UnmarkedPointWith64BitId", 4, {0, 0}, {s_big_id}},
                    ClickCase{"PointUnderADeviceMarker", 0, {0, 0}, {11}},
                    ClickCase{"NearThePoint", 2, {3, -2}, {13}},
                    ClickCase{"EmptyPlace", -1, {0, 0}, {}},
                    ClickCase{"TooFarFromThePoint", 1, {12, 0}, {}}),
    [](const testing::TestParamInfo<ClickCase>& info) { return info.param.name; });

// The fixture's chart holds five points and two subsets, so six points and two segments, which
// need three subsets, each exceed it by one.
TEST_F(PositionGraphTest, TooFewPointsOrSubsetsAreRefused) {
    const std::vector<double> six(6, 1.0);
    const std::vector<std::uint64_t> sixIds(6, 1);
    EXPECT_THROW(
        {
            try {
                graph->fillPoints(six, six, sixIds);
            } catch (const std::range_error& error) {
                EXPECT_STREQ(error.what(), "invalid number of points");
                // Thrown on so that the outer macro can check the type after the message has been
                // compared here.
                throw;
            }
        },
        std::range_error);
    EXPECT_THROW(
        {
            try {
                graph->fillGraphTarkel({{0.0, 0.0, 1.0, 1.0}, {2.0, 2.0, 3.0, 3.0}});
            } catch (const std::range_error& error) {
                EXPECT_STREQ(error.what(), "invalid number of subsets");
                throw;
            }
        },
        std::range_error);
}

// The xz and yz rectangles are compared only when lowerShown is true, so the hidden case leaves
// them empty.
struct LayoutCase {
    std::string name;
    bool hideAltitudeGraphs;
    QRect xy;
    bool lowerShown;
    QRect xz;
    QRect yz;
};

class GraphViewLayoutTest : public testing::TestWithParam<LayoutCase> {
protected:
    QApplication& application = offscreenApplication();
};

TEST_P(GraphViewLayoutTest, PlacesThePlots) {
    const LayoutCase& c = GetParam();
    CMapGraphView view([](std::uint64_t) {});
    view.resize(400, 300);
    view.hideAltitudeGraphs = c.hideAltitudeGraphs;
    // Changing the flag does not move the plots by itself, so the layout is requested explicitly.
    view.layoutGraphs();
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    EXPECT_EQ(view.xyGraph().geometry(), c.xy);
    // A child counts as visible only when its parents are shown, which is why the view is shown
    // first.
    EXPECT_EQ(view.xzGraph().isVisible(), c.lowerShown);
    EXPECT_EQ(view.yzGraph().isVisible(), c.lowerShown);
    if (c.lowerShown) {
        EXPECT_EQ(view.xzGraph().geometry(), c.xz);
        EXPECT_EQ(view.yzGraph().geometry(), c.yz);
    }
}

// For a view of 400 by 300, XY covers y from 5 to 150 and the lower plots start at 155, leaving a
// gap of 5. XZ ends at x = 200 and YZ runs from 205 to 395. With the altitude hidden, XY grows to
// a height of 295 and ends at the bottom edge, 300.
INSTANTIATE_TEST_SUITE_P(
    Modes, GraphViewLayoutTest,
    testing::Values(LayoutCase{"AltitudeShown",
                               false,
                               {5, 5, 390, 145},
                               true,
                               {5, 155, 195, 145},
                               {205, 155, 190, 145}},
                    LayoutCase{"AltitudeHidden", true, {5, 5, 390, 295}, false, {}, {}}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return info.param.name; });

TEST(GraphViewMarkers, ClearingChannelsKeepsDeviceAndSelection) {
    offscreenApplication();
    CMapGraphView view([](std::uint64_t) {});
    view.setDeviceElectrodes({{1.0, 1.0}}, {{1.0, 2.0}}, {{1.0, 3.0}});
    view.setChannelElectrodes({{4.0, 4.0}}, {{4.0, 5.0}}, {{4.0, 6.0}});
    // Set on one plot only, to show that clearing the channel markers leaves a selection alone.
    view.xzGraph().selectedElectrode = {7.0, 7.0};
    view.xzGraph().hasSelectedElectrode = true;

    view.clearChannelElectrodes();

    EXPECT_EQ(view.xyGraph().deviceElectrodes, (PlanePoints{{1.0, 1.0}}));
    EXPECT_EQ(view.yzGraph().deviceElectrodes, (PlanePoints{{1.0, 3.0}}));
    EXPECT_TRUE(view.xzGraph().channelElectrodes.empty());
    EXPECT_TRUE(view.xzGraph().hasSelectedElectrode);

    // Empty sets replace the old markers, so this is how the device's electrodes are removed.
    view.setDeviceElectrodes({}, {}, {});
    view.clearSelectedElectrode();
    EXPECT_TRUE(view.xyGraph().deviceElectrodes.empty());
    EXPECT_FALSE(view.xzGraph().hasSelectedElectrode);
}

TEST(GraphViewPicture, ThreePlanes) {
    offscreenApplication();
    CMapGraphView view([](std::uint64_t) {});
    view.resize(500, 600);
    view.hideAltitudeGraphs = false;
    view.layoutGraphs();
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    const std::vector<double> x{0.0, 20.0, 40.0, 60.0};
    const std::vector<double> y{0.0, 5.0, -5.0, 10.0};
    const std::vector<double> z{1.0, 0.5, 0.0, -0.5};
    const std::vector<std::uint64_t> ids{1, 2, 3, 4};
    PositionGraph* graphs[] = {&view.xyGraph(), &view.xzGraph(), &view.yzGraph()};
    // Pairs the axes by plane: x with y, x with z, and y with z.
    const std::vector<double>* horizontal[] = {&x, &x, &y};
    const std::vector<double>* vertical[] = {&y, &z, &z};
    for (int plane = 0; plane < 3; ++plane) {
        // The size has to be set before fillPoints, which refuses more points than the chart
        // holds.
        graphs[plane]->setNPoints(4);
        graphs[plane]->fillPoints(*horizontal[plane], *vertical[plane], ids);
        graphs[plane]->redraw();
    }
    // The first two electrodes seen in each plane: the second, at x = 20, y = 5, z = 0.5, becomes
    // (20, 5), (20, 0.5) and (5, 0.5).
    view.setDeviceElectrodes({{0.0, 0.0}, {20.0, 5.0}}, {{0.0, 1.0}, {20.0, 0.5}},
                             {{0.0, 1.0}, {5.0, 0.5}});
    const std::filesystem::path folder = PLOTS_PICTURES_DIR;
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(view.grab().save(QString::fromStdString((folder / "graphView.png").string())));
}

} // namespace
