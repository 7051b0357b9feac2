#include "signalcore/filters/detectors/FrontDetector.h"
#include "signalcore/model/InjectionPeriodData.h"
#include "signalcore/processing/IV_SynchronizedStart.h"
#include "signalcore/processing/SynchronizedProcessing.h"
#include "testsupport/ExpectMessage.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using IPWindowing = InjectionPeriodData::IPWindowing;

const HighPrecisionTime s_ms = HighPrecisionTime::s_millisecond;
const HighPrecisionTime s_dt = s_ms * 10;

// The analytic stack: during the on time V rises towards V_inf as
// V_inf (1 - m e^(-t/tau)); after it, V decays as V_inf q e^(-t/tau_off).
constexpr double s_v_inf = 120.0;
constexpr double s_m = 0.3;
constexpr double s_tau = 0.25;
constexpr double s_q = 0.08;
constexpr double s_tau_off = 0.4;
constexpr double s_i0 = 2.0;

// Injection time 2 s (200 samples of 10 ms), V delay 1.26 s, V end 0.08 s;
// or 0.5 s with a V delay of 0.28 s.
std::shared_ptr<InjectionPeriodData> periodData(HighPrecisionTime injectionTime) {
    const HighPrecisionTime vDelay = injectionTime < s_ms * 2000 ? s_ms * 280 : s_ms * 1260;
    return std::make_shared<InjectionPeriodData>(injectionTime, vDelay, s_ms * 80,
                                                 std::vector<InjectionAnalysisScheme>(5));
}

// The factor-4 injection has a period of four injection times, factor 2 of
// two.
InjectionData injection(InjectionType type, HighPrecisionTime injectionTime = s_ms * 2000) {
    const int factor = type == InjectionType::RhoAndIP ? 4 : 2;
    return InjectionData(injectionTime * factor, periodData(injectionTime));
}

// Window boundaries in samples of 10 ms.
InjectionAnalysisScheme windows(const std::vector<std::uint64_t>& samples) {
    return InjectionAnalysisScheme(samples, s_dt);
}

const InjectionAnalysisScheme s_arithmetic =
    windows({24,  32,  40,  48,  56,  64,  72,  80,  88,  96, 104,
             112, 120, 128, 136, 144, 152, 160, 168, 176, 184});

double onValue(std::uint64_t t) {
    return s_v_inf * (1.0 - s_m * std::exp(-static_cast<double>(t) * 0.01 / s_tau));
}

double offValue(std::uint64_t t) {
    return s_v_inf * s_q * std::exp(-static_cast<double>(t) * 0.01 / s_tau_off);
}

// One stack of `length` samples: on for `onTime` samples, then off.
std::vector<double> stack(std::uint64_t onTime, std::uint64_t length) {
    std::vector<double> v(length);
    for (std::uint64_t t = 0; t < length; ++t)
        v[t] = t < onTime ? onValue(t) : offValue(t - onTime);
    return v;
}

double meanOf(const std::vector<double>& values, std::uint64_t first, std::uint64_t last) {
    return std::accumulate(values.begin() + first, values.begin() + last, 0.0) /
           static_cast<double>(last - first);
}

double deviationOf(const std::vector<double>& values, std::uint64_t first, std::uint64_t last) {
    const double mean = meanOf(values, first, last);
    double sum = 0.0;
    for (std::uint64_t t = first; t < last; ++t)
        sum += (values[t] - mean) * (values[t] - mean);
    return std::sqrt(sum / static_cast<double>(last - first));
}

struct Processed {
    ComputedIPResult result;
    bool fitFailed;
};

Processed process(const InjectionData& injectionData, const std::vector<double>& v,
                  const InjectionAnalysisScheme& scheme, const std::vector<double>& i,
                  PolarizationComputeType type = PolarizationComputeType::Standard,
                  StatisticFunctionType statistic = StatisticFunctionType::Average,
                  HighPrecisionTime iSampleTime = s_dt) {
    bool fitFailed = true;
    ComputedIPResult result = SynchronizedProcessing::processSquarePhase(
        injectionData, v.cbegin(), v.cend(), s_dt, scheme, i.cbegin(), i.cend(), iSampleTime,
        fitFailed, statistic, type);
    return {std::move(result), fitFailed};
}

constexpr double s_tight = 1e-12;

