/*
 * Builds the three kinds of chart pane over a generated survey and reads back what they hand to a
 * recording chart kit: layout, subset data and redraws. The fixture selects a channel pair and
 * makes its stored result current, so a test can go straight to building a pane and updating it.
 * Building a pane may redraw too, so redraws are compared with a count taken beforehand. Failed
 * updates of the stack and chargeability panes show up as journal lines, which the fixture drains
 * before the test starts.
 */
#include "chartbridge/tests/RecordingKit.h"
#include "commonkit/tests/JournalCapture.h"
#include "signalcore/model/InjectionResult.h"
#include "testsupport/viewerprojects/SurveyRecordings.h"
#include "testsupport/widgets/OffscreenApplication.h"
#include "viewer/document/selection/tests/SurveyDocument.h"
#include "viewer/panes/core/chartdata/tests/HandMadeResult.h"
#include "viewer/panes/windows/charts/ChargeabilityView.h"
#include "viewer/panes/windows/charts/FFTView.h"
#include "viewer/panes/windows/charts/StackView.h"
#include "viewer/panes/windows/charts/tests/DrawnSpectrum.h"

#include <cmath>
#include <complex>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <numbers>
#include <string>
#include <vector>

namespace {

using chart::Dimension;
using chart::packColor;
using chart::PlottingMethod;
using chart::PointType;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr double s_null = chart::s_null_value;
constexpr double s_sample_period = 0.01; // the survey's

// The points of one subset, up to the first point without a time.
struct Drawn {
    std::vector<double> x;
    std::vector<double> y;
};

// The walk ends at the first null x, while a null y beside a real x is kept. The band tests rely
// on this: with the band off, its subsets still have 400 points, each with a null y.
Drawn drawn(const RecordingKit& kit, unsigned subset) {
    Drawn points;
    const std::vector<double> x = kit.subsetData(Dimension::x, subset);
    const std::vector<double> y = kit.subsetData(Dimension::y, subset);
    for (std::size_t i = 0; i < x.size() && x[i] != s_null; ++i) {
        points.x.push_back(x[i]);
        points.y.push_back(y[i]);
    }
    return points;
}

// A document over the generated survey with results, the pair (I 0, V 0)
// selected and its stored result current.
class ChartPanesTest : public surveydocument::SurveyDocumentTest {
protected:
    // Qt needs its application object before a pane, which is a widget, can be built.
    ChartPanesTest() { offscreenApplication(); }

    void SetUp() override {
        openSurvey(true);
        selectPair(iChannels().at(0), vChannels().at(0));
        const std::set<std::uint64_t> stored =
            project().listResultByIVChan(vChannels().at(0), iChannels().at(0));
        // With exactly one stored result, the first element of the set is the pair's result and
        // not an arbitrary choice among several.
        ASSERT_EQ(stored.size(), 1u);
        document->setCurrentResult(*stored.begin(), false);
        ASSERT_NE(document->injectionResult, nullptr);
        // Lines logged during the set-up would otherwise turn up in the test's own drain, where
        // the whole list is compared.
        drainJournal();
    }

    // Dereferences the recorder's kit, so the tests call it, and redraws() too, after building a
    // pane with recorder.factory().
    RecordingKit& kit() { return *recorder.kit; }
    std::size_t redraws() { return kit().count("redraw"); }

