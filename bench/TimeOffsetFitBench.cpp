// The I/V time-offset fit on one hour at 100 Hz of I and V: 360,000 samples
// of I and 200 fewer of V, so that the walk goes over V; V is a scaled copy
// of I that lags it by 40.3 samples. Measured: one evaluation of the
// misfit, and the whole staged fit from a start 1.3 samples off. Counters:
// samples/s of the evaluation, fits/s.

#include "signalcore/processing/DeltaTFitter.h"
#include "signalcore/processing/TimeOffsetFit.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

namespace {

constexpr std::size_t s_samples = 360'000;
constexpr std::size_t s_margin = 100;
constexpr double s_lag = 40.3;

// Three tones of 2 s, 0.83 s and 0.47 s periods at 10 ms samples.
double tones(double sample) {
    constexpr double twoPi = 2.0 * std::numbers::pi;
    const double t = sample * 0.01;
    return std::sin(twoPi * t / 2.0) + 0.6 * std::sin(twoPi * t / 0.83 + 1.0) +
           0.3 * std::cos(twoPi * t / 0.47 + 0.4);
}

struct Recording {
    std::vector<double> i;
    std::vector<double> v;
};

const Recording& recording() {
    static const Recording r = [] {
        Recording made{std::vector<double>(s_samples),
                       std::vector<double>(s_samples - 2 * s_margin)};
        for (std::size_t k = 0; k < made.i.size(); ++k)
            made.i[k] = tones(static_cast<double>(k));
        for (std::size_t j = 0; j < made.v.size(); ++j)
            made.v[j] = 2.0 * tones(static_cast<double>(j) + s_lag) + 0.5;
        return made;
    }();
    return r;
}

void BM_MisfitEvaluation(benchmark::State& state) {
    const Recording& r = recording();
    const deltaT_fitter misfit(r.v.cbegin(), r.v.cend(), r.i.cbegin(), r.i.cend(), 1.0);
    const double x[] = {s_lag + 0.1, 2.0, 0.5};
    for (auto _ : state)
        benchmark::DoNotOptimize(misfit(x));
    state.counters["samples/s"] = benchmark::Counter(
        static_cast<double>(state.iterations() * r.v.size()), benchmark::Counter::kIsRate);
}

void BM_StagedFit(benchmark::State& state) {
    const Recording& r = recording();
    for (auto _ : state) {
        double R = 0.0;
        double Sp = 0.0;
        benchmark::DoNotOptimize(timeoffset::fitDeltaT(r.v.cbegin(), r.v.cend(), r.i.cbegin(),
                                                       r.i.cend(), s_lag - 1.3, 1.0, &R, &Sp));
    }
    state.counters["fits/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(BM_MisfitEvaluation);
BENCHMARK(BM_StagedFit)->Unit(benchmark::kMillisecond);
