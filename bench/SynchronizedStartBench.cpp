// The synchronisation and the stack processing of one start: an I channel
// and ten V channels recording one hour of a factor-4 square wave of 4 s
// period into Cole-Cole earths, with drift, mains and moderate noise, at
// 100 Hz and at 1 kHz. Measured per start: the synchronisation with the I
// channel, the stack processing without and with the Cole-Cole fit, both
// steps together, and, as the memory-speed reference, ten streaming passes
// over the 11 channels' samples. Counter "per_stack": time per stack. The
// fitters run on a team of one thread, so that every figure is that of one
// core (the stack processing's progress pumps only wait, hence real time).

#include "bench/HourRecordings.h"
#include "signalcore/filters/fitting/FitterThreads.h"
#include "signalcore/processing/IV_SynchronizedStart.h"
#include "signalcore/processing/ProcessSquareOptions.h"
#include "signalcore/processing/SyncOptions.h"
#include "testsupport/recordings/RecordingModel.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <map>
#include <set>
#include <vector>

namespace {

// The recordings of one hour at `hertz`, generated on first use.
const recordings::RecordingModel& hourAt(int hertz) {
    static std::map<int, recordings::RecordingModel> made;
    auto found = made.find(hertz);
    if (found == made.end()) {
        const recordings::SurveySetup setup = hourrecordings::hourSetup(hertz, 1);
        found = made.emplace(hertz, recordings::toModel(setup, recordings::generate(setup))).first;
    }
    return found->second;
}

IV_SynchronizedStart synchronise(const recordings::RecordingModel& hour) {
    return IV_SynchronizedStart(hour.voltageChannels, hour.currentChannel, SyncOptions(), false);
}

// The start of one hour at `hertz`, synchronised on first use.
const IV_SynchronizedStart& synchronisedAt(int hertz) {
    static std::map<int, IV_SynchronizedStart> made;
    auto found = made.find(hertz);
    if (found == made.end())
        found = made.emplace(hertz, synchronise(hourAt(hertz))).first;
    return found->second;
}

ProcessSquareOptions processOptions(bool fitColeCole) {
    ProcessSquareOptions options;
    options.fitColeCole = fitColeCole;
    return options;
}

void countStacks(benchmark::State& state, std::uint64_t stacks) {
    state.counters["per_stack"] = benchmark::Counter(static_cast<double>(stacks),
                                                     benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}

int hertzOf(const benchmark::State& state) {
    return static_cast<int>(state.range(0));
}

void BM_Synchronise(benchmark::State& state) {
    FitterThreads::setTeamSize(1);
    const recordings::RecordingModel& hour = hourAt(hertzOf(state));
    std::uint64_t stacks = 0;
    for (auto _ : state)
        stacks = synchronise(hour).getNStack();
    countStacks(state, stacks);
}

// range(1): fit the Cole-Cole model.
void BM_ProcessSquare(benchmark::State& state) {
    FitterThreads::setTeamSize(1);
    const IV_SynchronizedStart& start = synchronisedAt(hertzOf(state));
    const ProcessSquareOptions options = processOptions(state.range(1) != 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(start.processSquare(options, {}));
    countStacks(state, start.getNStack());
}

void BM_SynchroniseAndProcess(benchmark::State& state) {
    FitterThreads::setTeamSize(1);
    const recordings::RecordingModel& hour = hourAt(hertzOf(state));
    const ProcessSquareOptions options = processOptions(state.range(1) != 0);
    std::uint64_t stacks = 0;
    for (auto _ : state) {
        const IV_SynchronizedStart start = synchronise(hour);
        benchmark::DoNotOptimize(start.processSquare(options, {}));
        stacks = start.getNStack();
    }
    countStacks(state, stacks);
}

// Ten sums over every sample of the I and the V channels.
void BM_TenMemoryPasses(benchmark::State& state) {
    const recordings::RecordingModel& hour = hourAt(hertzOf(state));
    std::vector<const std::vector<double>*> channels{&hour.currentChannel->getData()};
    for (const auto& [number, channel] : hour.voltageChannels)
        channels.push_back(&channel->getData());
    for (auto _ : state) {
        for (int pass = 0; pass < 10; ++pass) {
            double sum = 0.0;
            for (const std::vector<double>* samples : channels)
                for (const double sample : *samples)
                    sum += sample;
            benchmark::DoNotOptimize(sum);
        }
    }
    countStacks(state, synchronisedAt(hertzOf(state)).getNStack());
}

void hertz(benchmark::internal::Benchmark* b) {
    b->ArgName("hertz")->Arg(100)->Arg(1000);
}

void hertzAndFit(benchmark::internal::Benchmark* b) {
    b->ArgNames({"hertz", "colecole"})->ArgsProduct({{100, 1000}, {0, 1}});
}

} // namespace

BENCHMARK(BM_Synchronise)->Apply(hertz)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ProcessSquare)->Apply(hertzAndFit)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SynchroniseAndProcess)
    ->Apply(hertzAndFit)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_TenMemoryPasses)->Apply(hertz)->Unit(benchmark::kMillisecond)->UseRealTime();