// Every value of the first injection type's standard method, from the
// model's own samples: Vp over [126, 192), the ascending curve normalised by
// the level of the last window [176, 184), the descending one by Vp.
TEST(PolarityProcessing, StandardMethodOnTheAnalyticStack) {
    const std::vector<double> v = stack(200, 400);
    const Processed processed = process(injection(InjectionType::RhoAndIP), v, s_arithmetic,
                                        std::vector<double>(400, s_i0));
    const ComputedIPResult& result = processed.result;
    EXPECT_FALSE(processed.fitFailed);

    const double vp = meanOf(v, 126, 192);
    EXPECT_NEAR(result.getPolarizationVoltage(), vp, s_tight * vp);
    EXPECT_NEAR(result.getPolarizationVoltageError(), deviationOf(v, 126, 192), 1e-9);
    EXPECT_DOUBLE_EQ(result.getInjectedCurrent(), s_i0);
    EXPECT_EQ(result.getInjectedCurrentError(), 0.0);

    const double normaliser = meanOf(v, 176, 184);
    ASSERT_EQ(result.getAsc().getCurve().size(), 160u);
    ASSERT_EQ(result.getAsc().getMIp().size(), 20u);
    std::vector<double> ascWindows;
    std::vector<double> descWindows;
    for (std::uint64_t j = 0; j < 20; ++j) {
        double ascSum = 0.0;
        double descSum = 0.0;
        for (std::uint64_t t = 24 + 8 * j; t < 32 + 8 * j; ++t) {
            const double asc = 1.0 - onValue(t) / normaliser;
            const double desc = offValue(t) / vp;
            EXPECT_NEAR(result.getAsc().getCurve()[t - 24], asc, 1e-12) << t;
            EXPECT_NEAR(result.getDesc().getCurve()[t - 24], desc, 1e-12) << t;
            ascSum += asc;
            descSum += desc;
        }
        ascWindows.push_back(ascSum / 8.0);
        descWindows.push_back(descSum / 8.0);
        EXPECT_NEAR(result.getAsc().getMIp()[j], ascWindows.back(), 1e-12) << "window " << j;
        EXPECT_NEAR(result.getDesc().getMIp()[j], descWindows.back(), 1e-12) << "window " << j;
    }
    EXPECT_NEAR(result.getDesc().getIp(), meanOf(descWindows, 0, 20), 1e-12);
    EXPECT_NEAR(result.getDesc().getIpError(), deviationOf(descWindows, 0, 20), 1e-9);
    EXPECT_NEAR(result.getAsc().getIp(), meanOf(ascWindows, 0, 20), 1e-12);
    for (double error : result.getDesc().getCurveError())
        EXPECT_EQ(error, 0.0);
    EXPECT_EQ(result.getDesc().getColeColeM(), 0.0);
}

// "Vinfinity": the voltage just before the current is switched off, the
// sample before the last of the on time (of a factor-4 stack, whose last
// samples lie in the off time; of the whole stack for factor 2); the
// ascending curve is V / Vp itself.
TEST(PolarityProcessing, OhmicDropMethodReadsTheEndOfTheOnTime) {
    const std::vector<double> v = stack(200, 400);
    const Processed processed =
        process(injection(InjectionType::RhoAndIP), v, s_arithmetic, std::vector<double>(400, s_i0),
                PolarizationComputeType::OhmicDrop);
    const double vp = v[198];
    EXPECT_EQ(processed.result.getPolarizationVoltage(), vp);
    EXPECT_EQ(processed.result.getPolarizationVoltageError(), 0.0);
    EXPECT_NEAR(processed.result.getAsc().getCurve()[0], onValue(24) / vp, 1e-12);
    // The descending curve is still normalised by the window's Vp.
    EXPECT_NEAR(processed.result.getDesc().getCurve()[0], offValue(24) / meanOf(v, 126, 192),
                1e-12);

    const std::vector<double> onOnly = stack(200, 199);
    const Processed shortStack =
        process(injection(InjectionType::RhoOnly), onOnly, s_arithmetic,
                std::vector<double>(199, s_i0), PolarizationComputeType::OhmicDrop);
    EXPECT_EQ(shortStack.result.getPolarizationVoltage(), onOnly[197]);
}

