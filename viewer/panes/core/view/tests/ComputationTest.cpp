/*
 * Runs a DocumentViewHub on a project file, with a chart and panes that record their calls. The
 * fixture opens the survey, selects a pair with its starts and makes the hub ready. The tests then
 * set the panes' edited inputs or the frame's switches, send hints, and check the result, the
 * stored status, the journal or the call log. The zoom tests reuse the fixture with parameters and
 * compare the chart's bounds with instants written out as numbers.
 */
#include "projectstore/project/objects/ProjectDeviceStatus.h"
#include "signalcore/model/InjectionResult.h"
#include "viewer/document/ViewHints.h"
#include "viewer/document/selection/tests/SurveyDocument.h"
#include "viewer/panes/core/view/DocumentViewHub.h"
#include "viewer/panes/core/view/tests/RecordingViewParts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

// The computation hints (410 asked by the user, 342 automatic) and the
// automatic zoom over a document on the generated survey, with the pair
// (I channel 0, V channel 0) selected.

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// The start a channel belongs to.
std::uint64_t startOf(const ProjectFile& project, Channel_Data_t type, std::uint64_t channel) {
    for (const auto& [start, channels] : project.listChansByStatus(type, true)) {
        if (channels.contains(channel)) {
            return start;
        }
    }
    return COmbrel2Doc::none;
}

// A file rewritten in place keeps its inode, while one replaced by renaming a new file over it
// gets another, so comparing inodes tells the two apart.
ino_t inodeOf(const std::string& path) {
    struct stat status {};
    stat(path.c_str(), &status);
    return status.st_ino;
}

class SurveyHubTest : public surveydocument::SurveyDocumentTest {
protected:
    // The starts have to be set as well as the pair: storedTxCurrent looks the status up under
    // currentVStart. The journal is drained last, so that a test finds only the messages of its
    // own hints.
    SurveyHubTest() {
        openSurvey(false);
        const std::uint64_t iId = iChannels().front();
        const std::uint64_t vId = vChannels().front();
        selectPair(iId, vId);
        document->currentIStart = startOf(project(), Channel_Data_t::I, iId);
        document->currentVStart = startOf(project(), Channel_Data_t::V, vId);
        hub.setPanes(&panes);
        hub.OnInitialUpdate(&mainFrame);
        drainJournal();
    }

    double storedTxCurrent() {
        return project().getProjectBareStatus(document->currentVStart)->getTxCurrent();
    }

    // The order of these members matters: chart and panes write into log, and hub, which keeps
    // references to the document and the chart, is built last and destroyed first. Its initialiser
    // runs before the constructor body, so document must already exist once the base fixture is
    // built.
    CallLog log;
    RecordingChart chart{log};
    RecordingPanes panes{log};
    RecordingMainFrame mainFrame;
    DocumentViewHub hub{*document, chart};
};

TEST_F(SurveyHubTest, AValidCurrentGoesIntoTheResultAndTheStartsStatus) {
    panes.currentText = "2.5";
    hub.OnUpdate(ViewHint::forceSynchroInteractive);
    ASSERT_TRUE(document->injectionResult);
    EXPECT_DOUBLE_EQ(document->injectionResult->getInjectedCurrent(), 2.5);
    EXPECT_DOUBLE_EQ(storedTxCurrent(), 2.5);
    EXPECT_THAT(log, Contains("panes.clearCurrentEdited"));
    EXPECT_EQ(document->injectionResult->getComputationType(),
              ResultComputationType::InteractiveComputed);
}

