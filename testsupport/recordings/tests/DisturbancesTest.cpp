/*
 * Tests the noise, drift, mains, spikes and overload flags that are added to recordings.
 * GaussianNoise is checked on its own, statistically over many deviates and value by value against
 * a Python script run by the test. The later tests go through recordCurrent and recordVoltage with
 * a shared recorder whose clock runs 0.3137 s ahead, which keeps effects tied to true time apart
 * from those tied to the sample index.
 */
#include "testsupport/ExternalProgram.h"
#include "testsupport/recordings/GaussianNoise.h"
#include "testsupport/recordings/Recordings.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace recordings;

struct NoiseCase {
    std::string name;
    // HugeSeed sets the top bit, beyond what a signed or a 32-bit seed could hold.
    std::uint64_t seed;
    double sigma;
};

// Failures name the case.
void PrintTo(const NoiseCase& c, std::ostream* os) {
    *os << c.name;
}

const std::vector<NoiseCase> s_noise{
    {"SeedOne", 1, 1.0},
    {"SeedFortyTwo", 42, 2.5},
    {"HugeSeed", 0x8000'0000'0000'0005ULL, 20.0},
};

class NoiseStatisticsTest : public testing::TestWithParam<NoiseCase> {};

// Mean, variance and the mass within one and two deviations, each within
// five standard errors of the normal law.
TEST_P(NoiseStatisticsTest, FollowsTheNormalLaw) {
    const NoiseCase& c = GetParam();
    // With 400,000 deviates of sigma 1 the mean may be off by 5 / 632 = 0.0079. The seeds are
    // fixed, so the outcome is the same on every run.
    const std::size_t n = 400'000;
    GaussianNoise noise(c.seed, c.sigma);
    double sum = 0.0, squares = 0.0;
    std::size_t withinOne = 0, withinTwo = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double x = noise.next();
        sum += x;
        squares += x * x;
        withinOne += std::abs(x) < c.sigma;
        withinTwo += std::abs(x) < 2 * c.sigma;
    }
    const double root = std::sqrt(static_cast<double>(n));
    const double mean = sum / n;
    EXPECT_NEAR(mean, 0.0, 5 * c.sigma / root);
    // The variance of n normal deviates has the standard error σ²·√(2/n), so σ = 1 allows about
    // 0.011.
    EXPECT_NEAR(squares / n - mean * mean, c.sigma * c.sigma,
                5 * c.sigma * c.sigma * std::sqrt(2.0) / root);
    for (const auto& [count, p] :
         {std::pair{withinOne, 0.6826894921370859}, std::pair{withinTwo, 0.9544997361036416}})
        EXPECT_NEAR(static_cast<double>(count) / n, p, 5 * std::sqrt(p * (1 - p)) / root);
}

INSTANTIATE_TEST_SUITE_P(Seeds, NoiseStatisticsTest, testing::ValuesIn(s_noise),
                         [](const auto& info) { return info.param.name; });

// The 64-bit Mersenne twister written out in Python (checked against the
// value the C++ standard fixes for its 10000th draw), then Box–Muller on
// the top 53 bits of each draw.
const char* s_noise_script = R"(
import math
M = (1 << 64) - 1
class Twister:
    def __init__(self, seed):
        self.mt = [seed & M]
        for i in range(1, 312):
            prev = self.mt[-1]
            self.mt.append((6364136223846793005 * (prev ^ (prev >> 62)) + i) & M)
        self.index = 312
    def twist(self):
        for i in range(312):
            x = (self.mt[i] & 0xFFFFFFFF80000000) | (self.mt[(i + 1) % 312] & 0x7FFFFFFF)
            y = x >> 1
            if x & 1:
                y ^= 0xB5026F5AA96619E9
            self.mt[i] = self.mt[(i + 156) % 312] ^ y
        self.index = 0
    def draw(self):
        if self.index >= 312:
            self.twist()
        y = self.mt[self.index]
        self.index += 1
        y ^= (y >> 29) & 0x5555555555555555
        y ^= (y << 17) & 0x71D67FFFEDA60000
        y ^= (y << 37) & 0xFFF7EEE000000000
        y ^= y >> 43
        return y & M
check = Twister(5489)
for _ in range(9999):
    check.draw()
assert check.draw() == 9981545732273789042
t = Twister(20240607)
out = []
for _ in range(4):
    u1 = ((t.draw() >> 11) + 1) / 2.0 ** 53
    u2 = ((t.draw() >> 11) + 1) / 2.0 ** 53
    r = 1.5 * math.sqrt(-2.0 * math.log(u1))
    out += [r * math.cos(2 * math.pi * u2), r * math.sin(2 * math.pi * u2)]
print(' '.join(repr(v) for v in out))
)";

TEST(NoiseTest, IsTheBoxMullerSequenceOfTheStandardTwister) {
    const std::vector<double> expected =
        testsupport::parseNumbers(testsupport::runPython(s_noise_script));
    ASSERT_EQ(expected.size(), 8u);
    // Seed and sigma repeat the constants in the script and have to change with them. Each pair of
    // draws yields two deviates, cosine first and sine second, so the order of next() is tested
    // too; adding 1 to the 53 bits keeps u1 above zero and its logarithm finite.
    GaussianNoise noise(20240607, 1.5);
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(noise.next(), expected[i], 1e-14 * std::abs(expected[i])) << "deviate " << i;
}

