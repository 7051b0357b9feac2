/*
 * Checks the display switches, the enabling rules of the ribbon elements and the two graph combos,
 * mostly through tables of cases. A switch test runs a command and then looks at the frame's flag,
 * the stored preference, the hints sent and the journal; a rule test arranges the document and
 * frame and compares the update's answer. The combo tests call selectTypeOfLegend and
 * selectTypeOfZoom directly with the harness's frame context. Hints and journal texts accumulate,
 * so tests that run several commands clear or drain them to tell one step from the next.
 */
#include "projectstore/project/objects/ProjectDeviceStatus.h"
#include "signalcore/processing/IV_SynchronizedInjection.h"
#include "viewer/document/splitting/SplitStartWindowModel.h"
#include "viewer/shell/commands/display/DisplayCombos.h"
#include "viewer/shell/commands/display/tests/DisplayCommandsTest.h"
#include "viewer/shell/core/ribbon/RibbonCommandIds.h"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

using namespace RibbonCommand;
using testing::ElementsAre;
using testing::IsEmpty;

// One on/off command and all that a click on it should touch. The two tests below read each row:
// one switches with a document, the other without.
struct SwitchCase {
    const char* name;
    unsigned int id;
    // A pointer to member, so that one test body can read and compare a different flag for each
    // row with frame().*c.flag.
    bool FrameState::*flag;
    const char* storedAs; // nullptr: a flag of this run only
    // When true, a click without a document must change neither the flag nor the preference.
    bool needsDocument;
    std::vector<std::int64_t> hint;  // sent at each change with a document
    std::vector<std::string> events; // of switching twice
};

// The journal texts stand in the order of the two clicks, so the ZoomAuto row relies on the flag
// being off at the start. Rows with nullptr skip the check of the preference, and an empty hint
// list means that the change must send none.
const SwitchCase s_switchCases[] = {
    {"ZoomAuto",
     ID_ZOOM_AUTO,
     &FrameState::zoomAuto,
     "zoomAuto",
     false,
     {32817},
     {"Zoom auto on T min max\n", "Disabled zoom auto on T min max\n"}},
    {"ShowPps", ID_SHOW_PPS, &FrameState::showPPS, "showPPS", true, {32821}, {}},
    {"ShowFitColeCole",
     ID_BUTTON_SHOW_FIT_COLE_COLE,
     &FrameState::showFitColeCole,
     "showFitColeCole",
     false,
     {346},
     {}},
    {"ShowErrorGraph", ID_SHOW_ERROR_GRAPH, &FrameState::errorGraph, "errorGraph", true, {346}, {}},
    {"ShowSp", ID_SHOW_SP, &FrameState::showSP, "showSP", true, {362}, {}},
    {"ShowOnlyOverlap",
     ID_SHOW_ONLY_OVERLAP,
     &FrameState::showOnlyOverlap,
     "showOnlyOverlap",
     true,
     {388},
     {}},
    {"ShowFilterData",
     ID_SHOW_FILTER_DATA,
     &FrameState::showFilterData,
     "showFilterData",
     true,
     {325},
     {}},
    {"ShowFilterDataI",
     ID_SHOW_FILTER_DATA_I,
     &FrameState::showFilterDataI,
     nullptr,
     true,
     {325},
     {}},
    {"AntiSpikes", ID_ANTI_SPIKES_1, &FrameState::antiSpikes, nullptr, false, {}, {}},
};

class DisplaySwitches : public DisplayCommandsTest,
                        public testing::WithParamInterface<SwitchCase> {};

} // namespace

TEST_P(DisplaySwitches, EachChangeIsStoredAtOnceAndSendsItsHint) {
    const SwitchCase& c = GetParam();
    const bool initial = frame().*c.flag;
    // Two clicks, there and back. For a flag that starts on, the loop expects false and then true,
    // which shows that the command toggles and doesn't merely set.
    for (const bool expected : {!initial, initial}) {
        // Without this the second comparison would see the hints of both clicks.
        hints().clear();
        commands.run(c.id, document.get());
        EXPECT_EQ(frame().*c.flag, expected);
        if (c.storedAs) {
            EXPECT_EQ(FrameCommandHarness::storedSwitch(c.storedAs), expected);
        }
        EXPECT_EQ(hints(), c.hint);
    }
    // Drained once after both clicks, so the list holds the texts of switching there and back
    // together.
    EXPECT_EQ(drainJournal(Journal::Severity::event), c.events);
}

