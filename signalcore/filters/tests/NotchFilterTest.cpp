/*
 * Checks the notch filters against SciPy and against the behaviour a notch must show. One table of
 * cases pairs each filter with the frequency and bandwidth it should realise, and the tests draw
 * on it to compare samples with lfilter, gains with freqz, and filtered sines and constants with
 * their input. Each run filters a copy of its record at a 1 ms sample time unless told otherwise.
 * A last test expects unusable settings to throw and leave the record as it was.
 */
#include "signalcore/filters/smoothing/HarmonicNotchFilters.h"
#include "signalcore/filters/tests/FilterTestSupport.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <numbers>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using filtertest::expectClose;
using filtertest::pyList;
using filtertest::randomSamples;
using filtertest::s_millisecond;

// The frequency and bandwidth, in Hz, are what the tests expect of the filter; they feed the
// reference and are not read from it.
struct NotchCase {
    const char* name;
    std::unique_ptr<SmoothingFilter> filter;
    double frequency;
    double bandwidth;
};

std::vector<NotchCase> notchCases() {
    // Filled by push_back because the unique_ptr makes a case move-only, which an initializer list
    // could not hold.
    std::vector<NotchCase> cases;
    // The expected bandwidth is a tenth of the scale in Hz: 10 gives 1.0 here, 25 gives 2.5 and 5
    // gives 0.5 below.
    cases.push_back(
        {"Harmonic50HzFilter scale 10", std::make_unique<Harmonic50HzFilter>(10), 50.0, 1.0});
    cases.push_back(
        {"Harmonic60HzFilter scale 25", std::make_unique<Harmonic60HzFilter>(25), 60.0, 2.5});
    cases.push_back({"Harmonic50ThirdHzFilter scale 5",
                     std::make_unique<Harmonic50ThirdHzFilter>(5), 16.666666666666668, 0.5});
    // Here the argument sets the frequency in thousandths of a hertz, 16667 for 16.667 Hz, and the
    // bandwidth expected is 10 Hz.
    cases.push_back(
        {"HarmonicHzFilter scale 16667", std::make_unique<HarmonicHzFilter>(16667), 16.667, 10.0});
    return cases;
}

std::vector<double> run(const SmoothingFilter& filter, std::vector<double> samples,
                        const HighPrecisionTime& sampleTime = s_millisecond) {
    filter.executeInPlace(samples, sampleTime);
    return samples;
}

// The recursion is lfilter's direct form with b = g (1, e, 1) and
// a = (1, e r, r^2), started after the first sample from the state of
// x[0] = y[0] with zeros before it.
TEST(NotchFilters, MatchLfilterSampleForSample) {
    const std::vector<NotchCase> cases = notchCases();
    const std::vector<double> x = randomSamples(3000, 5);
    std::ostringstream script;
    // The factor g makes the gain at zero frequency 1. For 50 Hz and 1 Hz at 1 ms, r = 0.99686, e
    // = -1.90211 and g = 0.09759 / 0.09789 = 0.99696.
    script << "from scipy.signal import lfilter, lfiltic\n"
              "x = np.array("
           << pyList(x)
           << ")\n"
              "def notch(F, B, dt=1e-3):\n"
              "    r = 1 - np.pi * B * dt; e = -2 * np.cos(2 * np.pi * F * dt); g = (1 + e * r + r "
              "* r) / (e + 2)\n"
              "    b = [g, g * e, g]; a = [1, e * r, r * r]\n"
              "    y = lfilter(b, a, x[1:], zi=lfiltic(b, a, [x[0], 0.0], [x[0], 0.0]))[0]\n"
              "    out(np.concatenate([[x[0]], y]))\n";
    for (const NotchCase& c : cases) {
        // Seventeen digits carry a double through text unchanged. Each call prints one row, so row
        // k belongs to case k.
        script << "notch(" << std::setprecision(17) << c.frequency << ", " << c.bandwidth << ")\n";
    }
    const auto rows = filtertest::referenceRows(script.str());
    for (std::size_t k = 0; k < cases.size(); ++k) {
        expectClose(run(*cases[k].filter, x), rows.at(k), 1e-11, cases[k].name);
    }
}

