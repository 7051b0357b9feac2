/*
 * Runs the whole window against generated surveys and checks what the user sees, what the log file
 * holds and what the project contains afterwards. The run goes on while a local event loop handles
 * the window's events, until the window reports the end of the run or its own closing. A
 * DialogWatcher, driven by a timer in that same loop, answers the questions and counts them, and
 * its callback is also where the tests cancel or close in the middle of a run. Session switches
 * are set before the window is made.
 */
#include "batch/core/handover/DornelHandover.h"
#include "batch/windows/runwindow/tests/LogViewRun.h"
#include "hiveaccess/HiveAccess.h"
#include "commonkit/busydialog/CTextProgressCtrl.h"
#include "testsupport/FileBytes.h"

#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <utility>

namespace {

using namespace runtests;
using namespace runwindowtests;
using LogViewTest = LogViewRunTest;

// Puts a carriage return before each line feed, so "a\nb\n" becomes "a\r\nb\r\n". The view's plain
// text has bare line feeds, the log file has both characters.
std::string withCrLf(const std::string& text) {
    std::string converted;
    for (const char c : text) {
        if (c == '\n')
            converted += '\r';
        converted += c;
    }
    return converted;
}

// Each line of the view with the colour of its first character.
std::vector<std::pair<std::string, QColor>> linesOf(QTextEdit& view) {
    std::vector<std::pair<std::string, QColor>> lines;
    for (QTextBlock block = view.document()->begin(); block.isValid(); block = block.next()) {
        const QTextBlock::iterator first = block.begin();
        // An empty block has no fragment to read a format from, so it gets an invalid QColor. The
        // block after the final line break of the text is such a case.
        const QColor colour =
            first.atEnd() ? QColor() : first.fragment().charFormat().foreground().color();
        lines.emplace_back(block.text().toStdString(), colour);
    }
    return lines;
}

// Stores the path in the current user's preferences, where the hand-over looks for Dornel's
// executable; a test calls it before the hand-over happens.
void storeDornelPath(const std::string& path) {
    HiveAccess::setValue(path, s_dornel_path_value, HiveAccess::keyOmbrel2Preferences,
                         HKEY_CURRENT_USER);
}

// One message of each severity, written before the window opens.
void writeOneMessageOfEachSeverity() {
    // The order matters: the full run test expects the lines that are shown in just this sequence,
    // without debug, event and timer.
    Journal::success() << "success line" << std::endl;
    Journal::debug() << "debug line" << std::endl;
    Journal::info() << "info line" << std::endl;
    Journal::event() << "event line" << std::endl;
    Journal::warning() << "warning line" << std::endl;
    Journal::timer() << "timer line" << std::endl;
    Journal::error() << "error line" << std::endl;
    Journal::file() << "file line" << std::endl;
}

TEST_F(LogViewTest, FullRunShowsAndLogsItsLinesInTheirColours) {
    generateSurvey();
    writeOneMessageOfEachSeverity();
    const std::unique_ptr<LogView> view = makeView();
    QTextEdit& log = *view->getLog();
    // The user clicks at the start of the first text shown.
    const auto connection = QObject::connect(&log, &QTextEdit::textChanged, [&log] {
        // A cursor made from the document stands at its start. Setting it on the view after each
        // change means that a later text written at the view's own cursor would land in front of
        // the earlier ones, and the order checks below would fail.
        QTextCursor start(log.document());
        log.setTextCursor(start);
    });
    // No question is expected here. The watcher rejects one that comes up anyway, so the run can
    // go on and the check of the empty list fails instead of the test hanging.
    DialogWatcher watcher([](QMessageBox& box) { box.reject(); });
    runToEndIn(*view);
    QObject::disconnect(connection);

    EXPECT_EQ(view->getTotalProgress()->GetPos(), 4);
    EXPECT_EQ(view->getTotalProgress()->GetRange().upper, 4);
    EXPECT_EQ(view->getFilesProgress()->GetPos(), 1);
    EXPECT_EQ(view->getFilesProgress()->GetRange().upper, 1);
    EXPECT_EQ(view->windowTitle().toStdString(), "Duvid");
    EXPECT_FALSE(view->getCancelButton()->isEnabled());
    EXPECT_TRUE(view->getOpenDornelButton()->isEnabled());
    EXPECT_FALSE(view->getOpenDornelButton()->isHidden());
    EXPECT_TRUE(view->isVisible()) << "the window stays open without ac";
    EXPECT_TRUE(watcher.shown.empty());
    EXPECT_EQ(project()->getAllProjectResults().size(), 4u);

    const std::vector<std::pair<std::string, QColor>> lines = linesOf(log);
    const std::vector<std::pair<std::string, QColor>> firstLines = {
        {"success line", QColor(0, 128, 0)},
        {"info line", QColor(0, 0, 0)},
        {"warning line", QColor(255, 128, 0)},
        {"error line", QColor(255, 0, 0)},
        {"file line", QColor(0, 0, 0)}};
    // Stops the test before begin() + 5 could pass the end of a shorter list. Eight messages were
    // written and three severities are dropped, which leaves these five ahead of the run's own
    // lines.
    ASSERT_GT(lines.size(), firstLines.size());
    EXPECT_EQ(std::vector(lines.begin(), lines.begin() + 5), firstLines);
    const std::string shown = log.toPlainText().toStdString();
    EXPECT_NE(shown.find("Duvid ended, process time : "), std::string::npos) << shown;
    for (const char* dropped : {"debug line", "event line", "timer line"})
        EXPECT_EQ(shown.find(dropped), std::string::npos) << dropped;
    // Compares whole contents, so a line that is missing, doubled or out of order in either place
    // fails, as does a bare line feed in the file.
    EXPECT_EQ(testsupport::readFileBytes(logPath()), withCrLf(shown))
        << "the log file holds what the view shows, in order, with CR LF";
}

TEST_F(LogViewTest, CancelDuringTheRunSkipsProcessingAndEndsTheRun) {
    generateMultiTxSurvey();
    const std::unique_ptr<LogView> view = makeView();
    DialogWatcher watcher([&view](QMessageBox& box) {
        // The click comes while the multi-Tx question is still open, so the run is certain to be
        // under way. The question itself is then answered with Yes, not cancelled.
        view->getCancelButton()->click();
        press(box, QMessageBox::Yes);
    });
    runToEndIn(*view);

    ASSERT_EQ(watcher.shown.size(), 1u) << "the multi-Tx question only";
    EXPECT_TRUE(project()->getAllProjectResults().empty());
    EXPECT_EQ(binxRecordCount(), 0u);
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(view->windowTitle().toStdString(), "Duvid");
    // The "Total" bar reaches the same end as in a full run, although processing was skipped.
    EXPECT_EQ(view->getTotalProgress()->GetPos(), 4);
    EXPECT_FALSE(view->getCancelButton()->isEnabled());
    EXPECT_NE(testsupport::readFileBytes(logPath()).find("Duvid ended, process time : "),
              std::string::npos);
}

TEST_F(LogViewTest, ClosingDuringTheRunCancelsItAndClosesOnceItHasEnded) {
    generateMultiTxSurvey();
    // The hand-over at the end would ask for Dornel's executable.
    m_session.commandLine.m_openInDornel = true;
    const std::unique_ptr<LogView> view = makeView();
    bool visibleAfterClose = false;
    bool cancelEnabledAfterClose = true;
    std::string cancelTextAfterClose;
    bool closed = false;
    DialogWatcher watcher([&](QMessageBox& box) {
        // exchange() returns the old value: false for the first box, which goes on to close the
        // window, and true for a later one, which is only rejected. A later box would still be
        // counted in watcher.shown and fail the size check.
        if (std::exchange(closed, true)) {
            box.reject();
            return;
        }
        view->close();
        // These three are read while the question is still unanswered. Once it is answered the run
        // can end and the window close, and the waiting state would be gone.
        visibleAfterClose = view->isVisible();
        cancelEnabledAfterClose = view->getCancelButton()->isEnabled();
        cancelTextAfterClose = view->getCancelButton()->text().toStdString();
        press(box, QMessageBox::Yes);
    });
    // Waits for the dialog's finished signal, not for the end of the run, because the closing
    // itself is under test.
    showUntilClosed(*view);

    EXPECT_TRUE(visibleAfterClose) << "the window waits for the run";
    EXPECT_FALSE(cancelEnabledAfterClose);
    EXPECT_EQ(cancelTextAfterClose, "Please wait...");
    EXPECT_EQ(watcher.shown.size(), 1u)
        << "the hand-over's questions after the close are answered as cancelled";
    // The result of the first close() is still the one reported when the window closes later.
    EXPECT_EQ(view->result(), QDialog::Rejected);
    EXPECT_TRUE(project()->getAllProjectResults().empty());
    EXPECT_NE(testsupport::readFileBytes(logPath()).find("Duvid ended, process time : "),
              std::string::npos)
        << "the end of the run is still logged";
}

TEST_F(LogViewTest, SwitchAcClosesTheWindowByItself) {
    generateSurvey();
    m_session.commandLine.m_autoClose = true;
    const std::unique_ptr<LogView> view = makeView();
    // Nothing here presses a button or closes the window, so exec() returns only because the run's
    // own request closes it. If that request were lost, the test would hang.
    EXPECT_EQ(view->DoModal(), QDialog::Rejected);
    EXPECT_EQ(project()->getAllProjectResults().size(), 4u);
    EXPECT_EQ(binxRecordCount(), 4u);
    EXPECT_NE(testsupport::readFileBytes(logPath()).find("Duvid ended, process time : "),
              std::string::npos)
        << "the last lines reach the log before the window closes";
}

TEST_F(LogViewTest, SwitchOpHidesOpenInDornelAndHandsOverAtTheEnd) {
    generateSurvey();
    storeDornelPath("/bin/true");
    m_session.commandLine.m_openInDornel = true;
    const std::unique_ptr<LogView> view = makeView();
    DialogWatcher watcher([](QMessageBox& box) { box.reject(); });
    // Showing the window starts the run, so the button is checked while the run is young. The
    // show() inside runToEndIn() then meets a window that is already visible and starts nothing
    // new.
    view->show();
    EXPECT_TRUE(view->getOpenDornelButton()->isHidden());
    runToEndIn(*view);
    EXPECT_TRUE(view->getOpenDornelButton()->isHidden());
    EXPECT_TRUE(watcher.shown.empty()) << "a stored executable asks nothing";
}

TEST_F(LogViewTest, OpenInDornelAsksOnTheWindowsThread) {
    generateSurvey();
    storeDornelPath("");
    const std::unique_ptr<LogView> view = makeView();
    DialogWatcher watcher([](QMessageBox& box) { press(box, QMessageBox::Ok); });
    runToEndIn(*view);
    ASSERT_TRUE(view->getOpenDornelButton()->isEnabled());

    // The click returns only after the dialogs it opens are answered. Their nested event loops
    // keep the watcher's timer going, so both are recorded by the next line.
    view->getOpenDornelButton()->click();

    ASSERT_EQ(watcher.shown.size(), 2u);
    EXPECT_EQ(watcher.shown[0], "file dialog");
}

} // namespace
