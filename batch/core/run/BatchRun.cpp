/*
 * Carries one processing run from the window's thread to a worker thread. startRun prepares the
 * window, the setup and the global grid, then starts run, which does the overlap check, the
 * processing, the missing numbers, the BINX export and the end report in that order. These steps
 * go through runStep, so one that throws loses only its own outcome and the later ones still
 * happen. The tally is handed to the overlap and processing callbacks and read by the end report,
 * while m_fileProgress carries a cancel request from the window to the worker.
 */
#include "batch/core/run/BatchRun.h"

#include "batch/core/callbacks/ProjectProcessorOverlapCallbackCompare.h"
#include "batch/core/callbacks/ProjectProcessorProcessCallbackCompare.h"
#include "batch/core/generation/OutputPaths.h"
#include "batch/core/handover/DornelHandover.h"
#include "batch/core/report/ElapsedTime.h"
#include "batch/core/report/EndReport.h"
#include "batch/core/report/MissingNumbers.h"
#include "batch/core/report/ProcessSetupSection.h"
#include "batch/core/report/RemainingTimeCaption.h"
#include "batch/core/report/ReportStrings.h"
#include "batch/core/run/ChannelSelections.h"
#include "batch/core/run/ProcessingOptions.h"
#include "batch/core/run/RunWindow.h"
#include "batch/core/run/UserWindowsOverride.h"
#include "batch/core/startup/BatchSession.h"
#include "commonkit/SystemUtilities.h"
#include "journal/Journal.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/processing/ProjectProcessor.h"
#include "setupdialogs/binxexport/ToBinxFile.h"

#include <exception>
#include <functional>

namespace {

// Three steps in processProject (overlap check, processing, missing numbers) and one in run after
// the export and the report. Without a project or processor only the last one is made, so the bar
// ends at 1 of 4.
constexpr int s_total_phases = 4;
constexpr unsigned s_mt_level = 10;
constexpr auto s_duvid_software = static_cast<BINX_File::Software>(5);
// Must stay equal to the constant of the same name in ProcessingOptions.cpp, which compares the
// configured name with it to decide on syncAllSequences.
constexpr const char* s_samrel_front_detector = "SamrelFrontDetector";

// Runs one step of the run; a failure ends the step with its message on the
// error stream, and the run goes on.
void runStep(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& failure) {
        Journal::error() << failure.what() << std::endl;
    }
}

} // namespace

// Members are initialised in the order of their declaration in the class, not of this list. The
// log path is derived from m_projectPath because the parameter has been moved from by then, and
// m_remainingTime must stay declared before m_fileProgress, whose callbacks use it.
BatchRun::BatchRun(SharedPart, std::shared_ptr<ProjectFile> project, std::string projectPath,
                   const ProcessingSetup& setup, RunEnvironment environment)
    : m_environment(environment), m_project(std::move(project)),
      m_projectPath(std::move(projectPath)), m_logFile(logPathOf(m_projectPath)),
      m_remainingTime([this](std::int64_t milliseconds) { showRemainingTime(milliseconds); }),
      m_fileProgress(
          environment.window.filesBar(), environment.session.language,
          {[this] { m_remainingTime.restart(); },
           [this](int position, int maximum) { m_remainingTime.step(position, maximum); }}),
      m_startTime(std::time(nullptr)), m_setup(setup) {}

BatchRun::BatchRun(std::shared_ptr<ProjectFile> project, std::string projectPath,
                   const ProcessingSetup& setup, RunEnvironment environment)
    : BatchRun(SharedPart{}, std::move(project), std::move(projectPath), setup, environment) {
    // A null project is accepted: no processor is built, run skips the processing, and writeEnd
    // gives the elapsed time alone.
    if (!m_project)
        return;
    m_processor = std::make_unique<ProjectProcessor>(m_project);
    m_tally.m_nbVStarts = countVStarts(*m_project);
}

BatchRun::BatchRun(std::shared_ptr<ProjectFile> project, std::string projectPath,
                   const FileSelections& selectedCurrent, const FileSelections& selectedVoltage,
                   const ProcessingSetup& setup, RunEnvironment environment)
    : BatchRun(SharedPart{}, std::move(project), std::move(projectPath), setup, environment) {
    m_selectedCurrent = selectedCurrent;
    m_selectedVoltage = selectedVoltage;
    // Counted from the names and not from the project, so it is also set without one. Two channels
    // checked under the same name count once.
    m_tally.m_nbVStarts = countDistinctNames(m_selectedVoltage);
    if (!m_project)
        return;
    // A failure here leaves the constructor. The delegated constructor has completed by then, so
    // the destructor still runs, and its wait finds no worker to join.
    const auto currentIds = resolveChannelIds(*m_project, m_selectedCurrent);
    const auto voltageIds = resolveChannelIds(*m_project, m_selectedVoltage);
    m_processor = std::make_unique<ProjectProcessor>(m_project, currentIds, voltageIds);
}

BatchRun::~BatchRun() {
    // The worker uses this object's members, and destroying a std::thread that is still joinable
    // would terminate the program.
    wait();
}

