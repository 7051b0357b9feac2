#include "signalcore/model/IV_Channel.h"
#include "signalcore/model/tests/FakeModel.h"
#include "testsupport/ExternalProgram.h"

#include <chrono>
#include <cmath>
#include <complex>
#include <future>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

using fakes::FakeChannel;
using fakes::FakeDevice;
using fakes::FakeStatus;
using Spectrum = std::vector<std::complex<double>>;

std::shared_ptr<FakeStatus> startOf(std::uint64_t nsample) {
    return std::make_shared<FakeStatus>(std::make_shared<FakeDevice>(1, 2), fakes::seconds(0),
                                        HighPrecisionTime::s_millisecond, nsample);
}

std::vector<double> noise(std::size_t n, unsigned seed) {
    std::mt19937_64 engine(seed);
    std::normal_distribution<double> normal(0.0, 1.0);
    std::vector<double> values(n);
    for (double& v : values)
        v = normal(engine) + std::sin(0.01 * seed * static_cast<double>(&v - values.data()));
    return values;
}

// numpy.fft.rfft of each sample vector, in one Python call.
std::vector<Spectrum> numpyRfft(const std::vector<std::vector<double>>& signals) {
    std::ostringstream input;
    input.precision(17);
    for (const auto& signal : signals) {
        for (double v : signal)
            input << v << ' ';
        input << '\n';
    }
    const std::string script = R"(
import sys, numpy as np
for line in sys.stdin.read().splitlines():
    X = np.fft.rfft(np.array([float(v) for v in line.split()]))
    print(' '.join(repr(float(v)) for v in np.column_stack([X.real, X.imag]).ravel()))
)";
    std::istringstream output(testsupport::runPython(script, input.str()));
    std::vector<Spectrum> spectra;
    for (std::string line; std::getline(output, line);) {
        const std::vector<double> parts = testsupport::parseNumbers(line);
        Spectrum spectrum;
        for (std::size_t k = 0; k + 1 < parts.size(); k += 2)
            spectrum.emplace_back(parts[k], parts[k + 1]);
        spectra.push_back(spectrum);
    }
    return spectra;
}

void expectSpectraNear(const Spectrum& actual, const Spectrum& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    double scale = 1.0;
    for (const auto& v : expected)
        scale = std::max(scale, std::abs(v));
    for (std::size_t k = 0; k < actual.size(); ++k)
        ASSERT_LE(std::abs(actual[k] - expected[k]), 1e-12 * scale) << "bin " << k;
}

TEST(ChannelSpectrumTest, ManyThreadsOnTheChannelsOfOneStartGetNumpysSpectra) {
    constexpr std::size_t s_samples = 6000;
    constexpr int s_channels = 6;
    constexpr int s_threads = 8;
    auto status = startOf(s_samples);
    std::vector<std::vector<double>> signals;
    std::vector<std::shared_ptr<FakeChannel>> channels;
    for (int c = 0; c < s_channels; ++c) {
        signals.push_back(noise(s_samples, 11 + c));
        channels.push_back(
            std::make_shared<FakeChannel>(status, c, fakes::dipole(0, 10), signals.back()));
    }
    const std::vector<Spectrum> expected = numpyRfft(signals);

    std::vector<std::vector<Spectrum>> seen(s_threads, std::vector<Spectrum>(s_channels));
    std::vector<std::thread> threads;
    for (int t = 0; t < s_threads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < s_channels; ++i) {
                const int c = (t + i) % s_channels;
                seen[t][c] = channels[c]->getFFT();
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    for (int t = 0; t < s_threads; ++t)
        for (int c = 0; c < s_channels; ++c)
            expectSpectraNear(seen[t][c], expected[c]);
}

TEST(ChannelSpectrumTest, SpectrumIsComputedOnceWithHalfPlusOneBins) {
    for (std::size_t n : {1, 2, 7, 8}) {
        auto status = startOf(n);
        FakeChannel channel(status, 0, fakes::dipole(0, 10), std::vector<double>(n, 1.0));
        const Spectrum& first = channel.getFFT();
        ASSERT_EQ(first.size(), n / 2 + 1);
        EXPECT_EQ(first[0], std::complex<double>(static_cast<double>(n), 0.0));
        channel.data.assign(n, 5.0);
        const Spectrum& second = channel.getFFT();
        EXPECT_EQ(&first, &second);
        EXPECT_EQ(second[0], std::complex<double>(static_cast<double>(n), 0.0));
    }
}

TEST(ChannelSpectrumTest, ChannelWithoutSamplesHasOneZeroBin) {
    FakeChannel channel(startOf(0), 0, fakes::dipole(0, 10), {});
    EXPECT_EQ(channel.getFFT(), Spectrum(1));
}

TEST(ChannelSpectrumTest, SamplesNotMatchingTheStartThrowAndLeaveTheStartFree) {
    auto status = startOf(16);
    FakeChannel shorter(status, 0, fakes::dipole(0, 10), std::vector<double>(10, 1.0));
    EXPECT_THROW(shorter.getFFT(), std::length_error);
    FakeChannel fitting(status, 1, fakes::dipole(0, 10), std::vector<double>(16, 1.0));
    EXPECT_EQ(fitting.getFFT().size(), 9u);
}

// A start whose recorded sample count is absurd next to its samples is
// refused before any transform of that length is planned (planning one would
// allocate working arrays of that length).
TEST(ChannelSpectrumTest, AbsurdSampleCountOfTheStartIsRefusedBeforePlanning) {
    auto status = startOf(16);
    FakeChannel channel(status, 0, fakes::dipole(0, 10), std::vector<double>(16, 1.0));
    status->nsample = std::uint64_t{1} << 45;
    EXPECT_THROW(channel.getFFT(), std::length_error);
    status->nsample = 16;
    EXPECT_EQ(channel.getFFT().size(), 9u);
}

TEST(DeviceStatusTest, DescriptorHasTheStartsLengthAndIsKept) {
    auto status = startOf(1000);
    DFTI_DESCRIPTOR* first = nullptr;
    {
        const auto descriptor = status->getFFTUtil();
        EXPECT_EQ(descriptor->getLength(), 1000u);
        EXPECT_TRUE(descriptor->isCommitted());
        first = descriptor.get();
    }
    EXPECT_EQ(status->getFFTUtil().get(), first);
}

TEST(DeviceStatusTest, StartWithoutSamplesHasNoDescriptor) {
    EXPECT_THROW(startOf(0)->getFFTUtil(), std::invalid_argument);
}

// The status stays held while a copy of the descriptor pointer lives, and the
// copy may die on another thread than the one that took it.
TEST(DeviceStatusTest, DescriptorHeldUntilTheLastCopyGoesOnAnyThread) {
    auto status = startOf(64);
    auto descriptor = status->getFFTUtil();
    std::promise<void> taken;
    auto waiter = std::async(std::launch::async, [&] {
        taken.set_value();
        return status->getFFTUtil()->getLength();
    });
    taken.get_future().wait();
    EXPECT_EQ(waiter.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout)
        << "a second user got the descriptor while the first still held it";
    std::thread([copy = std::move(descriptor)]() mutable { copy.reset(); }).join();
    EXPECT_EQ(waiter.get(), 64u);
}

} // namespace
