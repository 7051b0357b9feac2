// The electrode-polarisation extractors on the channel of the drift
// extractor benchmark (1 kHz, 8 s injection period, a slow drift and
// noise): 20 s of record, and the polarisation filter on one full hour
// (3.6 million samples) with periods of 2 s and 8 s, in milliseconds, on
// fitter teams of 1 and 6 threads.

#include "platform/chronokit/HighPrecisionTime.h"
#include "signalcore/filters/drift/PSExtractor.h"
#include "signalcore/filters/fitting/FitterThreads.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

std::vector<double> channel(std::size_t length, std::uint64_t period) {
    std::mt19937_64 generator(7);
    std::normal_distribution<double> noise(0.0, 0.01);
    const std::size_t first = 750;
    std::vector<double> samples(length);
    for (std::size_t i = 0; i < length; ++i) {
        const double t = static_cast<double>(i) / 1000.0;
        const bool positive = i < first || ((i - first) / (period / 2)) % 2 == 0;
        samples[i] =
            (positive ? 1.0 : -1.0) + 0.5 * std::sin(t / 600.0) + t / 3600.0 + noise(generator);
    }
    return samples;
}

// Arguments: the record's length, the period in samples, the team size.
void extract(benchmark::State& state, const std::string& name) {
    const auto period = static_cast<std::uint64_t>(state.range(1));
    const std::vector<double> input = channel(static_cast<std::size_t>(state.range(0)), period);
    const std::unique_ptr<PSExtractor> extractor(PSExtractor::buildPSExtractor(name));
    FitterThreads::setTeamSize(static_cast<int>(state.range(2)));
    std::vector<double> samples;
    for (auto _ : state) {
        state.PauseTiming();
        samples = input;
        state.ResumeTiming();
        benchmark::DoNotOptimize(extractor->executeInPlace(
            samples, period, HighPrecisionTime::s_millisecond, {}, InjectionType::RhoOnly));
        benchmark::ClobberMemory();
    }
    FitterThreads::setTeamSize(FitterThreads::s_default_team_size);
}

void BM_polarization(benchmark::State& state) {
    extract(state, "ElectrodePolarizationFilter");
}
void BM_polarization_recursive(benchmark::State& state) {
    extract(state, "ElectrodePolarizationRecursiveFilter");
}

BENCHMARK(BM_polarization)
    ->ArgNames({"samples", "period", "team"})
    ->ArgsProduct({{20'000}, {8000}, {1, 6}})
    ->ArgsProduct({{3'600'000}, {2000, 8000}, {1, 6}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_polarization_recursive)
    ->ArgNames({"samples", "period", "team"})
    ->ArgsProduct({{20'000}, {8000}, {1, 6}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace
