/*
 * Drives a chart container against a recording kit, which stands in for the real chart and keeps
 * the settings, data and calls it receives. The fixture creates the chart before each test, and a
 * test then sets the number of subsets and points before filling data. Checks go two ways: through
 * the container's own getters, such as the axis ranges, and through what arrived at the kit. Many
 * tests also make sure that a refused call throws with its exact message and leaves the earlier
 * state as it was. Zoom events travel the other way, from the kit's listener back to the
 * container.
 */
#include "chartbridge/GraphContainer.h"

#include "RecordingKit.h"
#include "commonkit/tests/JournalCapture.h"
#include "testsupport/ExpectMessage.h"

#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

using chart::Dimension;

namespace {

constexpr double s_null = GraphContainer::s_nullvalue;

// A chart pane over the recording kit.
class RecordedChart : public GraphContainer {
public:
    explicit RecordedChart(chart::ChartKitFactory factory,
                           GraphType type = GraphType::twoDimensional)
        : GraphContainer(type, std::move(factory)) {}
};

class ChartOnRecorder : public testing::Test {
protected:
    // The journal is drained after creation, so a test sees just the messages of its own calls.
    void SetUp() override {
        chart.OnCreate(QRect(0, 0, 640, 480), nullptr, 7);
        drainJournal();
    }
    RecordingKit& kit() { return *recorder.kit; }
    // Subsets and points of a fresh layout.
    void shape(unsigned subsets, unsigned points) {
        // Clearing the call list lets a test count calls from zero. It clears no settings, so
        // styles or axes set earlier in a test are not reset by that line.
        chart.setNSubsets(subsets);
        chart.setNPoints(points);
        kit().calls.clear();
    }

    // Must stay declared before the chart: members are initialised in this order, and the chart's
    // initialiser calls factory() on the recorder. Destruction runs in reverse, so the recorder
    // also outlives the chart.
    RecordingFactory recorder;
    RecordedChart chart{recorder.factory()};
};

} // namespace

TEST_F(ChartOnRecorder, CreatedChartHasNoSubsetsAndNoPoints) {
    EXPECT_EQ(kit().settings.subsets, 0U);
    EXPECT_EQ(kit().settings.points, 0U);
    EXPECT_EQ(kit().settings.chartMethod, chart::PlottingMethod::line);
    EXPECT_TRUE(kit().settings.zoomHorizontal);
    EXPECT_FALSE(kit().settings.zoomVertical);
    EXPECT_EQ(kit().count("redraw"), 1U);
    EXPECT_NE(kit().chartListener, nullptr);
    // With a count of 0 even subset 0 is out of range, so a fill needs setNSubsets first.
    expectMessage<std::range_error>([&] { chart.fillGraph(std::vector<double>{1}, {}, 0); },
                                    "invalid subset");
}

TEST_F(ChartOnRecorder, FillPadsEachArrayWithTheNullValue) {
    shape(2, 10);
    // Three values go into arrays of ten points, so cells 3 to 9 must come out as the null value.
    chart.fillGraph(std::vector<double>{1, 2, 3}, std::vector<double>{4, 5, 6}, 1);
    std::vector<double> x(10, s_null);
    std::vector<double> y(10, s_null);
    x[0] = 1, x[1] = 2, x[2] = 3;
    y[0] = 4, y[1] = 5, y[2] = 6;
    EXPECT_EQ(chart.getXData(1), x);
    EXPECT_EQ(kit().subsetData(Dimension::y, 1), y);
    // Subset 0 was not filled. Its array already has the full length and holds nothing but
    // padding.
    EXPECT_EQ(kit().subsetData(Dimension::x, 0), std::vector<double>(10, s_null));
    EXPECT_EQ(chart.getXMin(), 1.0);
    EXPECT_EQ(chart.getXMax(), 3.0);
    EXPECT_EQ(chart.getMinAxis(1), 4.0);
    EXPECT_EQ(chart.getMaxAxis(1), 6.0);
    // With no y values at all the whole y array is padding.
    chart.fillGraph(std::vector<double>{7}, {}, 0);
    EXPECT_EQ(kit().subsetData(Dimension::y, 0), std::vector<double>(10, s_null));
    // The x range is shared by the subsets: subset 1 gave 1 to 3, and the 7 in subset 0 raises the
    // maximum.
    EXPECT_EQ(chart.getXMax(), 7.0);
}