// The impulse response, read as a long FIR filter, has a zero at the notch
// frequency and unit gain at zero frequency. The impulse comes one sample
// late, so that the record's first sample (passed as it is) starts the
// filter from rest.
TEST(NotchFilters, ZeroAtTheNotchAndUnitGainAtDc) {
    const std::vector<NotchCase> cases = notchCases();
    // Long enough for the slowest decay: a bandwidth of 0.5 Hz has r = 0.99843, and r^40000 is
    // about 5e-28, so cutting the response there does not show at 1e-9.
    std::vector<double> impulse(40000, 0.0);
    impulse[1] = 1.0;
    std::ostringstream script;
    script << "from scipy.signal import freqz\n";
    std::vector<std::vector<double>> responses;
    for (std::size_t k = 0; k < cases.size(); ++k) {
        responses.push_back(run(*cases[k].filter, impulse));
        script << "w, h = freqz(records[" << k << "], worN=[0.0, " << std::setprecision(17)
               << cases[k].frequency << ", 200.0], fs=1000.0)\nout(np.abs(h))\n";
    }
    const auto rows = filtertest::referenceRows(script.str(), filtertest::inputLines(responses));
    for (std::size_t k = 0; k < cases.size(); ++k) {
        ASSERT_EQ(rows.at(k).size(), 3u);
        EXPECT_NEAR(rows[k][0], 1.0, 1e-9) << cases[k].name;
        EXPECT_NEAR(rows[k][1], 0.0, 1e-9) << cases[k].name;
        EXPECT_NEAR(rows[k][2], 1.0, 0.1) << cases[k].name << " far from the notch";
    }
}

// The root mean square of the last 1000 samples, once the start transient
// has died out.
double amplitudeOfTail(const std::vector<double>& y) {
    double squares = 0.0;
    for (std::size_t i = y.size() - 1000; i < y.size(); ++i) {
        squares += y[i] * y[i];
    }
    return std::sqrt(squares / 1000.0);
}

std::vector<double> sine(double frequency, std::size_t n) {
    std::vector<double> x(n);
    for (std::size_t i = 0; i < n; ++i) {
        // The step of 1e-3 s must match the default sample time of run, or the sine would miss the
        // notch.
        x[i] = std::sin(2.0 * std::numbers::pi * frequency * static_cast<double>(i) * 1e-3);
    }
    return x;
}

TEST(NotchFilters, RemoveTheirFrequencyAndPassOthers) {
    for (const NotchCase& c : notchCases()) {
        EXPECT_LT(amplitudeOfTail(run(*c.filter, sine(c.frequency, 30000))), 1e-6) << c.name;
        // Six times the highest notch is 360 Hz, still below the 500 Hz Nyquist limit.
        const std::vector<double> far = sine(c.frequency * 6.0, 30000);
        EXPECT_NEAR(amplitudeOfTail(run(*c.filter, far)) / amplitudeOfTail(far), 1.0, 0.1)
            << c.name;
        // The record starts as a step from zero, so only the last value, after the transient, is
        // compared.
        const std::vector<double> constant(30000, 3.0);
        EXPECT_NEAR(run(*c.filter, constant).back(), 3.0, 1e-9) << c.name;
        EXPECT_EQ(run(*c.filter, {4.0}), std::vector<double>{4.0}) << c.name;
    }
}

struct Refusal {
    const char* what;
    std::unique_ptr<SmoothingFilter> filter;
    HighPrecisionTime sampleTime;
};

// A notch that would diverge or notch an alias is refused before it touches
// the record.
TEST(NotchFilters, RefuseUnstableOrOutOfBandNotches) {
    std::vector<Refusal> cases;
    // With B = 636.7 Hz, r = 1 - pi * 0.6367 = -1.00025, just beyond magnitude 1; 636.6 Hz gives
    // -0.99994.
    cases.push_back({"bandwidth puts the poles outside", std::make_unique<Harmonic50HzFilter>(6367),
                     s_millisecond});
    // At frequency 0, e = -2 and the divisor e + 2 of g vanishes.
    cases.push_back({"frequency 0", std::make_unique<HarmonicHzFilter>(0), s_millisecond});
    cases.push_back(
        {"frequency above Nyquist", std::make_unique<HarmonicHzFilter>(600000), s_millisecond});
    cases.push_back(
        {"60 Hz at 100 samples/s", std::make_unique<Harmonic60HzFilter>(10), s_millisecond * 10});
    // Sampling every 10 ms puts Nyquist at exactly 50 Hz, so the limit itself is refused too.
    cases.push_back(
        {"50 Hz at Nyquist", std::make_unique<Harmonic50HzFilter>(10), s_millisecond * 10});
    cases.push_back(
        {"zero sample time", std::make_unique<Harmonic50HzFilter>(10), HighPrecisionTime()});
    cases.push_back(
        {"negative sample time", std::make_unique<Harmonic50HzFilter>(10), -s_millisecond});
    const std::vector<double> x = randomSamples(100, 2);
    for (const Refusal& c : cases) {
        // A fresh copy per case, so that the comparison with x shows whether this refusal changed
        // anything.
        std::vector<double> samples = x;
        EXPECT_THROW(c.filter->executeInPlace(samples, c.sampleTime), std::invalid_argument)
            << c.what;
        EXPECT_EQ(samples, x) << c.what;
    }
    // The widest stable bandwidth at 1 kHz still runs and stays bounded.
    const std::vector<double> y = run(Harmonic50HzFilter(6366), x);
    EXPECT_LT(amplitudeOfTail(y), 1e3);
}

} // namespace
