#include "platform/fft/DftiDescriptor.h"

#include "platform/fft/FftwPlanCache.h"
#include "testsupport/ExternalProgram.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using Spectrum = std::vector<std::complex<double>>;

const std::vector<std::uint64_t> s_lengths{1, 2, 7, 1024, 10007, 48000};

std::vector<double> randomSamples(std::uint64_t n, unsigned seed) {
    std::mt19937_64 engine(seed);
    std::uniform_real_distribution<double> uniform(-1.0, 1.0);
    std::vector<double> samples(n);
    for (double& v : samples)
        v = uniform(engine);
    return samples;
}

struct Reference {
    std::vector<double> samples;
    Spectrum rfft;                   // numpy.fft.rfft(samples)
    std::vector<double> nTimesIrfft; // n * numpy.fft.irfft(rfft, n)
};

// numpy's spectra of every test length, computed in one Python call.
const std::map<std::uint64_t, Reference>& references() {
    static const std::map<std::uint64_t, Reference> table = [] {
        std::map<std::uint64_t, Reference> result;
        std::ostringstream input;
        input.precision(17);
        for (std::uint64_t n : s_lengths) {
            result[n].samples = randomSamples(n, static_cast<unsigned>(n));
            for (double v : result[n].samples)
                input << v << ' ';
            input << '\n';
        }
        const std::string script = R"(
import sys, numpy as np
for line in sys.stdin.read().splitlines():
    x = np.array([float(v) for v in line.split()])
    n = len(x)
    X = np.fft.rfft(x)
    print(' '.join(repr(float(v)) for v in np.column_stack([X.real, X.imag]).ravel()))
    print(' '.join(repr(float(v)) for v in n * np.fft.irfft(X, n)))
)";
        std::istringstream output(testsupport::runPython(script, input.str()));
        for (std::uint64_t n : s_lengths) {
            std::string forward, backward;
            std::getline(output, forward);
            std::getline(output, backward);
            const std::vector<double> parts = testsupport::parseNumbers(forward);
            for (std::size_t k = 0; k + 1 < parts.size(); k += 2)
                result[n].rfft.emplace_back(parts[k], parts[k + 1]);
            result[n].nTimesIrfft = testsupport::parseNumbers(backward);
        }
        return result;
    }();
    return table;
}

double largestMagnitude(const Spectrum& values) {
    double largest = 1.0;
    for (const auto& v : values)
        largest = std::max(largest, std::abs(v));
    return largest;
}

DFTI_DESCRIPTOR committed(std::uint64_t length) {
    DFTI_DESCRIPTOR descriptor(length);
    descriptor.commit();
    return descriptor;
}

// A committed descriptor that has computed forward once, so that its length
// has a forward plan in the cache.
DFTI_DESCRIPTOR planned(std::uint64_t length) {
    DFTI_DESCRIPTOR descriptor = committed(length);
    std::vector<double> samples(length);
    Spectrum spectrum(descriptor.getSpectrumLength());
    descriptor.computeForward(samples.data(), spectrum.data());
    return descriptor;
}

class DftiDescriptorNumpyTest : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(DftiDescriptorNumpyTest, ForwardMatchesNumpyRfft) {
    const std::uint64_t n = GetParam();
    const Reference& ref = references().at(n);
    const DFTI_DESCRIPTOR descriptor = committed(n);
    Spectrum spectrum(descriptor.getSpectrumLength());
    descriptor.computeForward(ref.samples.data(), spectrum.data());

    ASSERT_EQ(spectrum.size(), ref.rfft.size());
    ASSERT_EQ(spectrum.size(), n / 2 + 1);
    const double tolerance = 1e-12 * largestMagnitude(ref.rfft);
    for (std::size_t k = 0; k < spectrum.size(); ++k)
        ASSERT_LE(std::abs(spectrum[k] - ref.rfft[k]), tolerance) << "bin " << k;
}

TEST_P(DftiDescriptorNumpyTest, BackwardIsUnscaledNumpyIrfftAndKeepsItsInput) {
    const std::uint64_t n = GetParam();
    const Reference& ref = references().at(n);
    const DFTI_DESCRIPTOR descriptor = committed(n);
    const Spectrum input = ref.rfft;
    std::vector<double> samples(n);
    descriptor.computeBackward(input.data(), samples.data());

    EXPECT_EQ(input, ref.rfft);
    ASSERT_EQ(ref.nTimesIrfft.size(), n);
    const double tolerance = 1e-12 * largestMagnitude(ref.rfft);
    for (std::size_t j = 0; j < n; ++j) {
        ASSERT_NEAR(samples[j], ref.nTimesIrfft[j], tolerance) << "sample " << j;
        ASSERT_NEAR(samples[j], n * ref.samples[j], tolerance) << "sample " << j;
    }
}

INSTANTIATE_TEST_SUITE_P(Lengths, DftiDescriptorNumpyTest, ::testing::ValuesIn(s_lengths));

TEST(DftiDescriptorTest, ZeroLengthIsRefused) {
    EXPECT_THROW(DFTI_DESCRIPTOR(0), std::invalid_argument);
}

