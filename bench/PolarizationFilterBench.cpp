// The electrode-polarisation extractors on the channel of the drift
// extractor benchmark (1 kHz, 8 s injection period, a slow drift and
// noise): 20 s of record, and the polarisation filter on one full hour
// (3.6 million samples), in milliseconds, on the fitters' default team.

#include "platform/chronokit/HighPrecisionTime.h"
#include "signalcore/filters/drift/PSExtractor.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr std::uint64_t s_period = 8000;

std::vector<double> channel(std::size_t length) {
    std::mt19937_64 generator(7);
    std::normal_distribution<double> noise(0.0, 0.01);
    const std::size_t first = 750;
    std::vector<double> samples(length);
    for (std::size_t i = 0; i < length; ++i) {
        const double t = static_cast<double>(i) / 1000.0;
        const bool positive = i < first || ((i - first) / (s_period / 2)) % 2 == 0;
        samples[i] =
            (positive ? 1.0 : -1.0) + 0.5 * std::sin(t / 600.0) + t / 3600.0 + noise(generator);
    }
    return samples;
}

void extract(benchmark::State& state, const std::string& name) {
    const std::vector<double> input = channel(static_cast<std::size_t>(state.range(0)));
    const std::unique_ptr<PSExtractor> extractor(PSExtractor::buildPSExtractor(name));
    std::vector<double> samples;
    for (auto _ : state) {
        state.PauseTiming();
        samples = input;
        state.ResumeTiming();
        benchmark::DoNotOptimize(extractor->executeInPlace(
            samples, s_period, HighPrecisionTime::s_millisecond, {}, InjectionType::RhoOnly));
        benchmark::ClobberMemory();
    }
}

void BM_polarization(benchmark::State& state) {
    extract(state, "ElectrodePolarizationFilter");
}
void BM_polarization_recursive(benchmark::State& state) {
    extract(state, "ElectrodePolarizationRecursiveFilter");
}

BENCHMARK(BM_polarization)
    ->Arg(20'000)
    ->Arg(3'600'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_polarization_recursive)->Arg(20'000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
