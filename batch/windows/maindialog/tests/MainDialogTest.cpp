/*
 * Drives the main dialog from command line arguments to its visible results: tree, labels, project
 * path, message boxes, log files and exit status. There are two ways in. openDialog builds a
 * BatchDlg whose methods the test calls itself, while runDuvid holds the thread until the program
 * ends, so whatever should happen meanwhile is queued beforehand with onShownDialog. FakeWindows
 * takes the place of the settings and run windows, except in the one test that uses
 * ProgramWindows. Helpers built on zero timers find windows by walking the top-level widgets and
 * queue themselves again until one is visible.
 */
#include "batch/core/handover/ViewerReturn.h"
#include "batch/core/run/tests/RunSurvey.h"
#include "batch/windows/maindialog/BatchDlg.h"
#include "batch/windows/maindialog/DuvidProgram.h"
#include "batch/windows/maindialog/InputTreeView.h"
#include "batch/windows/maindialog/ProgramWindows.h"
#include "batch/windows/maindialog/ProjectPathEdit.h"
#include "commonkit/tests/JournalCapture.h"
#include "platform/os/WindowMessageReceiver.h"
#include "testsupport/FileBytes.h"
#include "testsupport/readerfiles/qvtvoma/VoltageSurvey.h"
#include "testsupport/readerfiles/qvtvoma/VomaEncoder.h"
#include "testsupport/widgets/OffscreenApplication.h"

#include <QApplication>
#include <QDropEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <mutex>

namespace {

namespace fs = std::filesystem;

// Offers a bare widget for the dialog to show and counts the calls of applyControls; tests read
// both through FakeWindows::m_settings.
class FakeSettings : public SettingsWindow {
public:
    QWidget& widget() override { return m_widget; }
    void applyControls() override { ++m_applied; }

    QWidget m_widget;
    int m_applied = 0;
};

// Records what the dialog asks of the run window; the run itself is the
// test's.
class FakeWindows : public MainDialogWindows {
public:
    void runModally(const RunRequest& request, QWidget&) override {
        m_runPaths.push_back(request.projectPath);
        // Without m_run the request is only recorded, and the dialog goes on as if the run window
        // had closed at once.
        if (m_run)
            m_run(request);
    }
    std::unique_ptr<SettingsWindow> createSettings(ProcessingSetup&, QWidget&) override {
        auto settings = std::make_unique<FakeSettings>();
        // The caller becomes the owner, so this plain pointer is valid only as long as the caller
        // keeps the window. Tests read it while their dialog is alive.
        m_settings = settings.get();
        return settings;
    }

    std::vector<std::string> m_runPaths;
    std::function<void(const RunRequest&)> m_run;
    FakeSettings* m_settings = nullptr;
};

// Answers the first message box shown from now on and keeps its text.
void answerNextMessage(std::string& shown) {
    // The timer fires only when an event loop turns, so this function is called before the code
    // that opens the box, and the box's own loop then runs the search. The string is captured by
    // reference and must outlive the search.
    QTimer::singleShot(0, [&shown] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) {
                shown = box->text().toStdString();
                box->accept();
                return;
            }
        }
        // No box is visible yet, so another look is queued for a later turn of the loop. The calls
        // do not nest, because this one only sets a timer and returns.
        answerNextMessage(shown);
    });
}

// Answers every message box while it lives, keeps their texts and closes
// the main dialog after each: a test of a program that must show none, and
// end by itself, fails instead of waiting for an answer.
class MessageBoxWatch {
public:
    // The timer repeats every 10 ms and also fires inside the event loop of a modal box, so a box
    // that blocks its caller is still answered.
    MessageBoxWatch() {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) {
                    m_shown.push_back(box->text().toStdString());
                    box->accept();
                    closeMainDialogs();
                }
            }
        });
        m_timer.start(10);
    }

    const std::vector<std::string>& shown() const { return m_shown; }

private:
    static void closeMainDialogs() {
        // The close is queued so that it does not happen in the middle of the walk over the
        // widgets that has just accepted the box; it comes on a later turn of the event loop.
        QTimer::singleShot(0, [] {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* dialog = dynamic_cast<BatchDlg*>(widget); dialog && dialog->isVisible())
                    dialog->close();
        });
    }

    QTimer m_timer;
    std::vector<std::string> m_shown;
};

