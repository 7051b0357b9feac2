#include "signalcore/filters/drift/ElectrodePolarizationFilter.h"
#include "signalcore/filters/drift/MeanSubtractingFilter.h"
#include "signalcore/filters/drift/MedianSubtractingFilter.h"
#include "signalcore/filters/fitting/ColeColeFitter.h"
#include "signalcore/filters/tests/DriftTestSupport.h"
#include "signalcore/filters/tests/FilterTestSupport.h"
#include "signalcore/model/SignalTools.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using drifttest::build;
using drifttest::s_millisecond;
using filtertest::pyList;
using Values = std::vector<double>;

double runExtractor(const std::string& name, Values& x, std::uint64_t period) {
    return build(name)->executeInPlace(x, period, s_millisecond, {3, 9}, InjectionType::RhoOnly);
}

// The windows of the running level, written out as loops: sample l loses
// the level of x[s : s + N] with s = min(max(l - N // 2, 0), n - N); a
// record of at most N samples loses its overall level. The running median
// is the upper middle value; the overall one the usual median.
const std::string s_brute_force = R"(
def subtract(x, N, level, overall):
    n = len(x)
    if N >= n:
        m = overall(x)
        return x - m, abs(m)
    y = np.empty(n)
    for l in range(n):
        s = min(max(l - N // 2, 0), n - N)
        y[l] = x[l] - level(x[s:s + N])
    return y, abs(level(x[n - N:]))
upper = lambda w: np.sort(w)[len(w) // 2]
)";

class RunningLevelExtractor : public testing::TestWithParam<std::string> {};

TEST_P(RunningLevelExtractor, MatchesBruteForceWindows) {
    const bool mean = GetParam() == "MeanSubtractingFilter";
    // Halves of a normal sample: many repeated values for the median.
    Values x = filtertest::randomSamples(57, 8);
    for (double& v : x) {
        v = std::round(v * 2.0) / 2.0 + 0.1;
    }
    const std::vector<std::uint64_t> periods = {2, 3, 4, 7, 10, 56, 57, 58, 1000};
    std::string script = s_brute_force + "x = np.array(" + pyList(x) + ")\n";
    for (std::uint64_t N : periods) {
        script += "y, r = subtract(x, " + std::to_string(N) +
                  (mean ? ", np.mean, np.mean)\n" : ", upper, np.median)\n") + "out(y); out([r])\n";
    }
    const auto rows = filtertest::referenceRows(script);
    ASSERT_EQ(rows.size(), 2 * periods.size());
    for (std::size_t k = 0; k < periods.size(); ++k) {
        Values y = x;
        const double change = runExtractor(GetParam(), y, periods[k]);
        const std::string what = "period " + std::to_string(periods[k]);
        filtertest::expectClose(y, rows[2 * k], 1e-12, what);
        EXPECT_NEAR(change, rows[2 * k + 1].at(0), 1e-12) << what;
    }
}

INSTANTIATE_TEST_SUITE_P(MeanAndMedian, RunningLevelExtractor,
                         testing::Values("MeanSubtractingFilter", "MedianSubtractingFilter"));

TEST(MeanSubtractingFilter, SubtractsTheMeanOfThePeriodAroundEachSample) {
    Values x = {1, 2, 3, 4, 5, 6};
    EXPECT_EQ(runExtractor("MeanSubtractingFilter", x, 4), 4.5);
    EXPECT_EQ(x, (Values{1 - 2.5, 2 - 2.5, 3 - 2.5, 4 - 3.5, 5 - 4.5, 6 - 4.5}));
}

TEST(MedianSubtractingFilter, CountsRepeatedValuesOncePerOccurrence) {
    Values x = {2, 2, 2, 9, 9, 9, 9, 2};
    // N = 4, upper medians of the windows [2 2 2 9] (samples 0 to 2), [2 2 9 9],
    // [2 9 9 9], [9 9 9 9] and [9 9 9 2] (samples 6 and 7): 2, 9, 9, 9, 9.
    EXPECT_EQ(runExtractor("MedianSubtractingFilter", x, 4), 9.0);
    EXPECT_EQ(x, (Values{0, 0, 0, 0, 0, 0, 0, -7}));
}

TEST(RunningLevelExtractor, AnEmptyRecordStaysEmpty) {
    for (const std::string name :
         {"MeanSubtractingFilter", "MedianSubtractingFilter", "ElectrodePolarizationFilter"}) {
        Values x;
        EXPECT_EQ(runExtractor(name, x, 8), 0.0) << name;
        EXPECT_TRUE(x.empty()) << name;
    }
}

// The smoothed record of a square wave over an exponential relaxation
// (c = 1) is again an exponential of the same time constant and offset,
// its amplitude scaled by the window mean (1 - e^(-N/tau)) / (N (1 - e^(-1/tau))):
// the fit recovers it, and exactly that curve is subtracted, followed by the
// median of what remains.
TEST(ElectrodePolarizationFilter, RecoversAPolarisationDrift) {
    const std::size_t n = 300, period = 20;
    const double tau = 40.0, amplitude = 5.0, offset = 0.5;
    const drifttest::SquareWave wave{0, period / 2, n / (period / 2), 0, 1.0};
    Values x = wave.samples();
    for (std::size_t i = 0; i < n; ++i) {
        x[i] += colecole(static_cast<double>(i), tau, 1.0, amplitude) + offset;
    }
    const double windowMean = (1.0 - std::exp(-static_cast<double>(period) / tau)) /
                              (period * (1.0 - std::exp(-1.0 / tau)));

    Values smoothedFit = x;
    const double change = runExtractor("ElectrodePolarizationFilter", smoothedFit, period);

    ColeColeFitter expected; // the same fit, by hand, to read its parameters
    expected.setFixedOffset(false);
    for (std::size_t k = 0; k + period < n; ++k) {
        double sum = 0.0;
        for (std::size_t j = k; j < k + period; ++j) {
            sum += x[j];
        }
        expected.add_point(static_cast<double>(k), sum / period);
    }
    ASSERT_TRUE(expected.Minimize());
    EXPECT_NEAR(expected.getTau(), tau, 1e-3 * tau);
    EXPECT_NEAR(expected.getC(), 1.0, 1e-4);
    EXPECT_NEAR(expected.getM(), amplitude * windowMean, 1e-4 * amplitude);
    EXPECT_NEAR(expected.getOffset(), offset, 1e-4);

    Values corrected(n);
    double largest = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double p =
            colecole(static_cast<double>(i), expected.getTau(), expected.getC(), expected.getM()) +
            expected.getOffset();
        corrected[i] = x[i] - p;
        largest = std::max(largest, std::abs(p));
    }
    Values sorted = corrected;
    std::sort(sorted.begin(), sorted.end());
    const double level = (sorted[n / 2 - 1] + sorted[n / 2]) / 2.0;
    for (double& v : corrected) {
        v -= level;
    }
    filtertest::expectClose(smoothedFit, corrected, 1e-6, "corrected record");
    EXPECT_NEAR(change, std::abs(level) + largest, 1e-6);
}

// A recorded glitch makes the objective undefined, so the fit fails; a
// record of one period or less leaves nothing to fit. Either way the
// record stays as it was.
TEST(ElectrodePolarizationFilter, AFailedFitLeavesTheRecordUnchanged) {
    Values glitch(200, 1.0);
    for (std::size_t i = 0; i < glitch.size(); ++i) {
        glitch[i] += std::exp(-static_cast<double>(i) / 30.0);
    }
    glitch[77] = NAN;
    for (const std::string name :
         {"ElectrodePolarizationFilter", "ElectrodePolarizationRecursiveFilter"}) {
        Values x = glitch;
        EXPECT_EQ(runExtractor(name, x, 20), 0.0) << name;
        for (std::size_t i = 0; i < x.size(); ++i) {
            EXPECT_TRUE(x[i] == glitch[i] || (std::isnan(x[i]) && std::isnan(glitch[i])))
                << name << ", " << i;
        }
        Values shortRecord = {1, 2, 3, 4};
        EXPECT_EQ(runExtractor(name, shortRecord, 4), 0.0) << name;
        EXPECT_EQ(shortRecord, (Values{1, 2, 3, 4})) << name;
    }
}

} // namespace
