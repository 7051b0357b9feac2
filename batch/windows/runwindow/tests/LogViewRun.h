#pragma once

#include "batch/core/run/tests/RunSurvey.h"
#include "batch/windows/runwindow/LogView.h"
#include "testsupport/widgets/OffscreenApplication.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace runwindowtests {

// Handles, on the window's thread, every message box and file dialog that
// shows while it lives: records its text and answers it (a file dialog is
// always cancelled). A dialog of a worker would never be seen here.
class DialogWatcher {
public:
    using Answer = std::function<void(QMessageBox&)>;

    explicit DialogWatcher(Answer answer) : m_answer(std::move(answer)) {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { answerShownDialogs(); });
        m_timer.start();
    }

    std::vector<std::string> shown;

private:
    void answerShownDialogs() {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (!widget->isVisible())
                continue;
            if (auto* box = qobject_cast<QMessageBox*>(widget)) {
                shown.push_back(box->text().toStdString());
                m_answer(*box);
            } else if (auto* dialog = qobject_cast<QFileDialog*>(widget)) {
                shown.push_back("file dialog");
                dialog->reject();
            }
        }
    }

    Answer m_answer;
    QTimer m_timer;
};

// Presses the button, or closes a box without it.
inline void press(QMessageBox& box, QMessageBox::StandardButton button) {
    if (QAbstractButton* shown = box.button(button))
        shown->click();
    else
        box.reject();
}

class LogViewRunTest : public runtests::RunSurveyTest {
protected:
    std::unique_ptr<LogView> makeView() {
        return std::make_unique<LogView>(project(), projectPath(), runtests::plainSetup(),
                                         m_session);
    }

    // The survey with two I units on one start, so that the run asks its
    // multi-Tx question.
    void generateMultiTxSurvey() {
        writeRecordings({runtests::s_current, runtests::s_second_current}, {runtests::s_voltage_a},
                        false);
        generate({runtests::s_current, runtests::s_second_current}, {runtests::s_voltage_a});
    }

    // Shows the window and handles the events of the window's thread until
    // its run has ended.
    static void runToEndIn(LogView& view) {
        QEventLoop loop;
        QObject::connect(&view, &LogView::runFinished, &loop, &QEventLoop::quit);
        view.show();
        loop.exec();
    }

    // Shows the window and handles the events of the window's thread until
    // it has closed.
    static void showUntilClosed(LogView& view) {
        QEventLoop loop;
        QObject::connect(&view, &QDialog::finished, &loop, &QEventLoop::quit);
        view.show();
        loop.exec();
    }

    QApplication& m_application = offscreenApplication();
};

} // namespace runwindowtests
