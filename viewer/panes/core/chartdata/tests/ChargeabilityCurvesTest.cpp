/*
 * Runs fillChargeability and clearChargeability on a hand-made result and compares what reaches a
 * recording sink with tables worked out by hand. The tables hold their inputs as fractions and
 * their expected curves in mV/V, a factor of 1000 apart. handMade puts the four tables into one
 * result, and each test then alters the display flags, the injection type, the boundaries or a
 * single part. The sink's record is read back in three ways: the values of each subset, the point
 * counts that were set, and the order of the writes, which also shows how far a failing fill got.
 */
#include "viewer/panes/core/chartdata/ChargeabilityCurves.h"

#include "chartbridge/ChartTypes.h"
#include "viewer/panes/core/chartdata/tests/HandMadeResult.h"
#include "viewer/panes/core/chartdata/tests/RecordedSubsets.h"

#include <cmath>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using chartdatatests::HandMadeResult;
using chartdatatests::PartValues;
using chartdatatests::RecordedSubsets;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

// Expected wherever a subset is hidden: the fill still writes the subset, with this value at every
// point, rather than skipping it.
constexpr double s_null = chart::s_null_value;
const std::vector<double> s_four_gaps(4, s_null);
const std::vector<double> s_two_gaps(2, s_null);

// Boundaries 10, 14 and 20 of a V start sampled every 10 ms; the curves'
// samples 20 ms apart: curve times (10 + i) x 0.02 s, window centres 12 and
// 17 samples of 10 ms.
const std::vector<double> s_times = {0.20, 0.22, 0.24, 0.26};
// Three boundaries bound two windows, and each centre is the midpoint of its pair: (10 + 14) / 2 =
// 12 and (14 + 20) / 2 = 17 samples. They scale with the V channel's sample period, not with the
// curve period.
const std::vector<double> s_centres = {0.12, 0.17};
// Kept different from the V start's 10 ms so that mixing up the two periods shows: with 10 ms the
// first curve time would be 0.10 instead of 0.20.
constexpr double s_curve_period = 0.02;

// What one part must show, in mV/V, and its model's parameters.
struct PartShown {
    // The input of the part, in fractions; the vectors below it are what the sink must receive for
    // it.
    PartValues values;
    std::vector<double> curve;
    // The bounds are the curve minus and plus its error: 0.010 with an error of 0.001 gives 9 and
    // 11 mV/V.
    std::vector<double> low;
    std::vector<double> up;
    std::vector<double> windows;
};

// The error grows with the curve here (40 ± 4 gives 36 and 44), so a band that used one error for
// all its points would fail. The three numbers after the windows are the Cole-Cole M, tau and C.
const PartShown s_positive_rising{
    {{0.010, 0.020, 0.030, 0.040}, {0.001, 0.002, 0.003, 0.004}, {0.05, 0.06}, 0.1, 0.3, 0.5},
    {10, 20, 30, 40},
    {9, 18, 27, 36},
    {11, 22, 33, 44},
    {50, 60}};
// Each curve value lies 2 mV/V above the positive one, and the windows 20 above, so swapped
// polarities cannot pass.
const PartShown s_negative_rising{
    {{0.012, 0.022, 0.032, 0.042}, {0.002, 0.002, 0.002, 0.002}, {0.07, 0.08}, 0.2, 0.6, 0.5},
    {12, 22, 32, 42},
    {10, 20, 30, 40},
    {14, 24, 34, 44},
    {70, 80}};
// Shares its tau with the positive rising part but has three times its M, so a model computed from
// the wrong part still differs.
const PartShown s_positive_decay{
    {{0.100, 0.090, 0.080, 0.070}, {0.010, 0.010, 0.010, 0.010}, {0.20, 0.30}, 0.3, 0.3, 0.5},
    {100, 90, 80, 70},
    {90, 80, 70, 60},
    {110, 100, 90, 80},
    {200, 300}};
const PartShown s_negative_decay{
    {{0.120, 0.110, 0.100, 0.090}, {0.020, 0.020, 0.020, 0.020}, {0.40, 0.50}, 0.4, 0.6, 0.5},
    {120, 110, 100, 90},
    {100, 90, 80, 70},
    {140, 130, 120, 110},
    {400, 500}};
// The polarities weigh the same (one stack each): the means.
const std::vector<double> s_pp_rising_curve = {11, 21, 31, 41};
// Means of the two polarities' windows: (50 + 70) / 2 = 60 and (60 + 80) / 2 = 70.
const std::vector<double> s_pp_rising_windows = {60, 70};
const std::vector<double> s_pp_decay_curve = {110, 100, 90, 80};
const std::vector<double> s_pp_decay_windows = {300, 400};

