/*
 * Checks the expected values that expectPolarity and meanOver derive from a recording's model. For
 * single stacks of two waveforms, a voltage is recorded without disturbances and its plateau,
 * resistance and decay windows are compared with integrals of a closed-form solution. Further
 * tests compare the mean of a drift with its analytic integral and check that empty or overlong
 * windows are refused.
 */
#include "testsupport/recordings/Oracle.h"

#include "testsupport/recordings/Recordings.h"
#include "testsupport/recordings/tests/ColeColeClosedForm.h"

#include <cmath>
#include <gtest/gtest.h>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace recordings;

constexpr double s_i0 = 800.0;
constexpr double s_dt = 0.01;
constexpr unsigned s_periods = 6;
constexpr double s_start = 1.0; // on a sample boundary: the fronts are whole samples

const Earth s_earth{2.5, 0.1, 0.3, 1.0};
// The IP windows, with two equal boundaries (an empty window).
const Windows s_windows{40, 4, 100, {12, 20, 28, 40, 60, 60, 88}};

struct StackCase {
    std::string name;
    Waveform waveform;
    double period; // so that the on time is 1 s: 100 samples
    // Counts half periods from the start of the sequence: even stacks are positive, odd ones
    // negative.
    unsigned stack;
};

// Failures name the case.
void PrintTo(const StackCase& c, std::ostream* os) {
    *os << c.name;
}

const std::vector<StackCase> s_stacks{
    {"Factor4FirstPositive", Waveform::Factor4, 4.0, 0},
    {"Factor4Negative", Waveform::Factor4, 4.0, 5},
    {"Factor4LatePositive", Waveform::Factor4, 4.0, 8},
    {"Factor2Positive", Waveform::Factor2, 2.0, 2},
    {"Factor2Negative", Waveform::Factor2, 2.0, 3},
};

class OracleStackTest : public testing::TestWithParam<StackCase> {};

