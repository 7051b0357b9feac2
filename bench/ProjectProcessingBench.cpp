// Processing a whole project with 1, 2, 4 and 7 workers: 40 V starts of ten
// channels (90 s at 100 Hz each, one injection sequence), each matched by
// an I start of the same span, written by the Tarkel encoder and imported
// once into a template project. Such short starts leave the fixed costs of
// each start (reading it, storing its results) much of the run:
// BM_ProcessLongStarts measures the same on 20 starts of 3 and of 10
// minutes (the Tarkel units record at 100 Hz alone). Every iteration
// processes a fresh copy of that project (copied and opened outside the
// timed part) through ProjectProcessor::processData, the closing repack
// included.
//
// The fitters run on a team of one thread, so that the workers do not
// oversubscribe the cores; oneTBB is limited to the worker count by a
// global_control, and the pipeline keeps its default number of tokens.
// BM_ProcessProjectSerially runs the same with one token (the serial run
// of the stages, without pipeline). Each configuration is measured five
// times; the medians are reported.
//
// Before the measurements, a run on one worker (after a first one that
// warms the caches) times the serial stages (input, write, and the write to
// disk with the repack, which end processData's run) apart from the
// parallel one, by the same stages run with timers around them,
// and the mean cost of the orphan clean-up that ends the writing of a start
// that replaced results; the share s of the serial stages in that run gives the Amdahl
// bound 1 / (s + (1 - s) / workers) of each configuration, and that of the
// pipeline, which overlaps the serial stages with the processing. The
// checksum of the stored results (R, Vp and the M windows of both
// polarities, in the order of the result ids) of that run is the reference
// that every measured configuration must give again.
//
// Counters: "speedup" (against the 1-worker configuration), "amdahl",
// "pipeline" and "checksum"; the rise of the resident set during the
// processing, the repack included, over the resident set before it: in
// bytes ("peak_bytes"), over the project's samples held as doubles (eight
// bytes per channel and sample, "peak_per_sample_byte") and over the samples
// as the recorders store them, four bytes each ("peak_per_recorded_byte").
//
// BM_WriteStage times the write stage alone: the tokens of every start are
// processed once, outside the timed part, on a fresh copy kept open; every
// iteration then builds the write stage of a run that appends, holding the
// project's metadata cache as a run does, writes all the tokens into that
// project and ends the stage. Counter: "results" per iteration.
// BM_InputStage times the input stage alone, over the starts of 10 minutes.

#include "bench/ResidentPeak.h"
#include "bench/TenChannelRecordings.h"
#include "bench/TimedStages.h"
#include "commonkit/ProgressCallback.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/objects/ProjectResults.h"
#include "projectstore/project/processing/ProcessingRun.h"
#include "projectstore/project/processing/ProjectProcessor.h"
#include "projectstore/project/processing/StartTasks.h"
#include "projectstore/project/processing/WriteResultsTask.h"
#include "recorderloader/tarkel/IAB_VMN_File.h"
#include "signalcore/filters/fitting/FitterThreads.h"
#include "testsupport/TemporaryDirectory.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <oneapi/tbb/global_control.h>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr double s_first_switch = 3.0037;
constexpr std::int64_t s_first_origin = 1'700'000'000;

// The starts of a project.
struct ProjectShape {
    int starts;
    std::uint64_t samplesPerStart; // at 100 Hz
    std::int64_t spacing;          // seconds from start to start
    unsigned periods;
};

// 40 starts of 90 s at 100 Hz.
const ProjectShape s_short_starts{40, 9000, 120, 18};

// 20 starts of `minutes` minutes at 100 Hz, each a sequence of periods
// from 3 s on that ends 5 s or less before the recording.
ProjectShape longStarts(std::int64_t minutes) {
    return {20, static_cast<std::uint64_t>(minutes * 6000), minutes * 60 + 60,
            static_cast<unsigned>((minutes * 60 - 8) / 4)};
}

using timedstages::Clock;

// The project's samples held as doubles: ten V channels and one I channel
// per start.
double sampleBytesOf(const ProjectShape& shape) {
    return 8.0 * shape.starts * static_cast<double>(shape.samplesPerStart) *
           (tenchannels::s_v_channels + 1);
}

void writeStart(const std::filesystem::path& folder, const ProjectShape& shape, int index,
                std::vector<std::string>& paths) {
    const auto [iPath, vPath] = tenchannels::writeRecordings(
        folder, tenchannels::surveySetup(s_first_origin + index * shape.spacing,
                                         shape.samplesPerStart, s_first_switch, shape.periods));
    paths.push_back(iPath);
    paths.push_back(vPath);
}