// Only the type varies. A RhoOnly result keeps its decay values, so the gaps expected for it must
// come from the type and not from empty vectors.
HandMadeResult handMade(InjectionType type) {
    HandMadeResult made;
    made.boundaries = {10, 14, 20};
    made.positiveRising = s_positive_rising.values;
    made.negativeRising = s_negative_rising.values;
    made.positiveDecay = s_positive_decay.values;
    made.negativeDecay = s_negative_decay.values;
    made.type = type;
    return made;
}

// M E_1/2(-(t / tau)^1/2) = M exp(t / tau) erfc(sqrt(t / tau)), in mV/V.
std::vector<double> halfOrderModel(const std::vector<double>& times, const PartValues& part) {
    // Holds only for an exponent of 1/2, which is why each table sets C to 0.5; coleColeC itself
    // is not read. Rising and decay parts use the same expression. For the positive rising part at
    // 0.20 s, the ratio is 0.2 / 0.3 = 0.667 and the model about 48 mV/V out of an M of 100.
    std::vector<double> values;
    for (double t : times) {
        const double ratio = t / part.coleColeTau;
        values.push_back(part.coleColeM * 1000.0 * std::exp(ratio) * std::erfc(std::sqrt(ratio)));
    }
    return values;
}

// The display's flags are given in the order rising, errorGraph, showColeCole.
struct ChargeabilityCase {
    std::string name;
    ChargeabilityDisplay display;
    InjectionType type;
};

class ChargeabilityCurvesTest : public testing::TestWithParam<ChargeabilityCase> {
protected:
    // The presence check comes first because operator[] on the map would insert an empty entry for
    // a subset that was never written. Pointwise also requires equal lengths, so a vector that is
    // too short fails as well.
    void expectSubset(unsigned subset, const std::vector<double>& x, const std::vector<double>& y) {
        SCOPED_TRACE("subset " + std::to_string(subset));
        ASSERT_TRUE(sink.subsets.contains(subset));
        EXPECT_THAT(sink.subsets[subset].x, Pointwise(DoubleNear(1e-12), x));
        EXPECT_THAT(sink.subsets[subset].y, Pointwise(DoubleNear(1e-9), y));
    }

    RecordedSubsets sink;
};

// Derives the expectation from the flags instead of listing it per case. Twelve writes, together
// with twelve different subsets found below, mean that each subset is written exactly once.
TEST_P(ChargeabilityCurvesTest, TwelveSubsets) {
    const ChargeabilityCase& tested = GetParam();
    const ChargeabilityDisplay& display = tested.display;
    fillChargeability(sink, *handMade(tested.type).make(), s_curve_period, display);

    // Four curve values outnumber the two windows, so the shared count is 4.
    EXPECT_THAT(sink.pointCounts, ElementsAre(4u));
    EXPECT_EQ(sink.order.size(), 12u);
    const PartShown& positive = display.rising ? s_positive_rising : s_positive_decay;
    const PartShown& negative = display.rising ? s_negative_rising : s_negative_decay;
    // A decay without off-time data loses the times and the curves of both polarities. The type
    // makes no difference to the rising part.
    const bool withoutCurves = !display.rising && tested.type == InjectionType::RhoOnly;
    const std::vector<double>& times = withoutCurves ? s_four_gaps : s_times;
    // Hiding a subset replaces its y values only; its x values are still expected.
    const auto shownIf = [](bool shown, const std::vector<double>& values) {
        return shown ? values : s_four_gaps;
    };
    const bool curves = display.errorGraph && !withoutCurves;
    const bool models = display.showColeCole && !withoutCurves;
    expectSubset(negativeCurveSubset, times, shownIf(curves, negative.curve));
    expectSubset(positiveCurveSubset, times, shownIf(curves, positive.curve));
    expectSubset(negativeErrorLowSubset, times, shownIf(curves, negative.low));
    expectSubset(negativeErrorUpSubset, times, shownIf(curves, negative.up));
    expectSubset(positiveErrorLowSubset, times, shownIf(curves, positive.low));
    expectSubset(positiveErrorUpSubset, times, shownIf(curves, positive.up));
    expectSubset(negativeModelSubset, times,
                 shownIf(models, halfOrderModel(s_times, negative.values)));
    expectSubset(positiveModelSubset, times,
                 shownIf(models, halfOrderModel(s_times, positive.values)));
    // The windows of each polarity depend on errorGraph alone: they stay visible for a RhoOnly
    // decay, whose curves are gaps.
    expectSubset(positiveWindowsSubset, s_centres,
                 display.errorGraph ? positive.windows : s_two_gaps);
    expectSubset(negativeWindowsSubset, s_centres,
                 display.errorGraph ? negative.windows : s_two_gaps);
    // The mean curve and windows are expected whatever the flags say. For a RhoOnly decay the mean
    // curve keeps its y values while its x values are gaps.
    expectSubset(ppCurveSubset, times, display.rising ? s_pp_rising_curve : s_pp_decay_curve);
    expectSubset(ppWindowsSubset, s_centres,
                 display.rising ? s_pp_rising_windows : s_pp_decay_windows);
}