TEST_P(OracleStackTest, MatchesTheClosedFormOfTheDebyeEarth) {
    const StackCase& c = GetParam();
    Injection injection;
    injection.origin = HighPrecisionTime(1'700'000'000, 0);
    injection.waveform = c.waveform;
    injection.period = c.period;
    injection.current = s_i0;
    injection.sequences = {{s_start, s_periods}};
    Recorder recorder;
    recorder.start = injection.origin;
    // For a period of 4 s this is (1 + 6 * 4) / 0.01 + 10 = 2510 samples. The spare ten keep the
    // end of the sequence inside the recording even if the cast truncates.
    recorder.sampleCount = static_cast<std::uint64_t>((s_start + s_periods * c.period) / s_dt) + 10;
    const std::vector<double> model = recordVoltage(injection, s_earth, recorder, {}).model;

    const closedform::DebyeSequence sequence =
        c.waveform == Waveform::Factor4
            ? closedform::factor4(s_earth.resistance, s_earth.chargeability, s_earth.tau, c.period,
                                  s_periods, s_i0)
            : closedform::factor2(s_earth.resistance, s_earth.chargeability, s_earth.tau, c.period,
                                  s_periods, s_i0);
    const double frontTime = c.stack * c.period / 2; // from the sequence start
    // Takes samples counted from the front and turns them into seconds from the sequence start,
    // the time scale of the closed form.
    const auto mean = [&](std::uint64_t first, std::uint64_t last) {
        return closedform::meanVoltage(sequence, frontTime + first * s_dt, frontTime + last * s_dt);
    };
    const double vp = mean(s_windows.vDelay, s_windows.onTime - s_windows.vEnd);
    const double sign = c.stack % 2 == 0 ? 1.0 : -1.0;
    // The same front as frontTime, but as a sample index from the start of the recording, so the 1
    // s lead is added. Stack 5 with a period of 4 s gives 100 + 5 * 200 = 1100. Rounding matters
    // because dividing by 0.01 may land just under a whole number.
    const auto front = static_cast<std::uint64_t>(std::lround(s_start / s_dt)) +
                       c.stack * static_cast<std::uint64_t>(std::lround(c.period / 2 / s_dt));

    const ExpectedPolarity expected = expectPolarity(injection, model, front, s_windows);
    const double tolerance = 1e-10;
    EXPECT_NEAR(expected.vp, vp, tolerance * std::abs(vp));
    EXPECT_EQ(expected.current, sign * s_i0);
    // On a negative stack both the voltage and the current change sign, so the resistance stays
    // positive.
    EXPECT_NEAR(expected.resistance, vp / (sign * s_i0), tolerance * s_earth.resistance);
    const std::vector<std::uint64_t>& b = s_windows.boundaries;
    // The last window is the reference for the ascending values, so its own ascending value is 0.
    const double last = mean(b[b.size() - 2], b.back());
    ASSERT_EQ(expected.ascending.size(), b.size() - 1);
    ASSERT_EQ(expected.descending.size(), b.size() - 1);
    const bool factor4 = c.waveform == Waveform::Factor4;
    for (std::size_t j = 0; j + 1 < b.size(); ++j) {
        SCOPED_TRACE("window " + std::to_string(j));
        const bool empty = b[j] == b[j + 1];
        // The rise still missing relative to the last window. With Factor2 the expected value is
        // halved.
        const double ascending =
            empty ? 0.0 : (factor4 ? 1.0 : 0.5) * (1.0 - mean(b[j], b[j + 1]) / last);
        // Read after the current is cut, so the first window covers samples 112 to 120 from the
        // front. Dividing by the signed vp makes the value independent of polarity. With Factor2
        // the half period equals the on time, which leaves no decay to read, and zeros are
        // expected.
        const double descending =
            empty || !factor4 ? 0.0
                              : mean(s_windows.onTime + b[j], s_windows.onTime + b[j + 1]) / vp;
        EXPECT_NEAR(expected.ascending[j], ascending, tolerance);
        EXPECT_NEAR(expected.descending[j], descending, tolerance);
    }
}

INSTANTIATE_TEST_SUITE_P(Stacks, OracleStackTest, testing::ValuesIn(s_stacks),
                         [](const auto& info) { return info.param.name; });

TEST(OracleTest, SelfPotentialIsTheMeanDriftOverTheStacks) {
    Injection injection;
    Recorder recorder;
    recorder.start = HighPrecisionTime(1'700'000'000, 0);
    recorder.sampleCount = 5000;
    // The expected mean below does not use this offset: the drift follows the time since the first
    // sample, whatever the clock error.
    recorder.clockOffset = HighPrecisionTime(0.37);
    Disturbances disturbances;
    disturbances.drift = {{100.0, 0.1, -2e-4}, 30.0, 4.0};
    injection.origin = recorder.start;
    const Trace trace = recordCurrent(injection, recorder, disturbances);
    // Seconds from the first sample: ∫ of a + b·u + c·u² + A·exp(-u/T).
    const auto integral = [](double u) {
        // The linear term 0.1 * u integrates to 0.05 * u * u, and the exponential to -A * T *
        // exp(-u / T).
        return 100.0 * u + 0.05 * u * u - 2e-4 * u * u * u / 3 - 30.0 * 4.0 * std::exp(-u / 4.0);
    };
    const std::uint64_t first = 130, last = 4130;
    const double expected =
        (integral(last * s_dt) - integral(first * s_dt)) / ((last - first) * s_dt);
    // So tight a match needs each sample to hold the mean of the drift over its own interval.
    // Values taken at the sample starts would miss the integral by far more than 1e-10.
    EXPECT_NEAR(meanOver(trace.drift, first, last), expected, 1e-10 * std::abs(expected));
    EXPECT_NEAR(meanOver(trace.samples, first, last), expected, 1e-10 * std::abs(expected));
}

TEST(OracleTest, RefusesEmptyWindowsAndWindowsPastTheEnd) {
    Injection injection;
    const std::vector<double> model(300, 1.0);
    // The plateau would run from sample 60 to 100 - 40 = 60 and hold nothing.
    EXPECT_THROW(expectPolarity(injection, model, 0, {60, 40, 100, {}}), std::invalid_argument);
    // The plateau would end at 250 + 100 - 10 = 340, past the 300 samples.
    EXPECT_THROW(expectPolarity(injection, model, 250, {10, 10, 100, {}}), std::out_of_range);
    // Here the plateau fits, ending at 240, but the last boundary falls at 150 + 160 = 310.
    EXPECT_THROW(expectPolarity(injection, model, 150, {10, 10, 100, {0, 10, 160}}),
                 std::out_of_range);
    EXPECT_THROW(meanOver(model, 20, 20), std::invalid_argument);
}

} // namespace
