/*
 * Checks the commands that switch a working mode: reject stack, split start for V or I, and
 * re-synchronisation. A mode has two entry points here: run switches it, and update answers the
 * ribbon state. An update may also correct the mode when the document no longer allows it, so the
 * tests compare the stored state after both. Channels, windows and process types are set up before
 * the call, because the outcome depends on them.
 */
#include "projectstore/project/objects/ProjectDeviceStatus.h"
#include "signalcore/processing/IV_SynchronizedInjection.h"
#include "viewer/document/splitting/SplitStartWindowModel.h"
#include "viewer/shell/commands/tools/tests/ToolCommandsTest.h"
#include "viewer/shell/core/ribbon/RibbonCommandIds.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>

using namespace RibbonCommand;
using testing::IsEmpty;

// The command tries to switch the mode on, but no synchronised injection can be built for this
// pair, so the flag falls back to off. The button stays enabled and unticked, so another pair can
// be tried.
TEST_F(ToolCommandsTest, RejectStackModeForAPairThatCannotBeSynchronisedEndsOff) {
    openSurvey(false, 2);
    selectPair(iChannels().front(), vChannels().back()); // starts 120 s apart
    commands.run(ID_REJECT_STACK_MODE, document.get());
    EXPECT_FALSE(frame().rejectStackMode);
    EXPECT_EQ(document->synchronizedInjection, nullptr);
    // Checked with ASSERT because back() on an empty list is undefined. Only the last hint is
    // compared; earlier ones may come from selecting the pair.
    ASSERT_FALSE(hints().empty());
    EXPECT_EQ(hints().back(), 325);
    EXPECT_EQ(commands.update(ID_REJECT_STACK_MODE, document.get()),
              (RibbonElementState{true, false}));
}

TEST_F(ToolCommandsTest, RejectStackModeStaysOnForASynchronisedPairUntilSwitchedOff) {
    openSurvey(false);
    selectPair(iChannels().front(), vChannels().front());
    commands.run(ID_REJECT_STACK_MODE, document.get());
    EXPECT_TRUE(frame().rejectStackMode);
    EXPECT_NE(document->synchronizedInjection, nullptr);
    ASSERT_FALSE(hints().empty());
    EXPECT_EQ(hints().back(), 325);
    EXPECT_EQ(commands.update(ID_REJECT_STACK_MODE, document.get()),
              (RibbonElementState{true, true}));

    // Clearing the hints leaves just those of the second run, so the whole list can be compared:
    // switching off sends a different hint from switching on.
    hints().clear();
    commands.run(ID_REJECT_STACK_MODE, document.get());
    EXPECT_FALSE(frame().rejectStackMode);
    EXPECT_EQ(hints(), std::vector<std::int64_t>{32862});
}

// Running without a document leaves the flag as it was. The update call clears it, so asking for
// the ribbon state has a side effect, and the order of the checks matters.
TEST_F(ToolCommandsTest, RejectStackModeWithoutProjectIsSwitchedOffByTheRule) {
    frame().rejectStackMode = true;
    commands.run(ID_REJECT_STACK_MODE, nullptr);
    EXPECT_TRUE(frame().rejectStackMode);
    EXPECT_EQ(commands.update(ID_REJECT_STACK_MODE, nullptr), (RibbonElementState{false, false}));
    EXPECT_FALSE(frame().rejectStackMode);
}

