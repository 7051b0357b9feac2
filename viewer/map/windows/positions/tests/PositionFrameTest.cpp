/*
 * Drives the position frame through its public selection calls, tabs and buttons, and checks what
 * reaches the plots, the map page and the callbacks. The fixture plays the grids: the frame reads
 * selectedChannel and selectedElectrode through callbacks, and its requests are recorded in asked
 * and fills. Which tab is current decides whether a selection lands on the plots or on the map, so
 * the map tests switch tabs first. Tests that need a prior selection clear asked afterwards, so
 * that only the requests of the step under test are compared.
 */
#include "commonkit/tests/JournalCapture.h"
#include "testsupport/viewer/ScriptedPrompt.h"
#include "viewer/map/core/kml/ElectrodeMapKml.h"
#include "viewer/map/core/plots/tests/PositionsSurvey.h"
#include "viewer/map/windows/mapviews/CMapElectrodeView.h"
#include "viewer/map/windows/plots/CMapGraphView.h"
#include "viewer/map/windows/positions/CMapAndGlobalGrid.h"
#include "viewer/map/windows/positions/CMapChangePositionFrame.h"
#include "viewer/map/windows/positions/tests/PositionsWindowTesting.h"

#include <QTabWidget>
#include <QToolButton>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr std::uint64_t s_none = CMapChangePositionFrame::s_none;
constexpr int s_graphs_tab = 0;
constexpr int s_map_tab = 1;

// The frame over the survey, with grids played by the test: the ids they
// report as selected and what the frame asks of them.
class PositionFrame : public testing::Test, public PositionsWindowTesting {
protected:
    // The callbacks are handed over in the constructor body, when the members they capture through
    // this exist, although the records are declared after frame. Draining the journal comes last,
    // so the errors a test later counts are its own.
    PositionFrame() {
        frame.init(survey.project,
                   {[this](std::uint64_t id) { clicked.push_back(id); },
                    [this] { return selectedChannel; }, [this] { return selectedElectrode; },
                    [this] { asked.push_back("clear electrodes"); },
                    [this] { asked.push_back("clear channels"); },
                    [this] { asked.push_back("after grid"); },
                    [this](bool showInfinite, bool showAtZero) {
                        // One entry per refill, so comparing the whole vector checks the number of
                        // refills as well as their flags.
                        fills.emplace_back(showInfinite, showAtZero);
                    }});
        frame.resize(600, 500);
        // The V unit's channel 2: A -100, B 500, M 40, N 60 on the x axis.
        channel = survey.channelsOf(survey.vDevice)[2];
        // This electrode stands at x = 20 and does not belong to the channel above, so markers of
        // the two selections cannot be mistaken for each other.
        electrode = survey.electrodeOf(survey.vDevice, 3);
        drainJournal();
    }

    PositionGraph& xy() const { return frame.graphView()->xyGraph(); }
    PositionGraph& xz() const { return frame.graphView()->xzGraph(); }
    const std::string& mapKml() const { return frame.mapPage()->map().kml(); }

    PositionsSurvey survey;
    ScriptedPrompt prompt;
    CMapChangePositionFrame frame{prompt, AppLanguage::English, pages.path()};
    std::uint64_t selectedChannel = s_none;
    std::uint64_t selectedElectrode = s_none;
    std::vector<std::uint64_t> clicked;
    std::vector<std::string> asked;
    std::vector<std::pair<bool, bool>> fills;
    std::uint64_t channel = 0;
    std::uint64_t electrode = 0;
};

// Ordered by rising x and not as A, B, M, N: the B electrode at 500 comes last. The second
// coordinate is 0 in both planes, so the same points serve for the XY and the XZ plot.
const PlanePoints s_channel_xy{{-100, 0}, {40, 0}, {60, 0}, {500, 0}};

TEST_F(PositionFrame, opensOnTheGraphsWithTheAltitudePlotsHidden) {
    ASSERT_EQ(frame.tabs().count(), 2);
    EXPECT_EQ(frame.tabs().tabText(0).toStdString(), "Graphs");
    EXPECT_EQ(frame.tabs().tabText(1).toStdString(), "Map");
    EXPECT_TRUE(frame.isGraphViewShown());
    EXPECT_FALSE(frame.isMapPageShown());
    EXPECT_FALSE(frame.altitudeButton().isChecked());
    EXPECT_TRUE(frame.graphView()->hideAltitudeGraphs);
    EXPECT_EQ(frame.infinityButton().toolTip().toStdString(), "Show/hide inf. electrodes");
    EXPECT_EQ(frame.zeroButton().toolTip().toStdString(), "Show/hide electrodes at 0");
    EXPECT_EQ(frame.altitudeButton().toolTip().toStdString(),
              "Show/hide altitude XZ and YZ graphs");
    // Building and initialising the frame must not ask the grids to clear anything.
    EXPECT_TRUE(asked.empty());
}