// The factor-2 injection (a stack of 200 samples, all on): every ascending
// value halved, no descending curve.
TEST(PolarityProcessing, FirstInjectionTypeHalvesAndHasNoDescendingCurve) {
    const std::vector<double> v = stack(200, 200);
    const Processed processed =
        process(injection(InjectionType::RhoOnly), v, s_arithmetic, std::vector<double>(200, s_i0));
    const double vp = meanOf(v, 126, 192);
    EXPECT_NEAR(processed.result.getPolarizationVoltage(), vp, s_tight * vp);
    const double normaliser = meanOf(v, 176, 184);
    for (std::uint64_t t = 24; t < 184; ++t) {
        EXPECT_NEAR(processed.result.getAsc().getCurve()[t - 24],
                    0.5 * (1.0 - onValue(t) / normaliser), 1e-12);
        EXPECT_EQ(processed.result.getDesc().getCurve()[t - 24], 0.0);
    }
    EXPECT_EQ(processed.result.getDesc().getIp(), 0.0);
}

TEST(PolarityProcessing, V0MethodNormalisesByTheFittedAsymptote) {
    const std::vector<double> v = stack(200, 400);
    const Processed processed =
        process(injection(InjectionType::RhoAndIP), v, s_arithmetic, std::vector<double>(400, s_i0),
                PolarizationComputeType::ExpoFit);
    EXPECT_FALSE(processed.fitFailed);
    // One level normalises every ascending value: V / (1 - curve).
    const auto& curve = processed.result.getAsc().getCurve();
    const double level = onValue(24) / (1.0 - curve[0]);
    for (std::uint64_t t = 24; t < 184; t += 40)
        EXPECT_NEAR(onValue(t) / (1.0 - curve[t - 24]), level, 1e-9 * level) << t;
    EXPECT_NEAR(level, s_v_inf, 0.05 * s_v_inf);
    EXPECT_NEAR(processed.result.getPolarizationVoltage(), meanOf(v, 126, 192), 1e-9);
}

// With an injection shorter than 600 ms, and when the windows leave nothing
// to fit, the V0 method behaves as the standard one; only the second case is
// a failed fit.
TEST(PolarityProcessing, V0MethodFallsBackToTheStandardOne) {
    const InjectionData shortInjection = injection(InjectionType::RhoAndIP, s_ms * 500);
    const InjectionAnalysisScheme shortWindows = windows({6, 8, 10, 12});
    const std::vector<double> shortStack = stack(50, 100);
    const std::vector<double> current(100, s_i0);
    const Processed v0 = process(shortInjection, shortStack, shortWindows, current,
                                 PolarizationComputeType::ExpoFit);
    const Processed standard = process(shortInjection, shortStack, shortWindows, current);
    EXPECT_FALSE(v0.fitFailed);
    EXPECT_EQ(v0.result.getAsc().getCurve(), standard.result.getAsc().getCurve());

    // Windows from 1.92 s on: the fit would start at or after on time - V end.
    const InjectionAnalysisScheme late = windows({192, 194, 196});
    const std::vector<double> v = stack(200, 400);
    const Processed failed =
        process(injection(InjectionType::RhoAndIP), v, late, std::vector<double>(400, s_i0),
                PolarizationComputeType::ExpoFit);
    const Processed reference =
        process(injection(InjectionType::RhoAndIP), v, late, std::vector<double>(400, s_i0));
    EXPECT_TRUE(failed.fitFailed);
    EXPECT_EQ(failed.result.getAsc().getCurve(), reference.result.getAsc().getCurve());
    EXPECT_EQ(failed.result.getPolarizationVoltage(), reference.result.getPolarizationVoltage());
}

// The current of a polarity is the statistic over the I samples of the V
// window, at the I sample rate, over the I samples there are; a V channel
// alone passes an empty range at its nominal current.
TEST(PolarityProcessing, InjectedCurrent) {
    const std::vector<double> v = stack(200, 400);
    const InjectionData data = injection(InjectionType::RhoAndIP);

    std::vector<double> sameRate(400, s_i0);
    sameRate[0] = 0.5 * s_i0; // the sample of the switching front
    EXPECT_DOUBLE_EQ(process(data, v, s_arithmetic, sameRate).result.getInjectedCurrent(), s_i0);

    // One sample short of a whole I stack: still the window's statistic,
    // not the sample at the front.
    sameRate.pop_back();
    EXPECT_DOUBLE_EQ(process(data, v, s_arithmetic, sameRate).result.getInjectedCurrent(), s_i0);

    // 20 ms I samples: the window [63, 96) of 200.
    std::vector<double> halfRate(200, 0.0);
    for (std::uint64_t t = 63; t < 96; ++t)
        halfRate[t] = 3.0;
    const Processed slower =
        process(data, v, s_arithmetic, halfRate, PolarizationComputeType::Standard,
                StatisticFunctionType::Average, s_ms * 20);
    EXPECT_DOUBLE_EQ(slower.result.getInjectedCurrent(), 3.0);

    const std::vector<double> nominal{2.5};
    bool fitFailed = true;
    const ComputedIPResult alone = SynchronizedProcessing::processSquarePhase(
        data, v.cbegin(), v.cend(), s_dt, s_arithmetic, nominal.cbegin(), nominal.cbegin(), s_dt,
        fitFailed, StatisticFunctionType::Average, PolarizationComputeType::Standard);
    EXPECT_EQ(alone.getInjectedCurrent(), 2.5);
}