void BatchRun::startRun() {
    RunWindow& window = m_environment.window;
    window.showBarTexts();
    window.totalBar().SetRange(0, s_total_phases, 1);
    window.totalBar().SetPos(0);
    // Only this run's copy of the configuration changes; the stored one
    // stays as it is.
    if (!m_environment.session.advancedOptions && m_project && m_project->canSkipFrontDetection())
        m_setup.setFrontDetector(s_samrel_front_detector);
    // Replaces the time taken at construction, so the elapsed time in the report counts from here.
    // The setup section gets the same value.
    m_startTime = std::time(nullptr);
    runStep([this] { writeProcessSetup(m_environment.session, m_setup, m_startTime); });
    window.enableOpenInDornel(false);
    window.enableCancel(true);
    // Assigning to a joinable std::thread terminates the program, so the worker of an earlier run
    // is joined first.
    wait();
    // Done on the calling thread before the worker exists, so the grid is in place when the
    // processing reads the project.
    runStep([this] { applyDefaultGlobalGrid(); });
    m_worker = std::thread(&BatchRun::run, this);
}

void BatchRun::cancel() {
    // Does not wait for the worker. The worker asks IsCancelled before the processing starts and
    // again in writeEnd, and the processing callback holds the same progress object.
    m_fileProgress.cancel();
}

void BatchRun::wait() {
    if (m_worker.joinable())
        m_worker.join();
}

void BatchRun::applyDefaultGlobalGrid() {
    // A global grid that the project already has is kept; the default is only filled in when there
    // is none and the option is ticked.
    if (!m_project || m_project->hasGlobal() || !m_setup.getOptions().isDefaultGlobalGridCheckbox())
        return;
    m_project->updateGlobal(GeographicPoint(), 0.0);
    m_project->updateAllFromGlobal();
}

void BatchRun::run() {
    m_tally.clearIssues();
    if (m_project && m_processor)
        processProject();
    runStep([this] { exportBinx(); });
    // Follows the export, so the elapsed time it reports includes writing the BINX file.
    runStep([this] { writeEnd(); });
    m_environment.window.totalBar().Step();
    // Must precede runEnded, because it still sets the caption, the buttons and possibly the close
    // request.
    finish();
    m_environment.window.runEnded();
}

void BatchRun::processProject() {
    ProgressCallback& total = m_environment.window.totalBar();
    // Stays false when checkOverlap throws, so a failed check skips the processing just as a
    // declined one does.
    bool accepted = false;
    runStep([&] { accepted = checkOverlap(); });
    // Stepped whatever the check gave, so the bar also reaches its end after a refusal, a failure
    // or a cancel.
    total.Step();
    if (accepted && !m_fileProgress.IsCancelled())
        runStep([this] { processData(); });
    total.Step();
    runStep([this] {
        writeMissingNumbers(m_environment.session.language, m_processor.get(), m_project);
    });
    total.Step();
}

bool BatchRun::checkOverlap() {
    ProjectProcessorOverlapCallbackCompare callback(m_tally, m_project, m_environment.session,
                                                    m_environment.prompt);
    m_processor->checkOverlap(callback);
    return !callback.abandoned();
}

void BatchRun::processData() {
    const ProjectProcessorOptions options = buildProcessingOptions(m_setup);
    // Built after the options, since it looks for the manual injection in them, and kept as a
    // named local so that the windows stay in force until processData returns or throws.
    const UserWindowsOverride userWindows(m_setup, options);
    m_environment.window.showBarTexts();
    ProjectProcessorProcessCallbackCompare callback(m_project, m_tally, m_environment.session,
                                                    &m_fileProgress);
    m_processor->processData(options, callback, s_mt_level);
}

void BatchRun::exportBinx() {
    // The only condition for the export: after a cancel or a refusal it still writes the results
    // that the project holds.
    if (!m_project)
        return;
    // getVersion fills all four numbers, but the BINX file is given only the first three.
    short major = 0;
    short minor = 0;
    short release = 0;
    short build = 0;
    CommonKit::getVersion(major, minor, release, build);
    DummyProgressCallback progress;
    const BINX_File binx = om_utils::toBinxFile(m_project, m_project->getAllProjectResults(), false,
                                                s_duvid_software, major, minor, release, progress);
    // Hidden unless the recordings are to be deleted; hiding is a no-op on
    // file systems without a hidden attribute.
    const bool hide = !m_environment.session.commandLine.m_deleteH5;
    binx.writeToFile(binxPathOf(m_projectPath), hide, 0, -1, false);
}

void BatchRun::writeEnd() {
    const std::int64_t elapsed = std::time(nullptr) - m_startTime;
    const AppLanguage language = m_environment.session.language;
    // Recorded before the report is written, because the report is built from the tally.
    m_tally.m_cancelled = m_fileProgress.IsCancelled();
    if (m_processor)
        writeEndReport(language, m_tally, *m_processor, m_project, elapsed);
    else
        writeElapsedTime(language, elapsed);
}

void BatchRun::finish() {
    RunWindow& window = m_environment.window;
    const BatchSession& session = m_environment.session;
    // A range of one step with the position at its end shows a full bar, wherever the processing
    // stopped. The caption is set afterwards because progress on this object can replace it with
    // the remaining time.
    m_fileProgress.SetRange(0, 1, 1);
    m_fileProgress.SetPos(1);
    window.setCaption(reportText(session.language, reportEntry(47)));
    window.enableOpenInDornel(true);
    window.enableCancel(false);
    // The window already shows the ended state here. A failed hand-over is caught, so the close
    // request below is still made.
    if (session.commandLine.m_openInDornel)
        runStep([&] { handOverToDornel(m_projectPath, session, m_environment.prompt); });
    if (session.commandLine.m_autoClose)
        window.requestClose();
}

void BatchRun::showRemainingTime(std::int64_t milliseconds) {
    m_environment.window.setCaption(
        remainingTimeCaption(m_environment.session.language, milliseconds));
}