// Creates an empty file along with its parent folders, so that a name such as c/x.iab works. That
// is enough for tests that depend on names and not on contents.
void touch(const fs::path& path) {
    fs::create_directories(path.parent_path());
    testsupport::writeBinaryFile(path.string(), "");
}

// The order of the members matters. The application exists before any widget, and both environment
// variables point into m_home before a session starts. Destruction runs backwards, so the
// variables are restored only after the windows and the session are gone. A dialog from openDialog
// is a local of the test body and therefore goes before the m_session and m_windows it was built
// with.
class MainDialogTest : public testing::Test {
protected:
    // The journal outlives a single test, so messages left by an earlier one are thrown away here.
    // Tests that read it later then see only what their own session reported.
    MainDialogTest() { drainJournal(); }

    std::unique_ptr<BatchDlg> openDialog(const std::vector<std::string>& arguments) {
        // Assigns over the session of the fixture, which an earlier dialog was built with, so a
        // test opens one dialog at a time.
        m_session = startBatchSession(arguments);
        return std::make_unique<BatchDlg>(m_session, m_windows);
    }

    // The texts of the children of the top-level item with the text.
    static std::vector<std::string> childrenOf(const InputTreeView& view, const std::string& top) {
        std::vector<std::string> texts;
        // A text that no branch has gives an empty list. The loop does not stop at a match, so
        // branches with equal texts would have their children joined.
        for (int index = 0; index < view.topLevelItemCount(); ++index) {
            const QTreeWidgetItem* item = view.topLevelItem(index);
            if (item->text(0).toStdString() != top)
                continue;
            for (int child = 0; child < item->childCount(); ++child)
                texts.push_back(item->child(child)->text(0).toStdString());
        }
        return texts;
    }
    static std::vector<std::string> topTexts(const InputTreeView& view) {
        std::vector<std::string> texts;
        for (int index = 0; index < view.topLevelItemCount(); ++index)
            texts.push_back(view.topLevelItem(index)->text(0).toStdString());
        return texts;
    }
    static InputTreeView& viewOf(BatchDlg& dialog) { return *dialog.findChild<InputTreeView*>(); }
    // Finds the label by its Qt object name, so renaming a label in the dialog means changing
    // these tests too.
    static std::string labelText(BatchDlg& dialog, const char* name) {
        return dialog.findChild<QLabel*>(name)->text().toStdString();
    }
    // The tree shows full paths, so the expected texts are built with this function as well as the
    // files themselves.
    std::string file(const std::string& name) const { return (m_folder.path() / name).string(); }

    QApplication& m_application = offscreenApplication();
    testsupport::TemporaryDirectory m_folder;
    testsupport::TemporaryDirectory m_home;
    testsupport::ScopedEnvironment m_config{"XDG_CONFIG_HOME", m_home.path().string()};
    testsupport::ScopedEnvironment m_runtime{"XDG_RUNTIME_DIR", m_home.path().string()};
    BatchSession m_session;
    FakeWindows m_windows;
};

// In byte order A (0x41) comes before b (0x62) whatever the locale, and creating b.vmn first shows
// that the order of creation does not count. The file notes.txt must appear nowhere: the check of
// the top texts rules out a third branch, and the checks of the children rule out the other two.
TEST_F(MainDialogTest, AFolderAddsItsFilesInByteOrderOfTheirPaths) {
    touch(file("b.vmn"));
    touch(file("A.vmn"));
    touch(file("c/x.iab"));
    touch(file("notes.txt"));
    const auto dialog = openDialog({m_folder.path().string(), "-p", file("out.binx")});

    EXPECT_EQ(topTexts(viewOf(*dialog)), (std::vector<std::string>{"Voltage", "Current"}));
    EXPECT_EQ(childrenOf(viewOf(*dialog), "Voltage"),
              (std::vector<std::string>{file("A.vmn"), file("b.vmn")}));
    EXPECT_EQ(childrenOf(viewOf(*dialog), "Current"), (std::vector<std::string>{file("c/x.iab")}));
    EXPECT_EQ(labelText(*dialog, "currentCount"), "1");
    EXPECT_EQ(labelText(*dialog, "voltageCount"), "2");
    // The argument was out.binx; the dialog shows the project path with the extension h5 instead.
    EXPECT_EQ(dialog->projectPathText(), file("out.h5"));
    ASSERT_NE(m_windows.m_settings, nullptr);
    // The test never shows the dialog itself, so the settings widget is visible only because
    // building the dialog showed it.
    EXPECT_TRUE(m_windows.m_settings->m_widget.isVisible());
}

