// Samples per second of the smoothing filters and of a typical smoothing
// chain on 10^7 samples, beside scipy's counterparts run on the same data
// in the same run (Debian's /usr/bin/python3; the scipy rows report the
// best of three wall-clock runs of each scipy call as their iteration time).

#include "signalcore/filters/smoothing/ChainSmoothingFilter.h"
#include "signalcore/filters/smoothing/SmoothingFilter.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <numbers>
#include <random>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Registers two rows for each filter and two for the whole chain: an ours/ row that times the
// library's filter in the benchmark loop, and a scipy/ row that replays a time measured in a child
// process. Both sides work on one lazily built record, copied in memory for ours and written to a
// temporary file for scipy. The first scipy row to run starts the script for all of them, and
// later rows only look up their name. The filter names here and the step names in the script must
// therefore agree.
constexpr std::size_t s_samples = 10'000'000;
const HighPrecisionTime s_sample_time = HighPrecisionTime::s_millisecond;

// An 8 s +, 0, -, 0 injection at 1 kHz with 50 Hz pick-up, drift, noise and
// spikes.
const std::vector<double>& record() {
    // Built on the first call and shared from then on, about 80 MB of doubles. The fixed seed
    // makes repeated calls unnecessary for comparable rows: filters get a copy, and this vector
    // stays unchanged.
    static const std::vector<double> samples = [] {
        std::mt19937_64 generator(1);
        std::normal_distribution<double> noise(0.0, 0.01);
        std::vector<double> x(s_samples);
        for (std::size_t i = 0; i < x.size(); ++i) {
            // Samples 0 to 1999 of a period are at +1, 2000 to 3999 at 0, 4000 to 5999 at -1 and
            // 6000 to 7999 at 0.
            const std::size_t phase = i % 8000;
            const double injection =
                phase < 2000 ? 1.0 : (phase >= 4000 && phase < 6000 ? -1.0 : 0.0);
            const double t = static_cast<double>(i) * 1e-3;
            // The drift grows by 1e-6 per sample, so it nears 10 at the end of the record. The
            // spikes at i = 0, 9973 and 19946 fall on phases 0, 1973 and 3946: their spacing is no
            // multiple of the period, so they wander through it.
            x[i] = injection + 0.05 * std::sin(2.0 * std::numbers::pi * 50.0 * t) +
                   1e-6 * static_cast<double>(i) + noise(generator) + (i % 9973 == 0 ? 5.0 : 0.0);
        }
        return x;
    }();
    return samples;
}

// Order and scales must match the chain in the script, which holds its own window lengths: scale 5
// is a median over 2 * 5 + 1 = 11 samples there, scale 10 a window of 21. A change on one side
// alone makes the two chain rows time different work.
const std::vector<std::pair<std::string, std::uint64_t>> s_chain = {
    {"MedianSmoothingFilter", 5}, {"HampelFilter", 5},        {"SavitzkyGolayCubicFilter", 10},
    {"GaussianFilter", 3},        {"Harmonic50HzFilter", 10}, {"ExpAvgFilter", 8}};

void runFilter(benchmark::State& state, const SmoothingFilter& filter) {
    std::vector<double> samples;
    for (auto _ : state) {
        state.PauseTiming();
        // The filter overwrites its input, so each iteration needs a fresh copy; without it the
        // second pass would smooth data that is already smooth. The copy, and the building of the
        // record on the first call, stay outside the timing.
        samples = record();
        state.ResumeTiming();
        filter.executeInPlace(samples, s_sample_time);
        benchmark::DoNotOptimize(samples.data());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * s_samples));
}

void ours(benchmark::State& state, const std::string& name, std::uint64_t scale) {
    std::unique_ptr<SmoothingFilter> filter(SmoothingFilter::buildSmoothingFilter(name, scale));
    // A null filter means the name is unknown to the factory; the row then reports an error
    // instead of dereferencing it.
    if (!filter) {
        state.SkipWithError("filter not registered");
        return;
    }
    runFilter(state, *filter);
}

void oursChain(benchmark::State& state) {
    ChainSmoothingFilter chain;
    for (const auto& [name, scale] : s_chain) {
        chain.emplace_back(name, scale);
    }
    runFilter(state, chain);
}

// scipy's counterpart of each of ours, on the same record.
constexpr const char* s_scipy_script = R"(
import sys, time
import numpy as np
from scipy import ndimage, signal
x = np.fromfile(sys.argv[1], dtype=np.float64)
def notch(x, F=50.0, B=1.0, dt=1e-3):
    r = 1 - np.pi * B * dt; e = -2 * np.cos(2 * np.pi * F * dt); g = (1 + e * r + r * r) / (e + 2)
    return signal.lfilter([g, g * e, g], [1, e * r, r * r], x)
def expavg(x, N=8):
    a = 1.0 / N
    return signal.lfilter([a], [1, a - 1], x)