    RecordingFactory recorder;
};

// --- spectrum ---

TEST_F(ChartPanesTest, SpectrumLayout) {
    const FFTView pane(*document, "FFT", nullptr, recorder.factory());
    EXPECT_EQ(pane.chartId(), 314);
    const chart::ChartSettings& settings = kit().settings;
    EXPECT_EQ(settings.subsets, 1u);
    EXPECT_EQ(settings.subsetStyles.at(0).method, PlottingMethod::line);
    EXPECT_EQ(settings.subsetStyles.at(0).color, packColor(0, 128, 0, 255));
    EXPECT_EQ(settings.xLabel, "Frequency (Hz)");
    EXPECT_EQ(settings.yAxes.at(0).label, "FFT (mV)");
    EXPECT_EQ(settings.yAxes.at(0).color, packColor(0, 128, 0, 255));
    EXPECT_TRUE(settings.logX);
}

// The survey's factor-4 current of period 4 s: over 60 s of samples its
// fundamental lies in bin 15, at 0.25 Hz, with the amplitude of the same bin
// of the generator's noiseless V (the drift and the noise add little there).
TEST_F(ChartPanesTest, TheSpectrumPeaksAtTheInjectionFrequency) {
    FFTView pane(*document, "FFT", nullptr, recorder.factory());
    // The layout itself redraws, so the count is taken after creation and the test looks at the
    // increase.
    const std::size_t created = redraws();
    ASSERT_TRUE(drawSpectrum(pane));
    const std::size_t samples = viewerprojects::s_samples_per_start;
    const Drawn spectrum = drawn(kit(), 0);
    // The constant part is left out: the first point is bin 1, at 1/60 Hz, so bin k stands at
    // index k - 1. The 6000 samples of 60 s give 3000 points, the last one at 50 Hz.
    ASSERT_EQ(spectrum.x.size(), samples / 2);
    EXPECT_DOUBLE_EQ(spectrum.x.front(), 1.0 / 60.0);
    const auto peak = std::max_element(spectrum.y.begin(), spectrum.y.end()) - spectrum.y.begin();
    // Index 14 is bin 15, and 15 / 60 s = 0.25 Hz, the inverse of the 4 s period.
    EXPECT_EQ(peak, 14);
    EXPECT_NEAR(spectrum.x[14], 1.0 / viewerprojects::s_period, 1e-12);

    viewerprojects::SurveyOptions options;
    options.withResults = true;
    const auto recordings = viewerprojects::generateSurveyRecordings(options);
    const std::vector<double>& model = recordings.starts[0].survey.voltages[0].model;
    // One term of the discrete Fourier transform, summed straight from its definition, gives a
    // reference that does not depend on the transform under test.
    std::complex<double> bin15;
    for (std::size_t n = 0; n < samples; ++n) {
        bin15 +=
            model[n] * std::polar(1.0, -2.0 * std::numbers::pi * 15.0 * static_cast<double>(n) /
                                           static_cast<double>(samples));
    }
    // The amplitude is the magnitude divided by the number of bins from zero to the Nyquist
    // frequency: 3001 for 6000 samples.
    const double expected = std::abs(bin15) / static_cast<double>(samples / 2 + 1);
    EXPECT_NEAR(spectrum.y[14], expected, 1e-3 * expected);
    EXPECT_EQ(redraws(), created + 1);
}

TEST_F(ChartPanesTest, WithoutVChannelTheSpectrumIsEmpty) {
    FFTView pane(*document, "FFT", nullptr, recorder.factory());
    // A spectrum is drawn first, so that the zero points at the end come from the emptying and not
    // from a chart that was never filled.
    ASSERT_TRUE(drawSpectrum(pane));
    const std::size_t updated = redraws();
    document->currentVChannel = COmbrel2Doc::none;
    pane.updateGraph();
    EXPECT_EQ(kit().settings.points, 0u);
    // Emptying does not go through the worker: the redraw has already happened when updateGraph
    // returns.
    EXPECT_EQ(redraws(), updated + 1);
}

// The window's thread goes on while the transform runs: the pane draws the
// spectrum when it arrives there, that of the latest request only.
TEST_F(ChartPanesTest, TheSpectrumIsDrawnWhenItReachesTheWindowThread) {
    FFTView pane(*document, "FFT", nullptr, recorder.factory());
    const std::size_t created = redraws();
    pane.updateGraph();
    // The second request replaces the first, so the two together lead to a single redraw.
    pane.updateGraph();
    EXPECT_TRUE(pane.isSpectrumPending());
    // This does not depend on the worker's speed: a finished spectrum waits in this thread's event
    // queue, and no events are processed before awaitSpectrum.
    EXPECT_EQ(kit().settings.points, 0u);
    EXPECT_EQ(redraws(), created);
    ASSERT_TRUE(awaitSpectrum(pane));
    EXPECT_EQ(drawn(kit(), 0).x.size(), viewerprojects::s_samples_per_start / 2);
    EXPECT_EQ(redraws(), created + 1);
}

TEST_F(ChartPanesTest, AClearedSpectrumIsNotDrawnWhenItArrives) {
    FFTView pane(*document, "FFT", nullptr, recorder.factory());
    pane.updateGraph();
    pane.clearGraph();
    EXPECT_FALSE(pane.isSpectrumPending());
    // The count is taken after clearGraph, which redraws the emptied chart itself.
    const std::size_t cleared = redraws();
    // The worker takes the requests in order: once a later one is drawn, the
    // cleared one has arrived too, and drawn nothing.
    ASSERT_TRUE(drawSpectrum(pane));
    EXPECT_EQ(redraws(), cleared + 1);
}

// --- stack ---

TEST_F(ChartPanesTest, StackLayout) {
    const StackView pane(*document, "Stack", nullptr, recorder.factory());
    EXPECT_EQ(pane.chartId(), 315);
    EXPECT_FALSE(pane.errorGraph()); // nothing stored
    EXPECT_EQ(pane.minimumSize(), QSize(100, 100));
    const chart::ChartSettings& settings = kit().settings;
    EXPECT_EQ(settings.subsets, 3u);
    EXPECT_EQ(settings.subsetStyles.at(0).method, PlottingMethod::line);
    EXPECT_EQ(settings.subsetStyles.at(0).color, packColor(0, 128, 0, 255));
    // Subset 0 is the stack, 1 its upper bound and 2 its lower bound; the bounds have neither a
    // label nor a legend entry.
    for (unsigned bound : {1u, 2u}) {
        EXPECT_EQ(settings.subsetStyles.at(bound).method, PlottingMethod::area) << bound;
        EXPECT_EQ(settings.subsetStyles.at(bound).color, packColor(128, 255, 128, 128)) << bound;
        EXPECT_EQ(settings.subsetStyles.at(bound).label, "") << bound;
    }
    EXPECT_THAT(settings.legend, IsEmpty());
    EXPECT_EQ(settings.xLabel, "Time (s)");
    EXPECT_EQ(settings.yAxes.at(0).label, "Average value (mV)");
    EXPECT_FALSE(settings.logX);
}

// Whether the band is shown; the name becomes the test's suffix.
struct BandCase {
    std::string name;
    bool errorGraph;
};

class StackBandTest : public ChartPanesTest, public testing::WithParamInterface<BandCase> {};

// One 4 s period of 10 ms samples, in mV as the result holds it; the band
// is the stack plus and minus its error.
TEST_P(StackBandTest, TheResultsStackOverItsPeriod) {
    StackView pane(*document, "Stack", nullptr, recorder.factory());
    // The flag has to be set before the update, which reads it when it fills the subsets.
    pane.setErrorGraph(GetParam().errorGraph);
    const std::size_t created = redraws();
    pane.updateGraph();
    const std::vector<double>& stack = document->injectionResult->getVStackData();
    const std::vector<double>& error = document->injectionResult->getVStackError();
    ASSERT_EQ(stack.size(), 400u);
    const Drawn shown = drawn(kit(), 0);
    ASSERT_EQ(shown.x.size(), 400u);
    for (std::size_t i = 0; i < stack.size(); ++i) {
        // Times may differ by rounding, as they are computed: the last sample, 399, lies at 3.99
        // s. The values below must match exactly, since they are passed through unchanged.
        ASSERT_NEAR(shown.x[i], static_cast<double>(i) * s_sample_period, 1e-12) << i;
        ASSERT_EQ(shown.y[i], stack[i]) << i;
    }
    const Drawn upper = drawn(kit(), 1);
    const Drawn lower = drawn(kit(), 2);
    for (std::size_t i = 0; i < stack.size(); ++i) {
        // With the band off, the bounds are overwritten with nulls rather than left out. For a
        // stack value of 10 with an error of 2, the band on gives 12 above and 8 below.
        ASSERT_EQ(upper.y[i], GetParam().errorGraph ? stack[i] + error[i] : s_null) << i;
        ASSERT_EQ(lower.y[i], GetParam().errorGraph ? stack[i] - error[i] : s_null) << i;
    }
    EXPECT_EQ(redraws(), created + 1);
    EXPECT_THAT(drainJournal(Journal::Severity::error), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Bands, StackBandTest,
                         testing::Values(BandCase{"BandOn", true}, BandCase{"BandOff", false}),
                         [](const testing::TestParamInfo<BandCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, and they must differ within the suite.
                             return info.param.name;
                         });

TEST_F(ChartPanesTest, AStackWithFewerErrorsIsDrawnWithoutBandAndLogged) {
    StackView pane(*document, "Stack", nullptr, recorder.factory());
    pane.setErrorGraph(true);
    // Three stack values against two errors provoke the length mismatch. The survey's V channel
    // stays current, so the sample period is still found and the update gets as far as the band.
    chartdatatests::HandMadeResult made;
    made.boundaries = {0, 1};
    made.vStack = {1.0, 2.0, 3.0};
    made.vStackError = {0.5, 0.5};
    document->injectionResult = made.make();
    const std::size_t created = redraws();
    pane.updateGraph();
    EXPECT_THAT(drainJournal(Journal::Severity::error),
                ElementsAre("updateGraph StackView : invalid number of error values\n"));
    // The stack is filled before the lengths are compared, so its points have reached the chart
    // although the update failed.
    EXPECT_THAT(drawn(kit(), 0).y, ElementsAre(1.0, 2.0, 3.0));
    // The exception leaves fillStack before its redraw.
    EXPECT_EQ(redraws(), created);
}

TEST_F(ChartPanesTest, WithoutResultTheStackIsEmpty) {
    StackView pane(*document, "Stack", nullptr, recorder.factory());
    // The chart is filled first, so the zero points below show that the second update emptied it.
    pane.updateGraph();
    const std::size_t updated = redraws();
    document->injectionResult.reset();
    pane.updateGraph();
    EXPECT_EQ(kit().settings.points, 0u);
    EXPECT_EQ(redraws(), updated + 1);
}

TEST_F(ChartPanesTest, WithoutCurrentVChannelTheStackUpdateIsLogged) {
    StackView pane(*document, "Stack", nullptr, recorder.factory());
    // The result stays current, so the update passes its check for a missing result and fails at
    // the lookup of the channel's sample period.
    document->currentVChannel = COmbrel2Doc::none;
    pane.updateGraph();
    // The part after the colon is what Microsoft's standard library reports for a failed map::at;
    // another library would word it differently.
    EXPECT_THAT(drainJournal(Journal::Severity::error),
                ElementsAre("updateGraph StackView : invalid map<K, T> key\n"));
}

// --- chargeability ---

struct SubsetStyleCase {
    unsigned subset;
    std::string label;
    PlottingMethod method;
    PointType pointType; // for the point method
    chart::PackedColor color;
};

class ChargeabilityLayoutTest : public ChartPanesTest,
                                public testing::WithParamInterface<SubsetStyleCase> {};

TEST_P(ChargeabilityLayoutTest, SubsetStyle) {
    const ChargeabilityView pane(*document, ChargeabilityKind::decay, "Decay", nullptr,
                                 recorder.factory());
    const SubsetStyleCase& expected = GetParam();
    const chart::SubsetStyle& style = kit().settings.subsetStyles.at(expected.subset);
    EXPECT_EQ(style.label, expected.label);
    EXPECT_EQ(style.method, expected.method);
    // The point type matters for subsets drawn as points; in the line and area cases, the dot
    // merely fills the field and is not compared.
    if (expected.method == PlottingMethod::points) {
        EXPECT_EQ(style.pointType, expected.pointType);
    }
    EXPECT_EQ(style.color, expected.color);
}

// The position of a subset is its number in the chart, which the legend cases further down use as
// well. An error bound has the colour of its polarity's curve with alpha 128 instead of 255, while
// the models have colours of their own.
INSTANTIATE_TEST_SUITE_P(
    Subsets, ChargeabilityLayoutTest,
    testing::Values(SubsetStyleCase{0, "Negative", PlottingMethod::line, PointType::dot,
                                    packColor(237, 117, 32, 255)},
                    SubsetStyleCase{1, "Positive", PlottingMethod::line, PointType::dot,
                                    packColor(119, 172, 48, 255)},
                    SubsetStyleCase{2, "Negative Error Low", PlottingMethod::area, PointType::dot,
                                    packColor(237, 117, 32, 128)},
                    SubsetStyleCase{3, "Negative Error Up", PlottingMethod::area, PointType::dot,
                                    packColor(237, 117, 32, 128)},
                    SubsetStyleCase{4, "Positive Error Low", PlottingMethod::area, PointType::dot,
                                    packColor(119, 172, 48, 128)},
                    SubsetStyleCase{5, "Positive Error Up", PlottingMethod::area, PointType::dot,
                                    packColor(119, 172, 48, 128)},
                    SubsetStyleCase{6, "Negative Model", PlottingMethod::line, PointType::dot,
                                    packColor(255, 160, 32, 255)},
                    SubsetStyleCase{7, "Positive Model", PlottingMethod::line, PointType::dot,
                                    packColor(0, 128, 255, 255)},
                    SubsetStyleCase{8, "Positive PP windows", PlottingMethod::points,
                                    PointType::crossSquare, packColor(119, 172, 48, 255)},
                    SubsetStyleCase{9, "Negative PP windows", PlottingMethod::points,
                                    PointType::square, packColor(237, 117, 32, 255)},
                    SubsetStyleCase{10, "PP", PlottingMethod::line, PointType::dot,
                                    packColor(0, 114, 189, 255)},
                    SubsetStyleCase{11, "PP windows", PlottingMethod::points, PointType::star,
                                    packColor(0, 114, 189, 255)}),
    [](const testing::TestParamInfo<SubsetStyleCase>& info) {
        return "Subset" + std::to_string(info.param.subset);
    });

TEST_F(ChartPanesTest, ChargeabilityAxesAndIds) {
    const ChargeabilityView rising(*document, ChargeabilityKind::rising, "Rising", nullptr,
                                   recorder.factory());
    EXPECT_EQ(rising.chartId(), 317);
    EXPECT_TRUE(rising.isRising());
    // Subsets 0 to 11, as in the style cases above.
    EXPECT_EQ(kit().settings.subsets, 12u);
    EXPECT_EQ(kit().settings.xLabel, "Time (s)");
    EXPECT_EQ(kit().settings.yAxes.at(0).label, "Chargeability (mV/V)");
    EXPECT_EQ(kit().settings.yAxes.at(0).color, packColor(0, 0, 0, 255));
    EXPECT_FALSE(kit().settings.logX);
    EXPECT_EQ(kit().settings.points, 0u); // cleared at creation
    // The second pane records into a factory of its own, so kit() stays with the rising pane.
    const ChargeabilityView decay(*document, ChargeabilityKind::decay, "Decay", nullptr,
                                  RecordingFactory().factory());
    EXPECT_EQ(decay.chartId(), 316);
    EXPECT_FALSE(decay.isRising());
}

struct LegendCase {
    std::string name;
    bool errorGraph;
    bool showColeCole;
    std::vector<unsigned> legend;
};

class ChargeabilityLegendTest : public ChartPanesTest,
                                public testing::WithParamInterface<LegendCase> {};

TEST_P(ChargeabilityLegendTest, TheLegendListsTheShownSubsets) {
    ChargeabilityView pane(*document, ChargeabilityKind::rising, "Rising", nullptr,
                           recorder.factory());
    // Before a flag is set, the legend lists the polarity-averaged curve and its windows.
    EXPECT_THAT(kit().settings.legend, ElementsAre(10u, 11u));
    // No update follows the setters: the legend has to change at once, whereas the curves wait for
    // UpdateGraph.
    pane.setErrorGraph(GetParam().errorGraph);
    pane.setShowColeCole(GetParam().showColeCole);
    EXPECT_EQ(kit().settings.legend, GetParam().legend);
}

// The flags add up independently: errorGraph brings in 0, 1, 8 and 9, showColeCole 6 and 7, and 10
// and 11 stay in each case. The error bounds 2 to 5 are never listed, even when the bands are on.
// The numbers must be in ascending order, as the whole vectors are compared.
INSTANTIATE_TEST_SUITE_P(
    Legends, ChargeabilityLegendTest,
    testing::Values(LegendCase{"PpOnly", false, false, {10, 11}},
                    LegendCase{"ErrorGraph", true, false, {0, 1, 8, 9, 10, 11}},
                    LegendCase{"ColeCole", false, true, {6, 7, 10, 11}},
                    LegendCase{"Both", true, true, {0, 1, 6, 7, 8, 9, 10, 11}}),
    [](const testing::TestParamInfo<LegendCase>& info) { return info.param.name; });

// The mean over the stacks of the start of the generator's noiseless window
// chargeabilities of the decay, with the windows of the result. The stored
// result, filtered and freed of its drift, lies within 5 % of it.
std::vector<double> modelDecayWindows(const InjectionResult& result) {
    viewerprojects::SurveyOptions options;
    options.withResults = true;
    const viewerprojects::SurveyRecordings survey =
        viewerprojects::generateSurveyRecordings(options);
    // The current is on for a quarter of the period: 4 s / 4 / 0.01 s = 100 samples.
    const auto onTime = static_cast<std::uint64_t>(viewerprojects::s_period / 4.0 / 0.01);
    const recordings::Windows windows{result.getVDelay(), result.getVEnd(), onTime, result.getTM()};
    // The boundaries enclose the windows, so n of them make n - 1 windows; an empty list would
    // make this size wrap around.
    std::vector<double> sums(result.getTM().size() - 1, 0.0);
    double stacks = 0.0;
    for (std::uint64_t front : viewerprojects::frontSamples(survey, 0)) {
        // A stack needs the on time and the decay after it, 200 samples in all. With 6000 samples,
        // a front at 5800 still fits, while one at 5801 is left out and does not count in the
        // mean.
        if (front + 2 * onTime > viewerprojects::s_samples_per_start) {
            continue;
        }
        const std::vector<double> windowValues =
            viewerprojects::expectedStack(survey, 0, 0, front, windows).descending;
        for (std::size_t j = 0; j < sums.size(); ++j) {
            sums[j] += windowValues[j];
        }
        stacks += 1.0;
    }
    for (double& sum : sums) {
        // Dividing by the number of stacks gives the mean, and the factor 1000 turns V/V into the
        // chart's mV/V.
        sum *= 1000.0 / stacks;
    }
    return sums;
}

TEST_F(ChartPanesTest, TheDecayWindowsAreThoseOfTheModel) {
    ChargeabilityView pane(*document, ChargeabilityKind::decay, "Decay", nullptr,
                           recorder.factory());
    pane.setErrorGraph(true);
    const std::size_t created = redraws();
    pane.UpdateGraph();
    EXPECT_THAT(drainJournal(Journal::Severity::error), IsEmpty());
    const std::vector<std::uint64_t>& boundaries = document->injectionResult->getTM();
    // At least two boundaries are needed for one window; this also guards the subtraction and
    // front() below.
    ASSERT_GE(boundaries.size(), 2u);
    const std::vector<double> expected = modelDecayWindows(*document->injectionResult);
    const Drawn windows = drawn(kit(), 11);
    ASSERT_EQ(windows.x.size(), boundaries.size() - 1);
    for (std::size_t j = 0; j < windows.x.size(); ++j) {
        // A window's point stands midway between its boundaries, which are sample numbers:
        // boundaries 10 and 20 would put it at 15 * 0.01 s = 0.15 s.
        const double centre =
            static_cast<double>(boundaries[j] + boundaries[j + 1]) * 0.5 * s_sample_period;
        EXPECT_NEAR(windows.x[j], centre, 1e-12) << j;
        // The tolerance is relative to the expected value, so the comparison needs positive
        // chargeabilities.
        EXPECT_NEAR(windows.y[j], expected[j], 0.05 * expected[j]) << j;
    }
    const Drawn curve = drawn(kit(), 10);
    ASSERT_FALSE(curve.x.empty());
    // The averaged curve begins at the first window boundary and not at time zero.
    EXPECT_NEAR(curve.x.front(), static_cast<double>(boundaries.front()) * s_sample_period, 1e-12);
    // Curves, bands and windows are filled in one update and shown with a single redraw.
    EXPECT_EQ(redraws(), created + 1);
}

TEST_F(ChartPanesTest, WithoutResultTheChargeabilityIsEmpty) {
    ChargeabilityView pane(*document, ChargeabilityKind::rising, "Rising", nullptr,
                           recorder.factory());
    pane.UpdateGraph();
    // Makes sure there were points to remove before the result is taken away.
    ASSERT_GT(kit().settings.points, 0u);
    document->injectionResult.reset();
    pane.UpdateGraph();
    EXPECT_EQ(kit().settings.points, 0u);
}

TEST_F(ChartPanesTest, AChargeabilityFailureIsLoggedWithoutRedraw) {
    ChargeabilityView pane(*document, ChargeabilityKind::rising, "Rising", nullptr,
                           recorder.factory());
    const std::size_t before = redraws();
    // With the result still current, the update does not take the path that empties the chart; it
    // fails at the channel lookup instead.
    document->currentVChannel = COmbrel2Doc::none;
    pane.UpdateGraph();
    EXPECT_THAT(drainJournal(Journal::Severity::error),
                ElementsAre("UpdateGraph ChargeabilityView : invalid map<K, T> key\n"));
    // An unchanged count shows that the failed update neither redrew nor cleared the chart on
    // screen.
    EXPECT_EQ(redraws(), before);
}

} // namespace