TEST(PolarityProcessing, WindowEdgeCases) {
    const std::vector<double> v = stack(200, 400);
    const std::vector<double> i(400, s_i0);
    const InjectionData data = injection(InjectionType::RhoAndIP);

    const Processed none = process(data, v, InjectionAnalysisScheme(), i);
    EXPECT_TRUE(none.result.getAsc().getCurve().empty());
    EXPECT_TRUE(none.result.getAsc().getMIp().empty());
    EXPECT_EQ(none.result.getDesc().getIp(), 0.0);

    const Processed single = process(data, v, windows({40}), i);
    EXPECT_TRUE(single.result.getAsc().getMIp().empty());
    EXPECT_EQ(single.result.getAsc().getIp(), 0.0);
    EXPECT_EQ(single.result.getAsc().getIpError(), 0.0);

    // 100, 240, 245 and 320 ms in samples of 10 ms: 10, 24, 24, 32. The
    // empty window keeps 0 and still counts in the mean chargeability.
    const Processed equal = process(
        data, v, InjectionAnalysisScheme({s_ms * 100, s_ms * 240, s_ms * 245, s_ms * 320}), i);
    const auto& values = equal.result.getDesc().getMIp();
    ASSERT_EQ(values.size(), 3u);
    EXPECT_EQ(values[1], 0.0);
    EXPECT_GT(values[0], 0.0);
    EXPECT_NEAR(equal.result.getDesc().getIp(), (values[0] + values[2]) / 3.0, 1e-15);
}

TEST(PolarityProcessing, RefusedInjectionTypesAndMethods) {
    const std::vector<double> v = stack(200, 400);
    const std::vector<double> i(400, s_i0);
    const InjectionData undefined(s_ms * 8000, InjectionType::Undefined);
    expectMessage<std::runtime_error>([&] { process(undefined, v, s_arithmetic, i); },
                                      "cannot process unknown injection type");
    for (std::uint8_t method : {0, 4, 255})
        expectMessage<std::logic_error>(
            [&] {
                process(injection(InjectionType::RhoAndIP), v, s_arithmetic, i,
                        PolarizationComputeType{method});
            },
            "cannot compute using an unknown polarization compute type");
}

// V delay and V end that meet leave an empty voltage window (a statistic of
// nothing), never a window that wraps around.
TEST(PolarityProcessing, DelaysThatLeaveNoVoltageWindow) {
    auto data = std::make_shared<InjectionPeriodData>(s_ms * 2000, s_ms * 1990, s_ms * 80,
                                                      std::vector<InjectionAnalysisScheme>(5));
    const std::vector<double> v = stack(200, 400);
    const Processed processed =
        process(InjectionData(s_ms * 8000, data), v, s_arithmetic, std::vector<double>(400, s_i0));
    EXPECT_EQ(processed.result.getPolarizationVoltage(), 0.0);
    EXPECT_EQ(processed.result.getPolarizationVoltageError(), 0.0);
    EXPECT_EQ(processed.result.getInjectedCurrent(), s_i0);
}