// RisingWithoutOffTime expects the same values as RisingAllShown, while the two
// DecayWithoutOffTime cases expect gaps for the times, with the optional subsets on and off.
INSTANTIATE_TEST_SUITE_P(
    Displays, ChargeabilityCurvesTest,
    testing::Values(
        ChargeabilityCase{"RisingAllShown", {true, true, true}, InjectionType::RhoAndIP},
        ChargeabilityCase{"RisingWithoutErrorGraph", {true, false, true}, InjectionType::RhoAndIP},
        ChargeabilityCase{"RisingWithoutModels", {true, true, false}, InjectionType::RhoAndIP},
        ChargeabilityCase{"RisingWithoutOffTime", {true, true, true}, InjectionType::RhoOnly},
        ChargeabilityCase{"DecayAllShown", {false, true, true}, InjectionType::RhoAndIP},
        ChargeabilityCase{"DecayPpOnly", {false, false, false}, InjectionType::RhoAndIP},
        ChargeabilityCase{"DecayWithoutOffTime", {false, true, true}, InjectionType::RhoOnly},
        ChargeabilityCase{
            "DecayWithoutOffTimePpOnly", {false, false, false}, InjectionType::RhoOnly}),
    [](const testing::TestParamInfo<ChargeabilityCase>& info) { return info.param.name; });

// The plain numbers pin the subset indices as well as the order. The order matters because a fill
// that throws leaves the earlier subsets in place.
TEST(ChargeabilityFillOrderTest, RisingModelsFirstThenPositiveThenNegative) {
    RecordedSubsets sink;
    fillChargeability(sink, *handMade(InjectionType::RhoAndIP).make(), s_curve_period,
                      {true, true, true});
    EXPECT_THAT(sink.order, ElementsAre(7u, 6u, 1u, 4u, 5u, 0u, 2u, 3u, 8u, 9u, 10u, 11u));
}

// Unlike in the rising display, a model follows the curve and bounds of its own polarity: 1, 4, 5
// then 7 for the positive one, 0, 2, 3 then 6 for the negative one.
TEST(ChargeabilityFillOrderTest, DecayEachPolarityWithItsModel) {
    RecordedSubsets sink;
    fillChargeability(sink, *handMade(InjectionType::RhoAndIP).make(), s_curve_period,
                      {false, true, true});
    EXPECT_THAT(sink.order, ElementsAre(1u, 4u, 5u, 7u, 0u, 2u, 3u, 6u, 8u, 9u, 10u, 11u));
}

