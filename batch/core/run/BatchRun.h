#pragma once

#include "batch/core/callbacks/ProgressCallbackFile.h"
#include "batch/core/callbacks/RunTally.h"
#include "batch/core/generation/BranchSelections.h"
#include "batch/core/report/LogFile.h"
#include "batch/core/report/RemainingTimeEstimate.h"
#include "setupdialogs/configuration/ProcessingSetup.h"

#include <ctime>
#include <memory>
#include <string>
#include <thread>

struct BatchSession;
class ProjectFile;
class ProjectProcessor;
class RunWindow;
class UserPrompt;

// What a run reaches outside itself: the session (command line, language),
// the window that shows it and the user's answers.
struct RunEnvironment {
    const BatchSession& session;
    RunWindow& window;
    UserPrompt& prompt;
};

// One processing run of Duvid over an open project, on a worker thread of
// its own: the overlap check of the I and V starts, the processing of the
// whole project, the report and the BINX export beside the project, then
// the hand-over to Dornel (switch op) and the close of the window (switch
// ac). The run's text goes to the Journal only; the window drains the
// Journal into its view and into logFile().
//
// The BINX file and the log are named after the project path the run is
// given: the project that was actually opened or generated.
//
// No exception leaves the worker: a step that fails writes its message on
// the error stream and the run goes on to its end, where the caption reads
// "Duvid", Cancel is disabled, "Open in Dornel III" enabled and the "Total"
// bar stands at 4 when a project was processed.
//
// startRun, cancel, wait and the destructor are called from the window's
// thread; the destructor waits for the worker.
class BatchRun {
public:
    // A generated project: every I and V channel with samples.
    BatchRun(std::shared_ptr<ProjectFile> project, std::string projectPath,
             const ProcessingSetup& setup, RunEnvironment environment);
    // An in-place run: the channels of the checked I and V selections only.
    // The failures of resolving them pass through (see resolveChannelIds).
    BatchRun(std::shared_ptr<ProjectFile> project, std::string projectPath,
             const FileSelections& selectedCurrent, const FileSelections& selectedVoltage,
             const ProcessingSetup& setup, RunEnvironment environment);
    ~BatchRun();

    BatchRun(const BatchRun&) = delete;
    BatchRun& operator=(const BatchRun&) = delete;

    // Prepares the bars, the front detector and the global grid, writes the
    // setup section of the report and starts the worker.
    void startRun();
    // The processing stops as soon as it can; processing not started yet is
    // skipped. The report and the export still follow.
    void cancel();
    // Returns once the worker has ended (at once without worker).
    void wait();

    LogFile& logFile() { return m_logFile; }
    // The run's progress and cancel object; it drives the "Files" bar.
    ProgressCallbackFile& fileProgress() { return m_fileProgress; }
    const ProcessingSetup& setup() const { return m_setup; }

private:
    // Holds the project and builds what both kinds of run share; no
    // processor yet.
    struct SharedPart {};
    BatchRun(SharedPart, std::shared_ptr<ProjectFile> project, std::string projectPath,
             const ProcessingSetup& setup, RunEnvironment environment);

    void applyDefaultGlobalGrid();
    // The worker's body and its steps.
    void run();
    void processProject();
    // False when the user declined the processing.
    bool checkOverlap();
    void processData();
    void exportBinx();
    void writeEnd();
    void finish();
    void showRemainingTime(std::int64_t milliseconds);

    RunEnvironment m_environment;
    std::shared_ptr<ProjectFile> m_project;
    std::unique_ptr<ProjectProcessor> m_processor;
    std::string m_projectPath;
    LogFile m_logFile;
    RemainingTimeEstimate m_remainingTime;
    ProgressCallbackFile m_fileProgress;
    std::time_t m_startTime;
    FileSelections m_selectedCurrent;
    FileSelections m_selectedVoltage;
    RunTally m_tally;
    ProcessingSetup m_setup;
    std::thread m_worker;
};
