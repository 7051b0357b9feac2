#include "viewer/panes/windows/graph/GraphView.h"

#include "chartbridge/tests/RecordingKit.h"
#include "commonkit/tests/JournalCapture.h"
#include "testsupport/ExpectMessage.h"
#include "testsupport/viewerdocument/TestDocumentContext.h"
#include "testsupport/widgets/OffscreenApplication.h"
#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/panes/core/graph/IVGraphData.h"
#include "viewer/panes/windows/graph/WavePlot.h"

#include <gtest/gtest.h>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using chart::AnnotationType;
using chart::packColor;
// Stands for a gap in a curve: it is passed on as a point but must not count towards the span of
// an axis.
constexpr double s_null = GraphContainer::s_nullvalue;

// The wave chart over a recording kit, on a document of the test context.
class GraphViewOnRecorder : public testing::Test {
protected:
    GraphViewOnRecorder() {
        offscreenApplication();
        context.frame.showPPS = true;
        context.frame.showSP = true;
        context.frame.showFilterData = false;
    }
    // The tests call this after makeView, which hands the recorder's factory to the view.
    RecordingKit& kit() { return *recorder.kit; }
    // Switches in context.frame have to be set before this call to show in the layout the
    // constructor makes.
    GraphView& makeView() {
        view = std::make_unique<GraphView>(*document, context.frame, recorder.factory());
        drainJournal();
        return *view;
    }
    // Titles come in the iteration order of yAxes, which the layout test relies on when it
    // compares them as a list.
    std::vector<std::string> yTitles() const {
        std::vector<std::string> titles;
        for (const auto& [axis, style] : recorder.kit->settings.yAxes) {
            titles.push_back(style.label);
        }
        return titles;
    }
    // Counts annotations of exactly the given type, so asking for AnnotationType::none gives the
    // ones that have no line to show.
    std::size_t visible(AnnotationType type) const {
        std::size_t count = 0;
        for (const auto& [index, annotation] : recorder.kit->settings.annotations) {
            count += annotation.type == type ? 1 : 0;
        }
        return count;
    }

    // Declaration order matters: the document is made from the context, and the view, which is
    // given the document, the frame and the recorder's factory, comes last so that it is destroyed
    // first.
    TestDocumentContext context;
    std::unique_ptr<COmbrel2Doc> document = context.makeDocument();
    RecordingFactory recorder;
    std::unique_ptr<GraphView> view;
};

} // namespace

TEST_F(GraphViewOnRecorder, BuiltWithTheFrameSwitchesOneIAndOneVAxis) {
    context.frame.showFilterData = true; // no SP curve of filtered data
    GraphView& chart = makeView();
    EXPECT_TRUE(chart.showPPS);
    EXPECT_FALSE(chart.showSP);
    EXPECT_EQ(kit().settings.subsets, 4U);
    EXPECT_EQ(kit().settings.axisOfSubset, (std::vector<unsigned>{0, 0, 1, 2}));
    EXPECT_EQ(kit().settings.xLabel, "Recording duration (s)");
    EXPECT_TRUE(kit().settings.annotationsShown);
    EXPECT_TRUE(kit().settings.wheelZoom);
}

TEST_F(GraphViewOnRecorder, LayoutOfOneIAndTwoVWithPpsAndSp) {
    GraphView& chart = makeView();
    // A new axis count shows in the settings once setupGraph has run again.
    chart.vAxisCount = 2;
    chart.setupGraph();
    const chart::ChartSettings& settings = kit().settings;
    ASSERT_EQ(settings.subsets, 7U);
    EXPECT_EQ(settings.axisOfSubset, (std::vector<unsigned>{0, 0, 1, 2, 2, 3, 3}));
    ASSERT_EQ(settings.axisProportions.size(), 4U);
    const float heights[] = {0.1F, 0.18F, 0.36F, 0.36F};
    for (int axis = 0; axis < 4; ++axis) {
        EXPECT_NEAR(settings.axisProportions[axis], heights[axis], 1e-6);
    }
    // In subset order. The wave and SP colours of the first V channel repeat for the second,
    // because each channel has its own axis.
    const chart::PackedColor colours[] = {
        packColor(0, 128, 0), packColor(0, 64, 0),  packColor(0, 0, 128), packColor(128, 0, 0),
        packColor(0, 192, 0), packColor(128, 0, 0), packColor(0, 192, 0)};
    for (unsigned subset = 0; subset < 7; ++subset) {
        EXPECT_EQ(settings.styleOf(subset).color, colours[subset]) << subset;
        EXPECT_EQ(settings.methodOf(subset),
                  subset < 2 ? chart::PlottingMethod::stepLine : chart::PlottingMethod::line);
    }
    EXPECT_EQ(yTitles(), (std::vector<std::string>{"PPS", "Current 1", "Channel 1", "Channel 2"}));
    // An axis takes the colour of the first subset on it: subset 0 for axis 0, subset 2 for axis 1
    // and subset 5 for axis 3.
    EXPECT_EQ(settings.yAxes.at(0).color, packColor(0, 128, 0));
    EXPECT_EQ(settings.yAxes.at(1).color, packColor(0, 0, 128));
    EXPECT_EQ(settings.yAxes.at(3).color, packColor(128, 0, 0));
    EXPECT_EQ(settings.points, 0U);
    // Three channels with two window lines each, and a start and an end annotation per line, make
    // 12. None has a line type before data is plotted.
    EXPECT_EQ(visible(AnnotationType::none), 12U);
}

