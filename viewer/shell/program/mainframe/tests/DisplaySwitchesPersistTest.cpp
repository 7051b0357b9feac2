/*
 * Changes display choices through ribbon commands in one main frame and looks for them in a second
 * one. Both frames share one ProgramTestEnvironment, and the first is destroyed before the second
 * is made, so the second cannot take the values from a living frame. On/off switches run through a
 * table, while the position mode and the two combo boxes have a test of their own.
 */
#include "testsupport/viewerprojects/SurveyProjects.h"
#include "viewer/shell/core/frame/FrameState.h"
#include "viewer/shell/core/ribbon/RibbonCommandIds.h"
#include "viewer/shell/program/mainframe/CMainFrame.h"
#include "viewer/shell/program/tests/ProgramTestEnvironment.h"
#include "viewer/shell/windows/ribbon/RibbonBar.h"

#include <QAction>
#include <QComboBox>
#include <gtest/gtest.h>
#include <string>

// A display switch changed on the ribbon is there again, on the ribbon too,
// when the viewer starts anew: two frames, one after the other, over the same
// preferences.

namespace {

using namespace RibbonCommand;

struct SwitchCase {
    const char* name;
    unsigned int commandId;
    // A pointer to member, so that one test body can read whichever switch the row names, as
    // state().*member.
    bool FrameState::*member;
    // The value before the command runs; the test expects its opposite afterwards, so showPPS goes
    // from true to false and zoomAuto from false to true.
    bool firstStart;
};

// Three rows start switched on and six switched off, so both directions of a change are stored and
// read back.
const SwitchCase s_switches[] = {
    {"ShowPps", ID_SHOW_PPS, &FrameState::showPPS, true},
    {"ShowSp", ID_SHOW_SP, &FrameState::showSP, true},
    {"ShowOnlyOverlap", ID_SHOW_ONLY_OVERLAP, &FrameState::showOnlyOverlap, true},
    {"ZoomAuto", ID_ZOOM_AUTO, &FrameState::zoomAuto, false},
    {"AutoSynchro", ID_AUTO_SYNCHRO, &FrameState::autoSynchro, false},
    {"ErrorGraph", ID_SHOW_ERROR_GRAPH, &FrameState::errorGraph, false},
    {"ShowFitColeCole", ID_BUTTON_SHOW_FIT_COLE_COLE, &FrameState::showFitColeCole, false},
    {"ShowFilterData", ID_SHOW_FILTER_DATA, &FrameState::showFilterData, false},
    {"ShowOnlyVMatchI", ID_SHOW_ONLY_V_MATCH_WITH_I, &FrameState::showOnlyVMatchI, false},
};

class DisplaySwitchAcrossARestart : public testing::TestWithParam<SwitchCase> {
protected:
    ProgramTestEnvironment environment;
    // Must stay below environment: members are initialised in order of declaration, and this one
    // uses its folder.
    viewerprojects::SurveyProject survey =
        viewerprojects::writeSurveyProject(environment.folder() / "survey");
};

TEST_P(DisplaySwitchAcrossARestart, KeepsItsNewValue) {
    const SwitchCase& toggled = GetParam();
    {
        const auto first = environment.makeFrame();
        first->openDocumentFile(survey.path.string());
        // Stops here when the starting value is not the expected one, since the later checks would
        // then prove nothing about the toggle.
        ASSERT_EQ(first->state().*toggled.member, toggled.firstStart);
        first->runCommand(toggled.commandId);
        ASSERT_EQ(first->state().*toggled.member, !toggled.firstStart);
    }
    const auto second = environment.makeFrame();
    EXPECT_EQ(second->state().*toggled.member, !toggled.firstStart);
    const QAction* action = second->ribbon().action(toggled.commandId);
    // Ends the test before a null action would be dereferenced below.
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->isChecked(), !toggled.firstStart);
}

INSTANTIATE_TEST_SUITE_P(Switches, DisplaySwitchAcrossARestart, testing::ValuesIn(s_switches),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DisplayChoicesAcrossARestart, PositionModeLegendAndZoomAreKept) {
    ProgramTestEnvironment environment;
    {
        const auto first = environment.makeFrame();
        first->runCommand(ID_LAT_LONG_POS);
        // The combo gets its new entry first and the command runs after it; index 1 must come out
        // as enabledDateTimeMode being true in the second frame.
        first->ribbon().comboBox(ID_TYPE_LEGEND)->setCurrentIndex(1);
        first->runCommand(ID_TYPE_LEGEND);
        first->ribbon().comboBox(ID_TYPE_ZOOM)->setCurrentIndex(1);
        first->runCommand(ID_TYPE_ZOOM);
    }
    const auto second = environment.makeFrame();
    // A first start has 0 here, so 2 can only be the mode chosen in the first frame.
    EXPECT_EQ(second->state().posDisplay, 2);
    EXPECT_TRUE(second->ribbon().action(ID_LAT_LONG_POS)->isChecked());
    EXPECT_FALSE(second->ribbon().action(ID_UTM)->isChecked());
    EXPECT_TRUE(second->state().enabledDateTimeMode);
    EXPECT_EQ(second->ribbon().comboBox(ID_TYPE_LEGEND)->currentIndex(), 1);
    EXPECT_TRUE(second->state().verticalZoom);
    // Index 1 stands for both directions, so horizontalZoom stays true while verticalZoom changes
    // from false to true.
    EXPECT_TRUE(second->state().horizontalZoom);
    EXPECT_EQ(second->ribbon().comboBox(ID_TYPE_ZOOM)->currentIndex(), 1);
}

} // namespace
