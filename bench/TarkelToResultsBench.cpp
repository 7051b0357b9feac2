// The whole road from Tarkel recorder files to stored results: one hour at
// 100 Hz of a V recorder of ten channels and of the I recorder of its
// current (Factor4 injection of 4 s periods), written once per run by the
// Tarkel encoder. Every iteration reads both files, each reader kept as
// long as its import, imports them into a new project file (written to
// disk), matches the I and V starts and processes the match by the
// pipeline's three stages, each stage timed, then repacks the project. On
// one worker the stages run on the calling thread; on more, the pipeline
// runs with that many tokens and oneTBB threads, and the fitters on a team
// of that many threads.
//
// Counters, in seconds of CPU time of the process per iteration (the
// machine may be loaded; on one worker no two threads run at once): "read",
// "import", "input", "process", "write" and "repack"; "road" is their sum but the repack. The rise
// of the resident set over the bytes of the recordings: during the reads and imports
// ("import_peak_per_byte"), during the processing
// ("processing_peak_per_byte"), and the larger of both ("peak_per_byte");
// "peak_per_sample_byte" is that one over the samples held as doubles
// (eight bytes per channel and sample). The rise during the processing in
// bytes ("processing_peak_bytes"), over the samples held as doubles
// ("processing_peak_per_sample_byte") and over the samples as the recorders
// store them, four bytes each ("processing_peak_per_recorded_byte").
// "imported_bytes": the size of the project file once imported.
//
// A second benchmark shuffles and deflates the chunks of the import alone.

#include "bench/ResidentPeak.h"
#include "bench/TenChannelRecordings.h"
#include "bench/TimedStages.h"
#include "commonkit/ProgressCallback.h"
#include "platform/h5/RawChunks.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/processing/ProjectProcessor.h"
#include "recorderloader/tarkel/IAB_VMN_File.h"
#include "signalcore/filters/fitting/FitterThreads.h"
#include "testsupport/TemporaryDirectory.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <oneapi/tbb/global_control.h>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
// Every stage is timed by the CPU time of the process.
using Clock = timedstages::ProcessCpuClock;

double secondsSince(Clock::time_point begin) {
    return timedstages::secondsSince<Clock>(begin);
}

constexpr std::uint64_t s_samples = 360'000; // one hour at 100 Hz

