/*
 * Carries a signal out of its handler into the Qt event loop, where logging and leaving are
 * allowed. writeSignalToPipe sends one byte, m_notifier wakes onSignalled, and that records the
 * exit code for runEventLoop. The pipe is shared by the whole process, so only one object may live
 * at a time.
 */
#include "viewer/shell/program/application/TerminationSignals.h"

#include "journal/Journal.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The pipe from the signal handler to the event loop: the handler writes the
// signal's number into [1], the notifier reads it from [0].
int s_pipe[2] = {-1, -1};

extern "C" void writeSignalToPipe(int signal) {
    // write may change errno under the interrupted code, so the old value is put back.
    const int saved = errno;
    const auto byte = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = write(s_pipe[1], &byte, 1);
    errno = saved;
}

void catchSignal(int signal, struct sigaction& former) {
    struct sigaction action {};
    action.sa_handler = writeSignalToPipe;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, &former);
}

} // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
    // Non-blocking, so the handler cannot hang on a full buffer.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, s_pipe) != 0) {
        throw std::runtime_error(std::string("cannot create the pipe of the signals: ") +
                                 std::strerror(errno));
    }
    m_notifier = new QSocketNotifier(s_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::onSignalled);
    // Last, once the pipe and its reader are ready for a signal.
    catchSignal(SIGTERM, m_formerTerm);
    catchSignal(SIGINT, m_formerInt);
}

TerminationSignals::~TerminationSignals() {
    // The former handlers return first, so that no signal is written to a closed descriptor.
    sigaction(SIGTERM, &m_formerTerm, nullptr);
    sigaction(SIGINT, &m_formerInt, nullptr);
    close(s_pipe[0]);
    close(s_pipe[1]);
    s_pipe[0] = s_pipe[1] = -1;
}

void TerminationSignals::onSignalled() {
    unsigned char signal = 0;
    if (read(s_pipe[0], &signal, 1) != 1) {
        return;
    }
    Journal::warning() << "ending on signal " << static_cast<int>(signal) << " ("
                       << strsignal(signal) << ")" << std::endl;
    // SIGTERM, 15, gives 143 and SIGINT, 2, gives 130; the sum is never 0, which runEventLoop
    // reads as no signal.
    m_exitCode = 128 + signal;
    QCoreApplication::exit(m_exitCode);
}

int TerminationSignals::runEventLoop() const {
    return m_exitCode != 0 ? m_exitCode : QCoreApplication::exec();
}
