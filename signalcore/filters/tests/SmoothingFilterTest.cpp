/*
 * Checks the smoothing filters against scipy and numpy references, against small records worked
 * out by hand, and against properties such as leaving a constant record alone. The reference tests
 * work in two passes: the first writes a Python script with one call per case,
 * filtertest::referenceRows runs it, and the second filters the same data in C++ and compares.
 * Nothing but position ties a row to its case, so both passes must go through the cases in the
 * same order and make the inputs from the same seeds. The filters work in place, so run() hands
 * them a copy and the caller's record can serve as the expected result.
 */
#include "signalcore/filters/smoothing/ExpAvgFilter.h"
#include "signalcore/filters/smoothing/GaussianFilter.h"
#include "signalcore/filters/smoothing/HampelFilter.h"
#include "signalcore/filters/smoothing/MeanSmoothingFilter.h"
#include "signalcore/filters/smoothing/MedianSmoothingFilter.h"
#include "signalcore/filters/smoothing/SavitzkyGolayFilters.h"
#include "signalcore/filters/smoothing/SymmetricKernel.h"
#include "signalcore/filters/tests/FilterTestSupport.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using filtertest::expectClose;
using filtertest::pyList;
using filtertest::randomSamples;
using filtertest::s_millisecond;

// Takes the samples by value because executeInPlace overwrites them: the caller's record stays as
// it was.
std::vector<double> run(const SmoothingFilter& filter, std::vector<double> samples) {
    filter.executeInPlace(samples, s_millisecond);
    return samples;
}

// Noise with a few large outliers, so that the robust filters have work.
std::vector<double> spiky(std::size_t n, unsigned seed) {
    std::vector<double> x = randomSamples(n, seed);
    // Outliers sit at 3, 10, 17 and so on. The index changes parity at each step, so they
    // alternate between -40 and +25. Records of up to three samples get none.
    for (std::size_t i = 3; i < n; i += 7) {
        x[i] += (i % 2 == 0 ? 25.0 : -40.0);
    }
    return x;
}

// Record lengths around the window sizes: shorter than a half-width,
// shorter than a window, and long.
const std::vector<std::size_t> s_lengths = {1, 2, 3, 5, 12, 40, 150};

// scipy wants the order below the window length, so the cubic rows start at m = 2 (window 5) and
// the quintic ones at m = 3 (window 7). That makes seven cubic rows followed by six quintic ones,
// read back in that order by one running counter.
TEST(SavitzkyGolay, CoefficientsAreTheLeastSquaresOnes) {
    std::ostringstream script;
    script << "from scipy.signal import savgol_coeffs\n";
    for (int m = 2; m <= 8; ++m) {
        script << "out(savgol_coeffs(" << 2 * m + 1 << ", 3))\n";
    }
    for (int m = 3; m <= 8; ++m) {
        script << "out(savgol_coeffs(" << 2 * m + 1 << ", 5))\n";
    }
    const auto rows = filtertest::referenceRows(script.str());
    std::size_t row = 0;
    for (unsigned m = 2; m <= 8; ++m) {
        expectClose(SavitzkyGolayCubicFilter(m).getCoefficients(), rows.at(row++), 1e-13,
                    "cubic m = " + std::to_string(m));
    }
    for (unsigned m = 3; m <= 8; ++m) {
        expectClose(SavitzkyGolayQuniticFilter(m).getCoefficients(), rows.at(row++), 1e-13,
                    "quintic m = " + std::to_string(m));
    }
}

