/*
 * Runs the busy-window runner with real worker functions. A table of workers checks which end code
 * comes back from a run. A second test has the worker ask a yes/no question, while a polling timer
 * on the interface thread presses the button that lets the blocked worker go on.
 */
#include "viewer/shell/program/ports/BusyDialogProgressRunner.h"

#include "testsupport/widgets/OffscreenApplication.h"
#include "viewer/shell/program/ports/WindowPrompt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <string>

// The progress runner over the busy window: the worker's end code comes back,
// and the worker's questions are shown on the interface thread.

namespace {

struct WorkerCase {
    const char* name;
    std::optional<int> finishCode; // none: the worker passes no code
    bool throws;
    int expected;
};

// The last two rows hold the less obvious rules: a worker that passes no code counts as cancelled,
// and one that throws after passing doneResult still ends as cancelledResult.
const WorkerCase s_workers[] = {
    {"Done", ProgressWindow::doneResult, false, ProgressWindow::doneResult},
    {"Failed", ProgressWindow::cancelledResult, false, ProgressWindow::cancelledResult},
    {"NoCode", std::nullopt, false, ProgressWindow::cancelledResult},
    {"DoneThenThrows", ProgressWindow::doneResult, true, ProgressWindow::cancelledResult},
};

class BusyDialogRunnerWith : public testing::TestWithParam<WorkerCase> {};

TEST_P(BusyDialogRunnerWith, ReturnsTheWorkersCode) {
    offscreenApplication();
    BusyDialogProgressRunner runner;
    const WorkerCase& worker = GetParam();
    const int code = runner.run({"Please wait...", 1, "Cancel"}, [&](ProgressWindow& window) {
        window.SetRange(0, 0, 10, 1);
        window.StepIt(0);
        if (worker.finishCode) {
            window.OnFinish(*worker.finishCode);
        }
        // Thrown after OnFinish on purpose, so the case shows that the exception overrides a code
        // already passed.
        if (worker.throws) {
            throw std::runtime_error("worker failed");
        }
    });
    EXPECT_EQ(code, worker.expected);
}

INSTANTIATE_TEST_SUITE_P(Workers, BusyDialogRunnerWith, testing::ValuesIn(s_workers),
                         [](const auto& info) { return std::string(info.param.name); });

// Presses the button of the first message box that shows up.
void pressWhenAsked(QMessageBox::StandardButton answer) {
    // The application owns the timer, so it is freed at the latest with the application if no box
    // ever shows up.
    auto* watcher = new QTimer(QApplication::instance());
    QObject::connect(watcher, &QTimer::timeout, watcher, [watcher, answer] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            // The box must have the asked button, since button() returns null for one it lacks.
            box->button(answer)->click();
            watcher->deleteLater();
        }
    });
    // The ticks need a running event loop on this thread, so the watch is started before the run
    // that opens the box.
    watcher->start(5);
}

TEST(WindowPromptFromAWorker, TheQuestionIsAnsweredOnTheInterfaceThread) {
    offscreenApplication();
    BusyDialogProgressRunner runner;
    WindowPrompt prompt;
    pressWhenAsked(QMessageBox::Yes);
    // Starts as false, and a cancelled question also gives false, so true at the end means that
    // Yes came back to the worker.
    bool answer = false;
    bool askedOnAWorkerThread = false;
    runner.run({"Please wait...", 1, "Cancel"}, [&](ProgressWindow& window) {
        askedOnAWorkerThread = QThread::currentThread() != QApplication::instance()->thread();
        answer = prompt.askYesNo("Go on?", MessageIcon::Question, PromptAnswer::Yes);
        window.OnFinish(ProgressWindow::doneResult);
    });
    EXPECT_TRUE(askedOnAWorkerThread);
    EXPECT_TRUE(answer);
}

} // namespace
