#include "projectstore/project/objects/ProjectResults.h"
#include "signalcore/filters/detectors/FrontDetector.h"
#include "signalcore/filters/smoothing/MeanSmoothingFilter.h"
#include "signalcore/model/InjectionResult.h"
#include "viewer/document/ViewHints.h"
#include "viewer/document/selection/tests/SurveyDocument.h"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using FilterList = IV_SynchronizedInjection::FilterList;

// A detector whose front search fails.
class FailingDetector : public FrontDetector {
public:
    Result detect(ProgressCallback&, const std::vector<double>&, std::uint64_t, double,
                  std::uint64_t) const override {
        throw std::runtime_error("no front in these samples");
    }
    std::uint64_t getTypeId() const override { return 0; }
    std::string getTypeName() const override { return "FailingDetector"; }
};

// A document over the one-start survey with the pair (I channel 0, V
// channel `channel`) selected.
class UpdateSynchroTest : public surveydocument::SurveyDocumentTest {
protected:
    void openPair(bool withResults, std::size_t channel = 0) {
        openSurvey(withResults);
        vId = vChannels().at(channel);
        iId = iChannels().at(0);
        selectPair(iId, vId);
        drainJournal();
    }

    std::set<std::uint64_t> storedForPair() { return project().listResultByIVChan(vId, iId); }

    std::uint64_t iId = COmbrel2Doc::none;
    std::uint64_t vId = COmbrel2Doc::none;
};

// Every run stores its result as the pair's only one, whether the pair had
// one before or not, and a second run replaces it.
class StoringRunTest : public UpdateSynchroTest, public testing::WithParamInterface<bool> {};

TEST_P(StoringRunTest, LeavesExactlyOneResultForThePair) {
    openPair(GetParam());
    context.frame.autoSynchro = true;
    const std::set<std::uint64_t> others = [&] {
        std::set<std::uint64_t> all = project().listResults();
        for (const std::uint64_t id : storedForPair())
            all.erase(id);
        return all;
    }();

    document->updateSynchroCurrentData(false, true, false, true);
    const std::set<std::uint64_t> first = storedForPair();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(*first.begin(), document->currentResult);

    document->updateSynchroCurrentData(false, true, false, true);
    const std::set<std::uint64_t> second = storedForPair();
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(*second.begin(), document->currentResult);
    EXPECT_NE(second, first);

    std::set<std::uint64_t> expected = others;
    expected.insert(document->currentResult);
    EXPECT_EQ(project().listResults(), expected) << "the results of other pairs stay";
    EXPECT_THAT(context.views.hints,
                ElementsAre(ViewHint::synchroChanged, ViewHint::synchroChanged));
}

INSTANTIATE_TEST_SUITE_P(Synchro, StoringRunTest, testing::Values(false, true),
                         [](const auto& info) {
                             return std::string(info.param ? "OverAStoredResult" : "FirstResult");
                         });

// Only an automatic run that was not forced marks its result as computed
// automatically; the mark is stored with the result.
struct ComputationCase {
    const char* name;
    bool autoSynchro;
    bool force;
    ResultComputationType expected;
};

class ComputationTypeTest : public UpdateSynchroTest,
                            public testing::WithParamInterface<ComputationCase> {};

