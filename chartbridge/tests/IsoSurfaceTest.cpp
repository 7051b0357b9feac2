/*
 * Drives an IsoSurface whose chart kit comes from a recording factory, so that the tests can
 * compare the settings and calls the surface produces without drawing anything. An update turns
 * measured points into a grid, hands its rows over as contour data with colours and annotations,
 * and reports the value range and legend through reference arguments. The fixture keeps those
 * outputs between calls, which lets a test see what an empty or failing update changed and what it
 * left. Depths are given as positive numbers and arrive on the chart negated.
 */
#include "chartbridge/IsoSurface.h"

#include "RecordingKit.h"
#include "commonkit/tests/JournalCapture.h"
#include "testsupport/ExpectMessage.h"

#include <gtest/gtest.h>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

using chart::AnnotationType;
using CommonKit::gradiant::EGradiant;
using Coords = IsoSurface::Coords;

namespace {

// The corners of a 10 by 4 rectangle and its centre. The largest value, 4, is measured at depth 4,
// so a grid stored upside down would show in the corner checks.
const std::vector<Coords> s_points = {{0, 0, 1}, {10, 0, 2}, {10, 4, 3}, {0, 4, 4}, {5, 2, 2.5}};
// The shallowest depth, 0, is in the middle and not at either end, so the closing points of the
// drawn line differ from the outline's own end points.
const std::vector<Coords> s_outline = {{0, 0.5, 0}, {5, 0, 0}, {10, 0.3, 0}};

// What the surface has put on the chart, as text to compare.
std::string viewOf(const RecordingKit& kit) {
    std::ostringstream view;
    view << kit.settings.subsets << " subsets, " << kit.settings.points << " points; annotations:";
    for (const auto& [index, a] : kit.settings.annotations) {
        // A scoped enumeration has no stream output, hence the cast. Numbers are written with the
        // stream's default six significant digits, so a smaller difference between two views goes
        // unseen.
        view << ' ' << index << ':' << a.x << ',' << a.y << ',' << static_cast<int>(a.type) << ','
             << a.color;
    }
    view << "; contour " << kit.settings.contour.rows << 'x' << kit.settings.contour.columns;
    for (const float value : kit.settings.contour.value) {
        view << ' ' << value;
    }
    view << "; colours";
    for (const chart::PackedColor color : kit.settings.contourColors) {
        view << ' ' << color;
    }
    view << "; step " << kit.settings.contourStep;
    return view.str();
}

class SurfaceOnRecorder : public testing::Test {
protected:
    void SetUp() override { surface.OnCreate(QRect(0, 0, 800, 600), nullptr, 3); }
    RecordingKit& kit() { return *recorder.kit; }
    void update(const std::vector<Coords>& points, const std::vector<Coords>& outline,
                EGradiant table = EGradiant::Rainbow, bool even = true) {
        // The last three arguments are written by the call. They are members of the fixture, so a
        // second update starts from the results of the first.
        surface.updateGraph(points, outline, even, table, minimum, maximum, legend);
    }

    // Must stay declared before the surface, whose initializer calls factory() on it; members are
    // built in the order of their declaration.
    RecordingFactory recorder;
    IsoSurface surface{recorder.factory()};
    // No test expects -1 for either bound, so a range that was not written is noticed.
    double minimum = -1;
    double maximum = -1;
    IsoSurface::Legend legend;
};

} // namespace

TEST_F(SurfaceOnRecorder, CreatedSurfaceDrawsContoursWithAnnotationsShown) {
    EXPECT_EQ(kit().settings.subsets, 0U);
    EXPECT_EQ(kit().settings.points, 0U);
    EXPECT_EQ(kit().settings.chartMethod, chart::PlottingMethod::contour);
    EXPECT_TRUE(kit().settings.zoomHorizontal && kit().settings.zoomVertical);
    EXPECT_TRUE(kit().settings.annotationsShown);
}

