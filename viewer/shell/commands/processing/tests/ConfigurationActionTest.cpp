/*
 * Runs the configuration commands against a test document and checks what each leaves behind. A
 * table of cases feeds one parameterised test, which runs every case with and without automatic
 * synchronisation and compares the setup, the stored choice, the child frame's calls, the view
 * hints and the results written to the project. A second table repeats commands with neither
 * document nor child frame, where at most the configuration may change. A last test follows one
 * change through the "custom" file, the configuration combo and the apply callback.
 */
#include "projectstore/project/objects/ProjectResults.h"
#include "setupdialogs/names/StatisticFunction.h"
#include "signalcore/filters/detectors/FrontDetector.h"
#include "signalcore/filters/drift/PSExtractor.h"
#include "signalcore/model/InjectionResult.h"
#include "viewer/document/ViewHints.h"
#include "viewer/shell/commands/processing/ApplyCaCbFromI.h"
#include "viewer/shell/commands/processing/IpWindowing.h"
#include "viewer/shell/commands/processing/ProcessingCombos.h"
#include "viewer/shell/commands/processing/ProcessingSwitches.h"
#include "viewer/shell/commands/processing/tests/ProcessingCommandsFixture.h"
#include "viewer/shell/core/frame/FrameState.h"

#include <algorithm>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <ostream>