class QuietCallback : public ProjectProcessorProcessCallbackDummy {
public:
    ProgressCallback* getProgressCallback() override { return &m_progress; }

private:
    DummyProgressCallback m_progress;
};

// R, Vp and the M windows of one polarity.
double polarityChecksum(const IPResult& polarity) {
    double sum = polarity.getPolarizationVoltage();
    sum += polarity.getPolarizationVoltage() / polarity.getInjectedCurrent();
    for (double window : polarity.getAsc().getMIp())
        sum += window;
    return sum;
}

double resultsChecksum(ProjectFile& project) {
    double sum = 0.0;
    for (const auto& [id, result] : project.getAllProjectResults())
        sum += polarityChecksum(result->getPosResult()) + polarityChecksum(result->getNegResult());
    return sum;
}

using timedstages::secondsSince;

// The write stage erases the replaced results of every start it writes,
// none on a first processing, and every erasing ends by the clean-up of the
// orphaned channels: the mean seconds of one such empty erasing.
double orphanCleanUpSeconds(ProjectFile& project) {
    constexpr int repeats = 10;
    const Clock::time_point begin = Clock::now();
    for (int k = 0; k < repeats; ++k)
        project.eraseResult(std::set<std::uint64_t>{});
    return secondsSince(begin) / repeats;
}

// The seconds that each stage of one run took.
struct StageTimes {
    double input = 0.0;
    double process = 0.0;
    double write = 0.0;
    double repack = 0.0;

    double serial() const { return input + write + repack; }
    double total() const { return serial() + process; }
};

// The imported project, and the figures of the timed run on one worker.
class ProjectUnderTest {
public:
    explicit ProjectUnderTest(const ProjectShape& shape) : m_sample_bytes(sampleBytesOf(shape)) {
        std::vector<std::string> paths;
        for (int k = 0; k < shape.starts; ++k)
            writeStart(m_folder.path(), shape, k, paths);
        {
            ProjectFile project(templatePath(), false);
            for (const std::string& path : paths) {
                IAB_VMN_File reader(path);
                project.copy(reader);
            }
            project.writeToDisk();
        }
        // The first run warms the page cache and the caches of HDF5.
        for (int run = 0; run < 2; ++run)
            timeStages();
    }

    // A fresh copy of the imported project, to be processed, in the file
    // `name` of the project's folder. A copy kept open needs a name of its
    // own: copying over a file that HDF5 holds open corrupts what it caches.
    std::shared_ptr<ProjectFile> freshCopy(const std::string& name = "work.h5") const {
        const std::string path = (m_folder.path() / name).string();
        std::filesystem::copy_file(templatePath(), path,
                                   std::filesystem::copy_options::overwrite_existing);
        return std::make_shared<ProjectFile>(path, false);
    }

    const StageTimes& stages() const { return m_stages; }
    double checksum() const { return m_checksum; }
    std::uint64_t matches() const { return m_matches; }
    std::uint64_t results() const { return m_results; }
    double sampleBytes() const { return m_sample_bytes; }

private:
    std::string templatePath() const { return (m_folder.path() / "template.h5").string(); }

    // The stages of processData's run over the matches, each timed, on the
    // calling thread.
    void timeStages() {
        FitterThreads::setTeamSize(1);
        const oneapi::tbb::global_control oneWorker(
            oneapi::tbb::global_control::max_allowed_parallelism, 1);
        m_stages = {};
        const std::shared_ptr<ProjectFile> project = freshCopy();
        ProjectProcessor processor(project);
        processor.checkOverlap();
        const AssociatiedIV& association = processor.getIVOverlap();
        m_matches = association.getNmatch();
        const ProjectProcessorOptions options;
        QuietCallback callback;
        input_start_task input(project, association, &callback, options.existing);
        const process_start_task process(&options, association.hasMultiTx(),
                                         VStartComputation::signalCore());
        write_start_task write(project, &options, &callback);
        timedstages::StageTimes times;
        const ProcessingStages stages = timedstages::timedStages(input, process, write, times);
        runProcessing(stages, 1, callback);
        m_stages.input = times.input;
        m_stages.process = times.process;
        m_stages.write = times.write;
        const Clock::time_point begin = Clock::now();
        project->writeToDisk();
        project->repackFile();
        m_stages.repack = secondsSince(begin);
        m_orphan_clean_up = orphanCleanUpSeconds(*project);
        m_checksum = resultsChecksum(*project);
        m_results = project->getAllProjectResults().size();
        std::printf("one worker, by stage: input %.3f s, process %.3f s, write %.3f s, "
                    "repack %.3f s; one orphan clean-up %.1f ms; %llu matches, %llu results, "
                    "checksum %.17g\n",
                    m_stages.input, m_stages.process, m_stages.write, m_stages.repack,
                    m_orphan_clean_up * 1e3, static_cast<unsigned long long>(m_matches),
                    static_cast<unsigned long long>(m_results), m_checksum);
    }

