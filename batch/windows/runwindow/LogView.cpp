/*
 * Shows one run with its log and progress and lets the user cancel it. Showing the window starts
 * the BatchRun, a timer drains the run's log into the text view, and the run reports back through
 * methods such as setCaption and runEnded, which pass their changes to the window's thread. Every
 * close is put to m_closing: while the run is going it only cancels, and the window closes once
 * the run has ended.
 */
#include "batch/windows/runwindow/LogView.h"

#include "batch/core/generation/GenerationStrings.h"
#include "batch/core/handover/DornelHandover.h"
#include "batch/core/report/LogDrain.h"
#include "batch/core/report/LogSeverityStyle.h"
#include "batch/core/run/BatchRun.h"
#include "batch/core/startup/BatchSession.h"
#include "batch/windows/runwindow/LogTextAppend.h"
#include "commonkit/busydialog/CTextProgressCtrl.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextEdit>
#include <QThread>
#include <QVBoxLayout>

namespace {

constexpr int s_drain_interval_ms = 250;
constexpr int s_window_side = 500;

// The texts of the window's own controls.
constexpr const char* s_caption = "Log";
constexpr const char* s_total_text = "Total";
constexpr const char* s_files_text = "Files";
constexpr const char* s_cancel_text = "Cancel";
constexpr const char* s_open_dornel_text = "Open in Dornel III";

} // namespace

// Both constructors below delegate to this one and create m_run afterwards. The button and timer
// handlers connected here use m_run, but they run from the event loop, which does not turn between
// the two steps.
LogView::LogView(std::string projectPath, const BatchSession& session, QWidget* parent)
    : QDialog(parent), m_session(session), m_projectPath(std::move(projectPath)),
      m_totalProgress(new CTextProgressCtrl(this)), m_filesProgress(new CTextProgressCtrl(this)),
      m_log(new QTextEdit(this)), m_cancelButton(new QPushButton(s_cancel_text, this)),
      m_openDornelButton(new QPushButton(s_open_dornel_text, this)),
      m_totalCallback(m_totalProgress), m_filesCallback(m_filesProgress), m_prompt(*this) {
    setWindowTitle(s_caption);
    m_totalProgress->SetWindowText(s_total_text);
    m_filesProgress->SetWindowText(s_files_text);
    m_log->setReadOnly(true);
    m_log->setLineWrapMode(QTextEdit::NoWrap);
    layOutControls();
    resize(s_window_side, s_window_side);
    connect(m_cancelButton, &QPushButton::clicked, this, [this] { m_run->cancel(); });
    connect(m_openDornelButton, &QPushButton::clicked, this, &LogView::onOpenInDornel);
    connect(&m_drainTimer, &QTimer::timeout, this, &LogView::drainLog);
    m_drainTimer.start(s_drain_interval_ms);
}

LogView::LogView(std::shared_ptr<ProjectFile> project, std::string projectPath,
                 const ProcessingSetup& setup, const BatchSession& session, QWidget* parent)
    : LogView(projectPath, session, parent) {
    // The path can be moved away here, because the delegated constructor was given a copy.
    m_run = std::make_unique<BatchRun>(std::move(project), std::move(projectPath), setup,
                                       RunEnvironment{session, *this, m_prompt});
}

LogView::LogView(std::shared_ptr<ProjectFile> project, const FileSelections& selectedCurrent,
                 const FileSelections& selectedVoltage, std::string projectPath,
                 const ProcessingSetup& setup, const BatchSession& session, QWidget* parent)
    : LogView(projectPath, session, parent) {
    m_run = std::make_unique<BatchRun>(std::move(project), std::move(projectPath), selectedCurrent,
                                       selectedVoltage, setup,
                                       RunEnvironment{session, *this, m_prompt});
}

LogView::~LogView() {
    if (m_run) {
        // The run is cancelled first, then the prompt is closed so that no question stays open,
        // and then the run is destroyed. This happens here and not with the other members, so that
        // the window the run reports to still exists.
        m_run->cancel();
        m_prompt.close();
        m_run.reset();
    }
}