TEST(DftiDescriptorTest, ComputingBeforeCommitThrows) {
    const DFTI_DESCRIPTOR descriptor(8);
    std::vector<double> samples(8);
    Spectrum spectrum(5);
    EXPECT_FALSE(descriptor.isCommitted());
    EXPECT_THROW(descriptor.computeForward(samples.data(), spectrum.data()), std::logic_error);
    EXPECT_THROW(descriptor.computeBackward(spectrum.data(), samples.data()), std::logic_error);
}

TEST(DftiDescriptorTest, LengthBeyondFftwAddressingThrowsOnCommit) {
    DFTI_DESCRIPTOR descriptor(std::uint64_t{1} << 63);
    EXPECT_EQ(descriptor.getSpectrumLength(), (std::uint64_t{1} << 62) + 1);
    EXPECT_THROW(descriptor.commit(), std::length_error);
    EXPECT_FALSE(descriptor.isCommitted());
}

TEST(DftiDescriptorTest, ConstantSignalHasOnlyTheDcBin) {
    const DFTI_DESCRIPTOR descriptor = committed(8);
    const std::vector<double> ones(8, 1.0);
    Spectrum spectrum(5);
    descriptor.computeForward(ones.data(), spectrum.data());
    EXPECT_EQ(spectrum[0], std::complex<double>(8.0, 0.0));
    for (std::size_t k = 1; k < spectrum.size(); ++k)
        EXPECT_LT(std::abs(spectrum[k]), 1e-15);
}

TEST(FftwPlanCacheTest, OnePlanPerDirectionAndLength) {
    const auto first = sharedFftwPlan(FftDirection::RealToComplex, 96);
    EXPECT_EQ(sharedFftwPlan(FftDirection::RealToComplex, 96), first);
    EXPECT_NE(sharedFftwPlan(FftDirection::ComplexToReal, 96), first);
    EXPECT_NE(sharedFftwPlan(FftDirection::RealToComplex, 97), first);
}

// The cache and the caller hold a plan that no descriptor holds: a use
// count of 2 right after the look-up.
long descriptorsHolding(FftDirection direction, std::uint64_t length) {
    return sharedFftwPlan(direction, length).use_count() - 2;
}

// Committing plans nothing; each direction is planned when it first
// computes, and copies share what was planned.
TEST(DftiDescriptorTest, EachDirectionIsPlannedOnFirstUse) {
    constexpr std::uint64_t s_length = 7919;
    DFTI_DESCRIPTOR descriptor = committed(s_length);
    const DFTI_DESCRIPTOR copy = descriptor;
    EXPECT_EQ(descriptorsHolding(FftDirection::RealToComplex, s_length), 0);
    EXPECT_EQ(descriptorsHolding(FftDirection::ComplexToReal, s_length), 0);

    std::vector<double> samples(s_length, 1.0);
    Spectrum spectrum(descriptor.getSpectrumLength());
    copy.computeForward(samples.data(), spectrum.data());
    EXPECT_EQ(descriptorsHolding(FftDirection::RealToComplex, s_length), 1);
    EXPECT_EQ(descriptorsHolding(FftDirection::ComplexToReal, s_length), 0);

    descriptor.computeBackward(spectrum.data(), samples.data());
    EXPECT_EQ(descriptorsHolding(FftDirection::ComplexToReal, s_length), 1);
    EXPECT_NEAR(samples[0], static_cast<double>(s_length), 1e-9 * s_length);
}

TEST(FftwPlanCacheTest, PlansInUseSurviveTheCacheFillingUp) {
    const auto held = sharedFftwPlan(FftDirection::RealToComplex, 1000);
    for (std::uint64_t n = 2000; n < 2200; ++n)
        planned(n);
    EXPECT_EQ(sharedFftwPlan(FftDirection::RealToComplex, 1000), held);
}

// Planning from many threads at once goes through the planner lock, and one
// committed descriptor computes on many threads at once.
TEST(DftiDescriptorConcurrencyTest, ThreadsPlanAndComputeTogether) {
    const Reference& ref = references().at(48000);
    const DFTI_DESCRIPTOR shared = committed(48000);
    constexpr int s_threads = 8;
    std::vector<Spectrum> spectra(s_threads);
    std::vector<std::thread> threads;
    for (int t = 0; t < s_threads; ++t) {
        threads.emplace_back([&, t] {
            for (std::uint64_t n = 300 + t; n < 400; n += s_threads)
                planned(n);
            spectra[t].resize(shared.getSpectrumLength());
            shared.computeForward(ref.samples.data(), spectra[t].data());
        });
    }
    for (auto& thread : threads)
        thread.join();
    const double tolerance = 1e-12 * largestMagnitude(ref.rfft);
    for (const Spectrum& spectrum : spectra)
        for (std::size_t k = 0; k < spectrum.size(); k += 997)
            ASSERT_LE(std::abs(spectrum[k] - ref.rfft[k]), tolerance);
}

} // namespace