TEST_F(MainDialogTest, AMissingFirstPathAddsNothingAndShowsNothing) {
    const auto dialog = openDialog({file("missing.vmn")});
    EXPECT_EQ(viewOf(*dialog).topLevelItemCount(), 0);
    // The fixture emptied the journal before the session started, so an empty result means that
    // this session reported no error.
    EXPECT_TRUE(drainJournal(Journal::Severity::error).empty());
}

TEST_F(MainDialogTest, ATmqWithJnrSearchAddsOnlyTheJnrFilesThatBelongToIt) {
    touch(file("line1.tmq"));
    touch(file("line1@b.jnr"));
    touch(file("line1@a.jnr"));
    // This name also begins with line1, so a plain prefix match would wrongly take it. The two
    // files that do belong are created with b before a, to show that the result is sorted.
    touch(file("line10@x.jnr"));
    const auto dialog = openDialog({file("line1.tmq"), "-searchJnr"});

    EXPECT_EQ(childrenOf(viewOf(*dialog), "Result"), (std::vector<std::string>{file("line1.tmq")}));
    EXPECT_EQ(childrenOf(viewOf(*dialog), "Voltage"),
              (std::vector<std::string>{file("line1@a.jnr"), file("line1@b.jnr")}));
}

TEST_F(MainDialogTest, DisableResultUnchecksTheResultBranchOnly) {
    touch(file("a.tmq"));
    touch(file("b.vmn"));
    const auto dialog = openDialog({m_folder.path().string(), "-disableResult"});
    const InputTreeView& view = viewOf(*dialog);
    // The branch and its first child are checked together, so a branch whose box disagrees with
    // its file fails. The order of the branches does not matter here.
    for (int index = 0; index < view.topLevelItemCount(); ++index) {
        const QTreeWidgetItem* branch = view.topLevelItem(index);
        const Qt::CheckState expected = branch->text(0) == "Result" ? Qt::Unchecked : Qt::Checked;
        EXPECT_EQ(branch->checkState(0), expected) << branch->text(0).toStdString();
        EXPECT_EQ(branch->child(0)->checkState(0), expected) << branch->text(0).toStdString();
    }
    EXPECT_EQ(labelText(*dialog, "voltageCount"), "1");
}

TEST_F(MainDialogTest, UserClicksFollowTheTreesCycleNotQtsToggle) {
    touch(file("a.vmn"));
    touch(file("b.vmn"));
    const auto dialog = openDialog({m_folder.path().string()});
    QTreeWidgetItem* voltage = viewOf(*dialog).topLevelItem(0);

    voltage->child(0)->setCheckState(0, Qt::Unchecked); // the user's click
    // Of the two files a.vmn is now off and b.vmn still on, so the branch shows the state in
    // between and the count drops from 2 to 1.
    EXPECT_EQ(voltage->checkState(0), Qt::PartiallyChecked);
    EXPECT_EQ(labelText(*dialog, "voltageCount"), "1");

    voltage->setCheckState(0, Qt::Checked); // Qt's toggle of a not-defined item
    // The tree turns the request for Checked into Unchecked, because the branch was partly checked
    // before, and hands the new state down to b.vmn. The count therefore falls from 1 to 0; with
    // Qt's own toggle it would have risen to 2.
    EXPECT_EQ(voltage->checkState(0), Qt::Unchecked);
    EXPECT_EQ(voltage->child(1)->checkState(0), Qt::Unchecked);
    EXPECT_EQ(labelText(*dialog, "voltageCount"), "0");
}

struct ComputeCase {
    // Becomes the last part of the test's name, which googletest limits to letters, digits and
    // underscores.
    const char* name;
    std::vector<std::string> files;
};

class ComputeWithoutVoltage : public MainDialogTest,
                              public testing::WithParamInterface<ComputeCase> {};

