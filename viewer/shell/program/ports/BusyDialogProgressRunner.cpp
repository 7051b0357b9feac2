/*
 * Runs a worker under a modal busy window and reduces its outcome to one code. While the worker
 * runs, a thread-local pointer names its window, so that code deep inside the worker can reach the
 * interface thread without being given the window.
 */
#include "viewer/shell/program/ports/BusyDialogProgressRunner.h"

#include "journal/Journal.h"
#include "commonkit/busydialog/CBusyDialog.h"

#include <atomic>
#include <exception>

namespace {

// One pointer for each thread: a worker finds its own window, and a thread without a worker finds
// null.
thread_local CBusyDialog* t_workerWindow = nullptr;

// The busy window keeps the worker's end code, which its own DoModal does not
// return.
class FinishCodeBusyDialog : public CBusyDialog {
public:
    using CBusyDialog::CBusyDialog;

    void OnFinish(int code) override { m_code = code; }
    // The code passed, or cancelledResult when none was.
    int finishCode() const { return m_code; }

private:
    // Atomic because the worker may set it on its own thread, while run() reads it on the
    // caller's.
    std::atomic<int> m_code{cancelledResult};
};

} // namespace

int BusyDialogProgressRunner::run(const ProgressRequest& request, const Worker& worker) {
    FinishCodeBusyDialog window(request.title, request.barCount, request.cancelText, m_parent);
    window.setWindowTitle(QString::fromStdString(request.title));
    try {
        window.DoModal([&worker](CBusyDialog* running) {
            t_workerWindow = running;
            try {
                worker(*running);
            } catch (...) {
                // Cleared on both ways out: the window dies with run(), and a thread that lives on
                // must not keep a pointer to it.
                t_workerWindow = nullptr;
                throw;
            }
            t_workerWindow = nullptr;
        });
    } catch (const std::exception& error) {
        Journal::error() << "ProgressRunner::run : " << error.what() << std::endl;
        return ProgressWindow::cancelledResult;
    } catch (...) {
        Journal::error() << "ProgressRunner::run : unknown exception" << std::endl;
        return ProgressWindow::cancelledResult;
    }
    return window.finishCode();
}

InterfaceThreadHandOff* BusyDialogProgressRunner::handOffOfThisWorker() {
    return t_workerWindow == nullptr ? nullptr : &t_workerWindow->handOff();
}
