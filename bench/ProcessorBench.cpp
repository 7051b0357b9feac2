// The driver's processing of one V start synchronised with its I channel:
// ten V channels over one hour at 1 kHz, three injection sequences. On one
// thread, and eight distinct V starts (each its own V recorder, the same
// recorded samples) processed at once on eight threads against one shared
// I channel. Counter "starts/s"; the speed-up of the eight threads is their
// rate over that of one thread, against 8 for a linear one. The fitters run
// on a team of one thread. Every iteration restores the V start times that
// the driver moved, so that each one processes the same recordings.

#include "bench/HourRecordings.h"
#include "commonkit/ProgressCallback.h"
#include "signalcore/filters/fitting/FitterThreads.h"
#include "signalcore/model/DeviceStatus.h"
#include "signalcore/model/IV_Channel.h"
#include "signalcore/processing/ProcessorOptions.h"
#include "signalcore/processing/driver/Processor.h"
#include "testsupport/recordings/RecordingModel.h"

#include <benchmark/benchmark.h>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

namespace {

constexpr int s_hertz = 1000;
constexpr int s_sequences = 3;
constexpr std::size_t s_threads = 8;

// The same generated hour as one model per V recorder, every recorder a
// device of its own; the I channel of the first serves them all.
const std::vector<recordings::RecordingModel>& vStarts() {
    static const std::vector<recordings::RecordingModel> starts = [] {
        recordings::SurveySetup setup = hourrecordings::hourSetup(s_hertz, s_sequences);
        const recordings::Survey survey = recordings::generate(setup);
        std::vector<recordings::RecordingModel> made;
        for (std::size_t k = 0; k < s_threads; ++k) {
            setup.voltageRecorder.serial = static_cast<std::uint16_t>(100 + k);
            made.push_back(recordings::toModel(setup, survey));
        }
        return made;
    }();
    return starts;
}

struct NoOffsets : Processor::OffsetCallback {
    void offsettingStartTime(std::shared_ptr<const DeviceStatus>, bool, int) override {}
};

Processor::VStartResults processStart(const recordings::RecordingModel& start,
                                      const std::shared_ptr<IV_Channel>& i) {
    NoOffsets offsets;
    DummyProgressCallback progress;
    return Processor::processVStart(i, start.voltageChannels, Processor::Options(), offsets,
                                    progress);
}

void restoreStartTimes(const std::vector<recordings::RecordingModel>& starts,
                       const std::vector<HighPrecisionTime>& times) {
    for (std::size_t k = 0; k < starts.size(); ++k)
        starts[k].voltageStatus->setStartTime(times[k]);
}

// range(0) starts at once, one thread each.
void BM_ProcessVStart(benchmark::State& state) {
    FitterThreads::setTeamSize(1);
    const auto count = static_cast<std::size_t>(state.range(0));
    const std::vector<recordings::RecordingModel>& starts = vStarts();
    const std::shared_ptr<IV_Channel> i = starts.front().currentChannel;
    std::vector<HighPrecisionTime> times;
    for (const recordings::RecordingModel& start : starts)
        times.push_back(start.voltageStatus->getStartTime());
    for (auto _ : state) {
        std::vector<std::thread> threads;
        for (std::size_t k = 0; k < count; ++k)
            threads.emplace_back([&, k] { benchmark::DoNotOptimize(processStart(starts[k], i)); });
        for (std::thread& thread : threads)
            thread.join();
        state.PauseTiming();
        restoreStartTimes(starts, times);
        state.ResumeTiming();
    }
    state.counters["starts/s"] = benchmark::Counter(static_cast<double>(count),
                                                    benchmark::Counter::kIsIterationInvariantRate);
}

} // namespace

BENCHMARK(BM_ProcessVStart)
    ->ArgName("starts")
    ->Arg(1)
    ->Arg(s_threads)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
