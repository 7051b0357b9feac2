// Every registered drift extractor on one channel of one hour at 1 kHz
// (3.6 million samples) with an 8 s injection period, reported in
// milliseconds per channel. The polarisation fits run up to 3000
// evaluations of the Cole-Cole model over every smoothed sample, so they
// are measured on the first 20 s of the channel only; their cost grows
// linearly with the length.

#include "platform/chronokit/HighPrecisionTime.h"
#include "signalcore/filters/drift/PSExtractor.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr std::size_t s_hour = 3'600'000;
constexpr std::size_t s_fit_length = 20'000;
constexpr std::uint64_t s_period = 8000;

struct Channel {
    std::vector<double> samples;
    std::vector<std::uint64_t> fronts;
};

// A +-1 square wave of 8 s period with a slow drift and noise; fronts at
// every half period from 0.75 s on.
Channel channel(std::size_t length) {
    Channel c;
    std::mt19937_64 generator(7);
    std::normal_distribution<double> noise(0.0, 0.01);
    const std::size_t first = 750;
    c.samples.resize(length);
    for (std::size_t i = 0; i < length; ++i) {
        const double t = static_cast<double>(i) / 1000.0;
        const bool positive = i < first || ((i - first) / (s_period / 2)) % 2 == 0;
        c.samples[i] =
            (positive ? 1.0 : -1.0) + 0.5 * std::sin(t / 600.0) + t / 3600.0 + noise(generator);
    }
    for (std::size_t f = first; f + s_period / 2 <= length; f += s_period / 2) {
        c.fronts.push_back(f);
    }
    return c;
}

void extract(benchmark::State& state, const std::string& name, const Channel& input) {
    const std::unique_ptr<PSExtractor> extractor(PSExtractor::buildPSExtractor(name));
    std::vector<double> samples;
    for (auto _ : state) {
        state.PauseTiming();
        samples = input.samples;
        state.ResumeTiming();
        benchmark::DoNotOptimize(extractor->executeInPlace(samples, s_period,
                                                           HighPrecisionTime::s_millisecond,
                                                           input.fronts, InjectionType::RhoOnly));
        benchmark::ClobberMemory();
    }
}

const int s_registered = [] {
    static const Channel hour = channel(s_hour);
    static const Channel fitted = channel(s_fit_length);
    for (const std::string& name : PSExtractor::getTypeNameList()) {
        const bool fits = name.find("ElectrodePolarization") != std::string::npos;
        const Channel& input = fits ? fitted : hour;
        benchmark::RegisterBenchmark(
            (name + (fits ? "/20s" : "/1h")).c_str(),
            [name, &input](benchmark::State& state) { extract(state, name, input); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(fits ? 1 : 3);
    }
    return 0;
}();

} // namespace
