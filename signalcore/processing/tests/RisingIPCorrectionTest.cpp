// The "Rising IP correction" (polarisation computation "V0 - fit at low
// freq.") on noiseless generated recordings of an 8 s period: the ascending
// windows are 1 - V/V0, with V0 the level the on-time voltage tends to. For
// a Debye earth the generator's model gives that level, R0 I0, and its
// ascending values; the fit must find them whatever the channel's
// amplitude, as the descending windows do.

#include "signalcore/processing/tests/GeneratedStart.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace generated;

struct Channel {
    std::string name;
    std::uint64_t number;
    double resistance; // Ohm, on 1000 A
};

void PrintTo(const Channel& c, std::ostream* out) {
    *out << c.name;
}

recordings::SurveySetup debyeSetup() {
    recordings::SurveySetup setup = standardSetup(Waveform::Factor4, 2.0, 6);
    setup.channels.clear();
    for (const auto& [number, resistance] : {std::pair{3, 0.2}, {5, 2.0}, {7, 10.0}}) {
        recordings::VoltageChannel channel;
        channel.number = static_cast<std::uint64_t>(number);
        channel.earth = {resistance, 0.05, 0.2, 1.0};
        channel.mEast = 10.0 * number;
        channel.nEast = channel.mEast + 10.0;
        setup.channels.push_back(channel);
    }
    coverInjection(setup);
    return setup;
}

const Generated& survey() {
    static const Generated g(debyeSetup());
    return g;
}

const std::map<std::uint64_t, ComputedInjectionResult>& results() {
    static const auto all = [] {
        ProcessSquareOptions options;
        options.polarizationComputeType = PolarizationComputeType::ExpoFit;
        return startOf(survey()).processSquare(options, {});
    }();
    return all;
}

// Window j of the positive stacks: the mean over them of 1 - V/(R0 I0).
std::vector<double> expectedAscending(const Channel& channel,
                                      const std::vector<std::uint64_t>& fronts,
                                      const std::vector<std::uint64_t>& boundaries) {
    const Generated& g = survey();
    const std::vector<double>& model = g.survey.voltages[g.indexOf(channel.number)].model;
    const double level = channel.resistance * g.setup.injection.current;
    std::vector<double> expected(boundaries.size() - 1, 0.0);
    double stacks = 0.0;
    for (std::size_t k = 0; k + 1 < fronts.size(); k += 2, stacks += 1.0)
        for (std::size_t j = 0; j + 1 < boundaries.size(); ++j)
            expected[j] += 1.0 - recordings::meanOver(model, fronts[k] + boundaries[j],
                                                       fronts[k] + boundaries[j + 1]) /
                                     level;
    for (double& value : expected)
        value /= stacks;
    return expected;
}

class RisingIPCorrection : public testing::TestWithParam<Channel> {};

// Before, the fit stopped early by an absolute rule: the tail windows of the
// 200 mV channel levelled at 3e-4 for a truth of 6e-6 and its M was 16 %
// high.
TEST_P(RisingIPCorrection, AscendingWindowsOfTheModel) {
    const Channel& channel = GetParam();
    const IV_SynchronizedStart start = startOf(survey());
    const ComputedInjectionResult& result = results().at(channel.number);
    EXPECT_EQ(result.getPolarizationComputeType(), PolarizationComputeType::ExpoFit);
    EXPECT_FALSE(result.getIgnoreM());
    const std::vector<double> expected =
        expectedAscending(channel, start.getVStackSamples(), result.getTM());
    const std::vector<double>& windows = result.getPosResult().getAsc().getMIp();
    ASSERT_EQ(windows.size(), expected.size());
    double mean = 0.0;
    for (std::size_t j = 0; j < expected.size(); ++j) {
        EXPECT_NEAR(windows[j], expected[j], 1e-3 * expected[j] + 1e-8) << "window " << j;
        mean += expected[j] / static_cast<double>(expected.size());
    }
    EXPECT_NEAR(result.getPosResult().getAsc().getIp(), mean, 1e-3 * mean);
}

INSTANTIATE_TEST_SUITE_P(DebyeEarths, RisingIPCorrection,
                         testing::Values(Channel{"TwoHundredMillivolts", 3, 0.2},
                                         Channel{"TwoVolts", 5, 2.0},
                                         Channel{"TenVolts", 7, 10.0}),
                         [](const testing::TestParamInfo<Channel>& info) {
                             return info.param.name;
                         });

} // namespace