// One averaged period: its first half is the positive polarity, its second
// the negative one, each as processSquarePhase makes it.
TEST(PolarityProcessing, AveragedPeriodMakesBothPolarities) {
    std::vector<double> v = stack(200, 400);
    for (std::uint64_t t = 0; t < 400; ++t)
        v.push_back(-v[t]);
    std::vector<double> i(400, s_i0);
    i.resize(800, -s_i0);
    const InjectionData data = injection(InjectionType::RhoAndIP);
    // The synchronised start offers the shared operation as its own.
    const ComputedInjectionResult result = IV_SynchronizedStart::processSquareStack(
        data, v.cbegin(), v.cend(), s_dt, s_arithmetic, i.cbegin(), i.cend(), s_dt,
        StatisticFunctionType::Median, PolarizationComputeType::Standard);

    bool fitFailed = false;
    const ComputedIPResult positive = SynchronizedProcessing::processSquarePhase(
        data, v.cbegin(), v.cbegin() + 400, s_dt, s_arithmetic, i.cbegin(), i.cbegin() + 400, s_dt,
        fitFailed, StatisticFunctionType::Median, PolarizationComputeType::Standard);
    EXPECT_EQ(result.getPosResult().getPolarizationVoltage(), positive.getPolarizationVoltage());
    EXPECT_EQ(result.getPosResult().getDesc().getCurve(), positive.getDesc().getCurve());
    EXPECT_EQ(result.getNegResult().getPolarizationVoltage(), -positive.getPolarizationVoltage());
    EXPECT_EQ(result.getNegResult().getInjectedCurrent(), -s_i0);
    EXPECT_EQ(result.getNegResult().getDesc().getCurve(), positive.getDesc().getCurve());

    EXPECT_EQ(result.getVDelay(), 126u);
    EXPECT_EQ(result.getVEnd(), 8u);
    EXPECT_EQ(result.getInjectionType(), InjectionType::RhoAndIP);
    EXPECT_EQ(result.getStatFunction(), StatisticFunctionType::Median);
    EXPECT_EQ(result.getPolarizationComputeType(), PolarizationComputeType::Standard);
    EXPECT_EQ(result.getVStackData(), std::vector<double>(800, 0.0));
    EXPECT_TRUE(result.getIStackData().empty());
    EXPECT_FALSE(result.getIgnoreM());
}

TEST(PolarityProcessing, AveragedPeriodReportsTheEffectiveMethodAndAFailedFit) {
    const InjectionAnalysisScheme shortWindows = windows({6, 8, 10, 12});
    const std::vector<double> shortPeriod = stack(50, 200);
    const std::vector<double> shortCurrent(200, s_i0);
    const ComputedInjectionResult shortResult = SynchronizedProcessing::processSquareStack(
        injection(InjectionType::RhoAndIP, s_ms * 500), shortPeriod.cbegin(), shortPeriod.cend(),
        s_dt, shortWindows, shortCurrent.cbegin(), shortCurrent.cend(), s_dt,
        StatisticFunctionType::Average, PolarizationComputeType::ExpoFit);
    EXPECT_EQ(shortResult.getPolarizationComputeType(), PolarizationComputeType::Standard);
    EXPECT_FALSE(shortResult.getIgnoreM());

    const std::vector<double> v = stack(200, 800);
    const std::vector<double> i(800, s_i0);
    const ComputedInjectionResult failed = SynchronizedProcessing::processSquareStack(
        injection(InjectionType::RhoAndIP), v.cbegin(), v.cend(), s_dt, windows({192, 194, 196}),
        i.cbegin(), i.cend(), s_dt, StatisticFunctionType::Average,
        PolarizationComputeType::ExpoFit);
    EXPECT_EQ(failed.getPolarizationComputeType(), PolarizationComputeType::ExpoFit);
    EXPECT_TRUE(failed.getIgnoreM());
}

// Stored periods come from files: one too short for its windows, or without
// I samples, is refused instead of read past its end.
TEST(PolarityProcessing, AveragedPeriodTooShortIsRefused) {
    const std::vector<double> v = stack(200, 500);
    const std::vector<double> i(500, s_i0);
    const InjectionData data = injection(InjectionType::RhoAndIP);
    EXPECT_THROW(SynchronizedProcessing::processSquareStack(
                     data, v.cbegin(), v.cend(), s_dt, s_arithmetic, i.cbegin(), i.cend(), s_dt,
                     StatisticFunctionType::Average, PolarizationComputeType::Standard),
                 std::out_of_range);
    EXPECT_THROW(SynchronizedProcessing::processSquareStack(
                     data, v.cbegin(), v.cend(), s_dt, s_arithmetic, i.cbegin(), i.cbegin(), s_dt,
                     StatisticFunctionType::Average, PolarizationComputeType::Standard),
                 std::invalid_argument);
}

