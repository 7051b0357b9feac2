/*
 * Checks when the processing ribbon's elements are enabled, checked or showing an item, and which
 * view hint the manual buttons send. The enable rules are asked in five document situations, the
 * check rules before and after an edit of the setup in use, and the combos once with the default
 * configuration. Tables of named cases drive the parameterised suites, so a new rule or button
 * usually needs just a new row. Rules and buttons are called directly with the fixture's command
 * context, without a ribbon.
 */
#include "setupdialogs/names/Filters.h"
#include "setupdialogs/names/FrontDetectorStr.h"
#include "viewer/document/ViewHints.h"
#include "viewer/shell/commands/processing/ApplyCaCbFromI.h"
#include "viewer/shell/commands/processing/IpWindowing.h"
#include "viewer/shell/commands/processing/ManualProcessing.h"
#include "viewer/shell/commands/processing/ProcessingCombos.h"
#include "viewer/shell/commands/processing/ProcessingSwitches.h"
#include "viewer/shell/commands/processing/StartTimeCorrection.h"
#include "viewer/shell/commands/processing/tests/ProcessingCommandsFixture.h"

#include <array>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <ostream>

namespace {

using namespace processingcommands;
using testing::ElementsAre;
using testing::IsEmpty;
using IPWindowing = InjectionPeriodData::IPWindowing;

// What the active document holds when the ribbon asks.
enum Situation { NoDocument, NoChannel, IOnly, VOnly, Synchronised, situationCount };

using Rule = std::function<RibbonElementState(const ProcessingCommandContext&)>;

// One ribbon element with its rule and the expected answer for the situations of the enum; the
// enum's order is the index into enabled.
struct EnableCase {
    const char* name;
    Rule rule;
    std::array<bool, situationCount> enabled; // by situation
};

// GoogleTest finds this overload by the argument's type and prints the name in a failure message;
// otherwise the struct would be shown as raw bytes.
void PrintTo(const EnableCase& rule, std::ostream* out) {
    *out << rule.name;
}

// Binds one windowing to the shared state function, so that it fits the one-argument Rule. The
// value is captured by copy because the returned lambda outlives this call.
Rule windowingRule(IPWindowing windowing) {
    return [windowing](const auto& c) { return ipWindowingState(c, windowing); };
}

constexpr std::array<bool, situationCount> s_withDocument{false, true, true, true, true};
constexpr std::array<bool, situationCount> s_withVChannel{false, false, false, true, true};
constexpr std::array<bool, situationCount> s_withIOrV{false, false, true, true, true};
constexpr std::array<bool, situationCount> s_withIChannel{false, false, true, false, true};
constexpr std::array<bool, situationCount> s_always{true, true, true, true, true};

const EnableCase s_enableCases[] = {
    {"Compute", computeState, s_withVChannel},
    {"Reset", resetState, s_withIOrV},
    {"GetT", getTState, s_withIOrV},
    {"Next", nextState, {false, false, false, false, true}},
    {"FitColeCole", fitColeColeState, s_withDocument},
    {"RisingIpCorrection", risingIpCorrectionState, s_always},
    {"SpExtractor", spExtractorState, s_withVChannel},
    {"FrontDetector", frontDetectorState, s_withVChannel},
    {"Statistic", statisticState, s_withDocument},
    {"AbsRho", absRhoState, s_withDocument},
    {"ReversePolarity", reversePolarityState, s_withDocument},
    {"Arithmetic", windowingRule(IPWindowing::Arithmetic), s_withDocument},
    {"SemiLogarithmic", windowingRule(IPWindowing::SemiLogarithmic), s_withDocument},
    {"Logarithmic", windowingRule(IPWindowing::Logarithmic), s_withDocument},
    {"ColeCole", windowingRule(IPWindowing::ColeCole), s_withDocument},
    {"ProgWindows", progWindowsState, s_withVChannel},
    {"ChangeDateIab", changeDateIabState, s_withIChannel},
    {"ChangeDateVmn", changeDateVmnState, s_withVChannel},
    {"ApplySpaFromI", applySpaFromIState, s_always},
};

class EnableRuleTest : public ProcessingCommandsTest,
                       public testing::WithParamInterface<EnableCase> {
protected:
    // Brings the one document of the test into the given situation. The pointer, both channels and
    // the synchronised injection are reset first, because the loop below reuses the document and a
    // leftover from the previous round would enable too much.
    void enter(Situation situation) {
        commands.document = document.get();
        document->currentIChannel = COmbrel2Doc::none;
        document->currentVChannel = COmbrel2Doc::none;
        document->synchronizedInjection.reset();
        switch (situation) {
        case NoDocument:
            withoutDocument();
            break;
        case IOnly:
            document->currentIChannel = 1;
            break;
        case VOnly:
            document->currentVChannel = 2;
            break;
        case Synchronised:
            selectSurveyPair();
            synchroniseCurrentPair();
            break;
        // NoChannel lands here: the state cleared above is already the one it asks for.
        default:
            break;
        }
    }
};

TEST_P(EnableRuleTest, FollowsTheActiveDocument) {
    // Same order as Situation, since the loop variable indexes this list, the expected values and
    // the enum alike.
    constexpr const char* names[] = {"no document", "no channel", "I only", "V only",
                                     "synchronised pair"};
    for (int situation = 0; situation < situationCount; ++situation) {
        enter(static_cast<Situation>(situation));
        // EXPECT lets the loop go on after a mismatch, so one run reports all situations that
        // fail, by name.
        EXPECT_EQ(GetParam().rule(commands).enabled,
                  GetParam().enabled[static_cast<std::size_t>(situation)])
            << names[situation];
    }
}

// GoogleTest builds the test names from these strings, so a name in the table must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Rules, EnableRuleTest, testing::ValuesIn(s_enableCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The check marks follow the configuration in use.
struct CheckCase {
    const char* name;
    std::function<void(ProcessingSetup&)> edit;
    Rule rule;
    // The mark with the default setup. The edit must flip it, so an edit that leaves the mark
    // alone cannot be written as a row here.
    bool checkedBefore;
};

void PrintTo(const CheckCase& rule, std::ostream* out) {
    *out << rule.name;
}

class CheckRuleTest : public ProcessingCommandsTest,
                      public testing::WithParamInterface<CheckCase> {};

TEST_P(CheckRuleTest, FollowsTheConfigurationInUse) {
    EXPECT_EQ(GetParam().rule(commands).checked, GetParam().checkedBefore);
    // The setup is changed in place and the rule is asked again with the same context, which shows
    // that the mark is read from the setup at each call and not remembered.
    GetParam().edit(context.frame.setup);
    EXPECT_EQ(GetParam().rule(commands).checked, !GetParam().checkedBefore);
}

void useWindowing(ProcessingSetup& setup, IPWindowing windowing) {
    setup.setIpWindowing(windowing);
}

// Rows with true start from a mark that is on by default and see it go. ArithmeticLeft, for
// example, switches the windowing to SemiLogarithmic and expects the Arithmetic mark to change
// from true to false.
INSTANTIATE_TEST_SUITE_P(
    Rules, CheckRuleTest,
    testing::Values(
        CheckCase{"AbsRho", [](auto& s) { s.setAbsRho(true); }, absRhoState, false},
        CheckCase{"ReversePolarity", [](auto& s) { s.setReversePolarity(true); },
                  reversePolarityState, false},
        CheckCase{"FitColeCole", [](auto& s) { s.setFitColeCole(true); }, fitColeColeState, false},
        CheckCase{"RisingIpWithStandard",
                  [](auto& s) { s.setPolarizationComputeType(PolarizationComputeType::Standard); },
                  risingIpCorrectionState, true},
        CheckCase{"ApplySpaFromI", [](auto& s) { s.setApplyCaCbFromI(false); }, applySpaFromIState,
                  true},
        CheckCase{"ArithmeticLeft", [](auto& s) { useWindowing(s, IPWindowing::SemiLogarithmic); },
                  windowingRule(IPWindowing::Arithmetic), true},
        CheckCase{"SemiLogarithmic", [](auto& s) { useWindowing(s, IPWindowing::SemiLogarithmic); },
                  windowingRule(IPWindowing::SemiLogarithmic), false},
        CheckCase{"Logarithmic", [](auto& s) { useWindowing(s, IPWindowing::Logarithmic); },
                  windowingRule(IPWindowing::Logarithmic), false},
        CheckCase{"ColeCole", [](auto& s) { useWindowing(s, IPWindowing::ColeCole); },
                  windowingRule(IPWindowing::ColeCole), false},
        CheckCase{"ProgWindows", [](auto& s) { useWindowing(s, IPWindowing::Programmable); },
                  progWindowsState, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The combos show the item of the configuration in use: the default one
// combines the stacks by their median, finds fronts with BTFrontDetector and
// extracts the drift with NewAlternatingFilter.
TEST_F(ProcessingCommandsTest, CombosShowTheTypesInUse) {
    // A negative selectedItem stands for no selection. The lookup uses at(), so an index beyond
    // the items throws and fails the test.
    auto textOf = [](const ComboModel& combo, const RibbonElementState& state) {
        return state.selectedItem < 0
                   ? std::string("none")
                   : combo.items.at(static_cast<std::size_t>(state.selectedItem)).text;
    };
    EXPECT_EQ(textOf(configuration.statisticsCombo(), statisticState(commands)), "Median");
    // Front detector and filter names are translated, so the expected text is built with the
    // language the application uses; the statistic is compared literally.
    EXPECT_EQ(textOf(configuration.frontDetectorCombo(), frontDetectorState(commands)),
              FrontDetectorStr::nameToString(context.app.language, "BTFrontDetector"));
    EXPECT_EQ(textOf(configuration.spExtractorCombo(), spExtractorState(commands)),
              Filters::nameToString(context.app.language, "NewAlternatingFilter"));
}

// Each manual button sends its one hint to the views; Compute also logs.
struct ButtonCase {
    const char* name;
    std::function<void(ProcessingCommandContext&)> press;
    std::int64_t hint;
};

void PrintTo(const ButtonCase& button, std::ostream* out) {
    *out << button.name;
}

class ManualButtonTest : public ProcessingCommandsTest,
                         public testing::WithParamInterface<ButtonCase> {};

TEST_P(ManualButtonTest, SendsItsHint) {
    selectSurveyPair();
    GetParam().press(commands);
    // The whole list is compared: a second hint, or the same one sent twice, fails the test.
    EXPECT_THAT(context.views.hints, ElementsAre(GetParam().hint));
    EXPECT_TRUE(context.progress.requests.empty()) << "the views synchronise, not the command";
}

TEST_P(ManualButtonTest, DoesNothingWithoutDocument) {
    withoutDocument();
    GetParam().press(commands);
    EXPECT_THAT(context.views.hints, IsEmpty());
    // Compute writes a journal line, so an empty journal shows that it looks for the document
    // before it logs.
    EXPECT_THAT(drainJournal(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, ManualButtonTest,
    testing::Values(ButtonCase{"GetT", onGetT, ViewHint::timeWindowFromGraph},
                    ButtonCase{"Reset", onReset, ViewHint::timeWindowReset},
                    ButtonCase{"Next", onNext, ViewHint::timeWindowOnInjection},
                    ButtonCase{"Compute", onCompute, ViewHint::forceSynchroInteractive}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProcessingCommandsTest, ComputeLogsTheForcedComputation) {
    selectSurveyPair();
    onCompute(commands);
    // Contains allows other events next to this one; only the presence of the line is required.
    EXPECT_THAT(drainJournal(Journal::Severity::event), testing::Contains("Force compute\n"));
}

} // namespace