TEST_F(PositionFrame, channelOnTheGraphsMarksItsElectrodesAndClearsTheElectrode) {
    frame.selectElectrodeInGraph(electrode);
    // The electrode selected first has already asked for "clear channels"; without this the
    // comparison below would see two requests.
    asked.clear();
    frame.selectChannelInGraph(channel);
    EXPECT_EQ(xy().channelElectrodes, s_channel_xy);
    EXPECT_EQ(xz().channelElectrodes, s_channel_xy);
    EXPECT_FALSE(xy().hasSelectedElectrode);
    EXPECT_EQ(asked, std::vector<std::string>{"clear electrodes"});
}

TEST_F(PositionFrame, electrodeOnTheGraphsMarksItAndClearsTheChannel) {
    frame.selectChannelInGraph(channel);
    asked.clear();
    frame.selectElectrodeInGraph(electrode);
    EXPECT_TRUE(xy().channelElectrodes.empty());
    EXPECT_TRUE(xy().hasSelectedElectrode);
    EXPECT_EQ(xy().selectedElectrode, (PlanePoint{20, 0}));
    EXPECT_EQ(asked, std::vector<std::string>{"clear channels"});
}

// Passing s_none removes the markers of that kind alone and sends no request to the other grid.
// The single "clear electrodes" expected at the end therefore stems from the first call, which
// selected a real channel.
TEST_F(PositionFrame, noneClearsOnlyItsOwnMarkers) {
    frame.selectChannelInGraph(channel);
    frame.selectElectrodeInGraph(s_none);
    EXPECT_EQ(xy().channelElectrodes, s_channel_xy);
    frame.selectChannelInGraph(s_none);
    EXPECT_TRUE(xy().channelElectrodes.empty());
    EXPECT_EQ(asked, std::vector<std::string>{"clear electrodes"});
}

// With the map tab current the same call bypasses the plots. The map gets a quadrupole document,
// while the page's own electrode selection stays empty: a highlighted channel is not stored as a
// selection.
TEST_F(PositionFrame, channelOnTheMapHighlightsItsQuadrupoleAndLeavesThePlots) {
    frame.tabs().setCurrentIndex(s_map_tab);
    frame.selectChannelInGraph(channel);
    EXPECT_TRUE(xy().channelElectrodes.empty());
    // The channel's electrodes are numbers 0, 1, 4 and 5 of the V unit; numbers 2 and 3 are
    // skipped.
    const std::array<std::uint64_t, 4> quadrupole{
        survey.electrodeOf(survey.vDevice, 0), survey.electrodeOf(survey.vDevice, 1),
        survey.electrodeOf(survey.vDevice, 4), survey.electrodeOf(survey.vDevice, 5)};
    EXPECT_EQ(mapKml(), electrodeQuadrupoleKml(*survey.project, quadrupole));
    EXPECT_TRUE(frame.mapPage()->selectedElectrodes.empty());
}

TEST_F(PositionFrame, electrodeOnTheMapBecomesItsSelection) {
    frame.tabs().setCurrentIndex(s_map_tab);
    // Sets flags that differ from each other, so the last check shows that selecting an electrode
    // redraws with the flags in force and does not swap or reset them.
    frame.mapPage()->updateMap(false, true);
    frame.selectElectrodeInGraph(electrode);
    EXPECT_FALSE(xy().hasSelectedElectrode);
    EXPECT_EQ(frame.mapPage()->selectedElectrodes, std::set<std::uint64_t>{electrode});
    EXPECT_EQ(mapKml(), electrodeSelectionKml(*survey.project, {electrode}, false, true));
}

struct TabSwitchCase {
    std::string name;
    bool channelSelected;
    bool electrodeSelected;
    std::vector<std::string> asked;
};

class TabSwitch : public PositionFrame, public testing::WithParamInterface<TabSwitchCase> {};

