/*
 * Sends hints to a DocumentViewHub and compares the recorded chart and pane calls with expected
 * lists. The lists are put together from shared pieces for clearing, refreshing, splits and a
 * cancelled fill, so a change in one of these sequences is made in one place. ReadyHub supplies a
 * view after its initial update, on which the dispatch, zoom and pending-selection tests run;
 * BeforeInitialUpdateTest starts with an unready view to check which hints are dropped and what
 * makes the view ready.
 */
#include "commonkit/tests/JournalCapture.h"
#include "testsupport/viewerdocument/TestDocumentContext.h"
#include "viewer/document/ViewHints.h"
#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/panes/core/view/DocumentViewHub.h"
#include "viewer/panes/core/view/tests/RecordingViewParts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// The steps each hint runs on the chart and the panes, in order, over a
// document without a project: its graph fill cannot run, so every fill
// ends cancelled and empties the chart and the panes.

namespace {

using testing::ElementsAreArray;
using testing::IsEmpty;

// Whole logs are compared element by element, so a pane cleared out of turn fails a test just as a
// missing call does.
const std::vector<std::string> s_cleared = {
    "panes.clearValues",
    "panes.clearMViews",
    "panes.clearSpectrum",
    "panes.clearStack",
    "panes.clearChargeabilityViews",
    "panes.clearPositions",
    "panes.clearActiveOptions",
};
const std::vector<std::string> s_refreshed = {
    "panes.updateValues",
    "panes.updateMViews",
    "panes.updateSpectrum",
    "panes.updateStack",
    "panes.updateChargeabilityViews",
    "panes.setPosDisplay 2",
    "panes.updateMap",
    "panes.updateActiveOptions",
};
// A fill that cannot run.
std::vector<std::string> cancelledFill() {
    // A cancelled fill empties the panes before the chart; documentClosing does it the other way
    // round, so its case cannot use this helper.
    std::vector<std::string> calls = s_cleared;
    calls.push_back("chart.clearGraph");
    return calls;
}
const std::vector<std::string> s_splits = {"chart.removeAllSplits", "chart.drawSplits 0 0 0"};

std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const std::vector<std::string>& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

std::vector<std::string> fullRefresh() {
    return joined({{"panes.setCurrentEditable false"},
                   cancelledFill(),
                   {"chart.updateRejectedStacks"},
                   s_refreshed,
                   {"chart.unZoom", "chart.redraw"}});
}

struct HintCase {
    const char* name;
    std::int64_t hint;
    std::vector<std::string> calls;
};

// A ready view over the document, with panes.
struct ReadyHub : RecordingView {
    // The tests compare the log from its start, so the initial update itself must not drive the
    // chart or the panes; the journal is drained to drop the messages of the set-up.
    ReadyHub() {
        context.frame.posDisplay = 2;
        hub.setPanes(&panes);
        hub.OnInitialUpdate(&mainFrame);
        drainJournal();
    }