// Inside: scipy's savgol_filter. Everywhere: numpy's convolution of the
// record mirrored by the filter's own rule (without the first sample at
// the start, with the last one at the end).
TEST(SavitzkyGolay, MatchesScipyInsideAndTheMirroredConvolutionAtTheEnds) {
    // One filter run: the half-width m gives a window of 2 m + 1 samples, and n is the record
    // length. With m up to 10 and n from 1, many windows are longer than their record.
    struct Case {
        bool quintic;
        unsigned m;
        std::size_t n;
    };
    std::vector<Case> cases;
    for (const std::size_t n : s_lengths) {
        for (const unsigned m : {1u, 3u, 10u}) {
            cases.push_back({false, m, n});
            cases.push_back({true, m, n});
        }
    }
    std::ostringstream script;
    // For n = 3 the mirror gives at(-1) = x[1] and at(3) = x[2]; positions too far out are
    // clamped, so at(-3) = x[2] and at(6) = x[0]. When the window has no more points than the
    // order, the fit passes through every point and the kernel is a single one in the middle. Each
    // case writes two rows, the second one empty when no whole window fits or scipy would refuse
    // the order; without that empty row the later rows would shift.
    script << "from scipy.signal import savgol_coeffs, savgol_filter\n"
              "def mirrored(x, m):\n"
              "    n = len(x)\n"
              "    def at(p):\n"
              "        if p < 0: return x[-p] if -p <= n - 1 else x[n - 1]\n"
              "        if p > n - 1: return x[max(n - (p - (n - 1)), 0)]\n"
              "        return x[p]\n"
              "    return np.array([at(p) for p in range(-m, n + m)])\n"
              "def case(x, m, order):\n"
              "    c = savgol_coeffs(2 * m + 1, order) if 2 * m + 1 > order else np.eye(1, 2 * m + "
              "1, m)[0]\n"
              "    out(np.convolve(mirrored(np.array(x), m), c[::-1], 'valid'))\n"
              "    if 2 * m + 1 > order and len(x) > 2 * m:\n"
              "        out(savgol_filter(np.array(x), 2 * m + 1, order, mode='mirror')[m:len(x) - "
              "m])\n"
              "    else:\n"
              "        out([])\n";
    // The seed 10 + k belongs to the case number, and the comparing loop below must use the same
    // one.
    for (std::size_t k = 0; k < cases.size(); ++k) {
        script << "case(" << pyList(randomSamples(cases[k].n, 10 + k)) << ", " << cases[k].m << ", "
               << (cases[k].quintic ? 5 : 3) << ")\n";
    }
    const auto rows = filtertest::referenceRows(script.str());
    for (std::size_t k = 0; k < cases.size(); ++k) {
        const Case& c = cases[k];
        const std::string what = std::string(c.quintic ? "quintic" : "cubic") +
                                 " m = " + std::to_string(c.m) + ", n = " + std::to_string(c.n);
        const std::vector<double> x = randomSamples(c.n, 10 + static_cast<unsigned>(k));
        const std::vector<double> y = c.quintic ? run(SavitzkyGolayQuniticFilter(c.m), x)
                                                : run(SavitzkyGolayCubicFilter(c.m), x);
        // Row 2 k covers the whole record with its mirrored ends, row 2 k + 1 only the samples at
        // least m away from both ends.
        expectClose(y, rows.at(2 * k), 1e-12, what);
        const std::vector<double>& inner = rows.at(2 * k + 1);
        if (!inner.empty()) {
            expectClose(std::vector<double>(y.begin() + c.m, y.end() - c.m), inner, 1e-12,
                        what + " inside");
        }
    }
}

// A least-squares fit of degree d returns a polynomial of degree d unchanged. Mirroring breaks the
// polynomial within m samples of an end, so those samples are cut off before comparing.
TEST(SavitzkyGolay, ReproducesPolynomialsOfItsDegreeAwayFromTheEnds) {
    const std::size_t n = 60;
    const unsigned m = 6;
    std::vector<double> cubic(n);
    std::vector<double> quintic(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / 10.0 - 3.0;
        cubic[i] = 1.0 - 2.0 * t + 0.5 * t * t - 0.25 * t * t * t;
        quintic[i] = cubic[i] + 0.01 * t * t * t * t * t - 0.03 * t * t * t * t;
    }
    // m is a constant known at compile time, so the lambda can use it without capturing it.
    const auto inside = [](const std::vector<double>& v) {
        return std::vector<double>(v.begin() + m, v.end() - m);
    };
    expectClose(inside(run(SavitzkyGolayCubicFilter(m), cubic)), inside(cubic), 1e-12, "cubic");
    expectClose(inside(run(SavitzkyGolayQuniticFilter(m), quintic)), inside(quintic), 1e-12,
                "quintic");
    // The smallest windows fit the data exactly everywhere.
    const std::vector<double> x = randomSamples(20, 3);
    // Three points with a cubic and five with a quintic leave no residual, so the filter returns
    // its input, mirrored ends included.
    expectClose(run(SavitzkyGolayCubicFilter(1), x), x, 1e-13, "cubic m = 1");
    expectClose(run(SavitzkyGolayQuniticFilter(2), x), x, 1e-13, "quintic m = 2");
}

