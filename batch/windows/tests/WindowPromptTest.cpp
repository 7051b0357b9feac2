/*
 * Checks that questions asked on a worker thread are shown and answered on the window's thread. A
 * test first creates a helper whose timer searches the top-level widgets for the dialog and then
 * clicks a button or cancels. askFromWorker runs the question on a second thread while the test's
 * thread handles events, which lets the dialog appear and the timer fire. The helper must exist
 * before the question is asked, because nothing else would close the dialog and the worker would
 * wait on.
 */
#include "batch/windows/WindowPrompt.h"

#include "testsupport/widgets/OffscreenApplication.h"

#include <QApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace {

// Presses a button of the first message box that shows, from the window's
// thread, and records its text.
class MessageBoxAnswer {
public:
    explicit MessageBoxAnswer(QMessageBox::StandardButton button) {
        // The dialog does not exist yet at this point, so the timer looks again every 5 ms. It
        // keeps firing while a modal dialog runs its own event loop.
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this, button] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) {
                    // The text is copied before the click, since the click closes the box and its
                    // owner may then destroy it. The requested button must be one that the box
                    // has, as button() returns null otherwise.
                    text = box->text().toStdString();
                    box->button(button)->click();
                    m_timer.stop();
                }
            }
        });
        m_timer.start();
    }
    std::string text;

private:
    QTimer m_timer;
};

// Cancels the first file dialog that shows and records its filters.
class FileDialogAnswer {
public:
    FileDialogAnswer() {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* dialog = qobject_cast<QFileDialog*>(widget);
                    dialog && dialog->isVisible()) {
                    for (const QString& filter : dialog->nameFilters())
                        filters.push_back(filter.toStdString());
                    dialog->reject();
                    m_timer.stop();
                }
            }
        });
        m_timer.start();
    }
    std::vector<std::string> filters;

private:
    QTimer m_timer;
};

class WindowPromptTest : public testing::Test {
protected:
    // Runs the question on a worker while the window's thread handles events.
    template <class Question> void askFromWorker(Question question) {
        QEventLoop loop;
        std::thread worker([&] {
            question();
            // Queues the quit to the loop's own thread. If the question returns before exec() has
            // started, as a closed prompt's may, the event waits and still ends the loop; a direct
            // quit at that moment would be lost.
            QMetaObject::invokeMethod(
                &loop, [&] { loop.quit(); }, Qt::QueuedConnection);
        });
        loop.exec();
        // Joins only after the loop has ended: joining earlier would block the thread that has to
        // show the dialog. After the join the worker's results can be read without a lock.
        worker.join();
    }

    // Declared first because a QWidget may only be created once the application exists.
    QApplication& m_application = offscreenApplication();
    QWidget m_window;
    WindowPrompt m_prompt{m_window};
};

TEST_F(WindowPromptTest, AWorkersQuestionIsAnsweredInAMessageBoxOfTheWindow) {
    const MessageBoxAnswer answer(QMessageBox::Yes);
    bool yes = false;
    askFromWorker([&] { yes = m_prompt.askYesNo("Multi-Tx injection have been detected."); });
    EXPECT_TRUE(yes);
    EXPECT_EQ(answer.text, "Multi-Tx injection have been detected.");
}

TEST_F(WindowPromptTest, NoIsNo) {
    const MessageBoxAnswer answer(QMessageBox::No);
    bool yes = true;
    askFromWorker([&] { yes = m_prompt.askYesNo("Start?"); });
    EXPECT_FALSE(yes);
}

TEST_F(WindowPromptTest, AMessageWaitsForItsButton) {
    const MessageBoxAnswer answer(QMessageBox::Ok);
    askFromWorker([&] { m_prompt.showMessage("Invalid path. Cannot open Dornel"); });
    EXPECT_EQ(answer.text, "Invalid path. Cannot open Dornel");
}

TEST_F(WindowPromptTest, TheFileDialogOffersTheChoicesFilterAndAllFiles) {
    const FileDialogAnswer answer;
    // Starts non-empty, so the empty result proves that the cancelled dialog's answer was
    // assigned.
    std::string file = "x";
    askFromWorker([&] {
        file = m_prompt.chooseExistingFile({"Select", "Executable (*.exe)", "*.exe", ".exe", "a"});
    });
    EXPECT_EQ(file, "");
    EXPECT_EQ(answer.filters, (std::vector<std::string>{"Executable (*.exe)", "All files (*)"}));
}

// Creates no answering helper on purpose: a dialog shown after close() would never be answered and
// the test would hang.
TEST_F(WindowPromptTest, AClosedPromptAnswersAsCancelledWithoutShowingAnything) {
    m_prompt.close();
    bool yes = true;
    std::string file = "x";
    askFromWorker([&] {
        yes = m_prompt.askYesNo("Start?");
        m_prompt.showMessage("ignored");
        file = m_prompt.chooseExistingFile({"Select", "Executable (*.exe)", "*.exe", ".exe", "a"});
    });
    EXPECT_FALSE(yes);
    EXPECT_EQ(file, "");
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        EXPECT_FALSE(qobject_cast<QMessageBox*>(widget) && widget->isVisible());
    }
}

} // namespace