// A selection made while the map was shown reaches the plots once they
// are.
TEST_P(TabSwitch, reappliesTheGridsSelectionToThePageShown) {
    frame.tabs().setCurrentIndex(s_map_tab);
    // Discards anything the switch to the map may have asked, leaving the requests of the switch
    // back.
    asked.clear();
    // Only the values the callbacks return change here; no selection method of the frame is
    // called. The markers expected below can thus come only from the tab change reading them.
    selectedChannel = GetParam().channelSelected ? channel : s_none;
    selectedElectrode = GetParam().electrodeSelected ? electrode : s_none;
    frame.tabs().setCurrentIndex(s_graphs_tab);
    EXPECT_EQ(xy().channelElectrodes, GetParam().channelSelected ? s_channel_xy : PlanePoints{});
    EXPECT_EQ(xy().hasSelectedElectrode, GetParam().electrodeSelected);
    EXPECT_EQ(asked, GetParam().asked);
}

// Reapplying a selection has the same side effect as making it: a channel asks to clear the
// electrodes and an electrode to clear the channels. With neither selected, the plots stay
// unmarked and nothing is asked.
INSTANTIATE_TEST_SUITE_P(
    Selections, TabSwitch,
    testing::Values(TabSwitchCase{"channel", true, false, {"clear electrodes"}},
                    TabSwitchCase{"electrode", false, true, {"clear channels"}},
                    TabSwitchCase{"nothingOnlySwitches", false, false, {}}),
    [](const testing::TestParamInfo<TabSwitchCase>& info) { return info.param.name; });

struct FilterCase {
    std::string name;
    bool infinityPressed;
    bool zeroPressed;
    std::pair<bool, bool> filled;
};

class FilterButtons : public PositionFrame, public testing::WithParamInterface<FilterCase> {};

TEST_P(FilterButtons, refillWithTheElectrodesTheyDoNotHide) {
    // In Qt setChecked changes the state without emitting clicked, so both buttons can be set up
    // first and the handler called once by hand. That is why exactly one refill is expected.
    frame.zeroButton().setChecked(GetParam().zeroPressed);
    frame.infinityButton().setChecked(GetParam().infinityPressed);
    frame.OnElectrodeFilterClicked();
    EXPECT_EQ(fills, (std::vector<std::pair<bool, bool>>{GetParam().filled}));
}

// A pressed button hides its electrodes, so each flag is the inverse of its button. The pair is
// (showInfinite, showAtZero): infinity pressed alone gives {false, true}.
INSTANTIATE_TEST_SUITE_P(Presses, FilterButtons,
                         testing::Values(FilterCase{"infinityPressed", true, false, {false, true}},
                                         FilterCase{"zeroPressed", false, true, {true, false}},
                                         FilterCase{"bothPressed", true, true, {false, false}},
                                         FilterCase{"nonePressed", false, false, {true, true}}),
                         [](const testing::TestParamInfo<FilterCase>& info) {
                             return info.param.name;
                         });

TEST_F(PositionFrame, clickingAFilterButtonRefills) {
    // Unlike setChecked, click both toggles the button and emits clicked, so this also covers the
    // connection to the refill.
    frame.infinityButton().click();
    EXPECT_EQ(fills, (std::vector<std::pair<bool, bool>>{{false, true}}));
}

TEST_F(PositionFrame, altitudeButtonShowsAndHidesTheAltitudePlots) {
    frame.altitudeButton().click();
    EXPECT_FALSE(frame.graphView()->hideAltitudeGraphs);
    frame.altitudeButton().click();
    EXPECT_TRUE(frame.graphView()->hideAltitudeGraphs);
}

TEST_F(PositionFrame, unreadableElectrodeIsLoggedAfterClearingTheChannel) {
    frame.selectChannelInGraph(channel);
    asked.clear();
    // The test relies on 999 not being an electrode of the survey. The failure must not escape the
    // call, and it comes after the channel's markers are gone and the channel grid was asked to
    // clear, so the plots end with no marker at all.
    frame.selectElectrodeInGraph(999);
    EXPECT_TRUE(xy().channelElectrodes.empty());
    EXPECT_FALSE(xy().hasSelectedElectrode);
    EXPECT_EQ(asked, std::vector<std::string>{"clear channels"});
    const std::vector<std::string> errors = drainJournal(Journal::Severity::error);
    ASSERT_EQ(errors.size(), 1u);
    // rfind with position 0 can match only at the start, which makes this a prefix test; the rest
    // of the message is left open and printed on failure.
    EXPECT_EQ(errors[0].rfind("CMapChangePositionFrame::selectElectrodeInGraph : ", 0), 0u)
        << errors[0];
}

} // namespace
