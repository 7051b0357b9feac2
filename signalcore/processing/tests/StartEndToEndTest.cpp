// Generated recordings synchronised and processed end to end: the stack
// boundaries against the true switching times, and the processed values
// against the generator's noiseless model.

#include "signalcore/processing/tests/GeneratedStart.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <numbers>
#include <string>
#include <vector>

namespace {

using namespace generated;
using recordings::ExpectedPolarity;
using IPWindowing = InjectionPeriodData::IPWindowing;

constexpr double s_sigma_v = 1.0; // mV, on a primary voltage of 2000 mV and more
constexpr double s_sigma_i = 0.5; // A, on 1000 A

// Six standard deviations of a mean of `samples` noisy values, σ/√samples.
// The drift extractor's combination (x[i] − 2 x[i + h] + x[i + 2h]) / 4,
// averaged over the stacks of one polarity, weighs 2N half periods by
// about 1/(2N) each: its noise is σ/√(2·samples), so the bound of the raw
// samples holds. A median of the samples of each stack and then of the
// stacks has π/2 the standard deviation of the mean (√(π/2) per median).
double noiseBound(double sigma, double samples, StatisticFunctionType statistic) {
    const double efficiency = statistic == StatisticFunctionType::Median ? std::numbers::pi / 2 : 1;
    return 6.0 * efficiency * sigma / std::sqrt(samples);
}

// Half the spread of the model over [from, to). A median and a mean of a
// monotone convex decay (box-car samples of a Cole-Cole relaxation) lie
// within it of each other.
double halfRange(const std::vector<double>& model, std::uint64_t from, std::uint64_t to) {
    const auto first = model.begin() + static_cast<std::ptrdiff_t>(from);
    const auto last = model.begin() + static_cast<std::ptrdiff_t>(to);
    const auto [low, high] = std::minmax_element(first, last);
    return (*high - *low) / 2;
}

// Where the PPS marks stop: never, from the start of one recorder, or
// on the V recorder after the first two stacks, which keeps them.
enum class PPSLoss { None, V, I, VAfterTwoStacks };

struct EndToEndCase {
    std::string name;
    Waveform waveform;
    double onSeconds = 1.0;
    HighPrecisionTime iSampleTime = s_10ms;
    HighPrecisionTime vSampleTime = s_10ms;
    // V clock against true time, in seconds (the I clock is right).
    double vClockOffset = 0.0;
    PPSLoss ppsLoss = PPSLoss::None;
    StatisticFunctionType statistic = StatisticFunctionType::Average;
    IPWindowing windowing = IPWindowing::Arithmetic;
    int ppsOffset = 0;
};

void PrintTo(const EndToEndCase& c, std::ostream* os) {
    *os << c.name;
}

recordings::SurveySetup setupOf(const EndToEndCase& c) {
    recordings::SurveySetup setup = standardSetup(c.waveform, c.onSeconds);
    setup.currentRecorder.sampleTime = c.iSampleTime;
    setup.voltageRecorder.sampleTime = c.vSampleTime;
    setClockOffset(setup.voltageRecorder, c.vClockOffset);
    const double lossAfter = c.ppsLoss == PPSLoss::VAfterTwoStacks ? 12.0 : 0.0;
    recordings::Recorder& lost =
        c.ppsLoss == PPSLoss::I ? setup.currentRecorder : setup.voltageRecorder;
    if (c.ppsLoss != PPSLoss::None)
        lost.ppsLostFrom = lost.start + HighPrecisionTime(lossAfter);
    setup.currentDisturbances.noiseSigma = s_sigma_i;
    setup.currentDisturbances.noiseSeed = 11;
    for (recordings::VoltageChannel& channel : setup.channels) {
        channel.disturbances.noiseSigma = s_sigma_v;
        channel.disturbances.drift.polynomial = {35.0, -0.4}; // mV and mV/s
    }
    coverInjection(setup);
    return setup;
}

void expectBoundaries(const std::vector<std::uint64_t>& found, const std::vector<double>& truth,
                      const std::string& side) {
    ASSERT_EQ(found.size(), truth.size()) << side;
    for (std::size_t k = 0; k < found.size(); ++k)
        EXPECT_NEAR(static_cast<double>(found[k]), std::floor(truth[k]), 2.0)
            << side << " boundary " << k;
}

// One value and its bound.
struct Expected {
    double value = 0.0;
    double bound = 0.0;
};

// What the model says one polarity of a channel must give, with the bounds
// of the noise and of the model itself.
struct PolarityExpectation {
    Expected vp;
    Expected current;
    Expected resistance;
    std::vector<Expected> ascending;
    std::vector<Expected> descending;
};

// The spread of a sign-corrected value over every stack. The extractor
// mixes each stack with its two neighbours (weights 1/4, −1/2, 1/4 on the
// alternating signal), so a stack of the earth's start-up, not yet
// alternating, gives a value within that spread of the model's.
double spreadOver(const std::vector<ExpectedPolarity>& stacks,
                  const std::function<double(const ExpectedPolarity&, double sign)>& value) {
    double low = INFINITY;
    double high = -INFINITY;
    for (std::size_t k = 0; k < stacks.size(); ++k) {
        const double v = value(stacks[k], k % 2 == 0 ? 1.0 : -1.0);
        low = std::min(low, v);
        high = std::max(high, v);
    }
    return high - low;
}

class Expectations {
public:
    Expectations(const Generated& g, std::uint64_t channel,
                 const std::vector<std::uint64_t>& fronts, const recordings::Windows& windows,
                 StatisticFunctionType statistic)
        : m_g(g), m_model(g.survey.voltages[g.indexOf(channel)].model), m_fronts(fronts),
          m_windows(windows), m_statistic(statistic) {
        for (std::size_t k = 0; k + 1 < fronts.size(); ++k)
            m_stacks.push_back(
                recordings::expectPolarity(g.setup.injection, m_model, fronts[k], windows));
    }