// Without channels even the PPS curves go, although showPPS is still on. One axis of full height
// remains, so the list of proportions is not empty.
TEST_F(GraphViewOnRecorder, ChartWithoutChannelsHasOneUntitledAxis) {
    GraphView& chart = makeView();
    chart.iAxisCount = 0;
    chart.vAxisCount = 0;
    chart.setupGraph();
    EXPECT_EQ(kit().settings.subsets, 0U);
    EXPECT_EQ(kit().settings.axisProportions, (std::vector<float>{1.0F}));
    EXPECT_EQ(kit().settings.yAxes.at(0).label, "");
    EXPECT_EQ(kit().settings.yAxes.at(0).color, chart::s_opaque_black);
    EXPECT_TRUE(kit().settings.annotations.empty());
}

namespace {

struct TimeAxisCase {
    std::string name;
    bool dateTime;
    // In seconds, negative for clocks behind GMT.
    int offset;
    std::string title;
};

class GraphViewTimeAxis : public GraphViewOnRecorder,
                          public testing::WithParamInterface<TimeAxisCase> {};

} // namespace

TEST_P(GraphViewTimeAxis, TitleAndMode) {
    makeView().setTimeAxisMode(GetParam().dateTime, GetParam().offset);
    EXPECT_EQ(kit().settings.xLabel, GetParam().title);
    EXPECT_EQ(kit().settings.dateTimeX, GetParam().dateTime);
}

// The offset is written as hours, minutes and seconds: -13500 s is -(3 * 3600 + 45 * 60), hence
// -03:45:00. A positive offset gets no plus sign, and the duration title ignores its 3600. The
// names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Modes, GraphViewTimeAxis,
    testing::Values(TimeAxisCase{"Duration", false, 3600, "Recording duration (s)"},
                    TimeAxisCase{"DateTimeAtUtc", true, 0, "Date Time (GMT 00:00:00)"},
                    TimeAxisCase{"DateTimeOneHourAhead", true, 3600, "Date Time (GMT 01:00:00)"},
                    TimeAxisCase{"DateTimeBehind", true, -13500, "Date Time (GMT -03:45:00)"}),
    [](const testing::TestParamInfo<TimeAxisCase>& info) { return info.param.name; });

namespace {

// One I and two V curves of four points each; the first V channel and the I
// channel are the current ones.
IVGraphData twoVOneI() {
    IVGraphData data;
    data.nVCurves = 2;
    data.nICurves = 1;
    // Has to match the length of the time curves below, or the plot ends with "invalid number of
    // points".
    data.nPoints = 4;
    const std::vector<double> x{0, 1, 2, 3};
    for (int k = 0; k < 2; ++k) {
        data.vTime[k] = x;
        // The first value, 10 or 11, tells the two channels apart; the second point is a gap.
        data.vWave[k] = {10.0 + k, s_null, 12, 13};
        data.vPps[k] = {0, -1, 0, 0};
        data.vSp[k] = {1, 2, 3, 4};
        data.vTitle[k] = "Device " + std::to_string(k) + "\nStart 1";
    }
    data.iTime[0] = x;
    data.iWave[0] = {100, 200, 300, 400};
    data.iPps[0] = {1, 0, 0, 0};
    data.vWindow[0] = {0.5, 2.5};
    data.iWindow[0] = {1.0, 2.0};
    return data;
}

} // namespace