TEST_P(ComputationTypeTest, MarksOnlyAutomaticUnforcedRuns) {
    openPair(false);
    context.frame.autoSynchro = GetParam().autoSynchro;
    document->updateSynchroCurrentData(GetParam().force, true, false, true);
    ASSERT_NE(document->injectionResult, nullptr);
    EXPECT_EQ(document->injectionResult->getComputationType(), GetParam().expected);
    const auto stored = project().getProjectResult(document->currentResult);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->getComputationType(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Synchro, ComputationTypeTest,
                         testing::Values(ComputationCase{"AutomaticUnforced", true, false,
                                                         ResultComputationType::AutoComputed},
                                         ComputationCase{"AutomaticForced", true, true,
                                                         ResultComputationType::SoftwareComputed},
                                         ComputationCase{"ManualForced", false, true,
                                                         ResultComputationType::SoftwareComputed}),
                         [](const auto& info) { return std::string(info.param.name); });

// The spike filter follows the anti-spikes switch in a synchronisation and
// never reaches a recomputed result; the smoothing filters are the frame's.
struct FilterCase {
    const char* name;
    bool antiSpikes;
    FilterList smoothing;
    FilterList postProcessing;
};

class FilterChoiceTest : public UpdateSynchroTest,
                         public testing::WithParamInterface<FilterCase> {};

TEST_P(FilterChoiceTest, FollowTheSwitchAndTheFrame) {
    openPair(false);
    context.frame.antiSpikes = GetParam().antiSpikes;
    context.frame.setup.setListDataFilterName(GetParam().smoothing);

    document->updateSynchroCurrentData(true, false, false, true);
    ASSERT_NE(document->injectionResult, nullptr);
    EXPECT_EQ(document->injectionResult->getPostProcessingFilters(), GetParam().postProcessing);
    EXPECT_EQ(document->injectionResult->getDataFilters(), GetParam().smoothing);

    document->processCurrentResult();
    ASSERT_NE(document->injectionResult, nullptr);
    EXPECT_THAT(document->injectionResult->getPostProcessingFilters(), IsEmpty());
    EXPECT_EQ(storedForPair(), std::set<std::uint64_t>{document->currentResult});
}

INSTANTIATE_TEST_SUITE_P(Synchro, FilterChoiceTest,
                         testing::Values(FilterCase{"WithoutAntiSpikes", false, {}, {}},
                                         FilterCase{
                                             "WithAntiSpikes", true, {}, {{"DeSpikeFilter", 4}}},
                                         FilterCase{"WithSmoothing",
                                                    true,
                                                    {{MeanSmoothingFilter::s_type_name, 3}},
                                                    {{"DeSpikeFilter", 4}}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Without automatic synchronisation an unforced run opens no window: the
// pair's stored result is selected, or the display is cleared.
TEST_F(UpdateSynchroTest, ManualSelectsTheStoredResultWithoutWindow) {
    openPair(true);
    const std::set<std::uint64_t> stored = storedForPair();
    ASSERT_EQ(stored.size(), 1u);
    synchroniseCurrentPair();

    document->updateSynchroCurrentData(false, true, true, true);
    EXPECT_THAT(context.progress.requests, IsEmpty());
    EXPECT_EQ(document->currentResult, *stored.begin());
    EXPECT_NE(document->injectionResult, nullptr);
    EXPECT_EQ(document->synchronizedInjection, nullptr);
    EXPECT_EQ(storedForPair(), stored);
    EXPECT_THAT(context.views.hints, ElementsAre(ViewHint::selectionChanged));
}

TEST_F(UpdateSynchroTest, ManualWithoutStoredResultClearsTheDisplay) {
    openPair(false);
    synchroniseCurrentPair();
    document->updateSynchroCurrentData(false, true, true, true);
    EXPECT_THAT(context.progress.requests, IsEmpty());
    EXPECT_EQ(document->synchronizedInjection, nullptr);
    EXPECT_EQ(document->injectionResult, nullptr);
    EXPECT_THAT(storedForPair(), IsEmpty());
    EXPECT_THAT(context.views.hints, ElementsAre(ViewHint::synchroChanged));
}

TEST_F(UpdateSynchroTest, TheRunShowsItsWindowTexts) {
    openPair(false);
    document->updateSynchroCurrentData(true, false, false, true);
    ASSERT_EQ(context.progress.requests.size(), 1u);
    EXPECT_EQ(context.progress.requests[0].title, "Please wait...");
    EXPECT_EQ(context.progress.requests[0].barCount, 1u);
    EXPECT_EQ(context.progress.requests[0].cancelText, "Cancel");
    const RecordedProgressWindow& window = context.progress.windows.at(0);
    EXPECT_THAT(window.texts, ElementsAre("Synchronizing data..."));
    EXPECT_EQ(window.finishCode, ProgressWindow::doneResult);
    EXPECT_THAT(storedForPair(), IsEmpty()) << "not asked to store";
}

// A cancelled run, of either kind, stores nothing and keeps the pair's
// stored result: cancelled at once or after its first move. (How many moves
// a whole run makes depends on the project's flush ticker, so a cancel on
// the very last move cannot be placed exactly.)
struct CancelCase {
    const char* name;
    int moves;
};

class CancelledRunTest : public UpdateSynchroTest, public testing::WithParamInterface<CancelCase> {
protected:
    void SetUp() override {
        openPair(true);
        stored = storedForPair();
        ASSERT_EQ(stored.size(), 1u);
        allResults = project().listResults();
    }

    // Cancels the next run after the case's number of moves.
    void cancelNextRun() {
        context.progress.cancelAfterMoves = GetParam().moves;
        drainJournal();
    }

    void expectNothingStored() {
        const RecordedProgressWindow& window = context.progress.windows.back();
        EXPECT_EQ(window.finishCode, ProgressWindow::cancelledResult);
        EXPECT_EQ(storedForPair(), stored);
        EXPECT_EQ(project().listResults(), allResults);
        EXPECT_THAT(drainJournal(Journal::Severity::event), IsEmpty())
            << "no \"Result save in file\"";
        EXPECT_EQ(context.views.hints.back(), ViewHint::synchroChanged);
    }

    std::set<std::uint64_t> stored;
    std::set<std::uint64_t> allResults;
};

TEST_P(CancelledRunTest, SynchronisationStoresNothing) {
    context.frame.autoSynchro = true;
    cancelNextRun();
    document->currentResult = *stored.begin();
    document->updateSynchroCurrentData(false, true, true, true);
    expectNothingStored();
    EXPECT_EQ(document->currentResult, *stored.begin());
    EXPECT_THAT(context.prompt.asked, IsEmpty()) << "a cancel is no error";
}

TEST_P(CancelledRunTest, ResultRunStoresNothing) {
    synchroniseCurrentPair();
    cancelNextRun();
    document->processCurrentResult();
    expectNothingStored();
}

INSTANTIATE_TEST_SUITE_P(Synchro, CancelledRunTest,
                         testing::Values(CancelCase{"AtOnce", 0}, CancelCase{"AfterOneMove", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// A failing synchronisation ends as failed, stores nothing, and its error is
// shown after the run under automatic synchronisation or when asked for.
struct FailureCase {
    const char* name;
    bool autoSynchro;
    bool force;
    bool showErrors;
    bool shown;
};

class FailedRunTest : public UpdateSynchroTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(FailedRunTest, ShowsItsErrorOnlyWhenAsked) {
    openPair(true);
    const std::set<std::uint64_t> stored = storedForPair();
    context.frame.autoSynchro = GetParam().autoSynchro;
    document->frontDetector = std::make_unique<FailingDetector>();

    document->updateSynchroCurrentData(GetParam().force, true, GetParam().showErrors, true);
    EXPECT_EQ(context.progress.windows.at(0).finishCode, ProgressWindow::cancelledResult);
    EXPECT_EQ(storedForPair(), stored);
    EXPECT_THAT(drainJournal(Journal::Severity::error),
                ElementsAre("om_utils::updateSynchroThread : no front in these samples\n"));
    if (GetParam().shown) {
        EXPECT_THAT(context.prompt.messages(), ElementsAre("Error : no front in these samples"));
    } else {
        EXPECT_THAT(context.prompt.asked, IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Synchro, FailedRunTest,
                         testing::Values(FailureCase{"Automatic", true, false, false, true},
                                         FailureCase{"ForcedShowingErrors", false, true, true,
                                                     true},
                                         FailureCase{"ForcedQuiet", false, true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UpdateSynchroTest, ResultRunWithoutInjectionStoresNothing) {
    openPair(true);
    const std::set<std::uint64_t> stored = storedForPair();
    document->processCurrentResult();
    EXPECT_EQ(context.progress.windows.at(0).finishCode, ProgressWindow::cancelledResult);
    EXPECT_THAT(context.progress.windows.at(0).texts, ElementsAre("Process result..."));
    EXPECT_EQ(storedForPair(), stored);
    EXPECT_THAT(context.views.hints, ElementsAre(ViewHint::synchroChanged));
}

} // namespace

// The selection's operations reach the runs: a reload without automatic
// synchronisation loads the pair's stored result, and selecting no result
// under automatic synchronisation synchronises the pair.
TEST_F(UpdateSynchroTest, AManualReloadLoadsThePairsStoredResult) {
    openPair(true);
    const std::set<std::uint64_t> stored = storedForPair();
    document->reloadVChannel(true);
    EXPECT_THAT(context.progress.requests, IsEmpty());
    EXPECT_EQ(document->currentResult, *stored.begin());
    EXPECT_THAT(context.views.hints,
                ElementsAre(ViewHint::selectionChanged, ViewHint::selectionChanged));
}

TEST_F(UpdateSynchroTest, SelectingNoResultUnderAutomaticSynchronisationSynchronises) {
    openPair(false);
    context.frame.autoSynchro = true;
    document->setCurrentResult(COmbrel2Doc::none, true);
    EXPECT_EQ(context.progress.requests.size(), 1u);
    EXPECT_EQ(storedForPair(), std::set<std::uint64_t>{document->currentResult});
    EXPECT_THAT(context.views.hints,
                ElementsAre(ViewHint::synchroChanged, ViewHint::forceSynchroAutomatic));
}