    PolarityExpectation polarity(std::size_t parity) const;

    // The self-potential: the mean drift over the stacks. The extractor
    // takes the part of the earth's start-up that does not alternate for
    // drift too: at most the spread of the stack means.
    Expected selfPotential(const std::vector<double>& drift) const {
        const double samples = static_cast<double>(m_fronts.back() - m_fronts.front());
        std::vector<double> means;
        for (std::size_t k = 0; k + 1 < m_fronts.size(); ++k)
            means.push_back((k % 2 == 0 ? 1.0 : -1.0) *
                            recordings::meanOver(m_model, m_fronts[k], m_fronts[k + 1]));
        const auto [low, high] = std::minmax_element(means.begin(), means.end());
        return {recordings::meanOver(drift, m_fronts.front(), m_fronts.back()),
                noiseBound(s_sigma_v, samples, m_statistic) + (*high - *low)};
    }

private:
    double windowBias(std::uint64_t front, std::uint64_t from, std::uint64_t to) const {
        return m_statistic == StatisticFunctionType::Median
                   ? halfRange(m_model, front + from, front + to)
                   : 0.0;
    }
    // The mean over the stacks of one polarity; `alternates` for a value
    // whose sign follows the polarity.
    Expected meanOf(std::size_t parity, bool alternates,
                    const std::function<double(const ExpectedPolarity&)>& value,
                    const std::function<double(std::uint64_t front)>& bound) const {
        Expected e;
        double n = 0.0;
        for (std::size_t k = parity; k < m_stacks.size(); k += 2) {
            e.value += value(m_stacks[k]);
            e.bound = std::max(e.bound, bound(m_fronts[k]));
            n += 1.0;
        }
        e.value /= n;
        e.bound += spreadOver(m_stacks, [&](const ExpectedPolarity& p, double sign) {
            return alternates ? sign * value(p) : value(p);
        });
        return e;
    }
    double stacksOf(std::size_t parity) const {
        return static_cast<double>((m_stacks.size() - parity + 1) / 2);
    }

    const Generated& m_g;
    const std::vector<double>& m_model;
    std::vector<std::uint64_t> m_fronts;
    recordings::Windows m_windows;
    StatisticFunctionType m_statistic;
    std::vector<ExpectedPolarity> m_stacks;
};

PolarityExpectation Expectations::polarity(std::size_t parity) const {
    const recordings::Windows& w = m_windows;
    const double n = stacksOf(parity);
    const double vpSamples = static_cast<double>(w.onTime - w.vEnd - w.vDelay);
    const double vp = std::abs(m_stacks[parity].vp);
    PolarityExpectation e;
    e.vp = meanOf(
        parity, true, [](const ExpectedPolarity& p) { return p.vp; },
        [&](std::uint64_t front) {
            return noiseBound(s_sigma_v, vpSamples * n, m_statistic) +
                   windowBias(front, w.vDelay, w.onTime - w.vEnd);
        });
    // The I samples of the V window: the I sample time over the V one fewer.
    const double ratio = m_g.setup.currentRecorder.sampleTime.toSeconds() /
                         m_g.setup.voltageRecorder.sampleTime.toSeconds();
    const double iSamples = std::floor(vpSamples / ratio);
    e.current = {m_stacks[parity].current, noiseBound(s_sigma_i, iSamples * n, m_statistic)};
    const double iRelative = e.current.bound / m_g.setup.injection.current;
    e.resistance = {e.vp.value / e.current.value,
                    std::abs(e.vp.value / e.current.value) * (e.vp.bound / vp + 2 * iRelative)};
    const std::vector<std::uint64_t>& b = w.boundaries;
    const std::size_t last = b.size() - 2;
    const double lastSamples = static_cast<double>(b[last + 1] - b[last]);
    for (std::size_t j = 0; j + 1 < b.size(); ++j) {
        const double samples = static_cast<double>(b[j + 1] - b[j]);
        e.ascending.push_back(meanOf(
            parity, false, [j](const ExpectedPolarity& p) { return p.ascending[j]; },
            [&](std::uint64_t front) {
                const double noise =
                    std::hypot(noiseBound(s_sigma_v, samples * n, m_statistic),
                               noiseBound(s_sigma_v, lastSamples * n, m_statistic));
                return (noise + windowBias(front, b[j], b[j + 1]) +
                        windowBias(front, b[last], b[last + 1])) /
                       vp;
            }));
        e.descending.push_back(meanOf(
            parity, false, [j](const ExpectedPolarity& p) { return p.descending[j]; },
            [&](std::uint64_t front) {
                const double noise = std::hypot(noiseBound(s_sigma_v, samples * n, m_statistic),
                                                noiseBound(s_sigma_v, vpSamples * n, m_statistic));
                return (noise + windowBias(front + w.onTime, b[j], b[j + 1]) +
                        windowBias(front, w.vDelay, w.onTime - w.vEnd)) /
                       vp;
            }));
    }
    return e;
}

void expectNear(double actual, const Expected& expected, const std::string& what) {
    EXPECT_NEAR(actual, expected.value, expected.bound) << what;
}

void expectPolarity(const IPResult& result, const PolarityExpectation& e, const std::string& what) {
    expectNear(result.getPolarizationVoltage(), e.vp, what + " Vp");
    expectNear(result.getInjectedCurrent(), e.current, what + " I");
    expectNear(result.getPolarizationVoltage() / result.getInjectedCurrent(), e.resistance,
               what + " R");
    const std::vector<double>& ascending = result.getAsc().getMIp();
    const std::vector<double>& descending = result.getDesc().getMIp();
    ASSERT_EQ(ascending.size(), e.ascending.size()) << what;
    ASSERT_EQ(descending.size(), e.descending.size()) << what;
    for (std::size_t j = 0; j < e.ascending.size(); ++j) {
        expectNear(ascending[j], e.ascending[j], what + " ascending window " + std::to_string(j));
        expectNear(descending[j], e.descending[j],
                   what + " descending window " + std::to_string(j));
    }
}

class StartEndToEnd : public testing::TestWithParam<EndToEndCase> {};

TEST_P(StartEndToEnd, FindsTheTrueStacksAndTheModelsValues) {
    const EndToEndCase& c = GetParam();
    const Generated g(setupOf(c));
    const IV_SynchronizedStart start = startOf(g);

    const bool factor4 = c.waveform == Waveform::Factor4;
    EXPECT_EQ(start.getPeriod().getInjectionType(),
              factor4 ? InjectionType::RhoAndIP : InjectionType::RhoOnly);
    EXPECT_EQ(start.getPeriod().getPeriod(), HighPrecisionTime(g.setup.injection.period));
    EXPECT_FALSE(start.isNoisy());
    EXPECT_EQ(start.ppsOffset(), c.ppsOffset);
    const bool lostPPS = c.ppsLoss == PPSLoss::V || c.ppsLoss == PPSLoss::I;
    EXPECT_EQ(start.hasLostPPS(), lostPPS);
    expectBoundaries(start.getVStackSamples(),
                     boundaryPositions(g.setup.injection, g.setup.voltageRecorder), "V");
    expectBoundaries(start.getIStackSamples(),
                     boundaryPositions(g.setup.injection, g.setup.currentRecorder), "I");

    ProcessSquareOptions options;
    options.statFunction = c.statistic;
    options.ipWindowing = c.windowing;
    const auto results = start.processSquare(options, {});
    const Timing timing = c.onSeconds == 1.0 ? oneSecondTiming() : twoSecondTiming();
    const recordings::Windows windows =
        windowsAt(timing, c.windowing == IPWindowing::ColeCole, c.vSampleTime);
    ASSERT_EQ(results.size(), 2u);
    for (const std::uint64_t channel : {s_near, s_far}) {
        const std::string what = "channel " + std::to_string(channel);
        const ComputedInjectionResult& result = results.at(channel);
        EXPECT_EQ(result.getTM(), windows.boundaries) << what;
        EXPECT_EQ(result.getVDelay(), windows.vDelay) << what;
        EXPECT_EQ(result.getVEnd(), windows.vEnd) << what;
        EXPECT_EQ(result.getPPSOffset(), c.ppsOffset) << what;
        EXPECT_EQ(result.getLostPPS(), lostPPS) << what;
        EXPECT_EQ(result.getNStack(), start.getNStack()) << what << ": every stack is used";

        const Expectations expected(g, channel, start.getVStackSamples(), windows, c.statistic);
        expectPolarity(result.getPosResult(), expected.polarity(0), what + " positive");
        expectPolarity(result.getNegResult(), expected.polarity(1), what + " negative");
        expectNear(result.getSpontaneousPotential(),
                   expected.selfPotential(g.survey.voltages[g.indexOf(channel)].drift),
                   what + " SP");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Surveys, StartEndToEnd,
    testing::Values(
        EndToEndCase{"FactorFour", Waveform::Factor4}, EndToEndCase{"FactorTwo", Waveform::Factor2},
        EndToEndCase{"Median", Waveform::Factor4, 1.0, s_10ms, s_10ms, 0.0, PPSLoss::None,
                     StatisticFunctionType::Median},
        EndToEndCase{"ColeColeWindows", Waveform::Factor4, 1.0, s_10ms, s_10ms, 0.0, PPSLoss::None,
                     StatisticFunctionType::Average, IPWindowing::ColeCole},
        EndToEndCase{"VFasterThanI", Waveform::Factor4, 1.0, s_10ms, s_2500us},
        EndToEndCase{"IFasterThanV", Waveform::Factor2, 1.0, s_2500us, s_10ms},
        // 1 s is below 3/16 of an 8 s period.
        EndToEndCase{"VClockOneSecondLate", Waveform::Factor4, 2.0, s_10ms, s_10ms, 1.0,
                     PPSLoss::None, StatisticFunctionType::Average, IPWindowing::Arithmetic, 1},
        EndToEndCase{"VClockOneSecondEarly", Waveform::Factor4, 2.0, s_10ms, s_10ms, -1.0,
                     PPSLoss::None, StatisticFunctionType::Average, IPWindowing::Arithmetic, -1},
        EndToEndCase{"VPPSLost", Waveform::Factor4, 1.0, s_10ms, s_10ms, 0.0, PPSLoss::V},
        EndToEndCase{"IPPSLost", Waveform::Factor4, 1.0, s_10ms, s_10ms, 0.0, PPSLoss::I},
        // The first two stacks end 8.3 s after the V start, the
        // marks at 12 s.
        EndToEndCase{"VPPSLostAfterTwoStacks", Waveform::Factor4, 1.0, s_10ms, s_10ms, 0.0,
                     PPSLoss::VAfterTwoStacks}),
    [](const auto& info) { return info.param.name; });

} // namespace