namespace {

// One fill of subset 0 and the ranges expected afterwards, where a gap is a null value or NaN.
struct GapCase {
    std::string name;
    std::vector<double> x;
    std::vector<double> y;
    double xMax;
    double yMin;
    double yMax;
};

// WithParamInterface is used because ChartOnRecorder already derives from testing::Test;
// TestWithParam would bring in a second Test base.
class GapsInAFill : public ChartOnRecorder, public testing::WithParamInterface<GapCase> {};

} // namespace

// The chart's lines and rectangles span these ranges: a gap must not stretch
// them to the null value.
TEST_P(GapsInAFill, WidenNoRange) {
    // Four points fit the longest case; the shorter ones are padded, and that padding must not
    // widen a range either.
    shape(1, 4);
    chart.fillGraph(GetParam().x, GetParam().y, 0);
    EXPECT_EQ(chart.getXMax(), GetParam().xMax);
    EXPECT_EQ(chart.getMinAxis(0), GetParam().yMin);
    EXPECT_EQ(chart.getMaxAxis(0), GetParam().yMax);
}

// NaN equals nothing, not even itself, so a comparison with the null value alone would not
// recognise it as a gap.
constexpr double s_nan = std::numeric_limits<double>::quiet_NaN();
// An axis without values has this as its minimum and the negative of it as its maximum. The
// inverted range marks it as empty, and the first real value replaces both ends.
constexpr double s_largest = std::numeric_limits<double>::max();

// In NullInTheMiddle the y values left are -5, 2 and 1, giving -5 to 2. In NullX the last x is
// skipped, so the x maximum is 1, yet its y value 3 still counts towards the y range: the two
// coordinates are judged separately. OnlyGaps leaves the y range inverted as it started, while x
// still reaches 1.
INSTANTIATE_TEST_SUITE_P(
    Gaps, GapsInAFill,
    testing::Values(GapCase{"NullInTheMiddle", {0, 1, 2, 3}, {-5, s_null, 2, 1}, 3, -5, 2},
                    GapCase{"NullAtTheEnds", {0, 1, 2, 3}, {s_null, 4, 3, s_null}, 3, 3, 4},
                    GapCase{"NotANumber", {0, 1, 2}, {s_nan, -1, 6}, 2, -1, 6},
                    GapCase{"NullX", {0, 1, s_null}, {1, 2, 3}, 1, 1, 3},
                    GapCase{"OnlyGaps", {0, 1}, {s_null, s_nan}, 1, s_largest, -s_largest}),
    [](const testing::TestParamInfo<GapCase>& info) { return info.param.name; });

namespace {

struct CurveCase {
    std::string name;
    unsigned points;
    std::vector<double> y; // filled into subset 1 of 2, at x 0, 1, ...
    bool showsCurve;
};

class ShownCurve : public ChartOnRecorder, public testing::WithParamInterface<CurveCase> {};

} // namespace

// What decides whether a pane's image is worth exporting.
TEST_P(ShownCurve, NeedsPointsAndAValue) {
    // Subset 0 stays unfilled in these cases, so one filled subset is enough for a curve to be
    // shown.
    shape(2, GetParam().points);
    std::vector<double> x(GetParam().y.size());
    // Gives x the values 0, 1, 2 and so on, one for each y, so that x itself never holds a gap.
    std::iota(x.begin(), x.end(), 0.0);
    // NotFilled makes no fill call, so it tests a chart that has only been laid out.
    if (!x.empty()) {
        chart.fillGraph(x, GetParam().y, 1);
    }
    EXPECT_EQ(chart.showsCurve(), GetParam().showsCurve);
}