namespace {

// One side of the split mode. isV selects the frame flag, the split list and the current channel
// that belong together, so the same tests serve V and I.
struct SplitSide {
    const char* name;
    unsigned int id;
    bool isV;
};

const SplitSide s_sides[] = {
    {"V", ID_BUTTON_SPLIT_START_V, true},
    {"I", ID_BUTTON_SPLIT_START_I, false},
};

class SplitMode : public ToolCommandsTest, public testing::WithParamInterface<SplitSide> {
protected:
    // Returns a reference to the frame's flag for the side, so it reads the current value at each
    // call.
    bool& mode() { return GetParam().isV ? frame().splitStartVMode : frame().splitStartIMode; }
    COmbrel2Doc::SplitList& splits() {
        return GetParam().isV ? document->splitListV : document->splitListI;
    }
    // The mode needs a current channel on its side, so both an open survey and a selected pair
    // come before the command.
    void openSurveyPair() {
        openSurvey(false);
        selectPair(iChannels().front(), vChannels().front());
    }
    // A mark inside the side's start.
    void addSplit() {
        const auto channel = GetParam().isV ? document->getCurrentBareVChannel()
                                            : document->getCurrentBareIChannel();
        const HighPrecisionTime start = channel->getProjectBareDeviceStatus()->getStartTime();
        document->addToListSplit(GetParam().isV, start + HighPrecisionTime(10.0), false, 0, false);
        // Guards the tests that expect an empty list later: without a split in it they would pass
        // for no reason. A failed ASSERT only leaves this helper, but the test is still marked as
        // failed.
        ASSERT_FALSE(splits().empty());
    }
};

} // namespace

TEST_P(SplitMode, SwitchedOnOpensTheSplitWindowOfItsSide) {
    openSurveyPair();
    commands.run(GetParam().id, document.get());
    EXPECT_TRUE(mode());
    ASSERT_NE(document->splitStartWindow, nullptr);
    EXPECT_TRUE(document->splitStartWindow->isVisible());
    EXPECT_EQ(commands.update(GetParam().id, document.get()), (RibbonElementState{true, true}));
}

TEST_P(SplitMode, SwitchedOffRemovesTheSplitsOfItsSide) {
    openSurveyPair();
    commands.run(GetParam().id, document.get());
    addSplit();
    // The same command a second time switches the mode off, and the split added in between must go
    // with it.
    commands.run(GetParam().id, document.get());
    EXPECT_FALSE(mode());
    EXPECT_THAT(splits(), IsEmpty());
}

// Hiding the window changes neither the flag nor the splits by itself. The next update notices it,
// answers enabled but unticked, ends the mode and empties the list.
TEST_P(SplitMode, AClosedSplitWindowEndsTheModeAtTheNextUpdate) {
    openSurveyPair();
    commands.run(GetParam().id, document.get());
    addSplit();
    document->splitStartWindow->setVisible(false);
    EXPECT_EQ(commands.update(GetParam().id, document.get()), (RibbonElementState{true, false}));
    EXPECT_FALSE(mode());
    EXPECT_THAT(splits(), IsEmpty());
}

// The survey is open but no pair is selected, so the run neither sets the flag nor creates a
// window, and the rule disables the button.
TEST_P(SplitMode, WithoutCurrentChannelOfItsSideNothingHappens) {
    openSurvey(false);
    commands.run(GetParam().id, document.get());
    EXPECT_FALSE(mode());
    EXPECT_EQ(document->splitStartWindow, nullptr);
    EXPECT_EQ(commands.update(GetParam().id, document.get()), (RibbonElementState{false, false}));
}

INSTANTIATE_TEST_SUITE_P(Sides, SplitMode, testing::ValuesIn(s_sides),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

constexpr auto noSync = TypeOfProcess::NoSynchronization;
constexpr auto resync = TypeOfProcess::Resynchronization;
constexpr auto manual = TypeOfProcess::Manual;

// One press of the re-synchronisation button: the type before, what is present, and the type,
// saving and hints expected after.
struct ResyncCase {
    const char* name;
    TypeOfProcess before;
    bool withDocument;
    bool iChannel;
    TypeOfProcess after;
    bool saved; // as a configuration change
    std::vector<std::int64_t> hints;
};

const ResyncCase s_resyncCases[] = {
    {"NoSyncBecomesResyncWithoutDocument", noSync, false, false, resync, false, {}},
    {"ManualBecomesResync", manual, true, false, resync, false, {341}},
    {"ResyncBecomesNoSyncWithIChannel", resync, true, true, noSync, true, {341}},
    {"ResyncStaysWithoutIChannel", resync, true, false, resync, false, {}},
    {"ResyncStaysWithoutDocument", resync, false, false, resync, false, {}},
};

class ResynchronisationSwitch : public ToolCommandsTest,
                                public testing::WithParamInterface<ResyncCase> {
protected:
    TypeOfProcess typeInUse() { return frame().setup.getProcess().getTypeOfProcess(); }
};

} // namespace

