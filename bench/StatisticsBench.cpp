// The statistics over the samples of one stack: the mean of the mid-quantile
// band alone and with its deviation, on 4000 samples (one 4 s period at
// 1 kHz) of noise, all finite or with one NaN, in microseconds.

#include "signalcore/processing/Statistics.h"

#include <benchmark/benchmark.h>
#include <limits>
#include <random>
#include <vector>

namespace {

std::vector<double> stackSamples(bool withNaN) {
    std::mt19937_64 generator(11);
    std::normal_distribution<double> noise(0.0, 1.0);
    std::vector<double> samples(4000);
    for (double& sample : samples)
        sample = noise(generator);
    if (withNaN)
        samples[1234] = std::numeric_limits<double>::quiet_NaN();
    return samples;
}

// range(0): one sample is NaN.
template <typename Statistic> void run(benchmark::State& state, Statistic statistic) {
    const std::vector<double> samples = stackSamples(state.range(0) != 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(statistic(samples.cbegin(), samples.cend()));
}

void BM_midQuantileMean(benchmark::State& state) {
    run(state, makeStatisticFunction(StatisticFunctionType::AverageMidQuantile));
}

void BM_midQuantileMeanAndDeviation(benchmark::State& state) {
    run(state, makeStatisticWithDeviationFunction(StatisticFunctionType::AverageMidQuantile));
}

} // namespace

BENCHMARK(BM_midQuantileMean)->ArgName("nan")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_midQuantileMeanAndDeviation)
    ->ArgName("nan")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);
