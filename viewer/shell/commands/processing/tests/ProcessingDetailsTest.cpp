/*
 * Covers the edge cases of the processing commands that the table of ordinary cases leaves out:
 * repeated toggles, combo indices outside the list, programmable windows that are cancelled or
 * lack a V channel, and an A/B choice that must not be stored. The tests set the state directly on
 * the frame's setup or the document, call one handler or a short series, then look at the setup,
 * the preferences, the journal, the dialog requests and the hints. Tests that expect no run or no
 * hint depend on which pair is selected and on the synchronisation mode.
 */
#include "setupdialogs/names/StatisticFunction.h"
#include "signalcore/filters/detectors/FrontDetector.h"
#include "signalcore/filters/drift/PSExtractor.h"
#include "viewer/document/ViewHints.h"
#include "viewer/shell/commands/processing/ApplyCaCbFromI.h"
#include "viewer/shell/commands/processing/IpWindowing.h"
#include "viewer/shell/commands/processing/ProcessingCombos.h"
#include "viewer/shell/commands/processing/ProcessingSwitches.h"
#include "viewer/shell/commands/processing/tests/ProcessingCommandsFixture.h"
#include "viewer/shell/core/frame/FrameState.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace processingcommands;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using IPWindowing = InjectionPeriodData::IPWindowing;

// Reads the preferences afresh, so it sees a value only if the handler has stored it, not merely
// changed it in the frame.
bool storedShowFitColeCole() {
    return FrameState::readFromPreferences().showFitColeCole;
}

// The display of the fitted curves follows the fit, in the preferences too.
TEST_F(ProcessingCommandsTest, TheFitDisplayFollowsTheFit) {
    selectSurveyPair();
    // The first call turns the fit on and the second turns it off again, so both directions are
    // checked from one starting state.
    onFitColeCole(commands);
    EXPECT_TRUE(context.frame.showFitColeCole);
    EXPECT_TRUE(storedShowFitColeCole());
    EXPECT_THAT(drainJournal(Journal::Severity::event), Contains("activate fit cole cole\n"));

    onFitColeCole(commands);
    EXPECT_FALSE(context.frame.showFitColeCole);
    EXPECT_FALSE(storedShowFitColeCole());
    EXPECT_THAT(drainJournal(Journal::Severity::event), Contains("disabled fit cole cole\n"));
}

TEST_F(ProcessingCommandsTest, TheFitRedrawsTheCurvesOfAFittedResultWithoutAutoSynchro) {
    selectSurveyPair();
    // Marks the current result as fitted without computing anything. This flag is what makes the
    // handler send the redraw hint in manual mode; without it no hint would go out.
    document->coleColeFitted = true;
    onFitColeCole(commands);
    EXPECT_THAT(context.views.hints, ElementsAre(ViewHint::chargeabilityDisplayChanged));
}

TEST_F(ProcessingCommandsTest, TheStatisticIsLoggedAndSavedWithoutAutoSynchro) {
    selectSurveyPair();
    // The chosen statistic must differ from the one in "default": otherwise the setup would still
    // equal it and there would be no "custom" to read back below.
    onStatistic(commands, statisticFunction::toString(context.app.language,
                                                      StatisticFunctionType::AverageMidQuantile));
    EXPECT_EQ(setup().getProcess().getAverage(), StatisticFunctionType::AverageMidQuantile);
    EXPECT_EQ(ProcessingSetup("custom").getProcess().getAverage(),
              StatisticFunctionType::AverageMidQuantile);
    EXPECT_THAT(drainJournal(Journal::Severity::event),
                Contains("use " +
                         statisticFunction::toString(context.app.language,
                                                     StatisticFunctionType::AverageMidQuantile) +
                         "\n"));
    EXPECT_THAT(context.views.hints, IsEmpty());
}

// 1 and 3 swap; any other computation becomes 1.
TEST_F(ProcessingCommandsTest, TheRisingIpCorrectionSwapsStandardAndFit) {
    // Starts from a computation that is neither of the two the command swaps. The three calls then
    // go from OhmicDrop to Standard, to ExpoFit and back to Standard.
    context.frame.setup.setPolarizationComputeType(PolarizationComputeType::OhmicDrop);
    onRisingIpCorrection(commands);
    EXPECT_EQ(setup().getOptions().getPolarizationComputeType(), PolarizationComputeType::Standard);
    onRisingIpCorrection(commands);
    EXPECT_EQ(setup().getOptions().getPolarizationComputeType(), PolarizationComputeType::ExpoFit);
    onRisingIpCorrection(commands);
    EXPECT_EQ(setup().getOptions().getPolarizationComputeType(), PolarizationComputeType::Standard);
}

