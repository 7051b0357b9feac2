#pragma once

#include "batch/core/FileSelections.h"
#include "batch/core/run/RunWindow.h"
#include "batch/windows/WindowPrompt.h"
#include "batch/windows/runwindow/RunBarProgress.h"
#include "batch/windows/runwindow/RunWindowClosing.h"

#include <QDialog>
#include <QTimer>
#include <memory>
#include <string>

class BatchRun;
class CTextProgressCtrl;
class ProcessingSetup;
class ProjectFile;
class QPushButton;
class QTextEdit;
struct BatchSession;

// Duvid's run window: it runs one processing run of an open project as soon
// as it is shown and shows the run's progress on the "Total" and "Files"
// bars, the remaining time in its caption ("Duvid" at the end) and, every
// 250 ms, the Journal's messages in their severity's colours, which it also
// appends to the run's log file.
//
// The run's worker and pipeline threads reach the window only through the
// RunWindow operations, which never wait for the window's thread, and ask
// their questions through the window's prompt, so nothing is shown from a
// worker. Closing the window while the run goes on cancels the run: the
// window stays open, shown as cancelling, answers every later question of
// the run as cancelled and closes once the run has ended.
class LogView : public QDialog, public RunWindow {
    Q_OBJECT

public:
    // A generated project: every I and V channel with samples.
    LogView(std::shared_ptr<ProjectFile> project, std::string projectPath,
            const ProcessingSetup& setup, const BatchSession& session, QWidget* parent = nullptr);
    // An in-place run: the channels of the checked I and V selections only.
    // A selection that the project cannot resolve throws, as for the run.
    LogView(std::shared_ptr<ProjectFile> project, const FileSelections& selectedCurrent,
            const FileSelections& selectedVoltage, std::string projectPath,
            const ProcessingSetup& setup, const BatchSession& session, QWidget* parent = nullptr);
    // Cancels a run that still goes on and waits for its worker.
    ~LogView() override;

    // Shows the window modally (which starts the run) until it closes.
    int DoModal() { return exec(); }

    // Every way of closing ends here: while the run goes on it cancels the
    // run instead, and the window closes once the run has ended.
    void done(int result) override;

    ProgressCallback& totalBar() override { return m_totalCallback; }
    ProgressCallback& filesBar() override { return m_filesCallback; }
    void showBarTexts() override;
    void setCaption(const std::string& caption) override;
    void enableOpenInDornel(bool enabled) override;
    void enableCancel(bool enabled) override;
    void requestClose() override;
    void runEnded() override;

    CTextProgressCtrl* getTotalProgress() const { return m_totalProgress; }
    CTextProgressCtrl* getFilesProgress() const { return m_filesProgress; }
    QTextEdit* getLog() const { return m_log; }
    QPushButton* getCancelButton() const { return m_cancelButton; }
    QPushButton* getOpenDornelButton() const { return m_openDornelButton; }

signals:
    // The run has ended and its last messages are shown.
    void runFinished();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // What both kinds of run share: the controls and the timer; no run yet.
    LogView(std::string projectPath, const BatchSession& session, QWidget* parent);

    void layOutControls();
    // Moves the Journal's queued messages into the view and the log file.
    void drainLog();
    void onOpenInDornel();
    void onRunEnded();
    void showCancelling();
    // Runs the change at once on the window's thread, else queues it there.
    template <class Change> void onWindowThread(Change change);

    const BatchSession& m_session;
    std::string m_projectPath;
    CTextProgressCtrl* m_totalProgress;
    CTextProgressCtrl* m_filesProgress;
    QTextEdit* m_log;
    QPushButton* m_cancelButton;
    QPushButton* m_openDornelButton;
    RunBarProgress m_totalCallback;
    RunBarProgress m_filesCallback;
    WindowPrompt m_prompt;
    QTimer m_drainTimer;
    RunWindowClosing m_closing;
    // Last: destroyed first, it waits for the worker while the bars and the
    // prompt still live.
    std::unique_ptr<BatchRun> m_run;
};