    TestDocumentContext context;
    std::unique_ptr<COmbrel2Doc> document = context.makeDocument();
    DocumentViewHub hub{*document, chart};
};

class HintDispatchTest : public testing::TestWithParam<HintCase>, protected ReadyHub {};
class ReadyHubTest : public testing::Test, protected ReadyHub {};

TEST_P(HintDispatchTest, RunsTheHintsStepsInOrder) {
    hub.OnUpdate(GetParam().hint);
    EXPECT_THAT(log, ElementsAreArray(GetParam().calls));
}

// The log holds only calls on the chart and the panes. RejectModeEnded therefore lists two calls
// for three steps, as resetRejectedStacks changes the document alone. The three cases named
// WithoutChannel expect an empty log because the window steps do nothing while no channel is
// selected.
INSTANTIATE_TEST_SUITE_P(
    Hints, HintDispatchTest,
    testing::Values(
        HintCase{"DisplayGmt", ViewHint::displayGmtChanged, cancelledFill()},
        HintCase{"ProjectSetUp", ViewHint::projectSetUp, {"panes.restoreLayout"}},
        HintCase{"DisplayOptions", ViewHint::displayOptionsChanged,
                 joined({s_splits, fullRefresh()})},
        HintCase{"Selection", ViewHint::selectionChanged,
                 joined({{"chart.unZoom"}, s_splits, fullRefresh()})},
        HintCase{"SplitList", ViewHint::splitListChanged, joined({s_splits, {"chart.redraw"}})},
        HintCase{"SynchroChanged", ViewHint::synchroChanged, {"panes.setCurrentEditable false"}},
        HintCase{
            "ErrorGraph",
            ViewHint::chargeabilityDisplayChanged,
            {"panes.setErrorGraph false", "panes.updateStack", "panes.updateChargeabilityViews"}},
        HintCase{"IpWindowing", ViewHint::ipWindowingChanged, s_refreshed},
        HintCase{"CaCbPositions",
                 ViewHint::caCbPositionsChanged,
                 {"panes.setPosDisplay 2", "panes.updateMap", "panes.updateValues"}},
        HintCase{"IWave", ViewHint::iWaveToggled,
                 joined({{"panes.setCurrentEditable false", "panes.refillVRows"}, s_refreshed})},
        HintCase{"DocumentClosing", ViewHint::documentClosing,
                 joined({{"panes.emptySelector", "chart.clearGraph"}, s_cleared})},
        HintCase{"ZoomAutoOff", ViewHint::zoomOnTimeWindow, {"chart.unZoom", "chart.redraw"}},
        HintCase{"RejectModeEnded",
                 ViewHint::rejectStackModeEnded,
                 {"chart.updateRejectedStacks", "chart.redraw"}},
        HintCase{"ResetWithoutChannel", ViewHint::timeWindowReset, {}},
        HintCase{"GetTWithoutChannel", ViewHint::timeWindowFromGraph, {}},
        HintCase{"NextWithoutChannel", ViewHint::timeWindowOnInjection, {}}),
    [](const testing::TestParamInfo<HintCase>& info) { return info.param.name; });

TEST_F(ReadyHubTest, PpsToggledRebuildsTheChartOnlyOnAChange) {
    chart.pps = false;
    hub.OnUpdate(ViewHint::ppsMarksToggled);
    EXPECT_THAT(log, ElementsAreArray(joined({{"chart.setShowPPS true"},
                                              cancelledFill(),
                                              {"chart.updateRejectedStacks"},
                                              s_splits,
                                              {"chart.redraw"}})));
    // Chart and frame now agree on PPS, so the second run has to open with the first pane being
    // cleared rather than with setShowPPS.
    log.clear();
    hub.OnUpdate(ViewHint::ppsMarksToggled);
    EXPECT_EQ(log.front(), cancelledFill().front()) << "no second rebuild";
}

// Showing the filtered data hides the SP subset; the switch reaches the chart before the fill,
// since a change rebuilds the chart empty.
TEST_F(ReadyHubTest, SpHiddenWhileTheFilteredDataShow) {
    context.frame.showFilterData = true;
    hub.OnUpdate(ViewHint::spOrFiltersChanged);
    EXPECT_THAT(
        log, ElementsAreArray(joined({{"chart.setShowSP false"}, cancelledFill(), s_refreshed})));
}

// Date-time mode is off, so chart x equals the seconds of the edited window: 2.0 and 5.5 reach
// setZoom unchanged.
TEST_F(ReadyHubTest, ZoomAutoZoomsOnTheEditedWindowInSeconds) {
    context.frame.zoomAuto = true;
    panes.editedMin = HighPrecisionTime(2.0);
    panes.editedMax = HighPrecisionTime(5.5);
    hub.OnUpdate(ViewHint::zoomOnTimeWindow);
    EXPECT_THAT(log, ElementsAreArray({"chart.setZoom 2 5.5", "chart.redraw"}));
}

// A window from 5.0 to 5.0 has no width: neither setZoom nor unZoom is called, so the chart keeps
// the zoom it has and only the redraw step shows.
TEST_F(ReadyHubTest, ZoomAutoIgnoresAnEmptyWindow) {
    context.frame.zoomAuto = true;
    panes.editedMin = HighPrecisionTime(5.0);
    panes.editedMax = HighPrecisionTime(5.0);
    hub.OnUpdate(ViewHint::zoomOnTimeWindow);
    EXPECT_THAT(log, ElementsAreArray({"chart.redraw"}));
}

TEST_F(ReadyHubTest, RejectModeEndedTakesTheRejectedStacksOfTheResult) {
    document->rejectedStacks = {1, 2};
    hub.OnUpdate(ViewHint::rejectStackModeEnded);
    EXPECT_THAT(document->rejectedStacks, IsEmpty()) << "no result: none rejected";
}

struct PendingCase {
    const char* name;
    std::int64_t hint;
};

// contentChanged, forcedSelectionReady and the number 12345 have no row in the hint table, so they
// share the fallback step.
class PendingSelectionTest : public testing::TestWithParam<PendingCase>, protected ReadyHub {};

TEST_P(PendingSelectionTest, HandsThePendingIdsToTheSelectorOnce) {
    document->forcedIDevice = 1;
    document->forcedVDevice = 2;
    document->forcedIStart = 3;
    document->forcedVStart = 4;
    document->forcedIChannel = 5;
    document->forcedVChannel = 6;
    // This id needs more than 32 bits: 4294967296 + 7 is 4294967303, whereas a narrowing to 32
    // bits on the way would log 7.
    document->forcedResult = 0x1'0000'0007;
    hub.OnUpdate(GetParam().hint);
    EXPECT_THAT(log, ElementsAreArray({"panes.fillComboBox 1 2 3 4 5 6 4294967303"}));
    for (const std::uint64_t id :
         {document->forcedIDevice, document->forcedVDevice, document->forcedIStart,
          document->forcedVStart, document->forcedIChannel, document->forcedVChannel,
          document->forcedResult}) {
        // An id left in place would be selected again by the next hint that takes the fallback
        // step.
        EXPECT_EQ(id, COmbrel2Doc::none);
    }
}

INSTANTIATE_TEST_SUITE_P(
    OtherHints, PendingSelectionTest,
    testing::Values(PendingCase{"Content", ViewHint::contentChanged},
                    PendingCase{"ForcedSelection", ViewHint::forcedSelectionReady},
                    PendingCase{"Unknown", 12345}),
    [](const testing::TestParamInfo<PendingCase>& info) { return info.param.name; });

// Before the initial update only the display offset and the project's
// set-up get through.
class BeforeInitialUpdateTest : public testing::TestWithParam<std::int64_t> {
protected:
    TestDocumentContext context;
    std::unique_ptr<COmbrel2Doc> document = context.makeDocument();
    CallLog log;
    RecordingChart chart{log};
    RecordingPanes panes{log};
    DocumentViewHub hub{*document, chart};
};

TEST_P(BeforeInitialUpdateTest, ChangesNothing) {
    hub.setPanes(&panes);
    // If contentChanged got through, fillPendingSelection would hand this id over and reset it to
    // none; a 6 afterwards shows that the hint was dropped.
    document->forcedVChannel = 6;
    hub.OnUpdate(GetParam());
    EXPECT_THAT(log, IsEmpty());
    EXPECT_EQ(document->forcedVChannel, 6u);
}

// Covers the rows of the hint table except displayGmtChanged and projectSetUp, plus two hints that
// take the fallback. A new row belongs here too unless handledBeforeInitialUpdate lets it through.
INSTANTIATE_TEST_SUITE_P(Hints, BeforeInitialUpdateTest,
                         testing::Values(ViewHint::contentChanged, ViewHint::displayOptionsChanged,
                                         ViewHint::documentClosing, ViewHint::timeWindowFromGraph,
                                         ViewHint::timeWindowReset, ViewHint::forceSynchroAutomatic,
                                         ViewHint::synchroChanged, ViewHint::timeWindowOnInjection,
                                         ViewHint::chargeabilityDisplayChanged,
                                         ViewHint::ipWindowingChanged, ViewHint::spOrFiltersChanged,
                                         ViewHint::caCbPositionsChanged, ViewHint::iWaveToggled,
                                         ViewHint::forcedSelectionReady, ViewHint::selectionChanged,
                                         ViewHint::forceSynchroInteractive,
                                         ViewHint::splitListChanged, ViewHint::zoomOnTimeWindow,
                                         ViewHint::ppsMarksToggled,
                                         ViewHint::rejectStackModeEnded));

// The fixture is parameterised, but TEST_F supplies no parameter, so GetParam must not be called
// in this test or the ones below.
TEST_F(BeforeInitialUpdateTest, TheProjectSetUpAndTheDisplayOffsetGetThrough) {
    hub.setPanes(&panes);
    hub.OnUpdate(ViewHint::projectSetUp);
    hub.OnUpdate(ViewHint::displayGmtChanged);
    EXPECT_THAT(log, ElementsAreArray(joined({{"panes.restoreLayout"}, cancelledFill()})));
}

// A null main frame is not final: a later call with a frame makes the view ready, and the command
// line's selection is made then, once.
TEST_F(BeforeInitialUpdateTest, WithoutAMainFrameTheViewStaysUnready) {
    hub.OnInitialUpdate(nullptr);
    EXPECT_FALSE(hub.isReady());
    RecordingMainFrame mainFrame;
    hub.OnInitialUpdate(&mainFrame);
    EXPECT_TRUE(hub.isReady());
    EXPECT_THAT(mainFrame.calls, ElementsAreArray({"forceCommandLineSelection"}));
}

TEST_F(BeforeInitialUpdateTest, WithoutPanesOnlyTheChartIsDriven) {
    RecordingMainFrame mainFrame;
    hub.OnInitialUpdate(&mainFrame);
    drainJournal();
    // Of this hint's three steps, emptySelector and clearPanes need the panes and are skipped;
    // clearGraph between them still runs.
    hub.OnUpdate(ViewHint::documentClosing);
    EXPECT_THAT(log, ElementsAreArray({"chart.clearGraph"}));
    EXPECT_THAT(drainJournal(), testing::Contains(testing::HasSubstr("childWnd == nullptr")));
}

} // namespace
