/*
 * Checks that removing unmatched data erases the channels that have no partner on the other side,
 * then repacks and checks the overlap again. Each case opens a survey, erases part of it to leave
 * channels without a partner, runs the removal and compares the channel counts that are left. The
 * recorded progress windows give the order of the steps and the texts shown.
 */
#include "viewer/document/selection/tests/SurveyDocument.h"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The first start's id of the kind.
std::uint64_t firstStart(const ProjectFile& project, Channel_Data_t kind) {
    // Takes the entry with the smallest id; the project must hold at least one start of the kind,
    // as begin() of an empty map cannot be read.
    return project.listChansByStatus(kind, true).begin()->first;
}

// The first device's id of the kind.
std::uint64_t firstDevice(const ProjectFile& project, Channel_Data_t kind) {
    return project.listChansByStatusByDevice(true).at(kind).begin()->first;
}

// A survey, what is erased of it beforehand, and the channels with samples
// and the associated channels that are left.
struct UnmatchedCase {
    std::string name;
    std::size_t startCount;
    std::function<void(ProjectFile&)> prepare;
    std::size_t iChannels, vChannels, associated;
};

const UnmatchedCase s_unmatchedCases[] = {
    {"EveryChannelMatched", 1, [](ProjectFile&) {}, 1, 3, 4},
    {"AVStartWithoutCurrent", 2,
     [](ProjectFile& project) { project.eraseByStart(firstStart(project, Channel_Data_t::I)); }, 1,
     3, 4},
    {"ACurrentStartWithoutVoltage", 2,
     [](ProjectFile& project) { project.eraseByStart(firstStart(project, Channel_Data_t::V)); }, 1,
     3, 4},
    {"NoCurrentRecording", 1,
     [](ProjectFile& project) { project.eraseByDevice(firstDevice(project, Channel_Data_t::I)); },
     0, 0, 0},
    {"NoVoltageRecording", 1,
     [](ProjectFile& project) { project.eraseByDevice(firstDevice(project, Channel_Data_t::V)); },
     0, 0, 0},
};

class RemoveUnmatchedDataTest : public surveydocument::SurveyDocumentTest,
                                public testing::WithParamInterface<UnmatchedCase> {};

TEST_P(RemoveUnmatchedDataTest, ErasesWhatHasNoPartnerThenRepacksAndChecks) {
    const UnmatchedCase& unmatched = GetParam();
    openSurvey(false, unmatched.startCount);
    unmatched.prepare(project());
    // Drops the lines logged while opening and preparing, so the error check at the end covers the
    // removal alone.
    drainJournal();

    document->removeAllDataDontMatch();

    EXPECT_EQ(iChannels().size(), unmatched.iChannels);
    EXPECT_EQ(vChannels().size(), unmatched.vChannels);
    EXPECT_EQ(document->associatiedIV.getListChannels().size(), unmatched.associated);
    // Three windows in order: the removal, the repack and one more whose title is not checked. The
    // assertion also guards the indexed reads below.
    ASSERT_EQ(context.progress.requests.size(), 3u);
    EXPECT_EQ(context.progress.requests[0].title, "Please wait...");
    EXPECT_EQ(context.progress.requests[0].cancelText, "Cancel");
    EXPECT_EQ(context.progress.requests[1].title, "Repack file");
    const RecordedProgressWindow& window = context.progress.windows[0];
    EXPECT_THAT(window.texts, ElementsAre("Remove all data don't match"));
    // The first bar must have shown a text before front() may be read; later texts on it are left
    // open.
    ASSERT_FALSE(window.bars[0].texts.empty());
    EXPECT_EQ(window.bars[0].texts.front(), "Remove all data don't match");
    EXPECT_EQ(window.finishCode, ProgressWindow::doneResult);
    EXPECT_EQ(context.views.hints.back(), 0);
    EXPECT_THAT(drainJournal(Journal::Severity::error), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Surveys, RemoveUnmatchedDataTest, testing::ValuesIn(s_unmatchedCases),
                         [](const auto& info) { return info.param.name; });

} // namespace
