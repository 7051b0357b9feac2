#include "signalcore/model/DirectDftBins.h"
#include "signalcore/model/InjectionFrequencyList.h"
#include "signalcore/model/SignalTools.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <numbers>
#include <string>

namespace {

using Complex = std::complex<double>;

const HighPrecisionTime s = HighPrecisionTime::s_second;
const HighPrecisionTime ms = HighPrecisionTime::s_millisecond;

// a cos(2 pi k n / N + phase) + offset over N samples: bin k is
// (a N / 2) e^(i phase) (a N cos(phase) at k = N / 2), bin 0 is offset N,
// every other bin below N / 2 is 0.
std::vector<double> cosine(std::size_t n, std::uint64_t k, double a, double phase, double offset) {
    std::vector<double> x(n);
    for (std::size_t d = 0; d < n; ++d)
        x[d] = a * std::cos(2.0 * std::numbers::pi * static_cast<double>((d * k) % n) /
                                static_cast<double>(n) +
                            phase) +
               offset;
    return x;
}

struct BinCase {
    const char* name;
    std::size_t length;
    std::uint64_t k;
    double amplitude;
    double offset;
};

class DirectDftBin : public testing::TestWithParam<BinCase> {};

// The model's bins lie within the spread of the direct ones, and so do the
// spectrum's; the spread stays a small part of the strongest bin.
TEST_P(DirectDftBin, MatchesTheModelAndTheSpectrum) {
    const BinCase& c = GetParam();
    const std::vector<double> x = cosine(c.length, c.k, c.amplitude, 0.4, c.offset);
    const std::uint64_t other = c.k > 1 ? c.k - 1 : c.k + 1;
    const std::vector<BoundedDftBin> bins = directDftBins(x.begin(), x.end(), {c.k, other, 0});
    ASSERT_EQ(bins.size(), 3u);
    const double n = static_cast<double>(c.length);
    const Complex expected = 2 * c.k == c.length ? Complex(c.amplitude * n * std::cos(0.4))
                                                 : std::polar(c.amplitude * n / 2.0, 0.4);
    EXPECT_LE(std::abs(bins[0].value - expected), bins[0].spread);
    EXPECT_LE(std::abs(bins[1].value), bins[1].spread);
    EXPECT_LE(std::abs(bins[2].value - c.offset * n), bins[2].spread);
    EXPECT_LT(bins[0].spread, 1e-5 * std::abs(expected));
    const auto spectrum = compute_fft(x.begin(), x.end());
    EXPECT_LE(std::abs(bins[0].value - spectrum[c.k]), bins[0].spread);
    EXPECT_LE(std::abs(bins[1].value - spectrum[other]), bins[1].spread);
    const Complex termByTerm = compute_dft_bin(x.begin(), x.end(), static_cast<unsigned>(c.k));
    EXPECT_LE(std::abs(bins[0].value - termByTerm), bins[0].spread);
}

INSTANTIATE_TEST_SUITE_P(
    Records, DirectDftBin,
    testing::Values(BinCase{"ShorterThanALane", 5, 1, 1.0, 0.0},
                    BinCase{"ShorterThanABlock", 1000, 17, 2.0, 0.5},
                    BinCase{"BlocksAndARest", 5003, 250, 1.0, -3.0},
                    BinCase{"Nyquist", 4096, 2048, 1.0, 0.0},
                    BinCase{"LongPrimeLength", 1'000'003, 1800, 1.0, 200.0},
                    BinCase{"HugeButBounded", 20'000, 40, 1e150, 1e150}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DirectDftBins, EmptyRangeHasNoBin) {
    const std::vector<double> none;
    EXPECT_TRUE(directDftBins(none.begin(), none.end(), {0, 1}).empty());
}

struct HostileCase {
    const char* name;
    double value;
};

class HostileDirectDftBin : public testing::TestWithParam<HostileCase> {};

// A sample that is not finite, or samples whose sum overflows, leave no
// finite bound: nothing can be certain about such bins.
TEST_P(HostileDirectDftBin, LeavesNoFiniteBound) {
    std::vector<double> x = cosine(3000, 30, 1.0, 0.0, 0.0);
    x[1234] = GetParam().value;
    if (std::isfinite(GetParam().value))
        for (double& sample : x)
            sample = GetParam().value;
    const std::vector<BoundedDftBin> bins = directDftBins(x.begin(), x.end(), {30});
    EXPECT_FALSE(std::isfinite(bins[0].spread));
    EXPECT_FALSE(certainlyAbove(std::abs(bins[0].value), bins[0].spread, 0.0, 0.0));
}

INSTANTIATE_TEST_SUITE_P(
    Samples, HostileDirectDftBin,
    testing::Values(HostileCase{"NaN", std::numeric_limits<double>::quiet_NaN()},
                    HostileCase{"Infinity", std::numeric_limits<double>::infinity()},
                    HostileCase{"MinusInfinity", -std::numeric_limits<double>::infinity()},
                    HostileCase{"HugeEverywhere", std::numeric_limits<double>::max()}),
    [](const auto& info) { return std::string(info.param.name); });

// A factor-4 square wave of 4 s period and height `height`, 10 ms apart,
// over `seconds`, plus `offset`.
std::vector<double> squareWave(double height, double seconds, double offset) {
    const auto n = static_cast<std::size_t>(seconds * 100);
    std::vector<double> x(n);
    for (std::size_t d = 0; d < n; ++d) {
        const std::size_t quarter = (d / 100) % 4;
        x[d] = offset + (quarter == 0 ? height : quarter == 2 ? -height : 0.0);
    }
    return x;
}

// Two cosines of equal amplitude at the bins of two tested periods.
std::vector<double> twoEqualPeaks(double seconds) {
    const auto n = static_cast<std::size_t>(seconds * 100);
    std::vector<double> x = cosine(n, static_cast<std::uint64_t>(seconds / 16), 1.0, 0.0, 0.0);
    const std::vector<double> second = cosine(n, static_cast<std::uint64_t>(seconds / 8), 1.0, 0.0, 0.0);
    for (std::size_t d = 0; d < n; ++d)
        x[d] += second[d];
    return x;
}

struct SearchCase {
    const char* name;
    std::vector<double> samples;
    bool certain;
};

void PrintTo(const SearchCase& c, std::ostream* out) {
    *out << c.name;
}

std::vector<SearchCase> searchCases() {
    std::vector<double> withNaN = squareWave(1.0, 400, 0.0);
    withNaN[777] = std::numeric_limits<double>::quiet_NaN();
    std::vector<double> withInfinity = squareWave(1.0, 400, 0.0);
    withInfinity[777] = std::numeric_limits<double>::infinity();
    return {
        {"SquareWave", squareWave(2.0, 400, 0.0), true},
        {"SquareWaveOnALargeOffset", squareWave(1e-3, 400, 1e3), true},
        {"HugeSquareWave", squareWave(1e300, 400, 0.0), true},
        {"SquareWaveTooHugeForTheBounds", squareWave(1e305, 400, 0.0), false},
        {"DenormalSquareWave", squareWave(4e-320, 400, 0.0), true},
        {"SquareWaveOfAFewDenormalSteps", squareWave(1e-322, 400, 0.0), false},
        {"TwoEqualPeaks", twoEqualPeaks(400), false},
        {"Flat", std::vector<double>(40000, 3.0), false},
        {"Zero", std::vector<double>(40000, 0.0), false},
        {"NaN", withNaN, false},
        {"Infinity", withInfinity, false},
        {"TooShortForAnyPeriod", squareWave(1.0, 0.9, 0.0), false},
    };
}

class DirectPeriodSearch : public testing::TestWithParam<SearchCase> {};

// The period of the spectral search, or its exception.
std::string spectralPeriod(const std::vector<double>& x, const HighPrecisionTime& duration) {
    try {
        return std::to_string(
            InjectionFrequencyList::computeInjectionPeriodAmpl(x.begin(), x.end(), duration)
                .first.toNanoseconds());
    } catch (const std::exception& e) {
        return e.what();
    }
}

std::string periodOf(const std::vector<double>& x, const HighPrecisionTime& duration) {
    try {
        return std::to_string(
            InjectionFrequencyList::computeInjectionPeriod(x, duration).toNanoseconds());
    } catch (const std::exception& e) {
        return e.what();
    }
}

// Certain where the bins stand apart, and then of the period and (within
// the spread) the amplitude of the search over the whole spectrum; in doubt
// on ties and hostile samples. Either way the period found is that of the
// spectrum.
TEST_P(DirectPeriodSearch, IsCertainOnlyOfTheSpectralResult) {
    const SearchCase& c = GetParam();
    const HighPrecisionTime duration = ms * 10 * static_cast<std::int64_t>(c.samples.size());
    EXPECT_EQ(periodOf(c.samples, duration), spectralPeriod(c.samples, duration));
    const auto direct = InjectionFrequencyList::directInjectionPeriodAmpl(
        c.samples.begin(), c.samples.end(), duration);
    ASSERT_EQ(direct.has_value(), c.certain);
    if (!direct)
        return;
    EXPECT_EQ(direct->period, s * 4);
    const auto [period, amplitude] = InjectionFrequencyList::computeInjectionPeriodAmpl(
        c.samples.begin(), c.samples.end(), duration);
    EXPECT_EQ(direct->period, period);
    EXPECT_LE(std::abs(direct->amplitude - amplitude), direct->spread);
}

INSTANTIATE_TEST_SUITE_P(Records, DirectPeriodSearch, testing::ValuesIn(searchCases()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