// A single real value beside a gap is enough. HugeValues uses the very numbers an empty range
// starts from, and Infinite uses a value that is not finite; both count as real data and must not
// be taken for gaps.
INSTANTIATE_TEST_SUITE_P(
    Fills, ShownCurve,
    testing::Values(CurveCase{"NotFilled", 4, {}, false},
                    CurveCase{"OneValue", 4, {s_null, 2.0}, true},
                    CurveCase{"OnlyGaps", 4, {s_null, s_nan}, false},
                    CurveCase{"HugeValues", 2, {s_largest, -s_largest}, true},
                    CurveCase{"Infinite", 1, {std::numeric_limits<double>::infinity()}, true}),
    [](const testing::TestParamInfo<CurveCase>& info) { return info.param.name; });

TEST_F(ChartOnRecorder, ACurveEmptiedOfItsPointsIsNoLongerShown) {
    shape(1, 2);
    chart.fillGraph(std::vector<double>{0, 1}, std::vector<double>{3, 4}, 0);
    ASSERT_TRUE(chart.showsCurve());
    // Setting the point count again drops the old data; the values 3 and 4 must not keep the curve
    // alive.
    chart.setNPoints(0);
    EXPECT_FALSE(chart.showsCurve());
}

TEST_F(ChartOnRecorder, ChartWithoutSubsetsHasOneAxis) {
    // With no subsets the chart still has one axis, so a layout of one axis holding zero subsets
    // is accepted and axis 0 can be styled. A layout of two axes is refused.
    shape(0, 0);
    chart.setAxises({0}, {1.0F});
    EXPECT_EQ(kit().settings.axisProportions, (std::vector<float>{1.0F}));
    chart.setYaxis("", 0, 0, 0, 255, 0);
    EXPECT_EQ(kit().settings.yAxes.at(0).color, chart::s_opaque_black);
    expectMessage<std::range_error>(
        [&] {
            chart.setAxises({0, 0}, {0.5F, 0.5F});
        },
        "invalid axis number");
}

namespace {

// Lengths of the x, y and z arrays offered to a chart of three points, with the message expected
// for them.
struct OverfullCase {
    std::string name;
    std::size_t x;
    std::size_t y;
    std::size_t z;
    std::string message;
};

class OverfullFill : public ChartOnRecorder, public testing::WithParamInterface<OverfullCase> {};

} // namespace

// The lengths have to be checked before the first value is stored. Otherwise a fill that fails on
// z would already have widened the x and y ranges, which must still be in their empty state here.
TEST_P(OverfullFill, ThrowsBeforeAnythingChanges) {
    shape(1, 3);
    const OverfullCase& c = GetParam();
    const std::vector<double> x(c.x, 1.0);
    const std::vector<double> y(c.y, 2.0);
    const std::vector<double> z(c.z, 3.0);
    expectMessage<std::range_error>([&] { chart.fillGraph(x, y, z, 0); }, c.message);
    EXPECT_EQ(kit().count("data"), 0U);
    EXPECT_EQ(chart.getXMin(), std::numeric_limits<double>::max());
    EXPECT_EQ(chart.getMinAxis(0), std::numeric_limits<double>::max());
    EXPECT_EQ(chart.getMaxAxis(0), -std::numeric_limits<double>::max());
}

// The limit is exceeded by one in each case, as 4 values meet 3 points. XReportedFirst breaks it
// in all three arrays and fixes which message wins: x is tested before y and z. Fewer values than
// points are allowed, as the empty z of TooManyY shows.
INSTANTIATE_TEST_SUITE_P(
    Counts, OverfullFill,
    testing::Values(OverfullCase{"TooManyX", 4, 3, 3, "wrong number of x values"},
                    OverfullCase{"TooManyY", 3, 4, 0, "wrong number of y values"},
                    OverfullCase{"TooManyZ", 3, 3, 4, "wrong number of z values"},
                    OverfullCase{"XReportedFirst", 4, 4, 4, "wrong number of x values"}),
    [](const testing::TestParamInfo<OverfullCase>& info) { return info.param.name; });