namespace {

using namespace processingcommands;
using testing::ElementsAreArray;
using IPWindowing = InjectionPeriodData::IPWindowing;

// The combo item whose data is the registry position of the type name.
int itemOfType(const ComboModel& combo, const std::vector<std::string>& registered,
               const std::string& name) {
    // An item's data, not its place in the combo, names the type: if the name is at registry
    // position 2 and item 0 carries 2, the result is 0. An unregistered name gives -1, which the
    // handlers take as the first item, so a misspelt name only shows when the case checks the type
    // that was set.
    const auto position = std::find(registered.begin(), registered.end(), name);
    for (std::size_t index = 0; index < combo.items.size(); ++index) {
        if (combo.items[index].data == position - registered.begin()) {
            return static_cast<int>(index);
        }
    }
    return -1;
}

// One configuration command over the built-in "default" in use: what the
// handler does, what it changed in the setup and the document, whether the
// current pair is synchronised again under automatic synchronisation (the
// result of that run is stored and marked automatic: the run was not
// forced), the child frame's calls, the hints of the views with and without
// automatic synchronisation, and the configuration stored as in use.
struct ActionCase {
    const char* name;
    // Takes the base fixture because ConfigurationActionTest is itself parameterised by this type
    // and can only be defined after it; cases that need its accessors cast down.
    std::function<void(ProcessingCommandsTest&, ProcessingCommandContext&)> run;
    std::function<void(const ProcessingSetup&, const COmbrel2Doc&)> expectChanged;
    bool resynchronised;
    std::vector<std::string> childFrameCalls;
    std::vector<std::int64_t> hintsWithAutoSynchro;
    std::vector<std::int64_t> hintsWithout;
    const char* storedChoice;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of the type. Failure messages then show the case name instead of a dump of the object's bytes.
void PrintTo(const ActionCase& action, std::ostream* out) {
    *out << action.name;
}

// The dialogs and the frame configuration are protected in the fixture, and the lambdas of the
// case table are not members, so they reach both through these public accessors.
class ConfigurationActionTest : public ProcessingCommandsTest,
                                public testing::WithParamInterface<std::tuple<ActionCase, bool>> {
public:
    ScriptedProcessingDialogs& scriptedDialogs() { return dialogs; }
    FrameConfiguration& frameConfiguration() { return configuration; }
};

constexpr std::int64_t synchro = ViewHint::synchroChanged;

void windowing(ProcessingCommandContext& commands, IPWindowing value) {
    onIpWindowing(commands, value);
}

// Every case starts from the built-in "default", so for a switch the expected value is the
// opposite of the one "default" holds. An empty hint list is a check too: the views must then
// receive nothing.
const ActionCase s_cases[] = {
    {"AbsRho",
     [](auto&, auto& c) { onAbsRho(c); },
     [](const ProcessingSetup& s, const COmbrel2Doc&) { EXPECT_TRUE(s.getProcess().isAbsRho()); },
     false,
     {"updateValues"},
     {},
     {},
     "custom"},
    {"ReversePolarity",
     [](auto&, auto& c) { onReversePolarity(c); },
     [](const ProcessingSetup& s, const COmbrel2Doc&) {
         EXPECT_TRUE(s.getProcess().isReversePolarity());
     },
     false,
     {"updateValues"},
     {},
     {},
     "custom"},
    {"Arithmetic",
     [](auto&, auto& c) { windowing(c, IPWindowing::Arithmetic); },
     [](const ProcessingSetup& s, const COmbrel2Doc&) {
         // "default" already uses arithmetic windows, so the setup stays equal to it and no
         // "custom" is stored, unlike with the other schemes. Choosing the scheme already in use
         // still synchronises again and tells the views.
         EXPECT_EQ(s.getProcess().getIpWindowing(), IPWindowing::Arithmetic);
     },
     true,
     {},
     {synchro, ViewHint::ipWindowingChanged},
     {ViewHint::ipWindowingChanged},
     "default"},
    {"SemiLogarithmic",
     [](auto&, auto& c) { windowing(c, IPWindowing::SemiLogarithmic); },
     [](const ProcessingSetup& s, const COmbrel2Doc&) {
         EXPECT_EQ(s.getProcess().getIpWindowing(), IPWindowing::SemiLogarithmic);
     },
     true,
     {},
     {synchro, ViewHint::ipWindowingChanged},
     {ViewHint::ipWindowingChanged},
     "custom"},
    {"Logarithmic",
     [](auto&, auto& c) { windowing(c, IPWindowing::Logarithmic); },
     [](const ProcessingSetup& s, const COmbrel2Doc&) {
         EXPECT_EQ(s.getProcess().getIpWindowing(), IPWindowing::Logarithmic);
     },
     true,
     {},
     {synchro, ViewHint::ipWindowingChanged},
     {ViewHint::ipWindowingChanged},
     "custom"},
    {"ColeCole",
     [](auto&, auto& c) { windowing(c, IPWindowing::ColeCole); },
     [](const ProcessingSetup& s, const COmbrel2Doc&) {
         EXPECT_EQ(s.getProcess().getIpWindowing(), IPWindowing::ColeCole);
     },
     true,
     {},
     {synchro, ViewHint::ipWindowingChanged},
     {ViewHint::ipWindowingChanged},
     "custom"},
    {"ProgrammableWindowsConfirmed",
     [](auto& test, auto& c) {
         auto& dialogs = static_cast<ConfigurationActionTest&>(test).scriptedDialogs();
         // The single queued answer confirms the dialog. With an empty queue the scripted dialog
         // would cancel, and the edited windows would not reach the setup.
         dialogs.answers = {true};
         // The edit runs on the vector the handler gave to the dialog, before the answer is
         // returned, as if the user had typed the values and then pressed OK.
         dialogs.editWindows = [](std::vector<std::uint64_t>& windows) {
             windows = {200, 20, 40, 80};
         };
         onProgWindows(c);
     },
     [](const ProcessingSetup& s, const COmbrel2Doc&) {
         EXPECT_EQ(s.getProcess().getIpWindowing(), IPWindowing::Programmable);
         EXPECT_EQ(s.getProcess().getUserWindowsPP(),
                   (std::vector<std::uint64_t>{200, 20, 40, 80}));
     },
     true,
     {},
     {synchro, ViewHint::ipWindowingChanged},
     {ViewHint::ipWindowingChanged},
     "custom"},
    {"Statistic",
     [](auto&, auto& c) {
         // The handler receives the item's text rather than an enumerator, so the text must be
         // made in the same language as the context for it to be recognised.
         onStatistic(c, statisticFunction::toString(c.language, StatisticFunctionType::Average));
     },
     [](const ProcessingSetup& s, const COmbrel2Doc&) {
         EXPECT_EQ(s.getProcess().getAverage(), StatisticFunctionType::Average);
     },
     true,
     {},
     {synchro, ViewHint::displayOptionsChanged},
     {},
     "custom"},
    {"FrontDetector",
     [](auto& test, auto& c) {
         auto& configuration = static_cast<ConfigurationActionTest&>(test).frameConfiguration();
         onFrontDetector(c, itemOfType(configuration.frontDetectorCombo(),
                                       FrontDetector::getTypeNameList(), "SamrelFrontDetector"));
     },
     [](const ProcessingSetup& s, const COmbrel2Doc& document) {
         EXPECT_EQ(s.getProcess().getFrontDetector(), "SamrelFrontDetector");
         // The command must also replace the document's own detector, with or without automatic
         // synchronisation. A failed ASSERT leaves only this lambda, which is enough to avoid the
         // null dereference below; the test body goes on.
         ASSERT_NE(document.frontDetector, nullptr);
         EXPECT_EQ(document.frontDetector->getTypeName(), "SamrelFrontDetector");
     },
     true,
     {},
     {synchro},
     {},
     "custom"},
    {"SpExtractor",
     [](auto& test, auto& c) {
         auto& configuration = static_cast<ConfigurationActionTest&>(test).frameConfiguration();
         onSpExtractor(c, itemOfType(configuration.spExtractorCombo(),
                                     PSExtractor::getTypeNameList(), "AlternatingFilter"));
     },
     [](const ProcessingSetup& s, const COmbrel2Doc& document) {
         EXPECT_EQ(s.getProcess().getPSFilter(), "AlternatingFilter");
         // As with the detector, the filter object held by the document has to follow the name in
         // the setup.
         ASSERT_NE(document.psExtractor, nullptr);
         EXPECT_EQ(document.psExtractor->getTypeName(), "AlternatingFilter");
     },
     true,
     {},
     {synchro},
     {},
     "custom"},
    {"FitColeCole",
     [](auto&, auto& c) { onFitColeCole(c); },
     [](const ProcessingSetup& s, const COmbrel2Doc&) {
         // The handler starts no run of its own here: under automatic synchronisation it sends the
         // forcing hint, which the test's views merely record, so no result is expected. In manual
         // mode the list is empty because the selected pair has no fitted result whose curves
         // would need redrawing.
         EXPECT_TRUE(s.getProcess().isFitColeCole());
     },
     false,
     {},
     {ViewHint::forceSynchroAutomatic},
     {},
     "custom"},
    // The polarisation takes no part in comparing configurations (and no
    // configuration file stores it): the setup still equals "default".
    {"RisingIpCorrection",
     [](auto&, auto& c) { onRisingIpCorrection(c); },
     [](const ProcessingSetup& s, const COmbrel2Doc&) {
         // The command turns standard into the fit and anything else into standard, so ending on
         // standard shows that "default" starts from another computation.
         EXPECT_EQ(s.getOptions().getPolarizationComputeType(), PolarizationComputeType::Standard);
     },
     false,
     {},
     {},
     {},
     "default"},
    {"ApplySpaFromI",
     [](auto&, auto& c) { onApplySpaFromI(c); },
     [](const ProcessingSetup& s, const COmbrel2Doc&) {
         // "default" has this option on, so one toggle turns it off.
         EXPECT_FALSE(s.getOptions().isApplyCaCbFromI());
     },
     false,
     {},
     {ViewHint::caCbPositionsChanged},
     {ViewHint::caCbPositionsChanged},
     "custom"},
};

TEST_P(ConfigurationActionTest, SetsSavesResynchronisesAndTellsTheViews) {
    const auto& [action, autoSynchro] = GetParam();
    selectSurveyPair();
    // Set between the selection and the action, so that the mode of the case is in force when the
    // handler runs. The hints recorded while selecting have already been cleared.
    context.frame.autoSynchro = autoSynchro;

    action.run(*this, commands);

    action.expectChanged(setup(), *document);
    EXPECT_EQ(FrameState::storedConfigurationChoice(), action.storedChoice);
    EXPECT_EQ(setup().getName(), action.storedChoice);
    // ElementsAreArray compares order and length as well, so an extra, missing or swapped call
    // fails, and likewise for the hints below.
    EXPECT_THAT(childFrame.calls, ElementsAreArray(action.childFrameCalls));
    EXPECT_THAT(context.views.hints,
                ElementsAreArray(autoSynchro ? action.hintsWithAutoSynchro : action.hintsWithout));
    // A run needs both the mode and a command that asks for it: Logarithmic expects one run in
    // automatic mode and none in manual mode, AbsRho none in either.
    const bool expectRun = autoSynchro && action.resynchronised;
    EXPECT_EQ(context.progress.requests.size(), expectRun ? 1u : 0u);
    // The survey is opened without results, so whatever is stored for the pair comes from this
    // action. The size is asserted before the first element is read, since begin() of an empty set
    // must not be dereferenced.
    const std::set<std::uint64_t> stored = project().listResultByIVChan(vId, iId);
    ASSERT_EQ(stored.size(), expectRun ? 1u : 0u) << "saveResult is asked";
    if (expectRun) {
        EXPECT_EQ(project().getProjectResult(*stored.begin())->getComputationType(),
                  ResultComputationType::AutoComputed)
            << "the run is not forced";
    }
}

// Combine pairs each case with false and true, giving names such as AbsRho_Manual and
// AbsRho_AutoSynchro. Case names must therefore be unique and contain only characters valid in a
// test name.
INSTANTIATE_TEST_SUITE_P(Commands, ConfigurationActionTest,
                         testing::Combine(testing::ValuesIn(s_cases), testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "_AutoSynchro" : "_Manual");
                         });

// Without a document the configuration still changes and is saved, except
// through the combos of registered types, which need a document.
struct NoDocumentCase {
    const char* name;
    std::function<void(ProcessingCommandContext&)> run;
    const char* storedChoice;
};

void PrintTo(const NoDocumentCase& action, std::ostream* out) {
    *out << action.name;
}

class WithoutDocumentTest : public ProcessingCommandsTest,
                            public testing::WithParamInterface<NoDocumentCase> {};

TEST_P(WithoutDocumentTest, ChangesOnlyTheConfiguration) {
    // This clears the child frame as well as the document, so the handlers must cope with both
    // pointers being null.
    withoutDocument();
    // Automatic synchronisation is on so that the absence of a run below is due to the missing
    // document and not to the mode.
    context.frame.autoSynchro = true;
    GetParam().run(commands);
    EXPECT_EQ(FrameState::storedConfigurationChoice(), GetParam().storedChoice);
    EXPECT_TRUE(dialogs.ipWindowsRequests.empty());
    EXPECT_TRUE(context.progress.requests.empty());
    EXPECT_TRUE(context.views.hints.empty());
}

// Cases expecting "custom" show that the change was stored; the two combo cases expect "default"
// because their handlers leave the setup alone without a document.
INSTANTIATE_TEST_SUITE_P(
    Commands, WithoutDocumentTest,
    testing::Values(
        NoDocumentCase{"AbsRho", [](auto& c) { onAbsRho(c); }, "custom"},
        NoDocumentCase{"ReversePolarity", [](auto& c) { onReversePolarity(c); }, "custom"},
        NoDocumentCase{"Logarithmic", [](auto& c) { onIpWindowing(c, IPWindowing::Logarithmic); },
                       "custom"},
        NoDocumentCase{"ProgrammableWindows", [](auto& c) { onProgWindows(c); }, "custom"},
        NoDocumentCase{"Statistic",
                       [](auto& c) {
                           onStatistic(c, statisticFunction::toString(
                                              c.language, StatisticFunctionType::Average));
                       },
                       "custom"},
        NoDocumentCase{"FitColeCole", [](auto& c) { onFitColeCole(c); }, "custom"},
        NoDocumentCase{"ApplySpaFromI", [](auto& c) { onApplySpaFromI(c); }, "custom"},
        NoDocumentCase{"FrontDetector", [](auto& c) { onFrontDetector(c, 1); }, "default"},
        NoDocumentCase{"SpExtractor", [](auto& c) { onSpExtractor(c, 1); }, "default"}),
    [](const auto& info) { return std::string(info.param.name); });

// A change that makes the setup differ from every stored configuration saves
// it as "custom", which the combo then lists and shows and "config" names,
// and the setup is applied to the document again.
TEST_F(ProcessingCommandsTest, ChangingAParameterSavesCustomAndRefillsTheCombo) {
    selectSurveyPair();
    onAbsRho(commands);

    EXPECT_TRUE(std::filesystem::exists(ProcessingSetup::getPathFolderConfig() / "custom"));
    // A separate setup is built from the stored name, so this checks what was saved and not the
    // setup in memory.
    EXPECT_TRUE(ProcessingSetup("custom").getProcess().isAbsRho());
    const ComboModel& combo = configuration.configurationCombo();
    // A selection of -1 would turn into a huge index in the cast below, hence the assertion first.
    ASSERT_GE(combo.selected, 0);
    EXPECT_EQ(combo.items.at(static_cast<std::size_t>(combo.selected)).text, "custom");
    // The count includes "custom" itself, which leaves two other entries.
    EXPECT_EQ(combo.items.size(), 3u);
    // The fixture resets the counter after starting the session, so this one call comes from the
    // command.
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(FrameState::storedConfigurationChoice(), "custom");
}

} // namespace