TEST_F(ProcessingCommandsTest, AComboWithoutSelectionUsesItsFirstItem) {
    selectSurveyPair();
    context.frame.setup.setFrontDetector("SamrelFrontDetector");
    context.frame.setup.setSpExtractor("AlternatingFilter");
    // An index of -1 is what a combo without a selection reports; the handlers treat it as item 0
    // and do not ignore it.
    onFrontDetector(commands, -1);
    onSpExtractor(commands, -1);
    // The combo's order need not be the registry's, so the expected name is looked up through the
    // item's data instead of taking the first registered type.
    const auto first = [](const ComboModel& combo, const std::vector<std::string>& registered) {
        return registered.at(static_cast<std::size_t>(combo.items.at(0).data));
    };
    EXPECT_EQ(setup().getProcess().getFrontDetector(),
              first(configuration.frontDetectorCombo(), FrontDetector::getTypeNameList()));
    EXPECT_EQ(setup().getProcess().getPSFilter(),
              first(configuration.spExtractorCombo(), PSExtractor::getTypeNameList()));
}

TEST_F(ProcessingCommandsTest, AnItemOutsideTheComboChangesNothing) {
    selectSurveyPair();
    const ProcessOM before = setup().getProcess();
    // The item count is the first index past the end: with four items the valid indices are 0 to 3
    // and this passes 4. Unlike -1, it must not fall back to the first item.
    onFrontDetector(commands, static_cast<int>(configuration.frontDetectorCombo().items.size()));
    onSpExtractor(commands, static_cast<int>(configuration.spExtractorCombo().items.size()));
    EXPECT_EQ(setup().getProcess(), before);
    // The name would have become "custom" if the handler had saved a change.
    EXPECT_EQ(setup().getName(), "default");
}

// Programmable windows without a current V channel: the scheme alone is
// saved; no dialog, no synchronisation, no hint.
TEST_F(ProcessingCommandsTest, ProgrammableWindowsWithoutVChannelOnlyStoreTheScheme) {
    // Opening the survey without selecting a pair leaves no current V channel. Automatic
    // synchronisation is switched on so that the missing channel alone explains why nothing runs.
    openSurvey(false);
    context.frame.autoSynchro = true;
    onProgWindows(commands);
    EXPECT_EQ(ProcessingSetup("custom").getProcess().getIpWindowing(), IPWindowing::Programmable);
    EXPECT_TRUE(dialogs.ipWindowsRequests.empty());
    EXPECT_TRUE(context.progress.requests.empty());
    EXPECT_THAT(context.views.hints, IsEmpty());
}

// Cancelled, the windows stay, but the pair is synchronised again and the
// views told all the same. The dialog counts in the V start's 10 ms samples.
TEST_F(ProcessingCommandsTest, CancelledProgrammableWindowsKeepTheWindows) {
    selectSurveyPair();
    context.frame.setup.setUserWindowPP({100, 10, 20});
    context.frame.autoSynchro = true;
    dialogs.answers = {false};
    // The scripted dialog applies this edit before it answers false, so the handler must not let
    // the dialog write straight into the setup: {1, 2} has to be dropped and {100, 10, 20} kept.
    dialogs.editWindows = [](std::vector<std::uint64_t>& windows) { windows = {1, 2}; };

    onProgWindows(commands);

    ASSERT_EQ(dialogs.ipWindowsRequests.size(), 1u);
    // The request is recorded before the edit, so it shows the windows the dialog was opened with.
    EXPECT_EQ(dialogs.ipWindowsRequests[0].windows, (std::vector<std::uint64_t>{100, 10, 20}));
    EXPECT_EQ(dialogs.ipWindowsRequests[0].samplePeriod, HighPrecisionTime::s_hundredth);
    EXPECT_EQ(setup().getProcess().getUserWindowsPP(), (std::vector<std::uint64_t>{100, 10, 20}));
    // Cancelling rejects only the windows; the programmable scheme itself stays selected, which is
    // why the run and the hints still follow.
    EXPECT_EQ(setup().getProcess().getIpWindowing(), IPWindowing::Programmable);
    EXPECT_EQ(context.progress.requests.size(), 1u);
    EXPECT_THAT(context.views.hints,
                ElementsAre(ViewHint::synchroChanged, ViewHint::ipWindowingChanged));
}

// After a selection from the command line the A/B choice is applied for
// this run only: the stored choice of configuration stays, no "custom" is
// written, and the current result takes the choice (hint 377).
TEST_F(ProcessingCommandsTest, TheSelectionsABChoiceKeepsTheStoredConfiguration) {
    selectSurveyPair();
    setApplyCaCbFromIForSelection(commands, false);

    EXPECT_FALSE(setup().getOptions().isApplyCaCbFromI());
    EXPECT_EQ(setup().getName(), "default");
    EXPECT_EQ(FrameState::storedConfigurationChoice(), "default");
    // This holds only if no "custom" from an earlier test is left in the configuration folder.
    EXPECT_FALSE(std::filesystem::exists(ProcessingSetup::getPathFolderConfig() / "custom"));
    EXPECT_THAT(context.views.hints, ElementsAre(ViewHint::caCbPositionsChanged));
}

TEST_F(ProcessingCommandsTest, TheUsersABChoiceIsSaved) {
    selectSurveyPair();
    // Same choice and same hint as for the selection above; the difference is that this path
    // stores the configuration. The value is false because "default" has the option on, and true
    // would leave the setup equal to it.
    setApplyCaCbFromI(commands, false);
    EXPECT_EQ(FrameState::storedConfigurationChoice(), "custom");
    EXPECT_THAT(context.views.hints, ElementsAre(ViewHint::caCbPositionsChanged));
}

} // namespace
