/*
 * Opens, saves and closes projects as a user would and compares the frame's document list, tabs,
 * titles and ribbon with what should be left. Answers to questions and dialogs are queued in
 * environment.prompt before the command that asks for them; a save dialog with nothing queued
 * counts as cancelled. The fixture gives each test its own environment and frame, while the log
 * pane test builds both itself because the mode has to be set before the frame is made.
 */
#include "testsupport/viewerprojects/SurveyProjects.h"
#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/shell/core/frame/FrameState.h"
#include "viewer/shell/core/ribbon/RibbonCommandIds.h"
#include "viewer/shell/program/mainframe/CMainFrame.h"
#include "viewer/shell/program/mainframe/OpenDocuments.h"
#include "viewer/shell/program/tests/ProgramTestEnvironment.h"
#include "viewer/shell/windows/logpane/LogView.h"
#include "viewer/shell/windows/ribbon/RibbonBar.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// The projects in the frame's tabs: how they are opened, saved and closed
// through the ribbon and the window.

namespace {

using namespace RibbonCommand;

class ProjectsInTheFrame : public testing::Test {
protected:
    ProgramTestEnvironment environment;
    // Made from environment and declared after it, so the frame is also destroyed first, while the
    // environment still exists.
    std::unique_ptr<CMainFrame> frame = environment.makeFrame();
};

TEST_F(ProjectsInTheFrame, EachProjectHasItsTab) {
    const viewerprojects::SurveyProject survey =
        viewerprojects::writeSurveyProject(environment.folder() / "survey");
    frame->OnFileNew();
    frame->openDocumentFile(survey.path.string());

    // The list comes in order of creation, so the new project is at 0 and the opened one at 1. The
    // tab shows the bare file name, while projectPath keeps the full path.
    const QList<QMdiSubWindow*> tabs = frame->mdiArea().subWindowList();
    ASSERT_EQ(tabs.size(), 2);
    EXPECT_EQ(tabs[0]->windowTitle().toStdString(), "TarkelSurvey1");
    EXPECT_EQ(tabs[1]->windowTitle().toStdString(), "survey.h5");
    EXPECT_EQ(frame->activeDocument()->projectPath, survey.path.string());
}

TEST_F(ProjectsInTheFrame, AProjectThatCannotBeOpenedLeavesNoTab) {
    const std::filesystem::path missing = environment.folder() / "missing.h5";
    frame->openDocumentFile(missing.string());
    EXPECT_TRUE(frame->documents().documents().empty());
    EXPECT_TRUE(frame->mdiArea().subWindowList().isEmpty());
    // One message exactly: the failure is reported, and not twice.
    EXPECT_EQ(environment.prompt.messages().size(), 1U);
}

TEST_F(ProjectsInTheFrame, FileCloseAsksAboutAnUnsavedProjectLikeTheCloseBox) {
    frame->OnFileNew();
    // No to "Quit without saving?", then the save dialog cancelled.
    environment.prompt.yesNoAnswers.push_back(false);
    frame->runCommand(ID_FILE_CLOSE);
    EXPECT_EQ(frame->documents().documents().size(), 1U);

    // Yes to the same question closes the project without any save dialog.
    environment.prompt.yesNoAnswers.push_back(true);
    frame->runCommand(ID_FILE_CLOSE);
    EXPECT_TRUE(frame->documents().documents().empty());
}

TEST_F(ProjectsInTheFrame, CloseAllProjectsAsksNothing) {
    // Two unsaved projects, each of which would raise the question if it were closed by
    // ID_FILE_CLOSE.
    frame->OnFileNew();
    frame->OnFileNew();
    frame->runCommand(ID_CLOSE_ALL_FILES_1);
    EXPECT_TRUE(frame->documents().documents().empty());
    EXPECT_TRUE(environment.prompt.asked.empty());
    // Read after the command, so that a flag left set, which would outlast this one command, is
    // noticed.
    EXPECT_FALSE(environment.app.noSaveQuestion);
}

TEST_F(ProjectsInTheFrame, TheWindowStaysOpenWhileAProjectMayNotClose) {
    frame->OnFileNew();
    frame->OnFileNew();
    // Without this the window would be hidden anyway, and the visibility check at the end would
    // mean nothing.
    frame->show();
    // The first project may go, the second stays (its save dialog cancelled).
    environment.prompt.yesNoAnswers = {true, false};

    // One refusal is enough to keep the window, but what was closed before it stays closed: of two
    // projects, one remains.
    EXPECT_FALSE(frame->close());
    EXPECT_EQ(frame->documents().documents().size(), 1U);
    EXPECT_TRUE(frame->isVisible());
}

TEST_F(ProjectsInTheFrame, FileSaveOfANewProjectSavesUnderTheChosenPath) {
    frame->OnFileNew();
    const std::filesystem::path saved = environment.folder() / "saved.h5";
    environment.prompt.filesToSave.push_back(saved);

    frame->runCommand(ID_FILE_SAVE);

    EXPECT_TRUE(std::filesystem::is_regular_file(saved));
    // The checks below dereference the active document, so the test stops when there is none.
    ASSERT_NE(frame->activeDocument(), nullptr);
    EXPECT_FALSE(frame->activeDocument()->isNew);
    EXPECT_EQ(frame->activeDocument()->projectPath, saved.string());
}

// What the user reads once the first save is done: the tab and the window's
// title name the saved file, not the new project's working name.
TEST_F(ProjectsInTheFrame, TheFirstSaveRenamesTheTabAndTheWindowTitle) {
    frame->OnFileNew();
    environment.prompt.filesToSave.push_back(environment.folder() / "saved.h5");

    frame->runCommand(ID_FILE_SAVE);

    const QList<QMdiSubWindow*> tabs = frame->mdiArea().subWindowList();
    ASSERT_EQ(tabs.size(), 1);
    EXPECT_EQ(tabs[0]->windowTitle().toStdString(), "saved.h5");
    // Only the beginning is compared; what follows the dash is not this test's concern.
    EXPECT_TRUE(frame->windowTitle().startsWith("saved.h5 - "))
        << frame->windowTitle().toStdString();
}

TEST_F(ProjectsInTheFrame, RollAlongCreationIsClearedAgainWhenTheDialogIsCancelled) {
    frame->runCommand(ID_PROJECT_ROLL_ALONG_CREATE);
    // Shows that the dialog really ran. Without this count the cleared flag below would also pass
    // if the command had done nothing.
    EXPECT_EQ(environment.dialogs.rollAlongDialogsShown, 1);
    EXPECT_FALSE(environment.app.rollAlongCreation);
    EXPECT_TRUE(frame->documents().documents().empty());
}

TEST_F(ProjectsInTheFrame, DocumentCommandsAreDisabledWithoutADocument) {
    for (unsigned int command :
         {ID_FILE_SAVE, ID_FILE_CLOSE, ID_ADD_FILES, ID_ADD_FILES_FROM_FOLDER}) {
        // Stops before a null action is used; the command id in the message tells which entry of
        // the list failed.
        ASSERT_NE(frame->ribbon().action(command), nullptr) << command;
        EXPECT_FALSE(frame->ribbon().action(command)->isEnabled()) << command;
    }
    frame->OnFileNew();
    // Refreshed explicitly, so that the enabled states read next take the new project into
    // account.
    frame->refreshRibbon();
    for (unsigned int command :
         {ID_FILE_SAVE, ID_FILE_CLOSE, ID_ADD_FILES, ID_ADD_FILES_FROM_FOLDER}) {
        EXPECT_TRUE(frame->ribbon().action(command)->isEnabled()) << command;
    }
}

TEST(LogPaneToggle, HidesAndShowsTheLogPaneInTheExtendedMode) {
    ProgramTestEnvironment environment;
    // Set before the frame is made, because the standard mode starts with the log pane hidden and
    // the first command here is meant to hide it.
    environment.app.switchL = true;
    const auto frame = environment.makeFrame();
    // A pane inside a hidden window never counts as visible, so the frame has to be shown for
    // isVisible to tell anything.
    frame->show();

    frame->runCommand(ID_SHOW_LOG);
    EXPECT_FALSE(frame->logPane().isVisible());
    EXPECT_FALSE(frame->state().showLog);
    EXPECT_FALSE(frame->ribbon().action(ID_SHOW_LOG)->isChecked());

    frame->runCommand(ID_SHOW_LOG);
    EXPECT_TRUE(frame->logPane().isVisible());
    EXPECT_TRUE(frame->ribbon().action(ID_SHOW_LOG)->isChecked());
}

} // namespace