namespace {

struct SubsetCall {
    std::string name;
    // Wraps calls with different arguments behind one signature, so that a single test can check
    // the index rule for each of them.
    std::function<void(GraphContainer&, unsigned)> call;
};

class SubsetIndex : public ChartOnRecorder, public testing::WithParamInterface<SubsetCall> {};

} // namespace

// Index = count is rejected as well: it would name a subset the chart does not have.
TEST_P(SubsetIndex, AtOrBeyondTheCountIsRejected) {
    // Three subsets make 0, 1 and 2 the valid indices; 3 is the first one refused.
    shape(3, 4);
    for (const unsigned subset : {3U, 4U, 1000U}) {
        expectMessage<std::range_error>([&] { GetParam().call(chart, subset); }, "invalid subset");
    }
    // A refused call must leave no trace, neither a style or legend entry under the bad index nor
    // data sent to the kit.
    EXPECT_TRUE(kit().settings.subsetStyles.empty());
    EXPECT_TRUE(kit().settings.legend.empty());
    EXPECT_EQ(kit().count("data"), 0U);
    // The same call with the last valid index goes through, which shows that the index alone
    // caused the exceptions.
    EXPECT_NO_THROW(GetParam().call(chart, 2));
}

INSTANTIATE_TEST_SUITE_P(
    Operations, SubsetIndex,
    testing::Values(
        SubsetCall{"Color", [](GraphContainer& c, unsigned s) { c.setColor(1, 2, 3, 255, s); }},
        SubsetCall{"Label", [](GraphContainer& c, unsigned s) { c.setLabel("I1", s); }},
        SubsetCall{"PlottingMethod",
                   [](GraphContainer& c, unsigned s) {
                       c.setPlottingMethod(chart::PlottingMethod::points, s,
                                           chart::PointType::square);
                   }},
        SubsetCall{"Legend", [](GraphContainer& c, unsigned s) { c.setLegend(s, true); }},
        SubsetCall{"LineType", [](GraphContainer& c,
                                  unsigned s) { c.setLineType(chart::LineType::thinDash, s); }},
        SubsetCall{"Fill", [](GraphContainer& c,
                              unsigned s) { c.fillGraph(std::vector<double>{1}, {}, s); }},
        SubsetCall{"FillWithZ", [](GraphContainer& c,
                                   unsigned s) { c.fillGraph(std::vector<double>{1}, {}, {}, s); }},
        SubsetCall{"XData", [](GraphContainer& c, unsigned s) { c.getXData(s); }}),
    [](const testing::TestParamInfo<SubsetCall>& info) { return info.param.name; });

// Choosing the points method stores the given point type and also puts the line type back to
// thinSolid, replacing the thickSolid set just before. A caller who wants another line type has to
// set it after the method. For bars the point type passed in is not used: star is given and dot is
// stored.
TEST_F(ChartOnRecorder, PointMethodSetsThePointType) {
    shape(2, 4);
    chart.setLineType(chart::LineType::thickSolid, 1);
    chart.setPlottingMethod(chart::PlottingMethod::points, 1, chart::PointType::filledDiamond);
    const chart::SubsetStyle& style = kit().settings.subsetStyles.at(1);
    EXPECT_EQ(style.method, chart::PlottingMethod::points);
    EXPECT_EQ(style.pointType, chart::PointType::filledDiamond);
    EXPECT_EQ(style.lineType, chart::LineType::thinSolid);
    chart.setPlottingMethod(chart::PlottingMethod::bars, 0, chart::PointType::star);
    EXPECT_EQ(kit().settings.subsetStyles.at(0).pointType, chart::PointType::dot);
}

