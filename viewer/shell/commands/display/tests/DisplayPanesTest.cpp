/*
 * Runs the position, pane, log and settings commands by id and checks the effects they leave: the
 * frame's fields, stored preferences, journal texts and the calls recorded by the test windows.
 * Two tables feed parameterised suites, one row per button, and the log pane and the settings
 * dialog have tests of their own. The pane tests depend on the windows remembering what showPane
 * set, since each update answers from the visibility that the run before it left behind.
 */
#include "viewer/shell/commands/display/tests/DisplayCommandsTest.h"
#include "viewer/shell/core/ribbon/RibbonCommandIds.h"

#include <array>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>

namespace {

using namespace RibbonCommand;
using testing::ElementsAre;
using testing::IsEmpty;

struct PositionCase {
    const char* name;
    unsigned int id;
    int posDisplay;
    // An empty list is a check too: the Relative row expects its command to journal nothing.
    std::vector<std::string> events;
};

const PositionCase s_positionCases[] = {
    {"Utm", ID_UTM, 0, {"Show UTM\n"}},
    {"CalculatedRelative", ID_CALCULATED_RELATIVE_POSITIONS, 1, {"Show relative positions\n"}},
    {"LatitudeLongitude", ID_LAT_LONG_POS, 2, {"Show lat long\n"}},
    {"Relative", ID_RELATIVES_POSITIONS, 3, {}},
};

class PositionDisplay : public DisplayCommandsTest,
                        public testing::WithParamInterface<PositionCase> {};

} // namespace

TEST_P(PositionDisplay, StoresTheModeWithoutProjectAndTicksOnlyItsButton) {
    const PositionCase& c = GetParam();
    // Start from another mode, so that the value checked below has to come from the command: mode
    // 0 starts at 2, the other modes start at 0.
    frame().posDisplay = c.posDisplay == 0 ? 2 : 0;
    // Unlike the pane commands, a position command still reaches the windows when no child frame
    // is active.
    windows().childFrameActive = false;
    commands.run(c.id, nullptr);
    EXPECT_EQ(frame().posDisplay, c.posDisplay);
    EXPECT_EQ(FrameCommandHarness::storedInt("posDisplay"), c.posDisplay);
    EXPECT_EQ(drainJournal(Journal::Severity::event), c.events);
    EXPECT_THAT(windows().calls, ElementsAre("showPositions " + std::to_string(c.posDisplay)));
    // Ask every button of the table, not just the one pressed. After mode 2, LatitudeLongitude
    // answers {true, true} and the other three {true, false}.
    for (const PositionCase& button : s_positionCases) {
        EXPECT_EQ(commands.update(button.id, nullptr),
                  (RibbonElementState{true, button.posDisplay == c.posDisplay}))
            << button.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, PositionDisplay, testing::ValuesIn(s_positionCases),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

struct PaneCase {
    const char* name;
    unsigned int id;
    FramePane pane;
};

const PaneCase s_paneCases[] = {
    {"DecayChargeability", ID_SHOW_DECAY_IP, FramePane::chargeabilityDecay},
    {"RisingChargeability", ID_SHOW_RISING_IP, FramePane::chargeabilityRising},
    {"Stack", ID_SHOW_STACk, FramePane::stack},
    {"Fft", ID_SHOW_FFT, FramePane::fft},
    {"DecayWindows", ID_SHOW_PP_DECAY_WINDOWS, FramePane::chargeabilityWindowsDecay},
    {"RisingWindows", ID_SHOW_PP_RISING_WINDOWS, FramePane::chargeabilityWindowsRising},
    {"Positions", ID_SHOW_POSITIONS, FramePane::positions},
    {"Map", ID_SHOW_MAP, FramePane::map},
    {"Values", ID_SHOW_VALUES, FramePane::values},
    {"ActiveOptions", ID_SHOW_ACTIVES_OPTIONS, FramePane::activeOptions},
};

class PaneToggle : public DisplayCommandsTest, public testing::WithParamInterface<PaneCase> {
protected:
    // std::to_string turns the bool into 1 or 0, the same text that the windows record, so the two
    // strings can be compared directly.
    std::string showCall(bool shown) const {
        return "showPane " + std::to_string(static_cast<int>(GetParam().pane)) + " " +
               std::to_string(shown);
    }
};

} // namespace

TEST_P(PaneToggle, ShowsAHiddenPaneAndHidesAShownOne) {
    const PaneCase& c = GetParam();
    // No visibility has been set yet; the windows report such a pane as hidden, which gives an
    // enabled element without a tick.
    EXPECT_EQ(commands.update(c.id, nullptr), (RibbonElementState{true, false}));
    commands.run(c.id, nullptr);
    EXPECT_EQ(commands.update(c.id, nullptr), (RibbonElementState{true, true}));
    // The second click passes a document where the first passed none; the toggle must work the
    // same either way.
    commands.run(c.id, document.get());
    EXPECT_EQ(commands.update(c.id, nullptr), (RibbonElementState{true, false}));
    EXPECT_THAT(windows().calls, ElementsAre(showCall(true), showCall(false)));
}

TEST_P(PaneToggle, WithoutChildFrameNothingHappensAndTheElementIsLeftAsItIs) {
    const PaneCase& c = GetParam();
    windows().childFrameActive = false;
    commands.run(c.id, nullptr);
    EXPECT_THAT(windows().calls, IsEmpty());
    // No answer differs from a disabled one: std::nullopt leaves the element untouched, {false,
    // false} would grey it.
    EXPECT_EQ(commands.update(c.id, nullptr), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Table, PaneToggle, testing::ValuesIn(s_paneCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DisplayCommandsTest, LogClosedByItsOwnButtonIsShownAgainAtTheFirstClick) {
    // Visibility is set directly here, not through showPane, so nothing is recorded and the one
    // call expected below belongs to the click.
    windows().paneVisible[FramePane::log] = true;
    EXPECT_EQ(commands.update(ID_SHOW_LOG, nullptr), (RibbonElementState{true, true}));
    windows().paneVisible[FramePane::log] = false; // the pane's close button
    EXPECT_EQ(commands.update(ID_SHOW_LOG, nullptr), (RibbonElementState{true, false}));
    EXPECT_FALSE(frame().showLog);
    // The click must act on what the pane shows now. If it went by a remembered "shown", it would
    // record a 0 first and need a second click.
    commands.run(ID_SHOW_LOG, nullptr);
    EXPECT_TRUE(frame().showLog);
    EXPECT_THAT(windows().calls,
                ElementsAre("showPane " + std::to_string(static_cast<int>(FramePane::log)) + " 1"));
    EXPECT_EQ(commands.update(ID_SHOW_LOG, nullptr), (RibbonElementState{true, true}));
}

TEST_F(DisplayCommandsTest, SettingsOpensItsDialog) {
    commands.run(ID_SETTINGS, nullptr);
    EXPECT_THAT(windows().calls, ElementsAre("runSettingsDialog"));
}