Recorder tenMillisecondRecorder(std::uint64_t count) {
    Recorder recorder;
    recorder.start = HighPrecisionTime(1'700'000'000, 0);
    recorder.sampleCount = count;
    // A clock ahead puts a switch later in the recording and off the sample grid: one at 1.0 s of
    // true time after the start lands at position 131.37.
    recorder.clockOffset = HighPrecisionTime(0.3137);
    return recorder;
}

TEST(NoiseTest, RecordingsRepeatBitForBitForTheirSeed) {
    Injection injection;
    injection.sequences = {{1.0, 2}};
    const Recorder recorder = tenMillisecondRecorder(2000);
    injection.origin = recorder.start;
    Disturbances disturbances;
    disturbances.noiseSigma = 3.0;
    disturbances.noiseSeed = 99;
    const Earth earth{2.0, 0.05, 0.2, 0.5};
    const Trace first = recordVoltage(injection, earth, recorder, disturbances);
    // Exact equality of the vectors: a second call must start the noise afresh from the seed, with
    // nothing carried over from the first.
    EXPECT_EQ(recordVoltage(injection, earth, recorder, disturbances).samples, first.samples);
    disturbances.noiseSeed = 100;
    EXPECT_NE(recordVoltage(injection, earth, recorder, disturbances).samples, first.samples);
}

// A signal without current: drift in seconds from the first sample, mains
// in true time (the recorder's clock is 0.3137 s ahead), each sample the
// mean over its interval, here by Simpson's rule on a fine grid.
TEST(DisturbancesTest, DriftAndMainsAreBoxCarMeansOfTheirFunctions) {
    const Recorder recorder = tenMillisecondRecorder(700);
    Injection injection;
    // An origin apart from the recorder's start separates the two time scales: drift counts from
    // sample 0, while the mains phase counts from the origin, 1.6863 s earlier in true time.
    injection.origin = recorder.start - HighPrecisionTime(2.0);
    Disturbances disturbances;
    disturbances.drift = {{-3.0, 0.5, 0.02, -1e-3}, 4.0, 0.7};
    // Frequency, amplitude and phase. A 10 ms sample holds half a cycle at 50 Hz and 12.345 cycles
    // at 1234.5 Hz, so a point value in place of the mean would miss the tolerance.
    disturbances.harmonics = {{50.0, 10.0, 0.3}, {150.0, 2.0, -1.1}, {1234.5, 0.5, 2.0}};
    const Trace trace = recordCurrent(injection, recorder, disturbances);
    const double trueStart = 2.0 - 0.3137; // of sample 0, after the origin
    const auto signal = [&](double u) {
        const double t = trueStart + u;
        double v = -3.0 + 0.5 * u + 0.02 * u * u - 1e-3 * u * u * u + 4.0 * std::exp(-u / 0.7);
        v += 10.0 * std::sin(2 * std::numbers::pi * 50.0 * t + 0.3);
        v += 2.0 * std::sin(2 * std::numbers::pi * 150.0 * t - 1.1);
        v += 0.5 * std::sin(2 * std::numbers::pi * 1234.5 * t + 2.0);
        return v;
    };
    // Simpson's rule needs an even number of intervals. Steps of 5 µs give some 162 points per
    // cycle of the fastest harmonic.
    const int intervals = 2000;
    for (std::size_t n = 0; n < trace.samples.size(); n += 7) {
        const double a = n * 0.01, h = 0.01 / intervals;
        double sum = signal(a) + signal(a + 0.01);
        for (int i = 1; i < intervals; ++i)
            sum += (i % 2 ? 4.0 : 2.0) * signal(a + i * h);
        EXPECT_NEAR(trace.samples[n], sum * h / 3 / 0.01, 1e-7) << "sample " << n;
    }
}

TEST(DisturbancesTest, SpikesLandOnTheirSamplesAndOverloadsFlagTheRange) {
    Injection injection;
    injection.current = 100.0;
    injection.sequences = {{0.5, 1}};
    const Recorder recorder = tenMillisecondRecorder(1000);
    injection.origin = recorder.start;
    Disturbances disturbances;
    disturbances.spikes = {{123, 5000.0}, {640, -5000.0}, {999, 250.0}};
    disturbances.range = 210.0;
    const Trace trace = recordVoltage(injection, {2.0, 0.0, 0.2, 1.0}, recorder, disturbances);
    // |V| is at most 200 without spikes: only the spikes pass the range.
    std::vector<std::size_t> overloaded;
    for (std::size_t n = 0; n < trace.overloads.size(); ++n)
        if (trace.overloads[n])
            overloaded.push_back(n);
    EXPECT_EQ(overloaded, (std::vector<std::size_t>{123, 640, 999}));
    // An overload only sets the flag: the sample is not clipped to the range, and sample 123 keeps
    // its full 5000 above the model.
    for (const Spike& spike : disturbances.spikes)
        EXPECT_DOUBLE_EQ(trace.samples[spike.sample] - trace.model[spike.sample], spike.amplitude);
    // Index 999 above was the last of the 1000 samples; 1000 is the first one outside.
    disturbances.spikes = {{1000, 1.0}};
    EXPECT_THROW(recordVoltage(injection, {}, recorder, disturbances), std::out_of_range);
}

} // namespace