TEST_F(SurfaceOnRecorder, UpdateShowsTheGridRowsAsContourData) {
    update(s_points, s_outline);
    // The rectangle's 21 rows of 51 points (see the gridding tests).
    EXPECT_EQ(kit().settings.subsets, 21U);
    EXPECT_EQ(kit().settings.points, 51U);
    const chart::ContourData& data = kit().settings.contour;
    ASSERT_EQ(data.rows, 21U);
    ASSERT_EQ(data.columns, 51U);
    // Rows run from the deepest to the shallowest: depth 4 is y = -4 in row 0, and depth 0 is the
    // last row.
    EXPECT_EQ(data.y.front(), -4.0F);
    EXPECT_EQ(data.y.back(), 0.0F);
    // Index 50 is the last of the 51 columns of the first row: 50 steps of 0.2 make 10.
    EXPECT_EQ(data.x[50], 10.0F);
    EXPECT_EQ(data.value.front(), 4.0F); // grid point (0, -4) on the measured point (0, 4)
    EXPECT_EQ(minimum, 1.0);
    EXPECT_EQ(maximum, 4.0);
    // Rainbow has five colours: five even levels from 1 to 4.
    ASSERT_EQ(legend.size(), 5U);
    // Legend positions are fractions of the range, not values: the third of five entries lies at 2
    // / 4 = 0.5.
    EXPECT_EQ(legend[2].second, 0.5);
    EXPECT_EQ(kit().settings.contourColors.size(), 100U);
    // The range 4 - 1 = 3 is divided into 98 steps, although there are 100 colours.
    EXPECT_DOUBLE_EQ(kit().settings.contourStep, 3.0 / 98);
    // The redraw has to come last, or the settings made after it would not be on the screen.
    EXPECT_EQ(kit().calls.back(), "redraw");
}

TEST_F(SurfaceOnRecorder, OutlineIsOneWhitePolylineAndPointsAreBlackDots) {
    update(s_points, s_outline);
    const auto& annotations = kit().settings.annotations;
    // Three outline points, two closing ends and five measured points make ten annotations.
    ASSERT_EQ(annotations.size(), 3U + 2U + s_points.size());
    const auto expect = [&annotations](unsigned index, double x, double y, AnnotationType type,
                                       chart::PackedColor color) {
        // at() throws for a missing index, so a gap in the numbering fails the test instead of
        // reading an annotation that is not there.
        const chart::Annotation& a = annotations.at(index);
        EXPECT_EQ(a.x, x) << "annotation " << index;
        EXPECT_EQ(a.y, y) << "annotation " << index;
        EXPECT_EQ(a.type, type) << "annotation " << index;
        EXPECT_EQ(a.color, color) << "annotation " << index;
        EXPECT_EQ(a.axis, 0U) << "annotation " << index;
    };
    // From the leftmost x at the shallowest outline depth, along the outline,
    // to the rightmost x at that depth.
    expect(0, 0, 0, AnnotationType::lineStart, chart::s_opaque_white);
    // The outline's first point is at depth 0.5 and so at y = -0.5; the start above it is at the
    // same x but at depth 0.
    expect(1, 0, -0.5, AnnotationType::lineContinue, chart::s_opaque_white);
    expect(2, 5, 0, AnnotationType::lineContinue, chart::s_opaque_white);
    expect(3, 10, -0.3, AnnotationType::lineContinue, chart::s_opaque_white);
    expect(4, 10, 0, AnnotationType::lineEnd, chart::s_opaque_white);
    for (unsigned i = 0; i < s_points.size(); ++i) {
        // The dots follow the five line annotations and take the indexes 5 to 9. Negating depth 0
        // gives -0.0, which compares equal to 0.
        expect(5 + i, s_points[i].x, -s_points[i].y, AnnotationType::dot, chart::s_opaque_black);
    }
}

TEST_F(SurfaceOnRecorder, SecondUpdateWithFewerPointsRemovesEveryAnnotationOfTheFirst) {
    update(s_points, s_outline);
    const std::vector<Coords> fewer(s_points.begin(), s_points.begin() + 4);
    // Without an outline there are no line annotations, so the dots begin at index 0. The first
    // update used the indexes 0 to 9, and 4 to 9 must be gone now.
    update(fewer, {});
    const auto& annotations = kit().settings.annotations;
    ASSERT_EQ(annotations.size(), 4U);
    for (const auto& [index, a] : annotations) {
        EXPECT_LT(index, 4U);
        EXPECT_EQ(a.type, AnnotationType::dot);
    }
}

TEST_F(SurfaceOnRecorder, PointsThatGiveNoGridEmptyTheChartAndLeaveTheLegend) {
    update(s_points, s_outline);
    const IsoSurface::Legend before = legend;
    // The three points lie on the line y = x and enclose no area, so there is nothing to grid.
    // This is no error: the call returns, empties the chart and sets the range to 0, but does not
    // touch the legend.
    update({{0, 0, 1}, {1, 1, 2}, {2, 2, 3}}, s_outline);
    EXPECT_EQ(kit().settings.subsets, 0U);
    EXPECT_EQ(kit().settings.points, 0U);
    EXPECT_TRUE(kit().settings.annotations.empty());
    EXPECT_EQ(legend, before);
    EXPECT_EQ(minimum, 0.0);
    EXPECT_EQ(maximum, 0.0);
}