void LogView::layOutControls() {
    // Enter would otherwise press a button of the run.
    m_cancelButton->setAutoDefault(false);
    m_openDornelButton->setAutoDefault(false);
    m_openDornelButton->setVisible(!m_session.commandLine.m_openInDornel);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_openDornelButton);
    buttons->addStretch();
    buttons->addWidget(m_cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_log, 1);
    layout->addWidget(m_totalProgress);
    layout->addWidget(m_filesProgress);
    layout->addLayout(buttons);
}

void LogView::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A window can be shown again after being hidden, so runStarting decides whether this showing
    // starts the run.
    if (m_closing.runStarting())
        m_run->startRun();
}

// QDialog brings Escape, reject and the close button of the frame here, so this is the one place
// that can keep the window open.
void LogView::done(int result) {
    switch (m_closing.closeAsked()) {
    case RunWindowClosing::Answer::Close:
        m_drainTimer.stop();
        m_prompt.close();
        QDialog::done(result);
        return;
    case RunWindowClosing::Answer::StartCancelling:
        // The window stays open after this. When the run ends, onRunEnded calls done again if a
        // close is due.
        showCancelling();
        m_run->cancel();
        m_prompt.close();
        return;
    case RunWindowClosing::Answer::KeepWaiting:
        return;
    }
}

void LogView::showCancelling() {
    m_cancelButton->setEnabled(false);
    m_cancelButton->setText(
        QString::fromStdString(generationText(m_session.language, generationString(42)) + "..."));
}

void LogView::drainLog() {
    ::drainLog(m_run->logFile(), [this](Journal::Severity severity, const std::string& text) {
        // A severity without a colour of its own is shown in black, which is COLORREF 0.
        appendLogText(*m_log, logViewColour(severity).value_or(0), text);
    });
}

void LogView::onOpenInDornel() {
    handOverToDornel(m_projectPath, m_session, m_prompt);
}

void LogView::onRunEnded() {
    // Fetches what was logged since the last tick of the timer, up to 250 ms ago, because closing
    // stops the timer.
    drainLog();
    // Asked before the signal goes out, so a receiver of runFinished already meets a window whose
    // run has ended.
    const bool closeNow = m_closing.runEnded();
    emit runFinished();
    if (closeNow)
        done(QDialog::Rejected);
}

// Runs the change at once on the window's thread and queues it from any other, so that widgets are
// touched only there. A queued change may run after the caller has returned, so it must hold its
// values by copy. Qt drops changes still queued when the window is destroyed.
template <class Change> void LogView::onWindowThread(Change change) {
    if (QThread::currentThread() == thread())
        change();
    else
        QMetaObject::invokeMethod(this, std::move(change), Qt::QueuedConnection);
}

void LogView::showBarTexts() {
    m_totalCallback.SetShowStatus(CTextProgressCtrl::ProgressStatus::WindowText);
    m_filesCallback.SetShowStatus(CTextProgressCtrl::ProgressStatus::WindowText);
}

void LogView::setCaption(const std::string& caption) {
    onWindowThread([this, caption] { setWindowTitle(QString::fromStdString(caption)); });
}

void LogView::enableOpenInDornel(bool enabled) {
    onWindowThread([this, enabled] { m_openDornelButton->setEnabled(enabled); });
}

void LogView::enableCancel(bool enabled) {
    // While cancelling, the button stays as showCancelling left it.
    onWindowThread([this, enabled] {
        // Tested when the change runs and not when it is queued, so a cancel that came in between
        // still counts.
        if (!m_closing.isCancelling())
            m_cancelButton->setEnabled(enabled);
    });
}

void LogView::requestClose() {
    onWindowThread([this] { m_closing.closeRequestedByRun(); });
}

void LogView::runEnded() {
    // From the run's thread this is queued behind its earlier changes, which are therefore applied
    // before the window can close.
    onWindowThread([this] { onRunEnded(); });
}
