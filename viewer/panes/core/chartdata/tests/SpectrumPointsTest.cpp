/*
 * Checks how spectrumPoints turns the bins of a transform into frequencies and amplitudes. One
 * suite uses small bins with results worked out by hand, including inputs that leave no point. The
 * other transforms a sine sampled in the test and looks for its peak, which ties the frequency
 * axis to a signal of known frequency. Both use even and odd sample counts, because the number of
 * bins alone does not tell them apart.
 */
#include "viewer/panes/core/chartdata/SpectrumPoints.h"

#include <cmath>
#include <complex>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <numbers>
#include <string>
#include <vector>

namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using Bins = std::vector<std::complex<double>>;

// The sample count is given beside the bins because 6 and 7 samples both have 4 bins, while the
// frequency step depends on the real duration.
struct SpectrumCase {
    std::string name;
    Bins bins;
    std::uint64_t sampleCount;
    double samplePeriod;
    std::vector<double> x;
    std::vector<double> y;
};

class SpectrumPointsTest : public testing::TestWithParam<SpectrumCase> {};

// The first bin, at frequency zero, gives no point. In EvenCount the 10 is dropped, |3 + 4i| / 5
// bins = 1 stands at 1 / 4 s = 0.25 Hz, and 6 / 5 = 1.2 at 0.75 Hz. A single bin therefore leaves
// both vectors empty, as no bin at all does.
TEST_P(SpectrumPointsTest, BinsBecomeFrequenciesAndAmplitudes) {
    const SpectrumCase& tested = GetParam();
    const CurvePoints points = spectrumPoints(tested.bins, tested.sampleCount, tested.samplePeriod);
    // The lengths must match before the loop indexes both vectors.
    ASSERT_EQ(points.x.size(), tested.x.size());
    ASSERT_EQ(points.y.size(), tested.y.size());
    for (std::size_t i = 0; i < tested.x.size(); ++i) {
        EXPECT_NEAR(points.x[i], tested.x[i], 1e-12) << "frequency " << i;
        EXPECT_NEAR(points.y[i], tested.y[i], 1e-12) << "amplitude " << i;
    }
}

// 8 samples 0.5 s apart last 4 s: bins 1 to 4 at 0.25 Hz steps. 7 samples
// last 3.5 s, whatever their 4 bins. Amplitudes are |X| / bins.
INSTANTIATE_TEST_SUITE_P(Spectra, SpectrumPointsTest,
                         testing::Values(SpectrumCase{"EvenCount",
                                                      {10.0, {3.0, 4.0}, 0.0, 6.0, 2.0},
                                                      8,
                                                      0.5,
                                                      {0.25, 0.5, 0.75, 1.0},
                                                      {1.0, 0.0, 1.2, 0.4}},
                                         SpectrumCase{"OddCount",
                                                      {10.0, {0.0, -8.0}, 2.0, {6.0, 8.0}},
                                                      7,
                                                      0.5,
                                                      {1.0 / 3.5, 2.0 / 3.5, 3.0 / 3.5},
                                                      {2.0, 0.5, 2.5}},
                                         SpectrumCase{"SingleBin", {5.0}, 1, 0.5, {}, {}},
                                         SpectrumCase{"NoBin", {}, 0, 0.5, {}, {}}),
                         [](const testing::TestParamInfo<SpectrumCase>& info) {
                             return info.param.name;
                         });

// The transform of `count` samples of a sine making `cycles` whole cycles.
Bins sineBins(std::size_t count, double cycles, double amplitude) {
    // Only the bins up to half the sample rate, as a real signal's transform needs: 51 for 100
    // samples and also for 101.
    Bins bins(count / 2 + 1);
    for (std::size_t k = 0; k < bins.size(); ++k) {
        for (std::size_t n = 0; n < count; ++n) {
            const double phase =
                2.0 * std::numbers::pi * static_cast<double>(n) / static_cast<double>(count);
            // Direct sum of each sample times exp(-i k phase), with bins that start at zero. A
            // sine of whole cycles adds up to amplitude x count / 2 in the bin of its cycle count
            // and cancels in the others.
            bins[k] += amplitude * std::sin(cycles * phase) *
                       std::polar(1.0, -phase * static_cast<double>(k));
        }
    }
    return bins;
}

struct SineCase {
    std::string name;
    std::size_t count;
};

class SpectrumPeakTest : public testing::TestWithParam<SineCase> {};

// 3 cycles over the samples, 10 ms apart: the sine's frequency is
// 3 / (count x 0.01 s) and its peak holds A x count / 2 over count / 2 + 1
// bins.
TEST_P(SpectrumPeakTest, ASinePeaksAtItsFrequency) {
    const std::size_t count = GetParam().count;
    const CurvePoints points = spectrumPoints(sineBins(count, 3.0, 2.0), count, 0.01);
    ASSERT_EQ(points.y.size(), count / 2);
    // Bin 0 has no point, so the peak of bin 3 is found at index 2.
    const auto peak = std::max_element(points.y.begin(), points.y.end()) - points.y.begin();
    EXPECT_EQ(peak, 2);
    EXPECT_NEAR(points.x[2], 3.0 / (static_cast<double>(count) * 0.01), 1e-12);
    // For 100 samples 2 x 50 / 51 is about 1.961, for 101 samples 2 x 50.5 / 51 about 1.980. The
    // bin count on the right is an integer division, while the left side keeps the half.
    EXPECT_NEAR(points.y[2],
                2.0 * static_cast<double>(count) / 2.0 / static_cast<double>(count / 2 + 1), 1e-9);
    EXPECT_GT(points.x.front(), 0.0);
}

// Both counts give 51 bins, but the peak lies at 3 Hz for 100 samples and near 2.97 Hz for 101, so
// a duration derived from the bins would fail one of them.
INSTANTIATE_TEST_SUITE_P(Sines, SpectrumPeakTest,
                         testing::Values(SineCase{"EvenCount", 100}, SineCase{"OddCount", 101}),
                         [](const testing::TestParamInfo<SineCase>& info) {
                             return info.param.name;
                         });

} // namespace