TEST_P(ComputeWithoutVoltage, ShowsItsMessageAndRunsNothing) {
    for (const std::string& name : GetParam().files)
        touch(file(name));
    const auto dialog = openDialog({m_folder.path().string()});
    std::string shown;
    // Queued first, because onCompute does not return until its message box has been answered.
    answerNextMessage(shown);
    dialog->onCompute();
    EXPECT_EQ(shown, "Cannot compute: no V file added");
    EXPECT_TRUE(m_windows.m_runPaths.empty());
    // A count of zero shows that the refusal comes before the controls of the settings window are
    // applied.
    EXPECT_EQ(m_windows.m_settings->m_applied, 0);
    // With a user present to read the message, the refusal is no failure of the program. With -ac
    // it is one, and UnattendedCompute expects 1.
    EXPECT_EQ(dialog->exitStatus(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, ComputeWithoutVoltage,
                         testing::Values(ComputeCase{"NoFile", {}},
                                         ComputeCase{"CurrentOnly", {"a.iab"}},
                                         ComputeCase{"ResultOnly", {"a.tmq", "b.binx"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Drops as the window system delivers them.
void drop(QWidget& target, const std::vector<std::string>& paths, Qt::DropActions actions) {
    // The events refer to this object and do not copy it, so it has to live until both have been
    // handled.
    QMimeData data;
    QList<QUrl> urls;
    for (const std::string& path : paths)
        urls.push_back(QUrl::fromLocalFile(QString::fromStdString(path)));
    data.setUrls(urls);
    // The enter event has to come first: QApplication remembers the widget that accepts it and
    // delivers the drop there. A target that refuses the enter event therefore never gets the
    // drop.
    QDragEnterEvent enter(QPoint(5, 5), actions, &data, Qt::LeftButton, Qt::NoModifier);
    // Unlike postEvent, sendEvent returns only after the event has been handled, which the locals
    // of this function rely on.
    QApplication::sendEvent(&target, &enter);
    QDropEvent dropped(QPointF(5, 5), actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &dropped);
}

TEST_F(MainDialogTest, ADropOnTheTreeAddsEveryFileWhenOneIsTakenFromADrag) {
    const auto dialog = openDialog({});
    InputTreeView& view = viewOf(*dialog);
    const std::string longName = file(std::string(300, 'v') + ".vmn");

    // An item view receives its drag events on the viewport, so that is the target. A .vom file
    // alone does not get the drag accepted, even with the link action on offer.
    drop(*view.viewport(), {file("alone.vom")}, Qt::CopyAction | Qt::LinkAction);
    EXPECT_EQ(view.topLevelItemCount(), 0);
    // A .vmn file is refused too when the source offers only the copy action.
    drop(*view.viewport(), {file("a.vmn")}, Qt::CopyAction);
    EXPECT_EQ(view.topLevelItemCount(), 0);

    // Here the .vmn file gets the drag accepted, and b.vom, refused on its own above, is then
    // added along with it, while c.txt stays out. None of these files exists on disk, so the drop
    // goes by the names alone, and a name of 300 characters must come through uncut.
    drop(*view.viewport(), {file("b.vom"), longName, file("c.txt")},
         Qt::CopyAction | Qt::LinkAction);
    EXPECT_EQ(childrenOf(view, "Voltage"), (std::vector<std::string>{file("b.vom"), longName}));
}

TEST_F(MainDialogTest, ADropOnTheProjectBoxShowsOneProjectOrBinxAsTheProjectPath) {
    const auto dialog = openDialog({});
    auto& box = *dialog->findChild<ProjectPathEdit*>();

    // A BINX file is accepted, but the box shows the project of the same name: survey.binx becomes
    // survey.h5.
    drop(box, {file("survey.binx")}, Qt::LinkAction);
    EXPECT_EQ(dialog->projectPathText(), file("survey.h5"));
    // Three drops that must be refused: two projects at once, an input file, and a project offered
    // only for copying. One check after them is enough, since taking any of them would have
    // replaced survey.h5 in the box.
    drop(box, {file("a.h5"), file("b.h5")}, Qt::LinkAction);
    drop(box, {file("a.vmn")}, Qt::LinkAction);
    drop(box, {file("c.h5")}, Qt::CopyAction);
    EXPECT_EQ(dialog->projectPathText(), file("survey.h5"));
    drop(box, {file("d.h5")}, Qt::LinkAction);
    EXPECT_EQ(dialog->projectPathText(), file("d.h5"));
}

// The main dialog of runDuvid, once it is shown.
void onShownDialog(std::function<void(BatchDlg&)> act) {
    // The action runs from a timer inside the event loop of runDuvid, so it may itself open modal
    // windows or go through a whole COMPUTE. It is captured by value, because this function has
    // returned long before the timer fires, and it is handed on with each new attempt.
    QTimer::singleShot(0, [act] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* dialog = dynamic_cast<BatchDlg*>(widget); dialog && dialog->isVisible()) {
                act(*dialog);
                return;
            }
        }
        onShownDialog(act);
    });
}

TEST_F(MainDialogTest, ComputeWithAutoCloseRunsTheGeneratedProjectAndClosesEveryWindow) {
    const fs::path inputs = m_folder.path() / "inputs";
    fs::create_directories(inputs);
    testsupport::writeBinaryFile((inputs / runtests::s_current).string(),
                                 runtests::onTimeRecording(true));
    for (const char* name : {runtests::s_voltage_a, runtests::s_voltage_b})
        testsupport::writeBinaryFile((inputs / name).string(), runtests::onTimeRecording(false));
    // Takes the name that the arguments ask for. The contents are no real project, so any change
    // to the file shows up in the comparison after the run.
    testsupport::writeBinaryFile(file("survey.h5"), "an older project");

    runtests::FakeRunWindow window;
    runtests::AnsweringPrompt prompt{true};
    std::size_t results = 0;
    // Performs a real BatchRun in place of the run window. The results are counted only after wait
    // has returned, when the run is over. No LogView is there to drain the log, so that is done
    // here; the texts are dropped because the test reads the log file instead. The locals captured
    // by reference live until runDuvid has returned.
    m_windows.m_run = [&](const RunRequest& request) {
        BatchRun run(request.project, request.projectPath, request.setup,
                     {m_session, window, prompt});
        run.startRun();
        run.wait();
        drainLog(run.logFile(), [](Journal::Severity, const std::string&) {});
        results = request.project->getAllProjectResults().size();
    };
    m_session = startBatchSession({inputs.string(), "-p", file("survey.h5"), "-ac"});
    // Queued before runDuvid is entered. Nothing in the test closes the dialog afterwards, so
    // runDuvid returns only because -ac ends the program after the run.
    onShownDialog([](BatchDlg& dialog) { dialog.onCompute(); });
    EXPECT_EQ(runDuvid(m_session, m_windows), 0);

    // The existing project is kept: the output is numbered, and the BINX
    // file and the log follow the project generated.
    EXPECT_EQ(m_windows.m_runPaths, (std::vector<std::string>{file("survey_1.h5")}));
    EXPECT_EQ(testsupport::readFileBytes(file("survey.h5")), "an older project");
    EXPECT_FALSE(fs::exists(file("survey.binx")));
    EXPECT_FALSE(fs::exists(file("survey.log")));
    EXPECT_GT(results, 0u);
    // The BINX file holds one entry for each result, compared with the count taken from the
    // project in memory.
    EXPECT_EQ(BINX_File(file("survey_1.binx")).getDatas().size(), results);
    EXPECT_NE(testsupport::readFileBytes(file("survey_1.log")).find("PROCESS"), std::string::npos);
    EXPECT_GT(ProjectFile(file("survey_1.h5"), false).listChannelStatusNum().size(), 0u);
    for (QWidget* widget : QApplication::topLevelWidgets())
        EXPECT_FALSE(widget->isVisible()) << widget->objectName().toStdString();
}

// The program's own windows: the settings dialog and the run window LogView,
// which with -ac closes itself at the end of the run, and then the dialog.
TEST_F(MainDialogTest, ComputeInTheProgramsWindowsWritesTheProjectBinxAndLog) {
    const fs::path inputs = m_folder.path() / "inputs";
    fs::create_directories(inputs);
    testsupport::writeBinaryFile((inputs / runtests::s_current).string(),
                                 runtests::onTimeRecording(true));
    for (const char* name : {runtests::s_voltage_a, runtests::s_voltage_b})
        testsupport::writeBinaryFile((inputs / name).string(), runtests::onTimeRecording(false));

    // No survey.h5 exists beforehand in this test, so the output keeps the name without a number,
    // unlike survey_1.h5 in the test above.
    m_session = startBatchSession({inputs.string(), "-p", file("survey.h5"), "-ac"});
    ProgramWindows windows(m_session);
    onShownDialog([](BatchDlg& dialog) { dialog.onCompute(); });
    runDuvid(m_session, windows);

    // The project is opened again from disk, so the count covers what was really written and not
    // what the run held in memory.
    const std::size_t results = ProjectFile(file("survey.h5"), false).getAllProjectResults().size();
    EXPECT_GT(results, 0u);
    EXPECT_EQ(BINX_File(file("survey.binx")).getDatas().size(), results);
    const std::string log = testsupport::readFileBytes(file("survey.log"));
    EXPECT_NE(log.find("PROCESS"), std::string::npos);
    // The file is read as bytes, so this sees the CR LF line ends themselves.
    EXPECT_NE(log.find("\r\n"), std::string::npos);
    for (QWidget* widget : QApplication::topLevelWidgets())
        EXPECT_FALSE(widget->isVisible()) << widget->objectName().toStdString();
}

TEST_F(MainDialogTest, AnInvalidProjectPathKeepsTheDialogOpen) {
    touch(file("a.vmn"));
    const auto dialog = openDialog({m_folder.path().string()});
    // The dialog has to be visible beforehand, or the later check that it stayed open would say
    // nothing.
    dialog->show();
    std::string shown;
    answerNextMessage(shown);
    dialog->onCompute(); // the path box is empty
    EXPECT_EQ(shown, "Dornel path file is not valid");
    // Gives a close that might have been queued the chance to take effect, so that the check of
    // the visibility is not made too early.
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(m_windows.m_runPaths.empty());
    dialog->hide();
}

// With the switch ac nobody answers: a COMPUTE that cannot run shows no
// message box, writes its message into the log of the project that the
// path box names (when it names one) and ends the program with a failure
// status.
struct UnattendedCase {
    const char* name;
    // Called with the existing, empty input folder before the session starts.
    std::function<void(const fs::path& folder)> inputs;
    bool withProjectPath;
    std::vector<std::string> told; // in the log, in order
};

// googletest finds this function by the type of its argument and prints the name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const UnattendedCase& c, std::ostream* out) {
    *out << c.name;
}

class UnattendedCompute : public MainDialogTest,
                          public testing::WithParamInterface<UnattendedCase> {};

TEST_P(UnattendedCompute, EndsWithItsMessageInTheLogAndAFailureStatus) {
    const fs::path inputs = m_folder.path() / "inputs";
    fs::create_directories(inputs);
    GetParam().inputs(inputs);
    std::vector<std::string> arguments{inputs.string(), "-ac"};
    if (GetParam().withProjectPath)
        arguments.insert(arguments.end(), {"-p", file("survey.h5")});
    m_session = startBatchSession(arguments);
    MessageBoxWatch boxes;
    onShownDialog([](BatchDlg& dialog) { dialog.onCompute(); });

    EXPECT_EQ(runDuvid(m_session, m_windows), 1);
    EXPECT_EQ(boxes.shown(), std::vector<std::string>{});
    EXPECT_TRUE(m_windows.m_runPaths.empty());
    // With a project path the messages are expected in survey.log beside the project. Without one
    // no log can be named, so they are taken from the journal, which the fixture emptied at the
    // start.
    std::string told;
    if (GetParam().withProjectPath) {
        told = testsupport::readFileBytes(file("survey.log"));
    } else {
        for (const std::string& message : drainJournal(Journal::Severity::error))
            told += message;
    }
    // Each search starts where the previous text was found, which checks the order as well. For
    // VomaFilesOnly the second "nothing imported from " must come after unit1.vom. The position is
    // not moved past the match, so equal texts in the list need a different one between them.
    std::size_t from = 0;
    for (const std::string& text : GetParam().told) {
        from = told.find(text, from);
        ASSERT_NE(from, std::string::npos) << text << " not in\n" << told;
    }
}

// Two recordings of a VOMA unit, which Duvid has no reader for.
void vomaRecordings(const fs::path& folder) {
    // Both files get the same properly encoded bytes and differ only in their names, so the log
    // has to name each of them.
    const testsupport::VoltageMeasurement measurement =
        testsupport::twoChannelVoltageMeasurement(1000);
    const std::string bytes = testsupport::encodeVomaRecording(
        measurement.survey, measurement.setup.voltageRecorder, testsupport::VomaScaling());
    testsupport::writeBinaryFile((folder / "unit1.vom").string(), bytes);
    testsupport::writeBinaryFile((folder / "unit2.vom").string(), bytes);
}

// One input file of these bytes.
std::function<void(const fs::path&)> oneFile(const std::string& name, std::string bytes) {
    // Name and bytes are captured by value, because the table of cases is built long before a test
    // calls the function.
    return [name, bytes = std::move(bytes)](const fs::path& folder) {
        testsupport::writeBinaryFile((folder / name).string(), bytes);
    };
}

// VomaFilesOnly gets past the check for a V file, since .vom files count as voltage inputs, and
// fails only when nothing could be imported. In UnreadableProjectAtStartUp the open error must
// stand in the log ahead of the refusal by COMPUTE. NoProjectPath has a usable voltage file, so
// the missing path alone stops it.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnattendedCompute,
    testing::Values(UnattendedCase{"VomaFilesOnly",
                                   vomaRecordings,
                                   true,
                                   {"nothing imported from ", "unit1.vom", "nothing imported from ",
                                    "unit2.vom", "No files in project"}},
                    UnattendedCase{"NoVoltageFile",
                                   oneFile(runtests::s_current, runtests::onTimeRecording(true)),
                                   true,
                                   {"Cannot compute: no V file added"}},
                    UnattendedCase{"UnreadableProjectAtStartUp",
                                   oneFile("broken.h5", "not a project"),
                                   true,
                                   {"Error open ", "broken.h5", "Cannot compute: no V file added"}},
                    UnattendedCase{"NoProjectPath",
                                   oneFile(runtests::s_voltage_a, runtests::onTimeRecording(false)),
                                   false,
                                   {"Dornel path file is not valid"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct Received {
    std::uint32_t tag;
    std::string bytes;
    // Lets EXPECT_EQ compare whole vectors, so a second message or a wrong tag fails as well as
    // wrong bytes.
    bool operator==(const Received&) const = default;
};

struct ReturnCase {
    const char* name;
    // The word FOLDER stands for the temporary folder, whose path is not yet known when the table
    // is built.
    std::vector<std::string> arguments;
    bool receives;
};

class ViewerReturn : public MainDialogTest, public testing::WithParamInterface<ReturnCase> {};

TEST_P(ViewerReturn, TheViewerGetsTheFirstPathOnlyWithReturnAndAFirstPath) {
    // The callback may come on a different thread from the test, so it and the checks both take
    // this lock. The lock and the vector are declared before the receiver and so outlive it.
    std::mutex lock;
    std::vector<Received> received;
    os::WindowMessageReceiver viewer(s_viewer_window_class,
                                     [&](std::uint32_t tag, const std::string& bytes) {
                                         const std::lock_guard guard(lock);
                                         received.push_back({tag, bytes});
                                     });
    std::vector<std::string> arguments;
    for (const std::string& argument : GetParam().arguments)
        arguments.push_back(argument == "FOLDER" ? m_folder.path().string() : argument);
    m_session = startBatchSession(arguments);
    // No COMPUTE is needed: closing the dialog is enough to end the program.
    onShownDialog([](BatchDlg& dialog) { dialog.close(); });
    runDuvid(m_session, m_windows);

    // Nothing here waits for the message; it is expected to have arrived by the time runDuvid
    // returns.
    const std::lock_guard guard(lock);
    if (GetParam().receives)
        EXPECT_EQ(received, (std::vector<Received>{{1, m_folder.path().string()}}));
    else
        EXPECT_TRUE(received.empty());
}

// The last case shows that a path given after -p does not count as a first path, so -r has nothing
// to send.
INSTANTIATE_TEST_SUITE_P(
    Cases, ViewerReturn,
    testing::Values(ReturnCase{"FirstPathAndReturn", {"FOLDER", "-r", "-ac"}, true},
                    ReturnCase{"FirstPathWithoutReturn", {"FOLDER", "-ac"}, false},
                    ReturnCase{"ReturnWithoutFirstPath", {"-r", "-p", "/data/x.h5"}, false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
