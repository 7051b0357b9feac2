/*
 * Checks what deleting one stored result does to the project, the selection, the views and the
 * results handed to Dornel. The fixture opens a survey with three results, selects the first pair
 * with its result and records the overlap association and the file size as references. The tests
 * cover the plain deletion, the one under automatic synchronisation, where the pair is computed
 * again for display, and an unknown id. The hint sequences show how far each run got.
 */
#include "commonkit/ProgressCallback.h"
#include "projectstore/project/objects/ProjectResults.h"
#include "projectstore/project/processing/ProjectProcessor.h"
#include "recorderloader/binx/BINX_File.h"
#include "viewer/document/selection/tests/SurveyDocument.h"
#include "viewer/shell/core/frame/FrameState.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::int64_t s_dornel = 4242;

// The survey with its results, opened by Dornel, its first pair selected
// with its stored result.
class DeleteResultTest : public surveydocument::SurveyDocumentTest {
protected:
    DeleteResultTest() {
        openSurvey(true);
        // A process id in the application state is what makes the document send its results on, so
        // messages can be expected below.
        context.app.dornelProcessId = s_dornel;
        selectPair(iChannels()[0], vChannels()[0]);
        resultId = *project().listResultByIVChan(vChannels()[0], iChannels()[0]).begin();
        document->setCurrentResult(resultId, false);
        const auto channels = project().listChansByStatusByDevice(true);
        // The association is filled by hand so that it has content to compare: a deletion that
        // emptied or changed it would show up against associatedBefore.
        document->associatiedIV = ProjectProcessor::checkOverlap(
            document->projectFile, channels.at(Channel_Data_t::I), channels.at(Channel_Data_t::V));
        associatedBefore = document->associatiedIV.getListChannels();
        sizeBefore = std::filesystem::file_size(document->projectPath);
        drainJournal();
    }

    std::vector<std::string> windowTitles() const {
        std::vector<std::string> titles;
        for (const ProgressRequest& request : context.progress.requests) {
            titles.push_back(request.title);
        }
        return titles;
    }

    // Reads the exported file back, so the count comes from what was really written and not from
    // the project.
    std::size_t handedOverResults() const {
        DummyProgressCallback progress;
        return BINX_File(document->getBinxPath(), progress).getDatas().size();
    }

    std::uint64_t resultId = COmbrel2Doc::none;
    std::set<std::uint64_t> associatedBefore;
    std::uintmax_t sizeBefore = 0;
};

TEST_F(DeleteResultTest, ErasesRepacksAndHandsTheRestToDornelWithoutAnOverlapCheck) {
    document->deleteResult(resultId);

    EXPECT_EQ(project().listResults().size(), 2u);
    EXPECT_FALSE(document->injectionResult);
    EXPECT_EQ(document->currentResult, COmbrel2Doc::none);
    EXPECT_EQ(document->currentVChannel, COmbrel2Doc::none);
    EXPECT_THAT(document->vChannels, IsEmpty());
    // An exact list, unlike a Contains check: a second window, such as one for an overlap check,
    // would fail the test.
    EXPECT_THAT(windowTitles(), ElementsAre("Repack file"));
    EXPECT_LT(std::filesystem::file_size(document->projectPath), sizeBefore);
    EXPECT_EQ(document->associatiedIV.getListChannels(), associatedBefore);
    // Hint 388 is sent even when the erase fails, as the unknown id below shows; hint 0 follows
    // only a deletion that went through.
    EXPECT_THAT(context.views.hints, ElementsAre(388, 0));
    ASSERT_EQ(context.programs.messages.size(), 1u);
    EXPECT_EQ(context.programs.messages[0].text, "-load \"" + document->getBinxPath() + "\"");
    // One of the three results is erased, so two are handed over.
    EXPECT_EQ(handedOverResults(), 2u);
    EXPECT_THAT(drainJournal(Journal::Severity::error), IsEmpty());
}

TEST_F(DeleteResultTest, UnderAutomaticSynchronisationThePairIsShownAgainButNothingStored) {
    context.frame.autoSynchro = true;

    document->deleteResult(resultId);

    EXPECT_EQ(project().listResults().size(), 2u);
    EXPECT_THAT(project().listResultByIVChan(vChannels()[0], iChannels()[0]), IsEmpty());
    // The pair is synchronised again before the repack, hence the order of the windows and hint
    // 343 ahead of 388.
    EXPECT_THAT(windowTitles(), ElementsAre("Please wait...", "Repack file"));
    EXPECT_TRUE(document->synchronizedInjection);
    ASSERT_TRUE(document->injectionResult);
    // The cast gives null for a result that is not a stored one: the pair has a freshly computed
    // result on display while the project keeps two.
    EXPECT_FALSE(std::dynamic_pointer_cast<ProjectInjectionResult>(document->injectionResult));
    EXPECT_EQ(document->currentResult, COmbrel2Doc::none);
    EXPECT_THAT(context.views.hints, ElementsAre(343, 388, 0));
    EXPECT_EQ(handedOverResults(), 2u);
}

TEST_F(DeleteResultTest, AnUnknownResultIsLoggedAndNothingRepacked) {
    // An id the project does not hold makes the erase fail, which must end the deletion before the
    // repack, hint 0 and the hand-over.
    document->deleteResult(987654);

    const std::vector<std::string> errors = drainJournal(Journal::Severity::error);
    ASSERT_EQ(errors.size(), 1u);
    // rfind with position 0 can match only at the start of the text, so this tests the prefix and
    // leaves the reason after it open.
    EXPECT_EQ(errors[0].rfind("COmbrel2Doc::deleteResult : ", 0), 0u) << errors[0];
    EXPECT_EQ(project().listResults().size(), 3u);
    EXPECT_THAT(context.progress.requests, IsEmpty());
    EXPECT_THAT(context.views.hints, ElementsAre(388));
    EXPECT_THAT(context.programs.messages, IsEmpty());
}

} // namespace
