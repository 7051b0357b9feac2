/*
 * Checks which stored result becomes current for a channel pair, what happens to the synchronised
 * injection, and which hints the views receive. Every test starts from a survey whose pair (I 0, V
 * 0) is selected and synchronised and has two stored results. Loading for the pair drops the
 * synchronised injection when a result is found, while setting a result by id leaves it in place.
 */
#include "projectstore/project/objects/ProjectResults.h"
#include "signalcore/model/InjectionFrequencyList.h"
#include "signalcore/processing/IV_SynchronizedInjection.h"
#include "viewer/document/ViewHints.h"
#include "viewer/document/selection/tests/SurveyDocument.h"

#include <cstdint>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A survey with results, with two more stored results for the pair (I 0,
// V 0) and the first one of that pair erased: the pair's results are then
// `pairResults`, none of them the smallest id of the project.
class ResultSelectionTest : public surveydocument::SurveyDocumentTest {
protected:
    // The order matters: the results are arranged first, then the pair is selected and
    // synchronised, so each test begins with a synchronised injection and with no current result.
    void SetUp() override {
        openSurvey(true);
        iChannel = iChannels().at(0);
        vChannel = vChannels().at(0);
        const std::set<std::uint64_t> first = project().listResultByIVChan(vChannel, iChannel);
        ASSERT_EQ(first.size(), 1u);
        const auto stored = project().getProjectResult(*first.begin());
        // The copies are added before the original is erased, so they get ids of their own, which
        // are collected here as the expected results of the pair.
        for (int copy = 0; copy < 2; ++copy)
            pairResults.insert(project().addResult(stored)->getId());
        project().eraseResult(*first.begin());
        // A result of another V channel, used as a current id that does not belong to the pair.
        otherResult = *project().listResultByIVChan(vChannels().at(1), iChannel).begin();
        ASSERT_EQ(project().listResultByIVChan(vChannel, iChannel), pairResults);
        selectPair(iChannel, vChannel);
        synchroniseCurrentPair();
    }

    std::uint64_t iChannel = 0;
    std::uint64_t vChannel = 0;
    std::set<std::uint64_t> pairResults;
    std::uint64_t otherResult = 0;
};

TEST_F(ResultSelectionTest, TheSmallestStoredResultOfThePairIsLoaded) {
    // This id is stored in the project but not for the pair, so it has to be replaced by the
    // pair's smallest.
    document->currentResult = otherResult;
    EXPECT_TRUE(document->loadInjectionResult(true));
    EXPECT_EQ(document->currentResult, *pairResults.begin());
    ASSERT_NE(document->injectionResult, nullptr);
    const auto loaded =
        std::dynamic_pointer_cast<ProjectInjectionResult>(document->injectionResult);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->getId(), *pairResults.begin());
    EXPECT_EQ(document->synchronizedInjection, nullptr);
    EXPECT_THAT(context.views.hints, ElementsAre(ViewHint::selectionChanged));
}

TEST_F(ResultSelectionTest, AResultOfThePairStaysCurrentWithoutNotification) {
    // The larger of the two ids, so a wrong fall back to the smallest would be noticed.
    document->currentResult = *pairResults.rbegin();
    EXPECT_TRUE(document->loadInjectionResult(true));
    EXPECT_EQ(document->currentResult, *pairResults.rbegin());
    EXPECT_EQ(document->synchronizedInjection, nullptr);
    // No hint although notify is true, because setCurrentResult is not called when the current id
    // already fits.
    EXPECT_THAT(context.views.hints, IsEmpty());
}

TEST_F(ResultSelectionTest, WithoutVChannelNothingIsLoaded) {
    selectPair(iChannel, COmbrel2Doc::none);
    EXPECT_FALSE(document->loadInjectionResult(true));
    EXPECT_EQ(document->currentResult, COmbrel2Doc::none);
    // The method returns before its reset, so the synchronised injection survives a failed load.
    EXPECT_NE(document->synchronizedInjection, nullptr);
}

TEST_F(ResultSelectionTest, WithoutIChannelOnlyResultsWithoutIChannelCount) {
    selectPair(COmbrel2Doc::none, vChannel);
    EXPECT_FALSE(document->loadInjectionResult(true));
    EXPECT_EQ(document->currentResult, COmbrel2Doc::none);
    EXPECT_THAT(context.views.hints, IsEmpty());
}

TEST_F(ResultSelectionTest, AChannelMissingFromItsMapIsLoggedAndNothingLoaded) {
    document->vChannels.clear(); // as if the V side had not been reloaded
    EXPECT_FALSE(document->loadInjectionResult(true));
    // The exception from the map is caught and logged with the method's name, and the caller just
    // sees false.
    EXPECT_THAT(drainJournal(Journal::Severity::error),
                ElementsAre(HasSubstr("COmbrel2Doc::loadInjectionResult : invalid map<K, T> key")));
    EXPECT_EQ(document->currentResult, COmbrel2Doc::none);
}

TEST_F(ResultSelectionTest, SettingAResultLoadsItAndKeepsTheSynchronisedInjection) {
    // Called directly, without loadInjectionResult, which is the method that drops the
    // synchronised injection.
    document->setCurrentResult(*pairResults.rbegin(), true);
    const auto loaded =
        std::dynamic_pointer_cast<ProjectInjectionResult>(document->injectionResult);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->getId(), *pairResults.rbegin());
    EXPECT_NE(document->synchronizedInjection, nullptr);
    EXPECT_THAT(context.views.hints, ElementsAre(ViewHint::selectionChanged));
    EXPECT_EQ(document->getCurrentProjectResult()->getId(), *pairResults.rbegin());
}

TEST_F(ResultSelectionTest, NoneOrAnUnknownIdLeavesNoResult) {
    for (const std::uint64_t id : {COmbrel2Doc::none, std::uint64_t{1} << 40}) {
        // A valid result is loaded first each time, so the null checks show that the old one was
        // let go. The unknown id still becomes current, but no result goes with it.
        document->setCurrentResult(*pairResults.begin(), false);
        document->setCurrentResult(id, false);
        EXPECT_EQ(document->currentResult, id);
        EXPECT_EQ(document->injectionResult, nullptr);
        EXPECT_EQ(document->getCurrentProjectResult(), nullptr);
    }
    // Without notify there is no hint, and no automatic synchronisation is tried either.
    EXPECT_THAT(context.views.hints, IsEmpty());
}

TEST_F(ResultSelectionTest, WithoutSetupWindowsTheSynchronisedPeriodsSchemeGivesThem) {
    // An empty list in the setup makes getUserWindows turn to the period of the synchronised
    // injection.
    context.frame.setup.setUserWindowPP({});
    // The survey injects for 1 s per polarity (period 4 s, factor 4).
    const auto& catalogue = InjectionFrequencyList::getPeriodDataList().at(HighPrecisionTime(1.0));
    for (const auto windowing : {InjectionPeriodData::IPWindowing::Arithmetic,
                                 InjectionPeriodData::IPWindowing::Logarithmic}) {
        context.frame.setup.setIpWindowing(windowing);
        EXPECT_EQ(document->getUserWindows(),
                  catalogue->getScheme(windowing).get_m_windows_interval(
                      HighPrecisionTime::s_millisecond));
    }
    // Makes sure the two schemes really differ; if they were equal, the loop would pass even with
    // the windowing ignored.
    EXPECT_NE(
        catalogue->getScheme(InjectionPeriodData::IPWindowing::Arithmetic).get_m_windows_interval(),
        catalogue->getScheme(InjectionPeriodData::IPWindowing::Logarithmic)
            .get_m_windows_interval());
}

} // namespace
