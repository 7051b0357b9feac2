/*
 * Checks what a main frame holds and shows when nothing has been stored before: switches,
 * configurations, combo boxes and the log pane. Each test creates its own ProgramTestEnvironment,
 * so no test sees preferences left by another, and then makes the frame whose starting state it
 * reads. The last test starts the same way but goes on to request configurations by unsuitable
 * names and expects the default one to stay in use.
 */
#include "platform/os/UserFolders.h"
#include "setupdialogs/configuration/ProcessingSetup.h"
#include "viewer/shell/core/frame/FrameState.h"
#include "viewer/shell/core/ribbon/RibbonCommandIds.h"
#include "viewer/shell/program/mainframe/CMainFrame.h"
#include "viewer/shell/program/tests/ProgramTestEnvironment.h"
#include "viewer/shell/windows/logpane/LogView.h"
#include "viewer/shell/windows/ribbon/RibbonBar.h"

#include <QComboBox>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace RibbonCommand;

// Collects the entries in their order, so that a whole combo box can be compared in one check; an
// empty box gives an empty list.
std::vector<std::string> comboTexts(const QComboBox& combo) {
    std::vector<std::string> texts;
    for (int item = 0; item < combo.count(); ++item) {
        texts.push_back(combo.itemText(item).toStdString());
    }
    return texts;
}

struct StoredSwitchDefault {
    const char* name;
    // Selects the switch within FrameState, so that the loop in the test can read each row's value
    // in the same way.
    bool FrameState::*member;
    bool value;
};

// The display switches of a first start, as the frame's table gives them.
// showLog follows the log pane (LogPaneAtStart).
const StoredSwitchDefault s_firstStartSwitches[] = {
    {"showOnlyVMatchI", &FrameState::showOnlyVMatchI, false},
    {"autoSynchro", &FrameState::autoSynchro, false},
    {"zoomAuto", &FrameState::zoomAuto, false},
    {"errorGraph", &FrameState::errorGraph, false},
    {"showPPS", &FrameState::showPPS, true},
    {"showSP", &FrameState::showSP, true},
    {"showFitColeCole", &FrameState::showFitColeCole, false},
    {"showOnlyOverlap", &FrameState::showOnlyOverlap, true},
    {"enabledDateTimeMode", &FrameState::enabledDateTimeMode, false},
    {"showFilterData", &FrameState::showFilterData, false},
    {"verticalZoom", &FrameState::verticalZoom, false},
    {"horizontalZoom", &FrameState::horizontalZoom, true},
    {"showFilterDataI", &FrameState::showFilterDataI, false},
    {"rejectStackMode", &FrameState::rejectStackMode, false},
    {"splitStartIMode", &FrameState::splitStartIMode, false},
    {"splitStartVMode", &FrameState::splitStartVMode, false},
    {"antiSpikes", &FrameState::antiSpikes, false},
};

TEST(FirstStart, EverySwitchHasItsDefault) {
    ProgramTestEnvironment environment;
    const auto frame = environment.makeFrame();
    for (const StoredSwitchDefault& expected : s_firstStartSwitches) {
        // EXPECT lets the loop go on after a wrong value, and the name in the message tells which
        // switch it was.
        EXPECT_EQ(frame->state().*expected.member, expected.value) << expected.name;
    }
    EXPECT_EQ(frame->state().posDisplay, 0);
    // The Duvid path is expected beside the running executable until the user chooses another.
    EXPECT_EQ(frame->state().pathExeBatch, (os::executableFolder() / "Duvid").string());
}