// The kernel holds the middle weight and one side only. With sigma = 4, (20 * 4 - 7) / 3 gives 24,
// raised to the odd length 25, and half of that with the middle is 13.
TEST(GaussianFilter, KernelHasThePartLengthsAndWeights) {
    const std::vector<std::pair<unsigned, std::size_t>> halfLengths = {
        {1, 3}, {2, 6}, {3, 9}, {4, 13}, {5, 16}};
    for (const auto& [sigma, h] : halfLengths) {
        EXPECT_EQ(GaussianFilter(sigma).getKernel().size(), h) << "sigma " << sigma;
    }
    const std::vector<double> x = {2.0, -1.0, 4.0, 7.0};
    const double w0 = 1.0;
    const double w1 = std::exp(-0.5);
    const double w2 = std::exp(-2.0);
    // The window of the first sample is cut to samples 0, 1 and 2, and the sum is divided by the
    // weights that remain: about 1.935 / 1.742 = 1.111. The 7.0 lies outside the window and must
    // not count.
    EXPECT_NEAR(run(GaussianFilter(1), x)[0], (w0 * 2.0 - w1 * 1.0 + w2 * 4.0) / (w0 + w1 + w2),
                1e-15);
}

TEST(GaussianFilter, MatchesTheCutAndRenormalisedWindow) {
    std::ostringstream script;
    script << "def gauss(x, sigma):\n"
              "    x = np.array(x); L = (20 * sigma - 7) // 3; L += (L % 2 == 0); H = (L - 1) // 2 "
              "+ 1\n"
              "    w = np.exp(-0.5 * (np.arange(H) / sigma) ** 2); n = len(x); y = np.empty(n)\n"
              "    for i in range(n):\n"
              "        lo = max(0, i - (H - 1)); hi = min(n - 1, i + (H - 1))\n"
              "        ww = w[np.abs(np.arange(lo, hi + 1) - i)]\n"
              "        y[i] = np.sum(ww * x[lo:hi + 1]) / np.sum(ww)\n"
              "    out(y)\n";
    // Keeps sigma and n of each script call, so that the second pass can rebuild the seed 100 + n
    // + sigma for the same row.
    std::vector<std::pair<unsigned, std::size_t>> cases;
    for (const std::size_t n : s_lengths) {
        for (const unsigned sigma : {1u, 3u, 7u}) {
            cases.emplace_back(sigma, n);
            script << "gauss(" << pyList(randomSamples(n, 100 + n + sigma)) << ", " << sigma
                   << ")\n";
        }
    }
    const auto rows = filtertest::referenceRows(script.str());
    for (std::size_t k = 0; k < cases.size(); ++k) {
        const auto [sigma, n] = cases[k];
        expectClose(
            run(GaussianFilter(sigma), randomSamples(n, static_cast<unsigned>(100 + n + sigma))),
            rows.at(k), 1e-12, "sigma " + std::to_string(sigma) + ", n = " + std::to_string(n));
    }
}

// The window statistics use the upper middle value as median.
constexpr const char* s_window_statistics =
    "def windows(x, W):\n"
    "    n = len(x)\n"
    "    return [x[max(0, i - W):min(n - 1, i + W) + 1] for i in range(n)]\n"
    "def upper(v): return np.sort(v)[len(v) // 2]\n"
    "def hampel(x, W):\n"
    "    x = np.array(x); y = x.copy()\n"
    "    for i, w in enumerate(windows(x, W)):\n"
    "        med = upper(w); mad = upper(np.abs(w - med))\n"
    "        if abs(x[i] - med) > 4 * 1.4826022185056018 * mad: y[i] = med\n"
    "    out(y)\n"
    "def median(x, W): out([upper(w) for w in windows(np.array(x), W)])\n"
    "def mean(x, W): out([np.mean(w) for w in windows(np.array(x), W)])\n";

// Pairs a Python reference function with the C++ filter it describes. The Hampel and median
// filters return values taken from the record, so they get a tolerance of 0; the mean adds and
// divides, and gets room for rounding.
struct WindowCase {
    const char* function;
    std::unique_ptr<SmoothingFilter> (*make)(unsigned);
    double tolerance;
};