TEST_F(GraphViewOnRecorder, PlotFillsLabelsTitlesAndMarks) {
    GraphView& chart = makeView();
    // The view was built for one V channel. Plotting lays the chart out anew for the counts in the
    // data, with no call of setupGraph here.
    plotGraphData(chart, twoVOneI());
    const chart::ChartSettings& settings = kit().settings;
    ASSERT_EQ(settings.subsets, 7U);
    EXPECT_EQ(kit().subsetData(chart::Dimension::y, 3), (std::vector<double>{10, s_null, 12, 13}));
    EXPECT_EQ(kit().subsetData(chart::Dimension::y, 5), (std::vector<double>{11, s_null, 12, 13}));
    EXPECT_EQ(kit().subsetData(chart::Dimension::y, 6), (std::vector<double>{1, 2, 3, 4}));
    EXPECT_EQ(kit().subsetData(chart::Dimension::y, 2), (std::vector<double>{100, 200, 300, 400}));
    EXPECT_EQ(kit().subsetData(chart::Dimension::y, 0), (std::vector<double>{1, 0, 0, 0}));
    // Both V channels hold the same PPS values, so this does not tell which of them fills the
    // single V PPS subset.
    EXPECT_EQ(kit().subsetData(chart::Dimension::y, 1), (std::vector<double>{0, -1, 0, 0}));
    const std::string labels[] = {"I PPS",   "V PPS",       "I Wave (mA)", "V Wave (mV)",
                                  "Sp (mV)", "V Wave (mV)", "Sp (mV)"};
    for (unsigned subset = 0; subset < 7; ++subset) {
        EXPECT_EQ(settings.styleOf(subset).label, labels[subset]) << subset;
    }
    // One legend entry per kind: the first V wave and SP only.
    EXPECT_EQ(std::set<unsigned>(settings.legend.begin(), settings.legend.end()),
              (std::set<unsigned>{0, 1, 2, 3, 4}));
    EXPECT_EQ(settings.yAxes.at(2).label, "Device 0\nStart 1");
    EXPECT_EQ(settings.yAxes.at(3).label, "Device 1\nStart 1");
    EXPECT_EQ(settings.yAxes.at(3).color, packColor(128, 0, 0));
    // Markers of V channel 0 and of the I channel; those of V channel 1 hidden.
    EXPECT_EQ(visible(AnnotationType::lineStart), 4U);
    for (const auto& [index, annotation] : settings.annotations) {
        if (annotation.type == AnnotationType::lineStart) {
            EXPECT_TRUE(annotation.axis == 1 || annotation.axis == 2) << annotation.axis;
        }
    }
    // The V axis's lines span its data, the gap left out: 1 to 13.
    for (const auto& [index, annotation] : settings.annotations) {
        // The span covers both curves of the axis: the lowest value, 1, comes from SP and the
        // highest, 13, from the wave.
        if (annotation.axis == 2 && annotation.type == AnnotationType::lineStart) {
            EXPECT_EQ(annotation.y, 1.0);
        }
        if (annotation.axis == 2 && annotation.type == AnnotationType::lineEnd) {
            EXPECT_EQ(annotation.y, 13.0);
        }
    }
    EXPECT_EQ(settings.xLabel, "Recording duration (s)");
}

TEST_F(GraphViewOnRecorder, PlotWithPpsAndNoIChannelUsesSubsetZeroForVPps) {
    GraphView& chart = makeView();
    IVGraphData data = twoVOneI();
    data.nICurves = 0;
    // Cleared along with the count, because a time curve for a channel outside the layout is an
    // error, as the failure cases below show.
    data.iTime.clear();
    plotGraphData(chart, data);
    // One V PPS curve and two curves for each of two V channels. With no I PPS curve the numbering
    // moves up, and V PPS takes subset 0.
    EXPECT_EQ(kit().settings.subsets, 5U);
    EXPECT_EQ(kit().settings.styleOf(0).label, "V PPS");
    EXPECT_EQ(kit().subsetData(chart::Dimension::y, 0), (std::vector<double>{0, -1, 0, 0}));
    for (unsigned subset = 0; subset < 5; ++subset) {
        EXPECT_NE(kit().settings.styleOf(subset).label, "I PPS");
    }
}

namespace {

struct PlotFailure {
    std::string name;
    // Changes one thing in otherwise valid data, so the expected message can only come from that
    // change.
    std::function<void(IVGraphData&)> spoil;
    std::string message;
};

class GraphViewPlotFailure : public GraphViewOnRecorder,
                             public testing::WithParamInterface<PlotFailure> {};

} // namespace

TEST_P(GraphViewPlotFailure, EndsThePlotWithTheError) {
    GraphView& chart = makeView();
    IVGraphData data = twoVOneI();
    GetParam().spoil(data);
    expectMessage<std::range_error>([&] { plotGraphData(chart, data); }, GetParam().message);
}

// The first two cases give a curve five times where nPoints is 4. The other two add a channel
// beyond nVCurves or nICurves while keeping four points, so the length check is not what stops
// them.
INSTANTIATE_TEST_SUITE_P(
    Failures, GraphViewPlotFailure,
    testing::Values(
        PlotFailure{"VCurveLongerThanThePoints", [](IVGraphData& d) { d.vTime[1].push_back(4); },
                    "invalid number of points"},
        PlotFailure{"ICurveLongerThanThePoints", [](IVGraphData& d) { d.iTime[0].push_back(4); },
                    "invalid number of points"},
        PlotFailure{"VCurveOutsideTheLayout",
                    [](IVGraphData& d) {
                        // Index 2 would be a third V channel, while nVCurves stays 2.
                        d.vTime[2] = d.vTime[0];
                        d.vWave[2] = d.vWave[0];
                    },
                    "invalid V channel"},
        PlotFailure{"ICurveWithoutWaveOutsideTheLayout",
                    [](IVGraphData& d) { d.iTime[1] = d.iTime[0]; }, "invalid I channel"}),
    [](const testing::TestParamInfo<PlotFailure>& info) { return info.param.name; });