TEST_F(ChartOnRecorder, AxesTakeTheirSubsetsAndTheirShareOfTheHeight) {
    shape(3, 2);
    chart.fillGraph(std::vector<double>{0, 1}, std::vector<double>{5, 6}, 2);
    EXPECT_EQ(chart.getMinAxis(2), 5.0); // each subset its own range after setNSubsets
    // Laying out again empties the ranges. Without it the 5 and 6 filled above would still be in
    // the range of index 2, which is expected to be empty further down.
    shape(3, 2);
    chart.setAxises({2, 1}, {0.7F, 0.3F});
    // The counts are taken up in subset order: {2, 1} puts subsets 0 and 1 on axis 0 and subset 2
    // on axis 1.
    EXPECT_EQ(kit().settings.axisOfSubset, (std::vector<unsigned>{0, 0, 1}));
    EXPECT_EQ(kit().settings.axisProportions, (std::vector<float>{0.7F, 0.3F}));
    chart.fillGraph(std::vector<double>{0, 1}, std::vector<double>{-2, 3}, 0);
    chart.fillGraph(std::vector<double>{0, 1}, std::vector<double>{10, 1}, 1);
    chart.fillGraph(std::vector<double>{0, 1}, std::vector<double>{100, 200}, 2);
    // Axis 0 joins the ranges of its two subsets: -2 and 3 with 10 and 1 give -2 to 10. Subset 2
    // widens axis 1 only.
    EXPECT_EQ(chart.getMinAxis(0), -2.0);
    EXPECT_EQ(chart.getMaxAxis(0), 10.0);
    EXPECT_EQ(chart.getMinAxis(1), 100.0);
    EXPECT_EQ(chart.getMaxAxis(1), 200.0);
    // Three ranges exist because there are three subsets, although two axes are in use. Index 2
    // therefore answers with an empty range, and index 3 is the first to throw.
    EXPECT_EQ(chart.getMinAxis(2), std::numeric_limits<double>::max());
    EXPECT_THROW(chart.getMinAxis(3), std::out_of_range);
    EXPECT_THROW(chart.getMaxAxis(3), std::out_of_range);
    // Two axes now: axis 1 can be styled, axis 2 cannot.
    chart.setYaxis("V2", 255, 0, 0, 255, 1);
    EXPECT_EQ(kit().settings.yAxes.at(1).label, "V2");
    EXPECT_EQ(kit().settings.yAxes.at(1).color, chart::packColor(255, 0, 0));
    expectMessage<std::range_error>([&] { chart.setYaxis("", 0, 0, 0, 255, 2); }, "invalid axis");
}

namespace {

// An axis layout that must be refused for a chart of three subsets: the number of subsets on each
// axis, and each axis's share of the height.
struct LayoutCase {
    std::string name;
    std::vector<int> counts;
    std::vector<float> proportions;
};

class InvalidAxisLayout : public ChartOnRecorder, public testing::WithParamInterface<LayoutCase> {};

} // namespace

TEST_P(InvalidAxisLayout, IsRejectedAndChangesNothing) {
    shape(3, 2);
    expectMessage<std::range_error>(
        [&] { chart.setAxises(GetParam().counts, GetParam().proportions); }, "invalid axis number");
    EXPECT_TRUE(kit().settings.axisOfSubset.empty());
    // Shows that the layout from before the refused call still holds: subset 2 keeps a range of
    // its own, and axis 1 does not exist for styling.
    chart.fillGraph(std::vector<double>{0}, std::vector<double>{9}, 2);
    EXPECT_EQ(chart.getMinAxis(2), 9.0);
    expectMessage<std::range_error>([&] { chart.setYaxis("", 0, 0, 0, 255, 1); }, "invalid axis");
}

