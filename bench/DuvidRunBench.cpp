// A whole Duvid COMPUTE on the demo survey (the recordings that scripts/demo
// writes: one I unit and two V units, four minutes at 10 ms), through Duvid's
// core without its windows, as a user who checks the three recordings and
// presses COMPUTE with the built-in "default" configuration: the generation
// of a new project from the recordings, then the run (the overlap check, the
// processing of the whole project, the report and the BINX export beside
// the project), the Journal drained into the run's log as the run window
// does it. Every iteration generates the project afresh at the same path.
//
// The configurations are read from a private folder (XDG_CONFIG_HOME), so
// that the user's stored "default" plays no part. A question of the run is
// answered Yes, as a user who goes on.
//
// Counters: "generation" and "run" (seconds of each part per iteration),
// "results" (results stored), "questions" (asked by the run).

#include "batch/core/UserPrompt.h"
#include "batch/core/generation/ProjectGenerator.h"
#include "batch/core/report/LogDrain.h"
#include "batch/core/run/BatchRun.h"
#include "batch/core/run/RunWindow.h"
#include "batch/core/startup/BatchSession.h"
#include "commonkit/ProgressCallback.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/objects/ProjectResults.h"
#include "setupdialogs/configuration/ProcessingSetup.h"
#include "testsupport/ScopedEnvironment.h"
#include "testsupport/TemporaryDirectory.h"
#include "testsupport/demo/DemoSurvey.h"
#include "testsupport/recordings/StandardSurvey.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point begin) {
    return std::chrono::duration<double>(Clock::now() - begin).count();
}

// The run window of a run nobody watches.
class UnwatchedRunWindow : public RunWindow {
public:
    ProgressCallback& totalBar() override { return m_total; }
    ProgressCallback& filesBar() override { return m_files; }
    void showBarTexts() override {}
    void setCaption(const std::string&) override {}
    void enableOpenInDornel(bool) override {}
    void enableCancel(bool) override {}
    void requestClose() override {}

private:
    DummyProgressCallback m_total;
    DummyProgressCallback m_files;
};

// Says Yes to every question and counts them.
class GoingOnPrompt : public UserPrompt {
public:
    bool askYesNo(const std::string&) override {
        ++m_questions;
        return true;
    }
    void showMessage(const std::string&) override {}
    std::string chooseExistingFile(const FileChoice&) override { return {}; }

    int questions() const { return m_questions; }

private:
    std::atomic<int> m_questions{0};
};

// The demo survey's recordings in a private folder, checked as the input
// tree sorts them: the I recording in the Current branch, the V recordings
// in the Voltage branch.
class DemoSurveyFolder {
public:
    DemoSurveyFolder() {
        const recordings::StandardSurvey survey(recordings::demoSurveyPlan());
        fs::create_directories(surveyFolder());
        for (const fs::path& path : survey.writeTarkelFiles(surveyFolder())) {
            FileSelections& branch =
                path.extension() == ".iab" ? m_branches.current : m_branches.voltage;
            branch[path.string()] = {Paths(path.string())};
        }
    }

    const BranchSelections& branches() const { return m_branches; }
    std::string projectPath() const { return (m_folder.path() / "demo.h5").string(); }
    std::string configFolder() const { return (m_folder.path() / "config").string(); }

private:
    fs::path surveyFolder() const { return m_folder.path() / "demo-survey"; }

    testsupport::TemporaryDirectory m_folder;
    BranchSelections m_branches;
};

void BM_DuvidComputeOnDemoSurvey(benchmark::State& state) {
    const DemoSurveyFolder demo;
    const testsupport::ScopedEnvironment config("XDG_CONFIG_HOME", demo.configFolder());
    const ProcessingSetup setup(ProcessingSetup::getNameDefaultConfig());
    const BatchSession session;
    DummyProgressCallback fileBar;
    DummyProgressCallback detailBar;
    UnwatchedRunWindow window;
    GoingOnPrompt prompt;
    double generationSeconds = 0.0;
    double runSeconds = 0.0;
    std::size_t results = 0;
    for (auto _ : state) {
        Clock::time_point begin = Clock::now();
        ProjectGenerator generator(session, fileBar, detailBar);
        const GeneratedProject generated =
            generator.generateProject(demo.projectPath(), demo.branches());
        generationSeconds += secondsSince(begin);
        begin = Clock::now();
        {
            BatchRun run(generator.project(), generated.path, setup, {session, window, prompt});
            run.startRun();
            run.wait();
            drainLog(run.logFile(), [](Journal::Severity, const std::string&) {});
        }
        runSeconds += secondsSince(begin);
        results = generator.project()->getAllProjectResults().size();
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["generation"] = generationSeconds / iterations;
    state.counters["run"] = runSeconds / iterations;
    state.counters["results"] = static_cast<double>(results);
    state.counters["questions"] = prompt.questions();
    if (results == 0)
        state.SkipWithError("the run stored no result");
}

} // namespace

BENCHMARK(BM_DuvidComputeOnDemoSurvey)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
