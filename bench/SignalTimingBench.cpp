// compute_fft against a bare FFTW plan of the same length, Mittag-Leffler
// evaluations, and both injection-period searches on one hour at 1 kHz.

#include "signalcore/filters/fitting/MittagLeffler.h"
#include "signalcore/model/InjectionFrequencyList.h"
#include "signalcore/model/SignalTools.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <complex>
#include <fftw3.h>
#include <random>
#include <sys/resource.h>
#include <vector>

namespace {

// The generator is seeded with the constant 1, so each call restarts the same sequence: two calls
// of equal length return identical samples, and both transforms below work on the same input.
std::vector<double> noise(std::size_t count) {
    std::mt19937 generator(1);
    std::normal_distribution<double> gaussian;
    std::vector<double> samples(count);
    for (double& sample : samples)
        sample = gaussian(generator);
    return samples;
}

// Peak resident memory of the process so far, in MiB.
double peakResidentMiB() {
    // Linux reports ru_maxrss in KiB, hence the division by 1024. It is a high-water mark of the
    // whole process that never falls, so it includes whatever ran earlier.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// Arguments: the transform length.
void BM_compute_fft(benchmark::State& state) {
    const std::vector<double> samples = noise(static_cast<std::size_t>(state.range(0)));
    // Whatever compute_fft sets up for a call is timed in every iteration, whereas the bare plan
    // below is made once, ahead of its loop.
    for (auto _ : state)
        benchmark::DoNotOptimize(compute_fft(samples.begin(), samples.end()));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_bare_fftw_plan(benchmark::State& state) {
    const auto length = static_cast<int>(state.range(0));
    std::vector<double> samples = noise(static_cast<std::size_t>(length));
    // A real transform of n samples has n/2 + 1 independent bins: 1048576 samples give 524289.
    std::vector<std::complex<double>> spectrum(static_cast<std::size_t>(length / 2 + 1));
    // FFTW_ESTIMATE plans without overwriting the samples already filled in; FFTW_UNALIGNED
    // forbids the plan to rely on SIMD alignment of the arrays. A one-dimensional r2c plan
    // preserves its input by default, so every execution transforms the same data.
    fftw_plan plan = fftw_plan_dft_r2c_1d(length, samples.data(),
                                          reinterpret_cast<fftw_complex*>(spectrum.data()),
                                          FFTW_ESTIMATE | FFTW_UNALIGNED);
    for (auto _ : state) {
        fftw_execute(plan);
        benchmark::DoNotOptimize(spectrum.data());
    }
    fftw_destroy_plan(plan);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

constexpr int s_power_of_two = 1 << 20;
// The largest prime below 2^20: nearly the same length, but it cannot be split into small factors.
constexpr int s_prime = 1048573;
BENCHMARK(BM_compute_fft)->Arg(s_power_of_two)->Arg(s_prime)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_bare_fftw_plan)->Arg(s_power_of_two)->Arg(s_prime)->Unit(benchmark::kMillisecond);

// Argument: alpha in hundredths; z walks [-50, 0].
void BM_mittag_leffler(benchmark::State& state) {
    const double alpha = static_cast<double>(state.range(0)) / 100.0;
    constexpr int points = 1000;
    // The midpoints i + 0.5 keep z off both ends: it runs from -0.025 at i = 0 to -49.975 at i =
    // 999.
    for (auto _ : state)
        for (int i = 0; i < points; ++i)
            benchmark::DoNotOptimize(mittagleffler::eval(-50.0 * (i + 0.5) / points, alpha));
    state.SetItemsProcessed(state.iterations() * points);
}
BENCHMARK(BM_mittag_leffler)->Arg(30)->Arg(50)->Arg(90)->Unit(benchmark::kMicrosecond);

// One hour at 1 kHz of an 8 s (+, 0, -, 0) wave with noise.
const std::vector<double>& hourRecord() {
    // Built on the first call and then shared by both searches, which fetch it before their timed
    // loops.
    static const std::vector<double> record = [] {
        std::vector<double> samples = noise(3'600'000);
        for (std::size_t i = 0; i < samples.size(); ++i) {
            // Each phase lasts 2000 samples, or 2 s: samples 0 to 1999 are +1, 4000 to 5999 are
            // -1, and sample 8000 starts the next period.
            const std::size_t phase = (i / 2000) % 4;
            samples[i] = 0.1 * samples[i] + (phase == 0 ? 1.0 : phase == 2 ? -1.0 : 0.0);
        }
        return samples;
    }();
    return record;
}

// Must match the record: 3,600,000 samples over 3600 s make 1 kHz.
const HighPrecisionTime s_hour = HighPrecisionTime::s_second * 3600;

void BM_period_search_spectrum(benchmark::State& state) {
    const std::vector<double>& record = hourRecord();
    for (auto _ : state)
        benchmark::DoNotOptimize(InjectionFrequencyList::computeInjectionPeriod(record, s_hour));
    state.counters["peak_rss_MiB"] = peakResidentMiB();
}
BENCHMARK(BM_period_search_spectrum)->Unit(benchmark::kMillisecond);

void BM_period_search_least_squares(benchmark::State& state) {
    const std::vector<double>& record = hourRecord();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            InjectionFrequencyList::computeInjectionPeriodLSSA(record, s_hour));
    state.counters["peak_rss_MiB"] = peakResidentMiB();
}
BENCHMARK(BM_period_search_least_squares)->Unit(benchmark::kMillisecond);

} // namespace