// A part made by processSquarePhase with a curve of the given values.
ComputedIPPartialResult partWithCurve(const std::vector<double>& curve) {
    std::vector<double> v(400, 1.0);
    const std::vector<double> i(400, s_i0);
    std::vector<std::uint64_t> boundaries{24, 24 + curve.size()};
    if (curve.empty())
        boundaries.pop_back();
    // V = 1 before the off time, so that the descending curve is V itself.
    for (std::size_t t = 0; t < curve.size(); ++t)
        v[200 + 24 + t] = curve[t];
    return process(injection(InjectionType::RhoAndIP), v, windows(boundaries), i).result.getDesc();
}

// A Cole-Cole decay with c = 1 is M e^(-t/tau) on the fit's time axis.
TEST(PolarityProcessing, ColeColeFitOfAPart) {
    std::vector<double> curve;
    for (int j = 0; j < 150; ++j)
        curve.push_back(0.2 * std::exp(-j * 0.01 / 0.3));
    ComputedIPPartialResult part = partWithCurve(curve);
    ASSERT_TRUE(SynchronizedProcessing::fit_data(part, 0.01));
    EXPECT_NEAR(part.getColeColeM(), 0.2, 0.01);
    EXPECT_NEAR(part.getColeColeTau(), 0.3, 0.03);
    EXPECT_NEAR(part.getColeColeC(), 1.0, 0.1);
}

// An empty curve and a fit that fails both store the values of no fit, never
// a fit result.
TEST(PolarityProcessing, NoColeColeFitStoresNoFitValues) {
    ComputedIPPartialResult empty = partWithCurve({});
    ComputedIPPartialResult hopeless =
        partWithCurve(std::vector<double>(40, std::numeric_limits<double>::quiet_NaN()));
    for (ComputedIPPartialResult* part : {&empty, &hopeless}) {
        EXPECT_FALSE(SynchronizedProcessing::fit_data(*part, 0.01));
        EXPECT_EQ(part->getColeColeM(), 0.0);
        EXPECT_EQ(part->getColeColeTau(), 0.0);
        EXPECT_EQ(part->getColeColeC(), 1.0);
        EXPECT_EQ(part->getColeColeMError(), 0.0);
        EXPECT_EQ(part->getColeColeTauError(), 0.0);
        EXPECT_EQ(part->getColeColeCError(), 0.0);
    }
}

// Reports the front it is told to, and the start it was asked to search from.
class ScriptedDetector : public FrontDetector {
public:
    explicit ScriptedDetector(std::uint64_t front) : m_front(front) {}
    Result detect(ProgressCallback&, const std::vector<double>&, std::uint64_t start, double,
                  std::uint64_t) const override {
        m_start = start;
        return {m_front, 1.0};
    }
    std::uint64_t getTypeId() const override { return 0; }
    std::string getTypeName() const override { return "ScriptedDetector"; }

    std::uint64_t m_front;
    mutable std::uint64_t m_start = 0;
};

TEST(PolarityProcessing, NextFrontSearchesAndAcceptsByFractionsOfThePeriod) {
    const std::vector<double> samples(10, 0.0);
    struct Case {
        const char* name;
        bool period; // one period on instead of half a period
        std::uint64_t detected;
        std::uint64_t expectedStart;
        bool accepted;
    };
    const Case cases[] = {
        {"phase front at the limit", false, 1000, 800, true},
        {"phase front past the limit", false, 1001, 800, false},
        {"phase front before the previous one", false, 99, 800, false},
        {"phase front not found", false, FrontDetector::notFound().first, 800, false},
        {"period front at the limit", true, 1800, 1600, true},
        {"period front past the limit", true, 1801, 1600, false},
    };
    for (const Case& c : cases) {
        ScriptedDetector detector(c.detected);
        std::uint64_t front = 0;
        const bool accepted = c.period ? SynchronizedProcessing::getNextPeriodFront(
                                             samples, detector, 1600, 100, front, 0.5)
                                       : SynchronizedProcessing::getNextPhaseFront(
                                             samples, detector, 1600, 100, front, 0.5);
        EXPECT_EQ(accepted, c.accepted) << c.name;
        EXPECT_EQ(front, c.detected) << c.name;
        EXPECT_EQ(detector.m_start, c.expectedStart) << c.name;
    }

    // A period from a file so large that its fractions overflow finds nothing.
    ScriptedDetector detector(5);
    std::uint64_t front = 0;
    EXPECT_FALSE(SynchronizedProcessing::getNextPhaseFront(
        samples, detector, std::numeric_limits<std::uint64_t>::max() / 4, 0, front, 0.5));
    EXPECT_EQ(detector.m_start, 0u);
}

} // namespace
