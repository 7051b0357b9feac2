/*
 * Stores computed injection results through saveResult and checks which results the project then
 * holds for the selected pair. The fixture opens the survey, selects and synchronises the first
 * pair, and empties the journal so that later lines come from the call under test. The tests cover
 * replacing zero to three earlier results, having no result or no project, and a store that is
 * refused. The last one depends on storing before erasing.
 */
#include "projectstore/project/objects/ProjectResults.h"
#include "signalcore/filters/postprocessing/ChainPostProcessingFilter.h"
#include "signalcore/model/ComputedInjectionResult.h"
#include "viewer/document/selection/tests/SurveyDocument.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// The result of a synchronised injection, computed as the document's
// processing does, not stored.
std::shared_ptr<InjectionResult> computedResult(const IV_SynchronizedInjection& injection,
                                                const PSExtractor* extractor) {
    return std::make_shared<ComputedInjectionResult>(injection.processSquare(
        extractor, InjectionPeriodData::IPWindowing::Arithmetic, {}, StatisticFunctionType::Average,
        false, PolarizationComputeType::Standard, ChainPostProcessingFilter()));
}

// The survey, with or without the results of every pair, with the first
// pair selected and synchronised.
class SaveResultTest : public surveydocument::SurveyDocumentTest {
protected:
    void openWithFirstPair(bool withResults) {
        openSurvey(withResults);
        selectPair(iChannels()[0], vChannels()[0]);
        synchroniseCurrentPair();
        drainJournal();
    }

    std::set<std::uint64_t> resultsOfPair() {
        return project().listResultByIVChan(document->currentVChannel, document->currentIChannel);
    }
};

// How many results the pair has before the store (the survey's own and
// copies of it), and how many results the project holds afterwards.
struct EarlierResults {
    std::string name;
    bool withResults;
    int copies;
    std::size_t resultsAfter;
};

// With results, the survey holds three, one of them for the selected pair. In the last case two
// copies make five, the store makes six, and erasing the pair's three earlier ones leaves three.
const EarlierResults s_earlierResults[] = {
    {"None", false, 0, 1},
    {"One", true, 0, 3},
    {"Two", true, 1, 3},
    {"Three", true, 2, 3},
};

class SaveResultReplaceTest : public SaveResultTest,
                              public testing::WithParamInterface<EarlierResults> {};

TEST_P(SaveResultReplaceTest, LeavesTheNewResultAloneForThePair) {
    const EarlierResults& earlier = GetParam();
    openWithFirstPair(earlier.withResults);
    for (int copy = 0; copy < earlier.copies; ++copy) {
        project().addResult(project().getProjectResult(*resultsOfPair().begin()));
    }
    // Confirms the starting count, for example 1 + 2 = 3 with two copies, so that the replacement
    // really has that many results to erase.
    ASSERT_EQ(resultsOfPair().size(), earlier.withResults ? 1u + earlier.copies : 0u);
    const auto computed =
        computedResult(*document->synchronizedInjection, document->psExtractor.get());
    document->injectionResult = computed;

    document->saveResult();

    // The one id left must be the new one; keeping an earlier result instead would also give a
    // count of one.
    EXPECT_THAT(resultsOfPair(), ElementsAre(document->currentResult));
    EXPECT_EQ(project().listResults().size(), earlier.resultsAfter);
    // The cast succeeds only if the computed result was exchanged for the stored record, on which
    // later edits act.
    const auto stored =
        std::dynamic_pointer_cast<ProjectInjectionResult>(document->injectionResult);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->getId(), document->currentResult);
    EXPECT_EQ(stored->getTM(), computed->getTM());
    EXPECT_EQ(stored->getVStackData(), computed->getVStackData());
    EXPECT_THAT(drainJournal(Journal::Severity::event), ElementsAre("Result save in file\n"));
    EXPECT_THAT(drainJournal(Journal::Severity::error), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Earlier, SaveResultReplaceTest, testing::ValuesIn(s_earlierResults),
                         [](const auto& info) { return info.param.name; });

TEST_F(SaveResultTest, WithoutACurrentResultOnlyWarns) {
    openWithFirstPair(true);
    const std::uint64_t current = document->currentResult;

    document->saveResult();

    EXPECT_EQ(resultsOfPair().size(), 1u);
    EXPECT_EQ(project().listResults().size(), 3u);
    EXPECT_EQ(document->currentResult, current);
    // Draining without a severity returns the remaining lines of the journal, so the warning must
    // be the only one.
    EXPECT_THAT(drainJournal(), ElementsAre("No result to save in file\n"));
}

TEST_F(SaveResultTest, WithoutAProjectNothingHappens) {
    openWithFirstPair(true);
    // A result is supplied so that the missing project alone stops the store. The project is
    // tested first, which is why not even a warning is logged.
    document->injectionResult =
        computedResult(*document->synchronizedInjection, document->psExtractor.get());
    document->projectFile.reset();
    document->saveResult();
    EXPECT_THAT(drainJournal(), IsEmpty());
}

TEST_F(SaveResultTest, AResultOfAnotherFileIsNotStoredAndTheStoredOneStays) {
    openWithFirstPair(true);
    const std::set<std::uint64_t> storedBefore = resultsOfPair();
    ASSERT_THAT(storedBefore, SizeIs(1));
    const std::filesystem::path otherPath = context.folder() / "other.h5";
    // The copied file has the same channel ids, so the current ids find their channels there and
    // the result differs in the file it belongs to.
    std::filesystem::copy_file(document->projectPath, otherPath);
    const auto other = std::make_shared<ProjectFile>(otherPath.string(), false);
    const auto voltage = other->getProjectChannel(document->currentVChannel);
    const auto current = other->getProjectChannel(document->currentIChannel);
    // Both channels are used over their whole length, from sample 0 to the size of their data.
    const IV_SynchronizedInjection injection(voltage, 0, voltage->getData().size(), current, 0,
                                             current->getData().size(), BTFrontDetector(), nullptr,
                                             ChainSmoothingFilter(), false, false);
    const auto foreign = computedResult(injection, document->psExtractor.get());
    document->injectionResult = foreign;

    document->saveResult();

    // The document takes the stored record only after a successful store, so it still holds the
    // result it was given.
    EXPECT_EQ(document->injectionResult, foreign);
    // The refusal is thrown before any erasing starts, so the pair keeps its earlier result.
    EXPECT_EQ(resultsOfPair(), storedBefore);
    EXPECT_THAT(drainJournal(Journal::Severity::error),
                ElementsAre("Error save result to file : cannot store a result associated with a "
                            "channel stored in another file\n"));
}

} // namespace