TEST_P(DisplaySwitches, WithoutDocumentOnlyTheSwitchesThatNeedNoneChange) {
    const SwitchCase& c = GetParam();
    const bool initial = frame().*c.flag;
    commands.run(c.id, nullptr);
    // ZoomAuto needs no document and flips; ShowPps needs one and keeps its initial value.
    EXPECT_EQ(frame().*c.flag, c.needsDocument ? initial : !initial);
    if (c.storedAs) {
        // For a refused click the expected value is std::nullopt, not the old flag: the preference
        // must not be written at all.
        EXPECT_EQ(FrameCommandHarness::storedSwitch(c.storedAs),
                  c.needsDocument ? std::nullopt : std::optional<bool>(!initial));
    }
    EXPECT_THAT(hints(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Table, DisplaySwitches, testing::ValuesIn(s_switchCases),
                         [](const auto& info) { return std::string(info.param.name); });

// With filtered data shown, the command doesn't toggle: a curve that is on stays on, and one that
// is off is turned on.
TEST_F(DisplayCommandsTest, ShowSpWhileFilteredDataAreShownTurnsTheCurveOn) {
    frame().showFilterData = true;
    for (const bool before : {true, false}) {
        // Set on the frame alone, which leaves the preference untouched; the stored value is the
        // command's work.
        frame().showSP = before;
        commands.run(ID_SHOW_SP, document.get());
        EXPECT_TRUE(frame().showSP) << before;
        EXPECT_EQ(FrameCommandHarness::storedSwitch("showSP"), true);
    }
}

// With no document there is nothing to synchronise, so the click ends at the flag, the preference
// and the journal, without asking the user or sending a hint.
TEST_F(DisplayCommandsTest, AutoSynchroWithoutDocumentIsOnlyStored) {
    commands.run(ID_AUTO_SYNCHRO, nullptr);
    EXPECT_TRUE(frame().autoSynchro);
    EXPECT_EQ(FrameCommandHarness::storedSwitch("autoSynchro"), true);
    EXPECT_THAT(context.prompt.asked, IsEmpty());
    EXPECT_THAT(hints(), IsEmpty());
    EXPECT_THAT(drainJournal(Journal::Severity::event), ElementsAre("Auto synchro\n"));
}

TEST_F(DisplayCommandsTest, AutoSynchroSwitchedOnSynchronisesTheCurrentPair) {
    openSurveyPair();
    commands.run(ID_AUTO_SYNCHRO, document.get());
    EXPECT_NE(document->synchronizedInjection, nullptr);
    // ASSERT, because back() on an empty list is undefined. Just the last hint is pinned down;
    // others may come before it.
    ASSERT_FALSE(hints().empty());
    EXPECT_EQ(hints().back(), 325);
    EXPECT_THAT(context.prompt.messages(), IsEmpty());

    // Cleared so that the check for no hints covers the switching off alone.
    hints().clear();
    commands.run(ID_AUTO_SYNCHRO, document.get());
    EXPECT_FALSE(frame().autoSynchro);
    EXPECT_EQ(FrameCommandHarness::storedSwitch("autoSynchro"), false);
    EXPECT_THAT(hints(), IsEmpty());
}

namespace {

struct VMatchCase {
    const char* name;
    bool childFrame;
    bool iWave;
    bool before;
    bool after;
    RibbonElementState state; // once switched
};

// Without a child frame, or with the box ticked, the flag simply toggles. With the box clear it
// ends on from either start, and the element is then disabled and unticked although the flag is
// true.
const VMatchCase s_vMatchCases[] = {
    {"NoChildFrameOn", false, false, false, true, {true, true}},
    {"NoChildFrameOff", false, false, true, false, {true, false}},
    {"IWaveTickedOff", true, true, true, false, {true, false}},
    {"IWaveTickedOn", true, true, false, true, {true, true}},
    // Nothing to match: the flag stays on, and shows no tick.
    {"IWaveClearStaysOn", true, false, true, true, {false, false}},
    {"IWaveClearOn", true, false, false, true, {false, false}},
};

class ShowOnlyVMatch : public DisplayCommandsTest,
                       public testing::WithParamInterface<VMatchCase> {};

} // namespace

TEST_P(ShowOnlyVMatch, FlagAndRuleFollowTheIWaveBox) {
    const VMatchCase& c = GetParam();
    windows().childFrameActive = c.childFrame;
    windows().iWaveChecked = c.iWave;
    // Put on the frame directly, so each row starts from its own value whatever the default is.
    frame().showOnlyVMatchI = c.before;
    commands.run(ID_SHOW_ONLY_V_MATCH_WITH_I, nullptr);
    EXPECT_EQ(frame().showOnlyVMatchI, c.after);
    EXPECT_EQ(FrameCommandHarness::storedSwitch("showOnlyVMatchI"), c.after);
    // The text follows the resulting flag, not whether it changed: IWaveClearStaysOn goes from
    // true to true and still journals "Show only V match I".
    EXPECT_THAT(drainJournal(Journal::Severity::event),
                ElementsAre(c.after ? "Show only V match I\n" : "Show all I and V\n"));
    EXPECT_EQ(commands.update(ID_SHOW_ONLY_V_MATCH_WITH_I, nullptr), c.state);
    // The runs above pass no document, so no selectors may be refilled.
    EXPECT_THAT(windows().calls, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Table, ShowOnlyVMatch, testing::ValuesIn(s_vMatchCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Counterpart of the table above: given a document, the same command must refill the selectors,
// exactly once.
TEST_F(DisplayCommandsTest, ShowOnlyVMatchRefillsTheVSelectorsOfTheDocument) {
    commands.run(ID_SHOW_ONLY_V_MATCH_WITH_I, document.get());
    EXPECT_THAT(windows().calls, ElementsAre("refillVSelectors"));
}

TEST_F(DisplayCommandsTest, AFailedRefillOfTheVSelectorsIsLogged) {
    // Any text here makes the recording windows throw it from refillVSelectors as a
    // std::runtime_error.
    windows().refillFailure = "no channel";
    commands.run(ID_SHOW_ONLY_V_MATCH_WITH_I, document.get());
    // The exception must not escape the handler: the flag stays switched on and the failure ends
    // up in the error journal with the handler's name before it.
    EXPECT_TRUE(frame().showOnlyVMatchI);
    EXPECT_THAT(drainJournal(Journal::Severity::error),
                ElementsAre("CMainFrame::OnShowOnlyVMatchWithI : no channel\n"));
}

namespace {

// What a rule depends on, arranged on the document (or its absence) and the
// frame.
struct RuleCase {
    const char* name;
    unsigned int id;
    bool withDocument;
    // std::function lets the table mix the shared lambdas below, the ones made by fitted and those
    // written in the row.
    std::function<void(COmbrel2Doc&, FrameState&)> arrange;
    RibbonElementState expected;
};

// For rows that test the fixture's starting state.
const auto nothing = [](COmbrel2Doc&, FrameState&) {};
const auto iChannel = [](COmbrel2Doc& document, FrameState&) { document.currentIChannel = 4; };
const auto vChannel = [](COmbrel2Doc& document, FrameState&) { document.currentVChannel = 5; };
// No channel is set along with it, so the rows for the stack and decay images show that having an
// injection is enough to enable them.
const auto injection = [](COmbrel2Doc& document, FrameState&) {
    document.synchronizedInjection =
        std::make_shared<IV_SynchronizedInjection>(IV_SynchronizedInjection::Fields{});
};
// Builds an arrange function for one combination of setup and document. The inner lambda copies
// both values because it runs long after this call has returned. The show flag is set in each
// combination, so the tick stays on and just the enabling varies.
const auto fitted = [](bool inSetup, bool inDocument) {
    return [inSetup, inDocument](COmbrel2Doc& document, FrameState& frame) {
        frame.setup.setFitColeCole(inSetup);
        document.coleColeFitted = inDocument;
        frame.showFitColeCole = true;
    };
};

// The expected pair is enabled, then ticked, and the two are independent: PpsWithoutDocument
// expects {false, true}, a greyed element that keeps its tick. Some rules also drop the tick, as
// SpWhileFilteredData does with {false, false}.
const RuleCase s_ruleCases[] = {
    {"ZoomAutoAlwaysEnabled", ID_ZOOM_AUTO, false, nothing, {true, false}},
    {"AutoSynchroAlwaysEnabled", ID_AUTO_SYNCHRO, false, nothing, {true, false}},
    {"PpsWithoutDocument", ID_SHOW_PPS, false, nothing, {false, true}},
    {"PpsWithDocument", ID_SHOW_PPS, true, nothing, {true, true}},
    {"ErrorGraphWithoutDocument", ID_SHOW_ERROR_GRAPH, false, nothing, {false, false}},
    {"FitColeColeFitted", ID_BUTTON_SHOW_FIT_COLE_COLE, true, fitted(true, true), {true, true}},
    {"FitColeColeNotFitted",
     ID_BUTTON_SHOW_FIT_COLE_COLE,
     true,
     fitted(true, false),
     {false, true}},
    {"FitColeColeOffInSetup",
     ID_BUTTON_SHOW_FIT_COLE_COLE,
     true,
     fitted(false, true),
     {false, true}},
    {"SpWithoutVChannel", ID_SHOW_SP, true, iChannel, {false, true}},
    {"SpWithVChannel", ID_SHOW_SP, true, vChannel, {true, true}},
    {"SpWhileFilteredData",
     ID_SHOW_SP,
     true,
     [](COmbrel2Doc& document, FrameState& frame) {
         // The V channel is set so that the filtered data alone account for the disabled answer;
         // SpWithVChannel has the same channel and is enabled.
         document.currentVChannel = 5;
         frame.showFilterData = true;
     },
     {false, false}},
    {"OverlapWithoutChannel", ID_SHOW_ONLY_OVERLAP, true, nothing, {false, true}},
    {"OverlapWithIChannel", ID_SHOW_ONLY_OVERLAP, true, iChannel, {true, true}},
    {"OverlapWithVChannel", ID_SHOW_ONLY_OVERLAP, true, vChannel, {true, true}},
    {"FilterDataWithoutDocument", ID_SHOW_FILTER_DATA, false, nothing, {false, false}},
    {"FilterDataIWithDocument",
     ID_SHOW_FILTER_DATA_I,
     true,
     [](COmbrel2Doc&, FrameState& frame) { frame.showFilterDataI = true; },
     {true, true}},
    {"AntiSpikesWithoutProject", ID_ANTI_SPIKES_1, true, nothing, {false, false}},
    {"ExportWithoutChannel", ID_EXPORT, true, nothing, {false, false}},
    {"ExportWithIChannel", ID_EXPORT, true, iChannel, {true, false}},
    {"RawCsvWithVChannel", ID_EXPORT_RAW_ALL_CHANNEL, true, vChannel, {true, false}},
    {"RawCsvWithoutDocument", ID_EXPORT_RAW_ALL_CHANNEL, false, nothing, {false, false}},
    {"GoogleEarthWithoutChannel", ID_VIEW_ON_GOOGLE_EARTH, true, nothing, {false, false}},
    {"GoogleEarthWithIChannel", ID_VIEW_ON_GOOGLE_EARTH, true, iChannel, {true, false}},
    {"RawImageWithIChannel", ID_EXPORT_RAW_DATA_IMG, true, iChannel, {true, false}},
    {"StackImageWithoutInjection", ID_EXPORT_AVERAGE_VALUE_IMG, true, vChannel, {false, false}},
    {"StackImageWithInjection", ID_EXPORT_AVERAGE_VALUE_IMG, true, injection, {true, false}},
    {"DecayImageWithInjection", ID_EXPORT_CHARGEABILITY_DECAY_IMG, true, injection, {true, false}},
    {"RisingImageWithoutInjection",
     ID_EXPORT_CHARGEABILITY_RISING_IMG,
     true,
     nothing,
     {false, false}},
    {"FftImageWithIChannel", ID_EXPORT_FFT_IMG, true, iChannel, {false, false}},
    {"FftImageWithVChannel", ID_EXPORT_FFT_IMG, true, vChannel, {true, false}},
    {"SettingsAlwaysEnabled", ID_SETTINGS, false, nothing, {true, false}},
};

class DisplayRules : public DisplayCommandsTest, public testing::WithParamInterface<RuleCase> {};

} // namespace

TEST_P(DisplayRules, AnswerTheElementState) {
    const RuleCase& c = GetParam();
    // The fixture's document is arranged even for rows without one; what withDocument decides is
    // whether the rule gets to see it. Changes to the frame count in both cases.
    c.arrange(*document, frame());
    EXPECT_EQ(commands.update(c.id, c.withDocument ? document.get() : nullptr), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, DisplayRules, testing::ValuesIn(s_ruleCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Counterpart of the row AntiSpikesWithoutProject, which has a document but expects a disabled
// element.
TEST_F(DisplayCommandsTest, AntiSpikesIsEnabledWithAProjectFile) {
    openSurvey(false);
    frame().antiSpikes = true;
    EXPECT_EQ(commands.update(ID_ANTI_SPIKES_1, document.get()), (RibbonElementState{true, true}));
}

namespace {

// A selection in either graph combo. Both have two items and treat the index alike, so the legend
// test and the zoom test share these rows.
struct ComboCase {
    const char* name;
    // -1 stands for no selection, which must act as the first item.
    int selected;
    // The index that the select function returns: 0 for a selection of -1, otherwise the selected
    // one.
    int shown;
    bool secondMode; // date and time, or also vertical
};

const ComboCase s_comboCases[] = {
    {"NothingSelected", -1, 0, false},
    {"FirstItem", 0, 0, false},
    {"SecondItem", 1, 1, true},
};

class GraphCombos : public DisplayCommandsTest, public testing::WithParamInterface<ComboCase> {};

} // namespace

TEST_P(GraphCombos, TypeOfLegendIsStoredWithoutDocument) {
    const ComboCase& c = GetParam();
    // Start from the opposite mode, so that the expected one has to be written by the call even
    // for the first item.
    frame().enabledDateTimeMode = !c.secondMode;
    EXPECT_EQ(selectTypeOfLegend(commands.frameContext, nullptr, c.selected), c.shown);
    EXPECT_EQ(frame().enabledDateTimeMode, c.secondMode);
    EXPECT_EQ(FrameCommandHarness::storedSwitch("enabledDateTimeMode"), c.secondMode);
    EXPECT_THAT(hints(), IsEmpty());
}

TEST_P(GraphCombos, TypeOfZoomIsAlwaysHorizontal) {
    const ComboCase& c = GetParam();
    // Turned off first to show that every selection turns it back on. The choice decides the
    // vertical zoom alone: item 1 gives both directions, item 0 or none gives horizontal only.
    frame().horizontalZoom = false;
    EXPECT_EQ(selectTypeOfZoom(commands.frameContext, document.get(), c.selected), c.shown);
    EXPECT_TRUE(frame().horizontalZoom);
    EXPECT_EQ(frame().verticalZoom, c.secondMode);
    EXPECT_EQ(FrameCommandHarness::storedSwitch("horizontalZoom"), true);
    EXPECT_EQ(FrameCommandHarness::storedSwitch("verticalZoom"), c.secondMode);
    EXPECT_THAT(hints(), ElementsAre(388));
}

INSTANTIATE_TEST_SUITE_P(Table, GraphCombos, testing::ValuesIn(s_comboCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The survey is open but split mode is off, so choosing a legend must not create a split window;
// the views still get their one hint.
TEST_F(DisplayCommandsTest, TypeOfLegendWithoutSplitModeOnlyRefreshesTheViews) {
    openSurveyPair();
    selectTypeOfLegend(commands.frameContext, document.get(), 1);
    EXPECT_EQ(document->splitStartWindow, nullptr);
    EXPECT_THAT(hints(), ElementsAre(388));
}

TEST_F(DisplayCommandsTest, TypeOfLegendReopensTheSplitWindowInTheNewMode) {
    openSurveyPair();
    // The one difference in setup from the test before: this flag makes the selection open the
    // split window, so it has to be set before the call.
    frame().splitStartVMode = true;
    selectTypeOfLegend(commands.frameContext, document.get(), 1);
    // ASSERT, because the next lines dereference the window.
    ASSERT_NE(document->splitStartWindow, nullptr);
    EXPECT_TRUE(document->splitStartWindow->isVisible());
    EXPECT_TRUE(document->splitStartWindow->dateTimeMode());
    // The split must cover exactly one device status, that of the current V channel.
    EXPECT_EQ(document->splitStartIds,
              std::set<std::uint64_t>{
                  document->getCurrentBareVChannel()->getProjectBareDeviceStatus()->getID()});
    ASSERT_FALSE(hints().empty());
    // Opening the window may send hints of its own; the refresh of the views has to be the last.
    EXPECT_EQ(hints().back(), 388);
}
