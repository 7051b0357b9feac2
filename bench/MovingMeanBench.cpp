// The moving means on 10^7 samples of a noisy square wave, in
// milliseconds: the look-ahead mean of N samples (MeanFilter, as the
// polarisation extractor smooths over one period) and the centred mean of
// half-width W (the mean smoothing and the 50 Hz filter), for window
// lengths from a few samples to a period of 8 s at 1 kHz.

#include "signalcore/filters/CentredMean.h"
#include "signalcore/filters/channel/MeanFilter.h"

#include <benchmark/benchmark.h>
#include <random>
#include <vector>

namespace {

constexpr std::size_t s_samples = 10'000'000;

const std::vector<double>& record() {
    static const std::vector<double> samples = [] {
        std::mt19937_64 generator(3);
        std::normal_distribution<double> noise(0.0, 0.01);
        std::vector<double> x(s_samples);
        for (std::size_t i = 0; i < x.size(); ++i)
            x[i] = ((i / 4000) % 2 == 0 ? 1.0 : -1.0) + noise(generator);
        return x;
    }();
    return samples;
}

template <typename Filter> void run(benchmark::State& state, const Filter& filter) {
    std::vector<double> samples;
    for (auto _ : state) {
        state.PauseTiming();
        samples = record();
        state.ResumeTiming();
        filter(samples);
        benchmark::DoNotOptimize(samples.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * s_samples));
}

void BM_lookAheadMean(benchmark::State& state) {
    const MeanFilter filter(static_cast<std::uint64_t>(state.range(0)));
    run(state, [&](std::vector<double>& x) { filter.executeInPlace(x); });
}

void BM_centredMean(benchmark::State& state) {
    const auto halfWidth = static_cast<std::uint64_t>(state.range(0));
    run(state, [&](std::vector<double>& x) { centredMeanInPlace(x, halfWidth); });
}

BENCHMARK(BM_lookAheadMean)->Arg(5)->Arg(11)->Arg(40)->Arg(2000)->Arg(8000)->Unit(
    benchmark::kMillisecond);
BENCHMARK(BM_centredMean)->Arg(2)->Arg(5)->Arg(20)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace
