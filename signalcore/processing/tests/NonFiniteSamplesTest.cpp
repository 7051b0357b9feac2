// One sample that is not a number (NaN, an infinity) in a noiseless
// generated V recording: the statistics leave it out, so R, Vp and I are the
// model's as on the clean recording, and the result counts the sample with
// its overloaded ones. Before, a NaN made the channel's R NaN and +inf made
// it -inf.

#include "commonkit/tests/JournalCapture.h"
#include "signalcore/processing/tests/GeneratedStart.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace {

using namespace generated;

// A sample of channel 3's recording.
struct BadSample {
    std::string name;
    double value;
};

void PrintTo(const BadSample& c, std::ostream* out) {
    *out << c.name;
}

// The middle of the V window of the fourth stack (a positive one: stacks
// alternate from the first).
std::uint64_t spoiledSample(const recordings::Injection& injection,
                            const recordings::Recorder& recorder) {
    const Timing timing = oneSecondTiming();
    const double front = recordings::frontPositions(injection, recorder).at(4);
    return static_cast<std::uint64_t>(std::ceil(front)) +
           (timing.vDelay + timing.onTime - timing.vEnd) / 2;
}

recordings::SurveySetup setup() {
    return standardSetup(Waveform::Factor4, 1.0);
}

// Channel 3 is the first of the setup.
constexpr std::size_t g_near = 0;

Generated spoiled(const BadSample& c) {
    const recordings::SurveySetup s = setup();
    return Generated(s, [&](recordings::Survey& survey) {
        survey.voltages.at(g_near).samples.at(spoiledSample(s.injection, s.voltageRecorder)) =
            c.value;
    });
}

// The model's R of the positive stacks: the mean of Vp/I over them, within
// the spread of the stacks (the earth's start-up) and a thousandth.
struct ExpectedR {
    double value = 0.0;
    double bound = 0.0;
};

ExpectedR modelResistance(const Generated& g, std::uint64_t channel,
                          const std::vector<std::uint64_t>& fronts) {
    const Timing timing = oneSecondTiming();
    const recordings::Windows windows = windowsAt(timing, false, s_10ms);
    const std::vector<double>& model = g.survey.voltages.at(g.indexOf(channel)).model;
    double sum = 0.0;
    double low = INFINITY;
    double high = -INFINITY;
    double n = 0.0;
    for (std::size_t k = 0; k + 1 < fronts.size(); k += 2, n += 1.0) {
        const double r =
            recordings::expectPolarity(g.setup.injection, model, fronts[k], windows).resistance;
        sum += r;
        low = std::min(low, r);
        high = std::max(high, r);
    }
    const double mean = sum / n;
    return {mean, (high - low) + 1e-3 * std::abs(mean)};
}

class NonFiniteSample : public testing::TestWithParam<BadSample> {};

TEST_P(NonFiniteSample, IsLeftOutAndCounted) {
    const BadSample& c = GetParam();
    const Generated g = spoiled(c);
    const IV_SynchronizedStart start = startOf(g);
    drainJournal();
    const auto results = start.processSquare(ProcessSquareOptions(), {});
    const std::vector<std::string> warnings = drainJournal(Journal::Severity::warning);
    ASSERT_EQ(results.size(), 2u);
    for (const std::uint64_t channel : {s_near, s_far}) {
        const std::string what = "channel " + std::to_string(channel);
        const ComputedInjectionResult& result = results.at(channel);
        const ExpectedR expected = modelResistance(g, channel, start.getVStackSamples());
        const double r = result.getPosResult().getResistance();
        EXPECT_NEAR(r, expected.value, expected.bound) << what;
        EXPECT_TRUE(std::isfinite(result.getResistivity())) << what;
        EXPECT_EQ(result.getOverloadedSamplesV(), channel == s_near ? 1u : 0u) << what;
        EXPECT_EQ(result.getOverloadedSamplesI(), 0u) << what;
    }
    EXPECT_EQ(warnings, std::vector<std::string>{"V channel 3: 1 V and 0 I samples that are not "
                                                 "finite left out of the stacks\n"});
}

INSTANTIATE_TEST_SUITE_P(
    OneSample, NonFiniteSample,
    testing::Values(BadSample{"NaN", std::numeric_limits<double>::quiet_NaN()},
                    BadSample{"PlusInfinity", std::numeric_limits<double>::infinity()},
                    BadSample{"MinusInfinity", -std::numeric_limits<double>::infinity()}),
    [](const testing::TestParamInfo<BadSample>& info) { return info.param.name; });

} // namespace