// Each case needs a check of its own. NegativeCount adds up to 4 - 1 = 3, the right total, so a
// test of the sum alone would let it pass. MoreSubsetsThanThereAre asks for 2 + 2 = 4 of three
// subsets. MoreAxesThanSubsets uses just two subsets but spreads them over four axes.
INSTANTIATE_TEST_SUITE_P(
    Layouts, InvalidAxisLayout,
    testing::Values(LayoutCase{"LengthsDiffer", {2, 1}, {1.0F}},
                    LayoutCase{"NegativeCount", {4, -1}, {0.5F, 0.5F}},
                    LayoutCase{"MoreSubsetsThanThereAre", {2, 2}, {0.5F, 0.5F}},
                    LayoutCase{"MoreAxesThanSubsets", {1, 0, 1, 0}, {0.25F, 0.25F, 0.25F, 0.25F}}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return info.param.name; });

// The legend keeps the order in which subsets were switched on, not the order of their indices.
// The kit is called only when the list changes: repeating a subset already listed, or removing one
// that is not, adds no call.
TEST_F(ChartOnRecorder, LegendListsEachSubsetOnceInTheOrderShown) {
    shape(4, 2);
    chart.setLegend(2, true);
    chart.setLegend(2, true);
    EXPECT_EQ(kit().settings.legend, (std::vector<unsigned>{2}));
    EXPECT_EQ(kit().count("legend"), 1U);
    chart.setLegend(0, true);
    chart.setLegend(3, true);
    EXPECT_EQ(kit().settings.legend, (std::vector<unsigned>{2, 0, 3}));
    chart.setLegend(1, false); // not listed: nothing to do
    EXPECT_EQ(kit().count("legend"), 3U);
    chart.setLegend(2, false);
    EXPECT_EQ(kit().settings.legend, (std::vector<unsigned>{0, 3}));
    chart.setLegend(0, false);
    chart.setLegend(3, false);
    EXPECT_TRUE(kit().settings.legend.empty()); // the legend is off
    // Three additions and three removals changed the list; the repeated and the needless call are
    // not counted.
    EXPECT_EQ(kit().count("legend"), 6U);
}

// An annotation index may be at most the current count. A smaller index replaces that annotation,
// and an index equal to the count appends a new one.
TEST_F(ChartOnRecorder, AnnotationsGrowByOneAtTheEnd) {
    for (unsigned index = 0; index < 4; ++index) {
        // The last two arguments are the axis and the index. Annotation 2 gets x = 2 and y = 4,
        // which is checked below.
        chart.setAnnotation(index, 2.0 * index, GraphContainer::AnnotationType::disc, 10, 20, 30, 0,
                            index);
    }
    ASSERT_EQ(kit().settings.annotations.size(), 4U);
    const chart::Annotation& third = kit().settings.annotations.at(2);
    EXPECT_EQ(third.x, 2.0);
    EXPECT_EQ(third.y, 4.0);
    EXPECT_EQ(third.color, chart::packColor(10, 20, 30, 255));
    chart.setAnnotation(9, 9, GraphContainer::AnnotationType::plus, 0, 0, 0, 0, 1); // replaces
    EXPECT_EQ(kit().settings.annotations.at(1).x, 9.0);
    expectMessage<std::range_error>(
        [&] { chart.setAnnotation(0, 0, GraphContainer::AnnotationType::disc, 0, 0, 0, 0, 5); },
        "invalid annotation number 5 > 4");
    // Index 4 would be a valid append here, so it is the axis that is refused: a chart without
    // subsets has axis 0 alone.
    expectMessage<std::range_error>(
        [&] { chart.setAnnotation(0, 0, GraphContainer::AnnotationType::disc, 0, 0, 0, 1, 4); },
        "invalid axis 1 >= 1");
    // Neither refused call added an entry.
    EXPECT_EQ(kit().settings.annotations.size(), 4U);
    // Removing leaves the count: index 4 still appends, 5 is still too far.
    chart.unsetAnnotation(3);
    EXPECT_EQ(kit().settings.annotations.count(3), 0U);
    expectMessage<std::range_error>([&] { chart.unsetAnnotation(4); }, "invalid annotation number");
    // The count goes from 4 to 5 although annotation 3 is gone, so the next message compares 6
    // with 5. Removing never renumbers the annotations that remain.
    chart.setAnnotation(1, 1, GraphContainer::AnnotationType::disc, 0, 0, 0, 0, 4);
    expectMessage<std::range_error>(
        [&] { chart.setAnnotation(0, 0, GraphContainer::AnnotationType::disc, 0, 0, 0, 0, 6); },
        "invalid annotation number 6 > 5");
    chart.showAnnotation(true, false);
    EXPECT_FALSE(kit().settings.annotationsShown);
    chart.showAnnotation(true, true);
    EXPECT_TRUE(kit().settings.annotationsShown);
}

