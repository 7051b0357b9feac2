#include "commonkit/busydialog/InterfaceThreadHandOff.h"

#include "commonkit/busydialog/CBusyDialog.h"
#include "testsupport/widgets/OffscreenApplication.h"

#include <QEventLoop>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

namespace {

class InterfaceThreadHandOffTest : public testing::Test {
protected:
    // Runs the worker on its own thread while this (the interface) thread
    // handles events, until the worker has ended.
    void runWorker(const std::function<void()>& work) {
        QEventLoop loop;
        std::thread worker([&] {
            work();
            QMetaObject::invokeMethod(
                &loop, [&] { loop.quit(); }, Qt::QueuedConnection);
        });
        loop.exec();
        worker.join();
    }

    QApplication& m_application = offscreenApplication();
    QObject m_window;
    InterfaceThreadHandOff m_handOff{m_window};
};

TEST_F(InterfaceThreadHandOffTest, AWorkersQuestionRunsOnTheInterfaceThread) {
    std::optional<int> answer;
    QThread* askedOn = nullptr;
    runWorker([&] {
        answer = m_handOff.ask<int>([&] {
            askedOn = QThread::currentThread();
            return 7;
        });
    });
    EXPECT_EQ(answer, 7);
    EXPECT_EQ(askedOn, m_window.thread());
}

TEST_F(InterfaceThreadHandOffTest, AClosedHandOffAnswersAsCancelledAndShowsNothing) {
    bool asked = false;
    m_handOff.close();
    std::optional<int> answer = 1;
    std::thread worker([&] { answer = m_handOff.ask<int>([&] { return asked = true, 3; }); });
    worker.join(); // returns without the interface thread handling anything
    QCoreApplication::processEvents();
    EXPECT_EQ(answer, std::nullopt);
    EXPECT_FALSE(asked);
}

// The interface thread does not handle events until the hand-off is closed:
// the question, posted but not started, is cancelled and never shown.
TEST_F(InterfaceThreadHandOffTest, ClosingCancelsAWaitingQuestion) {
    std::atomic<bool> asking = false;
    bool asked = false;
    std::optional<int> answer = 1;
    std::thread worker([&] {
        asking = true;
        answer = m_handOff.ask<int>([&] { return asked = true, 3; });
    });
    while (!asking) {
        std::this_thread::yield();
    }
    m_handOff.close();
    worker.join();
    QCoreApplication::processEvents();
    EXPECT_EQ(answer, std::nullopt);
    EXPECT_FALSE(asked);
}

// A window that closes while its question is open (a message box's own
// event loop) still lets the question end, and the worker gets its answer.
TEST_F(InterfaceThreadHandOffTest, AStartedQuestionIsWaitedForToItsEnd) {
    std::optional<int> answer;
    runWorker([&] {
        answer = m_handOff.ask<int>([&] {
            m_handOff.close();
            return 5;
        });
    });
    EXPECT_EQ(answer, 5);
}

TEST_F(InterfaceThreadHandOffTest, OnTheInterfaceThreadAQuestionRunsAtOnce) {
    EXPECT_EQ(m_handOff.ask<int>([] { return 9; }), 9);
    m_handOff.close();
    EXPECT_EQ(m_handOff.ask<int>([] { return 9; }), std::nullopt);
    m_handOff.open();
    EXPECT_EQ(m_handOff.ask<int>([] { return 4; }), 4);
}

TEST(BusyDialogHandOff, TheFunctionAsksThroughTheWindow) {
    offscreenApplication();
    CBusyDialog dialog("Please wait...", 1, "Cancel");
    std::optional<bool> answer;
    QThread* askedOn = nullptr;
    EXPECT_EQ(dialog.DoModal([&](CBusyDialog* window) {
        answer = window->handOff().ask<bool>([&] {
            askedOn = QThread::currentThread();
            return true;
        });
    }),
              CBusyDialog::doneResult);
    EXPECT_EQ(answer, true);
    EXPECT_EQ(askedOn, dialog.thread());
}

// After Cancel, the function's questions are answered as cancelled at once,
// so a function that asks while it winds down never hangs the window.
TEST(BusyDialogHandOff, CancelAnswersLaterQuestionsAsCancelled) {
    offscreenApplication();
    CBusyDialog dialog("Please wait...", 1, "Cancel");
    QTimer::singleShot(0, &dialog, [&] { dialog.findChild<QPushButton*>("cancel")->click(); });
    std::optional<bool> answer = true;
    bool asked = false;
    EXPECT_EQ(dialog.DoModal([&](CBusyDialog* window) {
        while (!window->IsCancelled()) {
            std::this_thread::yield();
        }
        answer = window->handOff().ask<bool>([&] { return asked = true; });
    }),
              CBusyDialog::cancelledResult);
    EXPECT_EQ(answer, std::nullopt);
    EXPECT_FALSE(asked);
}

} // namespace
