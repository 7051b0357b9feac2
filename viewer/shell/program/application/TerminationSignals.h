#pragma once

#include <QObject>
#include <csignal>

class QSocketNotifier;

// While it lives, SIGTERM and SIGINT end the application the way its last
// window closing does: every event loop, modal ones too, is left and the
// program runs its usual exit, which closes the message socket and removes
// the temporary folder. The exit code is 128 plus the signal's number. The
// signal only writes a byte into a pipe; the event loop does the rest.
class TerminationSignals : public QObject {
public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    // Runs the application's event loop and returns its exit code. A signal
    // that came before it, in a modal loop of the start-up (whose leaving
    // does not reach a loop not yet entered), ends the program at once.
    int runEventLoop() const;

private:
    void onSignalled();

    QSocketNotifier* m_notifier = nullptr;
    int m_exitCode = 0;
    struct sigaction m_formerTerm {};
    struct sigaction m_formerInt {};
};