// A V start sampled every 250 us: windows of 4 samples are 1 ms wide, and
// their centres lie at 6 and 10 samples, not all at 0.
TEST(ChargeabilityWindowTest, SubMillisecondSamplingGivesDistinctCentres) {
    // Centres are (4 + 8) / 2 = 6 and (8 + 12) / 2 = 10 samples of 0.25 ms, so 1.5 and 2.5 ms. A
    // period cut to whole milliseconds would be 0 and put both centres at 0.
    HandMadeResult made = handMade(InjectionType::RhoAndIP);
    made.vSamplePeriod = HighPrecisionTime(0, 250'000);
    made.boundaries = {4, 8, 12};
    RecordedSubsets sink;
    fillChargeability(sink, *made.make(), 0.00025, {true, true, false});
    EXPECT_THAT(sink.subsets[ppWindowsSubset].x,
                Pointwise(DoubleNear(1e-15), std::vector<double>{0.0015, 0.0025}));
    EXPECT_THAT(sink.subsets[ppCurveSubset].x,
                Pointwise(DoubleNear(1e-15), std::vector<double>{0.001, 0.00125, 0.0015, 0.00175}));
}

// Seven windows and a decay curve of 6 values against 4 curve times: the
// chart has 7 points, and each bound holds one value per curve value (the
// two past the times have no time and are not drawn).
TEST(ChargeabilityWindowTest, ABandIsSizedByItsCurve) {
    // The point count must cover the longest vector, here the 7 windows. With a count of 4, taken
    // from the times, the sink would refuse the 6 values of a bound.
    HandMadeResult made = handMade(InjectionType::RhoAndIP);
    made.boundaries = {10, 11, 12, 13, 14, 15, 16, 17};
    made.positiveDecay = {{0.06, 0.05, 0.04, 0.03, 0.02, 0.01},
                          {0.01, 0.01, 0.01, 0.01, 0.01, 0.01},
                          std::vector<double>(7, 0.02)};
    made.negativeDecay = made.positiveDecay;
    RecordedSubsets sink;
    fillChargeability(sink, *made.make(), 0.01, {false, true, false});
    EXPECT_THAT(sink.pointCounts, ElementsAre(7u));
    EXPECT_EQ(sink.subsets[positiveErrorLowSubset].x.size(), 4u);
    // The last bound is 0.01 - 0.01 = 0, and it must arrive as a plain 0.
    EXPECT_THAT(sink.subsets[positiveErrorLowSubset].y,
                Pointwise(DoubleNear(1e-9), std::vector<double>{50, 40, 30, 20, 10, 0}));
    EXPECT_THAT(sink.subsets[positiveErrorUpSubset].y,
                Pointwise(DoubleNear(1e-9), std::vector<double>{70, 60, 50, 40, 30, 20}));
}

// The message is compared in full, and an empty written list means that the fill failed before its
// first subset.
struct FailureCase {
    std::string name;
    HandMadeResult made;
    ChargeabilityDisplay display;
    std::string message;
    std::vector<unsigned> written; // before the failure, in order
};

class ChargeabilityFailureTest : public testing::TestWithParam<FailureCase> {};

// ADD_FAILURE records the missing exception and carries on, so the order of the writes is still
// compared afterwards.
TEST_P(ChargeabilityFailureTest, StopsWhereItFails) {
    const FailureCase& tested = GetParam();
    RecordedSubsets sink;
    try {
        fillChargeability(sink, *tested.made.make(), s_curve_period, tested.display);
        ADD_FAILURE() << "no exception";
    } catch (const std::exception& error) {
        EXPECT_EQ(error.what(), tested.message);
    }
    EXPECT_EQ(sink.order, tested.written);
}

// Replaces the error vector alone; the curve keeps its four values, so the two lengths can
// disagree.
HandMadeResult withNegativeRisingError(std::vector<double> error) {
    HandMadeResult made = handMade(InjectionType::RhoAndIP);
    made.negativeRising.curveError = std::move(error);
    return made;
}

HandMadeResult withBoundaries(std::vector<std::uint64_t> boundaries) {
    HandMadeResult made = handMade(InjectionType::RhoAndIP);
    made.boundaries = std::move(boundaries);
    return made;
}

HandMadeResult withoutVChannel() {
    HandMadeResult made = handMade(InjectionType::RhoAndIP);
    made.withVChannel = false;
    return made;
}

// Two errors against four curve values fail at the negative band: its curve, 0, is already
// written, its bounds 2 and 3 are not. Subsets 7 and 6 appear although the models are off, since
// hidden subsets are written too. A missing boundary or V channel stops the fill before any
// subset.
INSTANTIATE_TEST_SUITE_P(
    Failures, ChargeabilityFailureTest,
    testing::Values(
        FailureCase{"ErrorShorterThanCurve",
                    withNegativeRisingError({0.1, 0.1}),
                    {true, true, false},
                    "invalid number of error values",
                    {7, 6, 1, 4, 5, 0}},
        FailureCase{
            "NoBoundary", withBoundaries({}), {true, true, false}, "invalid vector subscript", {}},
        FailureCase{
            "NoVChannel", withoutVChannel(), {true, true, false}, "result has no V channel", {}}),
    [](const testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

// One boundary closes no window, yet it still places the curves, which start at 10 x 0.02 s as
// before.
TEST(ChargeabilityWindowTest, ASingleBoundaryGivesNoWindowPoint) {
    RecordedSubsets sink;
    fillChargeability(sink, *withBoundaries({10}).make(), s_curve_period, {true, true, false});
    EXPECT_THAT(sink.pointCounts, ElementsAre(4u));
    EXPECT_TRUE(sink.subsets[ppWindowsSubset].x.empty());
    EXPECT_THAT(sink.subsets[ppCurveSubset].x, Pointwise(DoubleNear(1e-12), s_times));
}

// Clearing sets the point count to 0 and writes no subset.
TEST(ChargeabilityClearTest, NoPointIsLeft) {
    RecordedSubsets sink;
    clearChargeability(sink);
    EXPECT_THAT(sink.pointCounts, ElementsAre(0u));
    EXPECT_TRUE(sink.order.empty());
}

} // namespace