// Returns the base pointer, so that every instantiation has the one signature that
// WindowCase::make can point to.
template <class T> std::unique_ptr<SmoothingFilter> make(unsigned scale) {
    return std::make_unique<T>(scale);
}

// Three filters, seven lengths and three half-widths give 63 rows. Both triple loops must nest
// alike, since row only counts upwards.
TEST(WindowFilters, MatchBruteForceWindowStatistics) {
    const std::vector<WindowCase> filters = {{"hampel", &make<HampelFilter>, 0.0},
                                             {"median", &make<MedianSmoothingFilter>, 0.0},
                                             {"mean", &make<MeanSmoothingFilter>, 1e-12}};
    std::ostringstream script;
    script << s_window_statistics;
    for (const WindowCase& f : filters) {
        for (const std::size_t n : s_lengths) {
            for (const unsigned w : {1u, 2u, 5u}) {
                script << f.function << '(' << pyList(spiky(n, 7 + n + w)) << ", " << w << ")\n";
            }
        }
    }
    const auto rows = filtertest::referenceRows(script.str());
    std::size_t row = 0;
    for (const WindowCase& f : filters) {
        for (const std::size_t n : s_lengths) {
            for (const unsigned w : {1u, 2u, 5u}) {
                const auto filter = f.make(w);
                expectClose(run(*filter, spiky(n, static_cast<unsigned>(7 + n + w))),
                            rows.at(row++), f.tolerance,
                            std::string(f.function) + " W = " + std::to_string(w) +
                                ", n = " + std::to_string(n));
            }
        }
    }
}

// The unique_ptr makes this type move-only, so the cases are added one by one with push_back; an
// initializer list would have to copy them.
struct ExactCase {
    const char* what;
    std::unique_ptr<SmoothingFilter> filter;
    std::vector<double> in;
    std::vector<double> out;
};

TEST(WindowFilters, HandleTheSmallCasesExactly) {
    std::vector<ExactCase> cases;
    // Around the spike the window {0, 10, 0} has median 0 and a median deviation of 0, so the
    // limit is 0 and the 10 is replaced. The zeros beside it do not differ from their median and
    // stay.
    cases.push_back({"Hampel isolated spike",
                     std::make_unique<HampelFilter>(1),
                     {0, 0, 10, 0, 0},
                     {0, 0, 0, 0, 0}});
    // The second sample sees the whole record: the upper median is 3, the deviations 0, 1, 1, 2
    // give 1, and the difference of 1 is below the limit of about 5.9.
    cases.push_back(
        {"Hampel upper median", std::make_unique<HampelFilter>(2), {1, 2, 3, 4}, {1, 2, 3, 4}});
    // With a half-width of 3 each window is the whole record, and the value at sorted index 2 is
    // 2.
    cases.push_back({"median repeated values",
                     std::make_unique<MedianSmoothingFilter>(3),
                     {2, 2, 2, 9},
                     {2, 2, 2, 2}});
    // The end windows hold {5, 1}, where the upper of the two values, 5, is the median.
    cases.push_back({"median two-value ends",
                     std::make_unique<MedianSmoothingFilter>(1),
                     {5, 1, 5, 1, 5},
                     {5, 5, 1, 5, 5}});
    // The divisor follows the cut window: 18 / 3 = 6, 18 / 4 = 4.5, 18 / 5 = 3.6, 15 / 5 = 3, 9 /
    // 4 = 2.25.
    cases.push_back({"mean first output",
                     std::make_unique<MeanSmoothingFilter>(2),
                     {3, 6, 9, 0, 0, 0},
                     {6, 4.5, 3.6, 3, 2.25, 0}});
    for (const ExactCase& c : cases) {
        EXPECT_EQ(run(*c.filter, c.in), c.out) << c.what;
    }
}