    testsupport::TemporaryDirectory m_folder;
    double m_sample_bytes;
    StageTimes m_stages;
    double m_orphan_clean_up = 0.0;
    double m_checksum = 0.0;
    std::uint64_t m_matches = 0;
    std::uint64_t m_results = 0;
};

const ProjectUnderTest& projectUnderTest() {
    static const ProjectUnderTest project(s_short_starts);
    return project;
}

// The project of starts of `minutes` minutes, made on first use.
const ProjectUnderTest& longStartsUnderTest(std::int64_t minutes) {
    static std::map<std::int64_t, std::unique_ptr<const ProjectUnderTest>> projects;
    std::unique_ptr<const ProjectUnderTest>& project = projects[minutes];
    if (!project)
        project = std::make_unique<const ProjectUnderTest>(longStarts(minutes));
    return *project;
}

// Seconds of each repetition of each measured worker count, by project
// (0 for the short starts, else the minutes of the long ones).
std::map<std::pair<std::int64_t, int>, std::vector<double>>& measuredSeconds() {
    static std::map<std::pair<std::int64_t, int>, std::vector<double>> seconds;
    return seconds;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double amdahlBound(const StageTimes& stages, int workers) {
    const double serial = stages.serial() / stages.total();
    return 1.0 / (serial + (1.0 - serial) / workers);
}

// The pipeline overlaps the serial stages with the processing of other
// tokens, so that a run takes at least the serial stages one after the
// other, or the whole work shared by the workers.
double pipelineBound(const StageTimes& stages, int workers) {
    return stages.total() / std::max(stages.serial(), stages.total() / workers);
}

// Processes fresh copies of the project with `workers` threads and
// `tokens` tokens in flight; the seconds per run.
double processCopies(benchmark::State& state, const ProjectUnderTest& prepared, int workers,
                     unsigned tokens) {
    FitterThreads::setTeamSize(1);
    const oneapi::tbb::global_control parallelism(
        oneapi::tbb::global_control::max_allowed_parallelism, static_cast<std::size_t>(workers));
    double checksum = 0.0;
    double seconds = 0.0;
    double peak = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        std::shared_ptr<ProjectFile> project = prepared.freshCopy();
        const residentpeak::ResidentPeak resident;
        state.ResumeTiming();
        const Clock::time_point begin = Clock::now();
        {
            ProjectProcessor processor(project);
            processor.checkOverlap();
            QuietCallback callback;
            processor.processData(ProjectProcessorOptions(), callback, tokens);
        }
        seconds += secondsSince(begin);
        state.PauseTiming();
        peak = std::max(peak, resident.rise());
        checksum = resultsChecksum(*project);
        project.reset();
        state.ResumeTiming();
        if (checksum != prepared.checksum()) {
            state.SkipWithError("the stored results differ from those of one worker");
            break;
        }
    }
    state.counters["amdahl"] = amdahlBound(prepared.stages(), workers);
    state.counters["pipeline"] = pipelineBound(prepared.stages(), workers);
    state.counters["checksum"] = checksum;
    state.counters["peak_bytes"] = peak;
    state.counters["peak_per_sample_byte"] = peak / prepared.sampleBytes();
    state.counters["peak_per_recorded_byte"] = 2.0 * peak / prepared.sampleBytes();
    return seconds / static_cast<double>(state.iterations());
}

// The speed-up of a run of `project` against the median of its runs on one
// worker, once those were measured.
void countSpeedup(benchmark::State& state, std::int64_t project, double perIteration) {
    const auto one = measuredSeconds().find({project, 1});
    if (one != measuredSeconds().end())
        state.counters["speedup"] = median(one->second) / perIteration;
}