TEST_F(ChartOnRecorder, ZoomNotificationsSetAndClearTheFlag) {
    EXPECT_FALSE(chart.isZoom());
    // The notification code travels in the upper 16 bits of the first argument, so it has to be
    // shifted there.
    chart.OnCommand(GraphContainer::s_zoomed_notification << 16U, 0);
    EXPECT_TRUE(chart.isZoom());
    EXPECT_FALSE(kit().zoomUndone);
    // A code that is neither of the two zoom notifications leaves the flag as it was.
    chart.OnCommand(1234U << 16U, 0);
    EXPECT_TRUE(chart.isZoom());
    // The undo notification does two things: it clears the flag and has the kit undo its zoom.
    chart.OnCommand(GraphContainer::s_undo_zoom_notification << 16U, 0);
    EXPECT_FALSE(chart.isZoom());
    EXPECT_TRUE(kit().zoomUndone);
    // What the chart reports reaches the container in the same way.
    ASSERT_NE(kit().chartListener, nullptr);
    // The listener takes the plain code, without the shift that OnCommand needs.
    kit().chartListener->notify(GraphContainer::s_zoomed_notification);
    EXPECT_TRUE(chart.isZoom());
    chart.unZoom();
    EXPECT_FALSE(chart.isZoom());
}

TEST_F(ChartOnRecorder, ZoomBoundsPassInSecondsAlsoInDateTimeMode) {
    chart.enabledDateTimeMode(true);
    EXPECT_TRUE(kit().settings.dateTimeX);
    // Both bounds fit a double exactly, including the half second, so the equality checks below
    // would catch any conversion or rounding on the way in or out.
    chart.setZoom(1710504000.0, 1710590400.5); // 2024-03-15 12:00 to 2024-03-16 12:00:00.5 UTC
    double minimum = 0;
    double maximum = 0;
    chart.getZoom(minimum, maximum);
    EXPECT_EQ(minimum, 1710504000.0);
    EXPECT_EQ(maximum, 1710590400.5);
}

TEST_F(ChartOnRecorder, ZoomTypes) {
    // Each call sets both directions anew: the horizontal zoom that a new chart starts with is
    // switched off here.
    chart.setTypeZoom(false, true);
    EXPECT_FALSE(kit().settings.zoomHorizontal);
    EXPECT_TRUE(kit().settings.zoomVertical);
    chart.setHZoomWindow(false);
    chart.setTypeZoom(true, false);
    EXPECT_TRUE(kit().settings.wheelZoom); // horizontal alone turns the wheel on
    chart.setTypeZoom(false, false);
    EXPECT_FALSE(kit().settings.zoomHorizontal || kit().settings.zoomVertical);
    chart.setSelectedData(true);
    EXPECT_TRUE(chart.isSelectedData());
}

TEST_F(ChartOnRecorder, CopyDrivesTheSameChart) {
    shape(2, 2);
    {
        // The inner block ends the copy's life before the last check. Copy and original share one
        // kit, so a colour or data set through the copy shows up in the original.
        RecordedChart copy(chart);
        copy.setColor(9, 8, 7, 255, 1);
        EXPECT_EQ(kit().settings.subsetStyles.at(1).color, chart::packColor(9, 8, 7));
        copy.fillGraph(std::vector<double>{1, 2}, {}, 0);
        EXPECT_EQ(chart.getXData(0), (std::vector<double>{1, 2}));
    }
    // The copy has gone; the chart still reports to the original.
    kit().chartListener->notify(GraphContainer::s_zoomed_notification);
    EXPECT_TRUE(chart.isZoom());
}