TEST_F(SurveyHubTest, ATextBehindTheNumberIsRefusedAndTheCurrentStays) {
    hub.OnUpdate(ViewHint::forceSynchroAutomatic);
    ASSERT_TRUE(document->injectionResult);
    const double computed = document->injectionResult->getInjectedCurrent();
    const double stored = storedTxCurrent();
    // The first computation gives the values to compare with; emptying both records leaves only
    // what the second one writes.
    drainJournal();
    log.clear();

    // from_chars reads 12 and stops at the a, before the end of the text, so parseInjectedCurrent
    // throws instead of taking 12.
    panes.currentText = "12a";
    hub.OnUpdate(ViewHint::forceSynchroAutomatic);

    EXPECT_THAT(drainJournal(Journal::Severity::error), Contains(HasSubstr("12a not a number")));
    EXPECT_DOUBLE_EQ(document->injectionResult->getInjectedCurrent(), computed);
    EXPECT_DOUBLE_EQ(storedTxCurrent(), stored);
    EXPECT_THAT(log, Not(Contains("panes.clearCurrentEdited"))) << "the row stays edited";
    EXPECT_EQ(document->injectionResult->getComputationType(), ResultComputationType::AutoComputed);
}

TEST_F(SurveyHubTest, ComputingInRejectModeLeavesItAndFlushesTheOpenFileInPlace) {
    hub.OnUpdate(ViewHint::forceSynchroInteractive);
    ASSERT_TRUE(document->injectionResult);
    document->rejectedStacks = {1};
    context.frame.rejectStackMode = true;
    const ino_t before = inodeOf(document->projectPath);
    context.progress.requests.clear();

    hub.OnUpdate(ViewHint::forceSynchroInteractive);

    EXPECT_FALSE(context.frame.rejectStackMode);
    EXPECT_THAT(document->rejectedStacks, Contains(1U)) << "recomputed without stack 1";
    EXPECT_EQ(inodeOf(document->projectPath), before) << "never a copy over the file";
    ASSERT_FALSE(context.progress.requests.empty());
    EXPECT_EQ(context.progress.requests.back().title, "Save file");
    EXPECT_TRUE(context.prompt.fileDialogs.empty()) << "no path asked for";
}

struct ZoomCase {
    const char* name;
    bool dateTime;
    int displayOffset;
    double expectedMin;
    double expectedMax;
};

class AutoZoomTest : public SurveyHubTest, public testing::WithParamInterface<ZoomCase> {};

// The survey starts at 1'700'000'000 s UTC; the window is [10 s, 20 s].
TEST_P(AutoZoomTest, LandsOnTheWindowsInstantsAsTheCurvesShowThem) {
    // With zoomAuto off the hint would show the chart's whole range instead of setting bounds.
    context.frame.zoomAuto = true;
    context.frame.enabledDateTimeMode = GetParam().dateTime;
    document->displayGmtOffset = GetParam().displayOffset;
    panes.editedMin = HighPrecisionTime(10.0);
    panes.editedMax = HighPrecisionTime(20.0);
    hub.OnUpdate(ViewHint::zoomOnTimeWindow);
    ASSERT_TRUE(chart.zoomed);
    EXPECT_DOUBLE_EQ(chart.zoomed->first, GetParam().expectedMin);
    EXPECT_DOUBLE_EQ(chart.zoomed->second, GetParam().expectedMax);
}

// In date-time mode a bound is the start plus the display offset plus the window's seconds:
// 1'700'000'000 - 13'500 + 10 gives 1'699'986'510. The Seconds case keeps an offset of 3600 to
// show that it does not move an axis counted in seconds.
INSTANTIATE_TEST_SUITE_P(
    Modes, AutoZoomTest,
    testing::Values(ZoomCase{"Seconds", false, 3600, 10.0, 20.0},
                    ZoomCase{"DateTimeAtUtc", true, 0, 1'700'000'010.0, 1'700'000'020.0},
                    ZoomCase{"DateTimeOneHourEast", true, 3600, 1'700'003'610.0, 1'700'003'620.0},
                    ZoomCase{"DateTimeFiveAndAHalfHoursEast", true, 19800, 1'700'019'810.0,
                             1'700'019'820.0},
                    ZoomCase{"DateTimeThreeHoursFortyFiveWest", true, -13500, 1'699'986'510.0,
                             1'699'986'520.0}),
    [](const testing::TestParamInfo<ZoomCase>& info) { return info.param.name; });

} // namespace
