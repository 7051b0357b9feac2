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

private:
    void onSignalled();

    QSocketNotifier* m_notifier = nullptr;
    struct sigaction m_formerTerm {};
    struct sigaction m_formerInt {};
};