TEST_F(SurfaceOnRecorder, FlatValuesGiveThreeBlueEntriesAndBlueBands) {
    std::vector<Coords> flat = s_points;
    for (Coords& point : flat) {
        point.value = 1; // equal values that the weighting gives back exactly
    }
    update(flat, {});
    // Rainbow would give five entries; a range without extent gives three, all in the same colour.
    ASSERT_EQ(legend.size(), 3U);
    for (const auto& [color, position] : legend) {
        EXPECT_EQ(color, (contour::Color{0, 0, 255}));
    }
    EXPECT_EQ(kit().settings.contourColors,
              std::vector<chart::PackedColor>(100, chart::packColor(0, 0, 255)));
    EXPECT_EQ(kit().settings.contourStep, 0.0);
}

TEST_F(SurfaceOnRecorder, FailingAnnotationsLeaveTheViewAsItWas) {
    update(s_points, s_outline);
    surface.setAxises({}, {}); // no y axis left to place annotations on
    // Taken after setAxises, so that the comparison below covers the failing update alone.
    const std::string view = viewOf(kit());
    const IsoSurface::Legend before = legend;
    kit().calls.clear();
    std::vector<Coords> other = s_points;
    // The extra point would raise the maximum to 100 and add a dot, so a partly applied update
    // could not pass for the old view.
    other.emplace_back(3, 3, 100);
    // The message names axis 0 against a count of 0 axes.
    expectMessage<std::range_error>([&] { update(other, s_outline); }, "invalid axis 0 >= 0");
    EXPECT_EQ(viewOf(kit()), view);
    EXPECT_EQ(legend, before);
    EXPECT_EQ(maximum, 4.0);
    EXPECT_EQ(kit().count("redraw"), 0U);
}

TEST_F(SurfaceOnRecorder, UnknownColourTableLeavesTheViewAsItWas) {
    update(s_points, s_outline);
    const std::string view = viewOf(kit());
    // The outline is left empty on purpose: if the annotations were replaced before the colour
    // table is looked up, the white line would be missing from the view.
    expectMessage<std::runtime_error>([&] { update(s_points, {}, static_cast<EGradiant>(9)); },
                                      "EGradiant not available");
    EXPECT_EQ(viewOf(kit()), view);
}

TEST_F(SurfaceOnRecorder, RecolouringKeepsTheGrid) {
    update(s_points, s_outline);
    // A copy, because the recorder's own settings are what the next call may change.
    const chart::ContourData before = kit().settings.contour;
    const std::vector<chart::PackedColor> rainbow = kit().settings.contourColors;
    // The range is passed in as 1 to 4 and no points are given, so the grid values checked below
    // can only be those of the update before.
    surface.colorGraph(1, 4, true, EGradiant::MonochromeBlue, minimum, maximum, legend);
    EXPECT_EQ(legend.size(), 4U); // Monochrome blue has four colours
    EXPECT_NE(kit().settings.contourColors, rainbow);
    EXPECT_EQ(kit().settings.contour.value, before.value);
}

TEST(IsoSurface, CopiesDriveTheSameChart) {
    RecordingFactory recorder;
    IsoSurface surface(recorder.factory());
    surface.OnCreate(QRect(), nullptr, 1);
    double minimum = 0;
    double maximum = 0;
    IsoSurface::Legend legend;
    // Copied after OnCreate, so the copy has to work on the chart that already exists: the 21 rows
    // it sets appear in the one recorder.
    IsoSurface copy = surface;
    copy.updateGraph(s_points, {}, true, EGradiant::Bird, minimum, maximum, legend);
    EXPECT_EQ(recorder.kit->settings.subsets, 21U);
    IsoSurface moved = std::move(copy);
    // An empty list of points empties the chart, which shows that the moved surface still reaches
    // it.
    moved.updateGraph({}, {}, true, EGradiant::Bird, minimum, maximum, legend);
    EXPECT_EQ(recorder.kit->settings.subsets, 0U);
    EXPECT_TRUE(recorder.kit->settings.annotations.empty());
}