TEST(FirstStart, BothDefaultConfigurationsAreWrittenAndTheDefaultOneIsInUse) {
    ProgramTestEnvironment environment;
    // Makes sure the configuration is absent beforehand; otherwise the checks below could pass
    // without the frame having written anything.
    ASSERT_FALSE(ProcessingSetup::isConfigExist("default"));
    const auto frame = environment.makeFrame();

    EXPECT_TRUE(ProcessingSetup::isConfigExist("default"));
    EXPECT_TRUE(ProcessingSetup::isConfigExist("default_device"));
    EXPECT_EQ(frame->state().setup.getName(), "default");
    const QComboBox* configurations = frame->ribbon().comboBox(ID_COMBO_CONFIG);
    ASSERT_NE(configurations, nullptr);
    // The order of the entries is left open, but there may be no others besides these two.
    EXPECT_THAT(comboTexts(*configurations),
                testing::UnorderedElementsAre("default", "default_device"));
    EXPECT_EQ(configurations->currentText().toStdString(), "default");
}

TEST(FirstStart, LegendAndZoomCombosShowTheDefaultChoice) {
    ProgramTestEnvironment environment;
    const auto frame = environment.makeFrame();
    const QComboBox* legend = frame->ribbon().comboBox(ID_TYPE_LEGEND);
    const QComboBox* zoom = frame->ribbon().comboBox(ID_TYPE_ZOOM);
    ASSERT_NE(legend, nullptr);
    ASSERT_NE(zoom, nullptr);
    // Here the order does count, since the choice is read as an index: 0 is seconds, which agrees
    // with enabledDateTimeMode being false at a first start.
    EXPECT_EQ(comboTexts(*legend), (std::vector<std::string>{"Seconds", "Date Time"}));
    EXPECT_EQ(legend->currentIndex(), 0);
    EXPECT_EQ(comboTexts(*zoom),
              (std::vector<std::string>{"Horizontal", "Horizontal and vertical"}));
    // Index 0 is horizontal alone, matching horizontalZoom true and verticalZoom false in the
    // table of defaults.
    EXPECT_EQ(zoom->currentIndex(), 0);
}

struct LogPaneCase {
    const char* name;
    bool switchL;
    // One value serves for visibility, docking and showLog, because the three have to agree in
    // either mode.
    bool shownAndDocked;
};

class LogPaneAtStart : public testing::TestWithParam<LogPaneCase> {};

TEST_P(LogPaneAtStart, IsShownAndDockedOnTheRightInTheExtendedModeOnly) {
    ProgramTestEnvironment environment;
    // Has to come before makeFrame(), as the mode decides how the log pane starts.
    environment.app.switchL = GetParam().switchL;
    const auto frame = environment.makeFrame();
    frame->show();
    EXPECT_EQ(frame->logPane().isVisible(), GetParam().shownAndDocked);
    // Qt reports NoDockWidgetArea for a pane that was not added to the window, so the standard
    // mode is expected to leave the pane undocked, not just hidden.
    EXPECT_EQ(frame->dockWidgetArea(&frame->logPane()),
              GetParam().shownAndDocked ? Qt::RightDockWidgetArea : Qt::NoDockWidgetArea);
    EXPECT_EQ(frame->logPane().windowTitle().toStdString(), "Logger");
    EXPECT_EQ(frame->state().showLog, GetParam().shownAndDocked);
}

INSTANTIATE_TEST_SUITE_P(Modes, LogPaneAtStart,
                         testing::Values(LogPaneCase{"Standard", false, false},
                                         LogPaneCase{"Extended", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ConfigurationInUse, ANameThatCannotNameAConfigurationFileIsRefused) {
    ProgramTestEnvironment environment;
    const auto frame = environment.makeFrame();
    // The names cover a step up into another folder, a subfolder, the parent folder itself and an
    // absolute path. They are tried one after the other on the same frame.
    for (const std::string name : {"../evil", "a/b", "..", "/tmp/x"}) {
        frame->configuration().selectConfiguration(name);
        EXPECT_EQ(frame->state().setup.getName(), "default") << name;
        // The stored choice is checked besides the current one, since a refused name kept there
        // would be used at the next start.
        EXPECT_EQ(FrameState::storedConfigurationChoice(), "default") << name;
    }
    // Read after all the attempts, to show that none of them added a configuration to the list.
    EXPECT_THAT(ProcessingSetup::getListConfig(),
                testing::UnorderedElementsAre("default", "default_device"));
}

} // namespace
