/*
 * Opens a generated survey project in a main frame and checks that the enabled state of one ribbon
 * action follows a check box in the active project's selector. The fixture opens the project and
 * refreshes the ribbon before a test starts. A test then clicks the box, refreshes the ribbon
 * again and reads the action.
 */
#include "testsupport/viewerprojects/SurveyProjects.h"
#include "viewer/panes/windows/selector/DataSelector.h"
#include "viewer/shell/core/ribbon/RibbonCommandIds.h"
#include "viewer/shell/program/mainframe/CMainFrame.h"
#include "viewer/shell/program/mainframe/OpenDocuments.h"
#include "viewer/shell/program/mainframe/ProgramPanes.h"
#include "viewer/shell/program/tests/ProgramTestEnvironment.h"
#include "viewer/shell/windows/childframe/CChildFrame.h"
#include "viewer/shell/windows/ribbon/RibbonBar.h"

#include <QAction>
#include <QCheckBox>
#include <gtest/gtest.h>

// The data selector's "I Wave" box of the active project decides whether
// "Show only V match with I" can be chosen: what the user sees on the ribbon
// follows the box.

namespace {

using namespace RibbonCommand;

class IWaveBox : public testing::Test {
protected:
    IWaveBox() {
        frame->openDocumentFile(survey.path.string());
        frame->refreshRibbon();
    }

    // Looks the box up anew through the active document's child frame, so it needs an open
    // document, which the constructor provides.
    QCheckBox& iWave() {
        CChildFrame* child = frame->documents().childFrameOf(*frame->activeDocument());
        return ProgramPanes(*child).selector().iWave();
    }
    bool matchEnabled() const {
        return frame->ribbon().action(ID_SHOW_ONLY_V_MATCH_WITH_I)->isEnabled();
    }

    // The order counts: the environment supplies the folder for the project and makes the frame,
    // so it is built first and destroyed last.
    ProgramTestEnvironment environment;
    viewerprojects::SurveyProject survey =
        viewerprojects::writeSurveyProject(environment.folder() / "survey");
    std::unique_ptr<CMainFrame> frame = environment.makeFrame();
};

TEST_F(IWaveBox, TickedAtOpeningLetsTheMatchingBeChosen) {
    ASSERT_TRUE(iWave().isChecked());
    EXPECT_TRUE(matchEnabled());
}

TEST_F(IWaveBox, UntickedGreysTheMatchingAndTickedAgainEnablesIt) {
    iWave().click();
    ASSERT_FALSE(iWave().isChecked());
    frame->refreshRibbon();
    EXPECT_FALSE(matchEnabled());

    iWave().click();
    frame->refreshRibbon();
    EXPECT_TRUE(matchEnabled());
}

} // namespace