// The two recordings of the hour in a private folder.
class HourRecordings {
public:
    HourRecordings()
        : m_paths(tenchannels::writeRecordings(
              m_folder.path(), tenchannels::surveySetup(1'700'000'000, s_samples, 5.0037, 890))) {}

    const std::string& iPath() const { return m_paths.first; }
    const std::string& vPath() const { return m_paths.second; }
    std::string projectPath() const { return (m_folder.path() / "road.h5").string(); }
    double fileBytes() const {
        return static_cast<double>(fs::file_size(iPath()) + fs::file_size(vPath()));
    }

private:
    testsupport::TemporaryDirectory m_folder;
    std::pair<std::string, std::string> m_paths;
};

using residentpeak::ResidentPeak;

class QuietCallback : public ProjectProcessorProcessCallbackDummy {
public:
    ProgressCallback* getProgressCallback() override { return &m_progress; }

private:
    DummyProgressCallback m_progress;
};

struct RoadTimes {
    double read = 0.0;
    double import = 0.0;
    timedstages::StageTimes stages;
    double repack = 0.0;
    // The rise of the resident set during the reads and imports, and during
    // the processing.
    double importPeak = 0.0;
    double processingPeak = 0.0;
    // The size of the project file once imported.
    double importedBytes = 0.0;
};

// The pipeline of `workers` tokens in flight (on the calling thread for
// one).
void processMatches(const std::shared_ptr<ProjectFile>& project, unsigned workers,
                    RoadTimes& times) {
    const Clock::time_point begin = Clock::now();
    ProjectProcessor processor(project);
    processor.checkOverlap();
    const ProjectProcessorOptions options;
    QuietCallback callback;
    input_start_task input(project, processor.getIVOverlap(), &callback, options.existing);
    times.stages.input += secondsSince(begin);
    const process_start_task process(&options, processor.getIVOverlap().hasMultiTx(),
                                     VStartComputation::signalCore());
    write_start_task write(project, &options, &callback);
    runProcessing(timedstages::timedStages<Clock>(input, process, write, times.stages), workers,
                  callback);
}

RoadTimes road(const HourRecordings& files, unsigned workers) {
    RoadTimes times;
    fs::remove(files.projectPath());
    const ResidentPeak importPeak;
    const auto project = std::make_shared<ProjectFile>(files.projectPath(), false);
    // Each reader lives as long as its import, as in the project generation.
    for (const std::string& path : {files.iPath(), files.vPath()}) {
        Clock::time_point begin = Clock::now();
        IAB_VMN_File reader(path);
        times.read += secondsSince(begin);
        begin = Clock::now();
        project->copy(reader);
        times.import += secondsSince(begin);
    }
    Clock::time_point begin = Clock::now();
    project->writeToDisk();
    times.import += secondsSince(begin);
    times.importedBytes = static_cast<double>(fs::file_size(files.projectPath()));
    times.importPeak = importPeak.rise();
    const ResidentPeak processingPeak;
    processMatches(project, workers, times);
    times.processingPeak = processingPeak.rise();
    begin = Clock::now();
    project->repackFile();
    times.repack = secondsSince(begin);
    return times;
}

const HourRecordings& hourRecordings() {
    static const HourRecordings files;
    return files;
}

double sampleBytes() {
    return 8.0 * static_cast<double>(s_samples) * (tenchannels::s_v_channels + 1);
}

// The samples as the recorders store them: four bytes each.
double recordedSampleBytes() {
    return sampleBytes() / 2.0;
}

// range(0) workers.
void BM_TarkelFilesToStoredResults(benchmark::State& state) {
    const HourRecordings& files = hourRecordings();
    const auto workers = static_cast<unsigned>(state.range(0));
    FitterThreads::setTeamSize(static_cast<int>(workers));
    const oneapi::tbb::global_control parallelism(
        oneapi::tbb::global_control::max_allowed_parallelism, workers);
    RoadTimes times;
    for (auto _ : state)
        times = road(files, workers);
    state.counters["read"] = times.read;
    state.counters["import"] = times.import;
    state.counters["input"] = times.stages.input;
    state.counters["process"] = times.stages.process;
    state.counters["write"] = times.stages.write;
    state.counters["repack"] = times.repack;
    state.counters["imported_bytes"] = times.importedBytes;
    state.counters["road"] =
        times.read + times.import + times.stages.input + times.stages.process + times.stages.write;
    const double peak = std::max(times.importPeak, times.processingPeak);
    state.counters["import_peak_per_byte"] = times.importPeak / files.fileBytes();
    state.counters["processing_peak_per_byte"] = times.processingPeak / files.fileBytes();
    state.counters["peak_per_byte"] = peak / files.fileBytes();
    state.counters["peak_per_sample_byte"] = peak / sampleBytes();
    state.counters["processing_peak_bytes"] = times.processingPeak;
    state.counters["processing_peak_per_sample_byte"] = times.processingPeak / sampleBytes();
    state.counters["processing_peak_per_recorded_byte"] =
        times.processingPeak / recordedSampleBytes();
}
BENCHMARK(BM_TarkelFilesToStoredResults)
    ->ArgName("workers")
    ->Arg(1)
    ->Arg(7)
    ->Iterations(1)
    ->Repetitions(5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The chunks of both recordings as the import stores them (rows of the
// "data" and "overload" datasets, 1000 rows a chunk), shuffled and deflated
// at level 9 alone, on the calling thread: what zlib costs on these bytes
// whatever the rest does.
std::vector<std::vector<std::uint8_t>> storedRows(const HourRecordings& files,
                                                  std::vector<std::size_t>& rowSizes) {
    std::vector<std::vector<std::uint8_t>> blocks;
    for (const std::string& path : {files.iPath(), files.vPath()}) {
        IAB_VMN_File reader(path);
        const std::uint64_t samples = reader.getNsample(0);
        const std::uint64_t channels = reader.getNChannels(0);
        std::vector<std::uint8_t> data(samples * (channels + 1) * 8, 0);
        std::vector<std::uint8_t> overload(samples * channels, 0);
        std::vector<bool> flags;
        std::vector<double> values;
        reader.fillPPS(0, flags);
        for (std::uint64_t row = 0; row < samples; ++row)
            data[row * (channels + 1) * 8] = flags[row] ? 1 : 0;
        for (std::uint64_t c = 0; c < channels; ++c) {
            reader.fillData(0, c, values);
            reader.fillOverload(0, c, flags);
            for (std::uint64_t row = 0; row < samples; ++row) {
                std::memcpy(&data[(row * (channels + 1) + c + 1) * 8], &values[row], 8);
                overload[row * channels + c] = flags[row] ? 1 : 0;
            }
        }
        blocks.push_back(std::move(data));
        rowSizes.push_back((channels + 1) * 8);
        blocks.push_back(std::move(overload));
        rowSizes.push_back(channels);
    }
    return blocks;
}

// A chunk as shuffleDeflate made it, with the size of its elements and
// its bytes before.
struct DeflatedChunk {
    std::vector<std::uint8_t> bytes;
    std::size_t elementSize;
    std::size_t decodedBytes;
};

// Counters: "deflated_bytes", and "inflate" (seconds to decode those chunks
// again as the project's reads do, h5::inflateUnshuffle, untimed by the
// benchmark).
void BM_ShuffleDeflateAlone(benchmark::State& state) {
    const HourRecordings& files = hourRecordings();
    std::vector<std::size_t> rowSizes;
    const std::vector<std::vector<std::uint8_t>> blocks = storedRows(files, rowSizes);
    std::vector<DeflatedChunk> deflated;
    for (auto _ : state) {
        deflated.clear();
        for (std::size_t b = 0; b < blocks.size(); ++b) {
            const std::size_t chunkBytes = 1000 * rowSizes[b];
            for (std::size_t first = 0; first < blocks[b].size(); first += chunkBytes) {
                const std::span<const std::uint8_t> chunk(
                    blocks[b].data() + first, std::min(chunkBytes, blocks[b].size() - first));
                deflated.push_back({h5::shuffleDeflate(chunk, rowSizes[b], 9), rowSizes[b],
                                    chunk.size()});
            }
        }
    }
    double bytes = 0.0;
    const Clock::time_point begin = Clock::now();
    for (const DeflatedChunk& chunk : deflated) {
        benchmark::DoNotOptimize(
            h5::inflateUnshuffle(chunk.bytes, chunk.elementSize, chunk.decodedBytes));
        bytes += static_cast<double>(chunk.bytes.size());
    }
    state.counters["inflate"] = secondsSince(begin);
    state.counters["deflated_bytes"] = bytes;
}
BENCHMARK(BM_ShuffleDeflateAlone)->Iterations(1)->Repetitions(5)->Unit(benchmark::kMillisecond);

} // namespace