TEST_F(ChartOnRecorder, FailedExportsAreLogged) {
    // A successful export leaves one entry with its size in the kit and nothing in the journal.
    chart.exportFullHd("/tmp/chart.png");
    ASSERT_EQ(kit().exports.size(), 1U);
    EXPECT_EQ(kit().exports[0].second, std::make_pair(1920, 1080));
    EXPECT_TRUE(drainJournal().empty());
    // From here the kit reports failure. The container does not throw but writes one message for
    // each failed export, from exportFullHd and exportImg alike.
    kit().exportSucceeds = false;
    chart.exportFullHd("/tmp/chart.png");
    chart.exportImg();
    EXPECT_EQ(drainJournal(), (std::vector<std::string>{"Cannot open window export image\n",
                                                        "Cannot open window export image\n"}));
}

// The setters pass their values straight on to the kit; the test calls no redraw before checking
// them.
TEST_F(ChartOnRecorder, LanguageAndAxisSettingsReachTheChart) {
    chart.setLanguage(AppLanguage::French);
    EXPECT_EQ(kit().language, AppLanguage::French);
    chart.setTitle("Wave", "line 1");
    chart.setXaxis("t (s)");
    chart.setZaxis("mV/V");
    chart.setLogX(true);
    EXPECT_EQ(kit().settings.title, "Wave");
    EXPECT_EQ(kit().settings.subtitle, "line 1");
    EXPECT_EQ(kit().settings.xLabel, "t (s)");
    EXPECT_EQ(kit().settings.zLabel, "mV/V");
    EXPECT_TRUE(kit().settings.logX);
}

// Before OnCreate and after OnDestroy there is no chart window. Calls that need one throw
// std::logic_error, while OnSize and OnDestroy must be harmless, since they may come when no
// window exists.
TEST(GraphContainer, WithoutAChartWindow) {
    RecordingFactory recorder;
    RecordedChart chart(recorder.factory());
    expectMessage<std::logic_error>([&] { chart.setNSubsets(2); }, "no chart window");
    expectMessage<std::logic_error>([&] { chart.fillGraph(std::vector<double>{1}, {}, 0); },
                                    "no chart window");
    EXPECT_NO_THROW(chart.OnSize(10, 10));
    EXPECT_NO_THROW(chart.OnDestroy());
    chart.OnCreate(QRect(), nullptr, 1);
    // OnCreate registers the container as listener and OnDestroy takes it off again. The kit can
    // still be reached through the recorder afterwards, so a pointer left in it could call a
    // container that has no window.
    EXPECT_NE(recorder.kit->listener(), nullptr);
    chart.OnDestroy();
    EXPECT_EQ(recorder.kit->listener(), nullptr);
    expectMessage<std::logic_error>([&] { chart.redraw(); }, "no chart window");
}

TEST(GraphContainer, GraphTypeOtherThanTwoOrThreeDimensions) {
    RecordingFactory recorder;
    // The cast makes a value that names neither chart type. The constructor accepts it, and the
    // exception comes when OnCreate has to choose a chart.
    RecordedChart chart(recorder.factory(), static_cast<GraphContainer::GraphType>(2));
    expectMessage<std::runtime_error>([&] { chart.OnCreate(QRect(), nullptr, 1); },
                                      "graphType not define");
    RecordedChart threeD(recorder.factory(), GraphContainer::GraphType::threeDimensional);
    // A return value of 0 reports that creation succeeded.
    EXPECT_EQ(threeD.OnCreate(QRect(), nullptr, 1), 0);
}
