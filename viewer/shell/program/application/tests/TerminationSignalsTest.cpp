/*
 * Raises SIGTERM and SIGINT for real in the test process and checks that TerminationSignals turns
 * them into an exit code. The signals are raised from zero timers, so they arrive while a loop is
 * running: the application's, a nested one or one that runs before it. A catcher must be alive at
 * that moment, since the default action of both signals ends the process.
 */
#include "viewer/shell/program/application/TerminationSignals.h"

#include "commonkit/tests/JournalCapture.h"
#include "testsupport/widgets/OffscreenApplication.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <csignal>
#include <gtest/gtest.h>
#include <string>

namespace {

struct SignalCase {
    const char* name;
    int signal;
};

class TerminationSignalsTest : public testing::TestWithParam<SignalCase> {
protected:
    void SetUp() override { drainJournal(); }

    static sighandler_t currentHandler(int signal) {
        struct sigaction action {};
        // A null new action only reads the current one.
        sigaction(signal, nullptr, &action);
        return action.sa_handler;
    }

    // Obtained before a test makes its catcher, whose socket notifier needs the application.
    QApplication& m_application = offscreenApplication();
};

TEST_P(TerminationSignalsTest, EndsTheEventLoopWithTheSignalsExitCode) {
    const TerminationSignals catcher;
    const int signal = GetParam().signal;
    QTimer::singleShot(0, [signal] { std::raise(signal); });
    // 143 for SIGTERM and 130 for SIGINT.
    EXPECT_EQ(catcher.runEventLoop(), 128 + GetParam().signal);
    const auto warnings = drainJournal(Journal::Severity::warning);
    ASSERT_EQ(warnings.size(), 1U);
    EXPECT_TRUE(warnings[0].starts_with("ending on signal " + std::to_string(GetParam().signal)))
        << warnings[0];
}

// A modal dialog runs a loop of its own: it is left as well.
TEST_P(TerminationSignalsTest, LeavesANestedLoopToo) {
    const TerminationSignals catcher;
    bool nestedLeft = false;
    const int signal = GetParam().signal;
    QTimer::singleShot(0, [&nestedLeft, signal] {
        QEventLoop modal;
        QTimer::singleShot(0, [signal] { std::raise(signal); });
        // Returns only if the exit reaches this inner loop as well; nestedLeft records it.
        modal.exec();
        nestedLeft = true;
    });
    EXPECT_EQ(QApplication::exec(), 128 + GetParam().signal);
    EXPECT_TRUE(nestedLeft);
}

// The start-up's questions run their loops before the application's loop is
// entered: a signal there must still end the program, not be lost.
TEST_P(TerminationSignalsTest, EndsAProgramSignalledBeforeItsEventLoop) {
    const TerminationSignals catcher;
    const int signal = GetParam().signal;
    QEventLoop startupQuestion;
    QTimer::singleShot(0, [signal] { std::raise(signal); });
    // Left by the signal before the application's own loop is entered, so runEventLoop has only
    // the stored exit code to go by.
    startupQuestion.exec();
    bool loopRan = false;
    QTimer guard;
    guard.setSingleShot(true);
    // Should the loop be entered after all, the guard notes it and ends it with 0, so the test
    // fails instead of hanging.
    QObject::connect(&guard, &QTimer::timeout, [&loopRan] {
        loopRan = true;
        QCoreApplication::exit(0);
    });
    guard.start(0);
    EXPECT_EQ(catcher.runEventLoop(), 128 + signal);
    EXPECT_FALSE(loopRan);
    // Entering the application's loop clears the exit still pending, for the
    // tests that follow in this process.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

TEST_P(TerminationSignalsTest, GivesTheFormerHandlerBack) {
    const sighandler_t former = currentHandler(GetParam().signal);
    {
        // The block ends the catcher's life, and its destructor puts the handlers back before the
        // last check.
        const TerminationSignals catcher;
        EXPECT_NE(currentHandler(GetParam().signal), former);
    }
    EXPECT_EQ(currentHandler(GetParam().signal), former);
}

INSTANTIATE_TEST_SUITE_P(Signals, TerminationSignalsTest,
                         testing::Values(SignalCase{"Term", SIGTERM},
                                         SignalCase{"Interrupt", SIGINT}),
                         [](const testing::TestParamInfo<SignalCase>& info) {
                             return info.param.name;
                         });

} // namespace