// The reference is y[i] = x[i] / N + (1 - 1 / N) y[i - 1], with y[0] = x[0]. lfiltic sets the
// state as if x[0] had been the previous output, so that the filter starts without a transient;
// for N = 2 each output is the average of the sample and the output before it.
TEST(ExpAvgFilter, MatchesLfilterSampleForSample) {
    std::ostringstream script;
    script << "from scipy.signal import lfilter, lfiltic\n"
              "def expavg(x, N):\n"
              "    x = np.array(x); a = 1.0 / N; b = [a]; den = [1.0, a - 1.0]\n"
              "    y = lfilter(b, den, x[1:], zi=lfiltic(b, den, [x[0]]))[0]\n"
              "    out(np.concatenate([[x[0]], y]))\n";
    const std::vector<unsigned> scales = {2, 3, 8, 100};
    for (const unsigned n : scales) {
        script << "expavg(" << pyList(randomSamples(500, n)) << ", " << n << ")\n";
    }
    const auto rows = filtertest::referenceRows(script.str());
    for (std::size_t k = 0; k < scales.size(); ++k) {
        expectClose(run(ExpAvgFilter(scales[k]), randomSamples(500, scales[k])), rows.at(k), 1e-13,
                    "N = " + std::to_string(scales[k]));
    }
}

template <class T> std::unique_ptr<SmoothingFilter> build(std::uint64_t scale) {
    return std::make_unique<T>(scale);
}

// Holds factories instead of filters, because the tests below build a new object for each scale.
const std::vector<std::pair<const char*, std::unique_ptr<SmoothingFilter> (*)(std::uint64_t)>>
    s_filters = {
        {"ExpAvgFilter", &build<ExpAvgFilter>},
        {"GaussianFilter", &build<GaussianFilter>},
        {"HampelFilter", &build<HampelFilter>},
        {"MeanSmoothingFilter", &build<MeanSmoothingFilter>},
        {"MedianSmoothingFilter", &build<MedianSmoothingFilter>},
        {"SavitzkyGolayCubicFilter", &build<SavitzkyGolayCubicFilter>},
        {"SavitzkyGolayQuniticFilter", &build<SavitzkyGolayQuniticFilter>},
};

// Weights that add up to one, also in windows cut or mirrored at the ends, give the constant back.
// The tolerance leaves room for the rounding of sums of 0.7; scale 12 on one sample covers windows
// far wider than the record.
TEST(SmoothingFilters, LeaveAConstantRecordAsItIs) {
    for (const auto& [name, make] : s_filters) {
        for (const std::uint64_t scale : {1u, 2u, 5u, 12u}) {
            for (const std::size_t n : s_lengths) {
                const std::vector<double> constant(n, 0.7);
                expectClose(run(*make(scale), constant), constant, 1e-15,
                            std::string(name) + " scale " + std::to_string(scale) +
                                ", n = " + std::to_string(n));
            }
        }
    }
}

TEST(SmoothingFilters, ScaleZeroAndEmptyRecordsChangeNothing) {
    const std::vector<double> x = spiky(30, 1);
    for (const auto& [name, make] : s_filters) {
        EXPECT_EQ(run(*make(0), x), x) << name;
        EXPECT_TRUE(run(*make(3), {}).empty()) << name;
    }
    // With N = 1 the previous output has weight 0, so the record comes back exactly. A single
    // sample is its own start value for any N.
    EXPECT_EQ(run(ExpAvgFilter(1), x), x);
    EXPECT_EQ(run(ExpAvgFilter(4), {2.5}), std::vector<double>{2.5});
}

TEST(SmoothingFilters, RefuseKernelsBeyondTheLimit) {
    const std::uint64_t tooWide = s_max_kernel_half_width + 1;
    EXPECT_THROW(GaussianFilter{tooWide}, std::invalid_argument);
    // The Gaussian kernel reaches about 3.3 sigma to each side, so a sigma equal to the limit
    // already needs a half-width beyond it.
    EXPECT_THROW(GaussianFilter{s_max_kernel_half_width}, std::invalid_argument);
    EXPECT_THROW(SavitzkyGolayCubicFilter{tooWide}, std::invalid_argument);
    // For the largest 64-bit value m + 1 wraps to zero, so the refusal has to come before any such
    // size is computed.
    EXPECT_THROW(SavitzkyGolayQuniticFilter{~std::uint64_t{0}}, std::invalid_argument);
    EXPECT_THROW(std::unique_ptr<SmoothingFilter>(
                     SmoothingFilter::buildSmoothingFilter("GaussianFilter", tooWide)),
                 std::invalid_argument);
    EXPECT_NO_THROW(SavitzkyGolayCubicFilter{1000});
}

} // namespace