def hampel(x, W=5):
    med = ndimage.median_filter(x, 2 * W + 1, mode='nearest')
    mad = ndimage.median_filter(np.abs(x - med), 2 * W + 1, mode='nearest')
    return np.where(np.abs(x - med) > 4 * 1.4826 * mad, med, x)
steps = {
    'MedianSmoothingFilter': lambda x: ndimage.median_filter(x, 11, mode='nearest'),
    'HampelFilter': hampel,
    'SavitzkyGolayCubicFilter': lambda x: signal.savgol_filter(x, 21, 3, mode='mirror'),
    'SavitzkyGolayQuniticFilter': lambda x: signal.savgol_filter(x, 21, 5, mode='mirror'),
    'GaussianFilter': lambda x: ndimage.gaussian_filter1d(x, 3, truncate=8 / 3, mode='nearest'),
    'MeanSmoothingFilter': lambda x: ndimage.uniform_filter1d(x, 11, mode='nearest'),
    'Harmonic50HzFilter': notch,
    'ExpAvgFilter': expavg,
}
chain = ['MedianSmoothingFilter', 'HampelFilter', 'SavitzkyGolayCubicFilter', 'GaussianFilter',
         'Harmonic50HzFilter', 'ExpAvgFilter']
def chained(x):
    for name in chain:
        x = steps[name](x)
    return x
steps['chain'] = chained
for name, f in steps.items():
    times = []
    for _ in range(3):
        t0 = time.perf_counter()
        f(x)
        times.append(time.perf_counter() - t0)
    print(name, min(times))
)";

// Runs the script once and keeps its seconds per call, by name.
const std::map<std::string, double>& scipySeconds() {
    // The script runs once per process, whatever its outcome. An empty map is kept as well, so
    // after a failure the scipy rows are skipped and nothing is retried.
    static const std::map<std::string, double> seconds = [] {
        std::map<std::string, double> result;
        // A writable array, because mkdtemp replaces the X characters in place.
        char folder[] = "/tmp/filterbenchXXXXXX";
        if (mkdtemp(folder) == nullptr) {
            return result;
        }
        const std::string data = std::string(folder) + "/record.f64";
        const std::string script = std::string(folder) + "/reference.py";
        // Both streams are temporaries that close at the end of their statement, so the files are
        // complete before the script is started. Each sample is written as 8 raw bytes, which the
        // script reads back as float64.
        std::ofstream(data, std::ios::binary)
            .write(reinterpret_cast<const char*>(record().data()),
                   static_cast<std::streamsize>(s_samples * 8));
        std::ofstream(script) << s_scipy_script;
        const std::string command =
            "env -u OPENBLAS_CORETYPE -u OPENBLAS_L2_SIZE /usr/bin/python3 " + script + " " + data;
        if (FILE* pipe = popen(command.c_str(), "r")) {
            char name[64];
            double value = 0.0;
            // Reads one "name seconds" pair per line until the output ends or a line does not fit;
            // 63 characters leave room for the terminating null.
            while (std::fscanf(pipe, "%63s %lf", name, &value) == 2) {
                result[name] = value;
            }
            pclose(pipe);
        }
        // The files go first, since rmdir removes only an empty directory.
        std::remove(data.c_str());
        std::remove(script.c_str());
        rmdir(folder);
        return result;
    }();
    return seconds;
}

void scipy(benchmark::State& state, const std::string& name) {
    const auto it = scipySeconds().find(name);
    if (it == scipySeconds().end()) {
        state.SkipWithError("scipy reference not available");
        return;
    }
    for (auto _ : state) {
        // Nothing is computed here: the stored seconds stand in for the iteration, which works
        // only with UseManualTime at registration. With 0.5 s stored, the row shows 10^7 / 0.5 =
        // 20 million samples per second.
        state.SetIterationTime(it->second);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * s_samples));
}

void registerAll() {
    const std::vector<std::pair<std::string, std::uint64_t>> filters = {
        {"MedianSmoothingFilter", 5},       {"HampelFilter", 5},   {"SavitzkyGolayCubicFilter", 10},
        {"SavitzkyGolayQuniticFilter", 10}, {"GaussianFilter", 3}, {"MeanSmoothingFilter", 5},
        {"Harmonic50HzFilter", 10},         {"ExpAvgFilter", 8}};
    for (const auto& [name, scale] : filters) {
        // The library keeps copies of the row name and of the extra arguments, so they outlive
        // this function's local list.
        benchmark::RegisterBenchmark(("ours/" + name).c_str(), ours, name, scale)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("scipy/" + name).c_str(), scipy, name)
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("ours/chain", oursChain)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("scipy/chain", scipy, std::string("chain"))
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
}

// The comma expression runs the registration while this file's statics are initialised and yields
// 0 for the constant.
const int s_registered = (registerAll(), 0);

} // namespace