// range(0) workers.
void BM_ProcessProject(benchmark::State& state) {
    const int workers = static_cast<int>(state.range(0));
    const double perIteration =
        processCopies(state, projectUnderTest(), workers, ProjectProcessor::default_MTlevel);
    measuredSeconds()[{0, workers}].push_back(perIteration);
    countSpeedup(state, 0, perIteration);
}

void BM_ProcessProjectSerially(benchmark::State& state) {
    countSpeedup(state, 0, processCopies(state, projectUnderTest(), 1, 1));
}

// range(0) the minutes of each start, range(1) workers.
void BM_ProcessLongStarts(benchmark::State& state) {
    const std::int64_t minutes = state.range(0);
    const int workers = static_cast<int>(state.range(1));
    const double perIteration = processCopies(state, longStartsUnderTest(minutes), workers,
                                              ProjectProcessor::default_MTlevel);
    measuredSeconds()[{minutes, workers}].push_back(perIteration);
    countSpeedup(state, minutes, perIteration);
}

// The processed tokens of every start of a fresh copy, which stays open,
// their results prepared for the write as the process stage prepares them.
struct ProcessedProject {
    std::shared_ptr<ProjectFile> project;
    std::vector<start_processed_data> tokens;
};

ProcessedProject processStarts() {
    FitterThreads::setTeamSize(1);
    ProcessedProject processed{.project = projectUnderTest().freshCopy("kept-open.h5"), .tokens = {}};
    ProjectProcessor processor(processed.project);
    processor.checkOverlap();
    const AssociatiedIV& association = processor.getIVOverlap();
    const ProjectProcessorOptions options;
    QuietCallback callback;
    input_start_task input(processed.project, association, &callback, options.existing);
    const process_start_task process(&options, association.hasMultiTx(),
                                     VStartComputation::signalCore());
    const ResultDataPreparer preparer;
    const ProcessingStages stages{.input = [&]() -> std::optional<start_processing_data> {
                                      start_processing_data token = input();
                                      if (input.isEnd())
                                          return std::nullopt;
                                      return token;
                                  },
                                  .process =
                                      [&](start_processing_data token) {
                                          start_processed_data processed =
                                              process(std::move(token));
                                          prepareResults(processed, preparer);
                                          return processed;
                                      },
                                  .write =
                                      [&](start_processed_data token) {
                                          processed.tokens.push_back(std::move(token));
                                      }};
    runProcessing(stages, 1, callback);
    return processed;
}

const ProcessedProject& processedProject() {
    static const ProcessedProject processed = processStarts();
    return processed;
}

void BM_WriteStage(benchmark::State& state) {
    const ProcessedProject& processed = processedProject();
    ProjectProcessorOptions options;
    options.existing = ProjectProcessorOptions::Append;
    QuietCallback callback;
    std::uint64_t results = 0;
    for (const start_processed_data& token : processed.tokens) {
        for (const auto& [vChannelId, list] : token.results)
            results += list.size();
    }
    for (auto _ : state) {
        const h5::MetadataCacheReserve runCache = processed.project->holdMetadataCache();
        write_start_task write(processed.project, &options, &callback);
        for (const start_processed_data& token : processed.tokens)
            write(token);
    }
    state.counters["results"] = static_cast<double>(results);
}

// The input stage alone over the starts of 10 minutes: every iteration
// builds the input stage of a run on a copy kept open and reads every match,
// dropping each token once read, so that the next iteration reads the
// starts again. Counter: "matches" per iteration.
void BM_InputStage(benchmark::State& state) {
    const std::shared_ptr<ProjectFile> project =
        longStartsUnderTest(10).freshCopy("input-kept-open.h5");
    ProjectProcessor processor(project);
    processor.checkOverlap();
    const AssociatiedIV& association = processor.getIVOverlap();
    const ProjectProcessorOptions options;
    QuietCallback callback;
    std::uint64_t matches = 0;
    for (auto _ : state) {
        input_start_task input(project, association, &callback, options.existing);
        matches = 0;
        for (start_processing_data token = input(); !input.isEnd(); token = input())
            ++matches;
    }
    state.counters["matches"] = static_cast<double>(matches);
}

} // namespace

BENCHMARK(BM_WriteStage)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_InputStage)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK(BM_ProcessProject)
    ->ArgName("workers")
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(7)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK(BM_ProcessLongStarts)
    ->ArgNames({"minutes", "workers"})
    ->ArgsProduct({{3, 10}, {1, 2, 4, 7}})
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK(BM_ProcessProjectSerially)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
