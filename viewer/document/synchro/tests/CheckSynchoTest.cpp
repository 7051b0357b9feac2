#include "commonkit/tests/JournalCapture.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/objects/ProjectDeviceStatus.h"
#include "testsupport/ProgressSpy.h"
#include "testsupport/TemporaryDirectory.h"
#include "testsupport/viewerdocument/TestDocumentContext.h"
#include "testsupport/viewerprojects/SurveyProjects.h"
#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/document/synchro/SynchroRun.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// (I start index, V start index)
using StartPairs = std::set<std::pair<std::uint64_t, std::uint64_t>>;

// Each device of the survey records 60 s per start, its starts 120 s apart;
// the V starts begin vDelay after the I starts. Spans that only touch do not
// overlap.
struct OverlapCase {
    const char* name;
    std::size_t startCount;
    std::int64_t vDelay;
    StartPairs expected;
};

class CheckSynchoTest : public testing::TestWithParam<OverlapCase> {
protected:
    CheckSynchoTest() { drainJournal(); }

    void openSurvey(std::size_t startCount, std::int64_t vDelay) {
        viewerprojects::SurveyOptions options;
        options.startCount = startCount;
        options.vDelay = vDelay;
        const auto survey = viewerprojects::writeSurveyProject(m_folder.path(), options);
        document->projectFile = std::make_shared<ProjectFile>(survey.path.string(), false);
        document->projectPath = survey.path.string();
    }

    std::uint64_t startIndex(std::uint64_t statusId) {
        return document->projectFile->getProjectBareStatus(statusId)->getStart();
    }

    // The start pairs of the association, each with the V channels attached.
    StartPairs associatedStarts(std::set<std::size_t>& vChannelCounts) {
        StartPairs pairs;
        for (const AssociatiedIV::Match match : document->associatiedIV) {
            pairs.emplace(startIndex(match.iStatus), startIndex(match.vStatus));
            vChannelCounts.insert(match.vChannels.size());
        }
        return pairs;
    }

    testsupport::TemporaryDirectory m_folder;
    TestDocumentContext context;
    std::unique_ptr<COmbrel2Doc> document = context.makeDocument();
};

TEST_P(CheckSynchoTest, AssociatesTheOverlappingStarts) {
    openSurvey(GetParam().startCount, GetParam().vDelay);
    testsupport::ProgressSpy progress;
    document->checkSyncho(progress);
    std::set<std::size_t> vChannelCounts;
    EXPECT_EQ(associatedStarts(vChannelCounts), GetParam().expected);
    if (!GetParam().expected.empty()) {
        EXPECT_THAT(vChannelCounts, ElementsAre(viewerprojects::s_v_channels));
    }
    EXPECT_THAT(progress.calls(), ElementsAre("SetBarText(Checking I and V overlap...)",
                                              "SetPos(0)", "SetMarquee(on)"));
    EXPECT_THAT(drainJournal(Journal::Severity::error), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Synchro, CheckSynchoTest,
                         testing::Values(OverlapCase{"OneStartTogether", 1, 0, {{0, 0}}},
                                         OverlapCase{"TwoStartsTogether", 2, 0, {{0, 0}, {1, 1}}},
                                         OverlapCase{"VHalfAStartLate", 1, 30, {{0, 0}}},
                                         OverlapCase{"VJustAfterI", 1, 60, {}},
                                         OverlapCase{"VOverlapsTheNextIStart", 2, 90, {{1, 0}}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CheckSynchoTest, ANewCheckReplacesTheAssociation) {
    openSurvey(1, 0);
    testsupport::ProgressSpy progress;
    document->checkSyncho(progress);
    ASSERT_EQ(document->associatiedIV.getNmatch(), 1u);
    document->projectFile.reset();
    document->checkSyncho(progress);
    EXPECT_EQ(document->associatiedIV.getNmatch(), 0u);
}

TEST_F(CheckSynchoTest, WithoutProjectReportsNothing) {
    testsupport::ProgressSpy progress;
    document->checkSyncho(progress);
    EXPECT_EQ(document->associatiedIV.getNmatch(), 0u);
    EXPECT_THAT(progress.calls(), IsEmpty());
}

TEST_F(CheckSynchoTest, RunsInItsWindow) {
    openSurvey(1, 0);
    document->runCheckSyncho();
    ASSERT_EQ(context.progress.requests.size(), 1u);
    EXPECT_EQ(context.progress.requests[0].title, "Please wait...");
    EXPECT_EQ(context.progress.requests[0].barCount, 1u);
    EXPECT_EQ(context.progress.requests[0].cancelText, "Cancel");
    const RecordedProgressWindow& window = context.progress.windows.at(0);
    EXPECT_THAT(window.texts, ElementsAre("Checking I and V overlap..."));
    EXPECT_EQ(window.bars.at(0).text, "Checking I and V overlap...");
    EXPECT_EQ(window.finishCode, ProgressWindow::doneResult);
    EXPECT_EQ(document->associatiedIV.getNmatch(), 1u);
}

TEST_F(CheckSynchoTest, ACancelledRunEndsAsCancelled) {
    openSurvey(1, 0);
    context.progress.cancelAfterMoves = 0;
    document->runCheckSyncho();
    EXPECT_EQ(context.progress.windows.at(0).finishCode, ProgressWindow::cancelledResult);
}

TEST_F(CheckSynchoTest, OpeningAProjectChecksItsOverlap) {
    viewerprojects::SurveyOptions options;
    const auto survey = viewerprojects::writeSurveyProject(m_folder.path(), options);
    ASSERT_TRUE(document->OnOpenDocument(survey.path.string()));
    ASSERT_EQ(context.progress.windows.size(), 1u);
    EXPECT_THAT(context.progress.windows[0].texts, ElementsAre("Checking I and V overlap..."));
    EXPECT_EQ(document->associatiedIV.getNmatch(), 1u);
}

// A worker's failure ends its window as failed with the failure logged
// under the operation, and hands its text to the caller.
TEST(RunGuarded, EndsAFailingWorkerAsFailed) {
    drainJournal();
    RecordedProgressWindow window(1, std::nullopt);
    const std::string failure =
        runGuarded(window, "COmbrel2Doc::someRun", [] { throw std::runtime_error("disk gone"); });
    EXPECT_EQ(failure, "disk gone");
    EXPECT_EQ(window.finishCode, ProgressWindow::cancelledResult);
    EXPECT_THAT(drainJournal(Journal::Severity::error),
                ElementsAre("COmbrel2Doc::someRun : disk gone\n"));
}

TEST(RunGuarded, LeavesASucceedingWorkerAlone) {
    RecordedProgressWindow window(1, std::nullopt);
    EXPECT_EQ(runGuarded(window, "COmbrel2Doc::someRun",
                         [&window] { window.OnFinish(ProgressWindow::doneResult); }),
              "");
    EXPECT_EQ(window.finishCode, ProgressWindow::doneResult);
}

} // namespace