TEST_P(ResynchronisationSwitch, ChangesTheTypeOfProcess) {
    const ResyncCase& c = GetParam();
    frame().setup.setTypeOfProcess(c.before);
    if (c.iChannel) {
        // Setting the index is enough for this command; no survey is opened.
        document->currentIChannel = 2;
    }
    commands.run(ID_SYNCHRO_I_V, c.withDocument ? document.get() : nullptr);
    EXPECT_EQ(typeInUse(), c.after);
    EXPECT_EQ(FrameCommandHarness::storedText("config").has_value(), c.saved);
    EXPECT_EQ(hints(), c.hints);
}

INSTANTIATE_TEST_SUITE_P(Table, ResynchronisationSwitch, testing::ValuesIn(s_resyncCases),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

// One ribbon update of the same button: the channels and injection present, the type before, then
// the expected state, type and saving.
struct ResyncRuleCase {
    const char* name;
    bool withDocument;
    bool vChannel;
    bool iChannel;
    bool vAloneInjection;
    TypeOfProcess before;
    RibbonElementState state;
    TypeOfProcess after;
    bool saved;
};

const ResyncRuleCase s_resyncRuleCases[] = {
    {"NoDocument", false, false, false, false, noSync, {false, false}, noSync, false},
    {"NoVChannel", true, false, true, false, noSync, {false, false}, noSync, false},
    // A V channel alone can only be re-synchronised.
    {"VAloneInjectionTurnsNoSyncIntoResync",
     true,
     true,
     true,
     true,
     noSync,
     {false, true},
     resync,
     true},
    {"VAloneInjectionKeepsManual", true, true, true, true, manual, {false, false}, manual, false},
    {"NoIChannelTurnsNoSyncIntoResync",
     true,
     true,
     false,
     false,
     noSync,
     {false, true},
     resync,
     true},
    {"PairTickedWithResync", true, true, true, false, resync, {true, true}, resync, false},
    {"PairNotTickedWithNoSync", true, true, true, false, noSync, {true, false}, noSync, false},
};

class ResynchronisationRule : public ToolCommandsTest,
                              public testing::WithParamInterface<ResyncRuleCase> {};

} // namespace

// Nothing is run here: the update alone changes the type and stores the configuration, so the
// checks after it cover its side effects.
TEST_P(ResynchronisationRule, AnswersAndCorrectsTheTypeOfProcess) {
    const ResyncRuleCase& c = GetParam();
    frame().setup.setTypeOfProcess(c.before);
    if (c.vChannel) {
        document->currentVChannel = 5;
    }
    if (c.iChannel) {
        document->currentIChannel = 2;
    }
    if (c.vAloneInjection) {
        document->synchronizedInjection =
            std::make_shared<IV_SynchronizedInjection>(IV_SynchronizedInjection::Fields{});
    }
    EXPECT_EQ(commands.update(ID_SYNCHRO_I_V, c.withDocument ? document.get() : nullptr), c.state);
    EXPECT_EQ(frame().setup.getProcess().getTypeOfProcess(), c.after);
    EXPECT_EQ(FrameCommandHarness::storedText("config").has_value(), c.saved);
}

INSTANTIATE_TEST_SUITE_P(Table, ResynchronisationRule, testing::ValuesIn(s_resyncRuleCases),
                         [](const auto& info) { return std::string(info.param.name); });
