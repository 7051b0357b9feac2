/*
 * Drives the settings dialog's form state without creating a window. showSetup turns a
 * ProcessingSetup into a SettingsFormState, a test edits that state as a user would, and
 * applyFormState writes it back into the setup, whose getters are then compared. The fixture gives
 * each test a fresh English form and its own configuration folder. Many tests start from
 * configured(), whose values are picked so that a field changed or lost on the way is noticed. The
 * tables cover values that map to a list entry, radio button or check box, while the single tests
 * cover missing selections and values outside the known range.
 */
#include "batch/windows/settings/SettingsForm.h"

#include "batch/windows/settings/SettingsChoices.h"
#include "commonkit/tests/JournalCapture.h"
#include "setupdialogs/names/StatisticFunction.h"
#include "signalcore/filters/detectors/FrontDetector.h"
#include "signalcore/model/InjectionFrequencyList.h"
#include "testsupport/ScopedEnvironment.h"
#include "testsupport/TemporaryDirectory.h"

#include <gtest/gtest.h>

namespace {

using Existing = ProjectProcessorOptions::Existing;
using IPWindowing = InjectionPeriodData::IPWindowing;

// The two modes share the language and differ only in the second flag; ProcessTypeByMode puts its
// row's extended value in the same place.
constexpr SettingsMode s_normal{AppLanguage::English, false};
constexpr SettingsMode s_extended{AppLanguage::English, true};

// A configuration unlike the defaults in every field the dialog shows.
ProcessingSetup configured(TypeOfProcess type = TypeOfProcess::NoSynchronization) {
    // ZFrontDetector is deliberate: normal mode is expected to replace it with BTFrontDetector and
    // extended mode to keep it, so both outcomes can be told apart from this starting value.
    const ProcessOM process(IPWindowing::Logarithmic, type, false, false, "ZFrontDetector",
                            "MeanSubtractingFilter", {{"GaussianFilter", 5}},
                            StatisticFunctionType::AverageMidQuantile, false);
    // OhmicDrop is neither of the two types that the "Rising IP correction" box stores, and Append
    // is not the Overwrite stored for a missing selection, so a test that expects those values can
    // pass only if applying really wrote them.
    const Options options(true, false, Existing::Append, PolarizationComputeType::OhmicDrop, true,
                          true);
    return ProcessingSetup(process, options);
}

const std::string& selectedText(const ComboState& combo) {
    static const std::string none = "<none>";
    return combo.selectedItem() ? combo.selectedItem()->text : none;
}

class SettingsFormTest : public testing::Test {
protected:
    // Empties the journal after each test, so that messages logged by one test cannot appear in
    // the exact list of errors that PeriodFailure compares.
    void TearDown() override { drainJournal(); }

    // Shows the setup, lets the test change the form, and applies it.
    template <class Change>
    void showChangeApply(ProcessingSetup& setup, const SettingsMode& mode, Change change) {
        // The order matters: showing fills the form from the setup and could overwrite an earlier
        // edit, and applying has to come last to carry the edit into the setup.
        showSetup(setup, mode, m_form);
        change(m_form);
        applyFormState(m_form, mode, setup);
    }

    // Declaration order is needed here. The environment guard takes its value from this folder's
    // path, and the form is built last, when XDG_CONFIG_HOME already points there. Destruction
    // runs in reverse, so the guard ends before the folder does.
    testsupport::TemporaryDirectory m_home;
    testsupport::ScopedEnvironment m_environment{"XDG_CONFIG_HOME", m_home.path().string()};
    SettingsFormState m_form = initialFormState(AppLanguage::English);
};

// The skip-data list against the configuration's value, both ways.
struct SkippedDataCase {
    // Becomes the last part of the generated test's name, so it must be unique within its table
    // and hold only letters and digits. The other case structs use their name in the same way.
    const char* name;
    Existing value;
    // The number attached to the list entry, not its position: "none (append)" carries 4 but
    // stands at index 2 of the sorted list.
    int itemData;
    const char* text;
};

class SkippedDataMapping : public SettingsFormTest,
                           public testing::WithParamInterface<SkippedDataCase> {};

TEST_P(SkippedDataMapping, ValueShowsItsEntryAndTheEntryStoresItsValue) {
    const SkippedDataCase& row = GetParam();
    EXPECT_EQ(SettingsChoices::skippedDataItem(row.value), row.itemData);
    EXPECT_EQ(SettingsChoices::skippedDataValue(row.itemData), row.value);

    ProcessingSetup setup = configured();
    setup.setSkippedData(row.value);
    showSetup(setup, s_normal, m_form);
    EXPECT_EQ(selectedText(m_form.skippedData), row.text);

    // Puts a different value into the setup before applying, so the last check passes only if
    // applyFormState took the value from the form. The Overwrite row uses Append for this, the
    // other rows use Overwrite.
    setup.setSkippedData(Existing::Overwrite == row.value ? Existing::Append : Existing::Overwrite);
    applyFormState(m_form, s_normal, setup);
    EXPECT_EQ(setup.getOptions().getSkippedData(), row.value);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SkippedDataMapping,
    testing::Values(
        SkippedDataCase{"AlreadyComputed", Existing::SkipComputed, 1, "already computed"},
        SkippedDataCase{"Append", Existing::Append, 4, "none (append)"},
        SkippedDataCase{"Overwrite", Existing::Overwrite, 0, "none (overwrite)"},
        SkippedDataCase{"NotManual", Existing::SkipInteractive, 3, "not computed manually"},
        SkippedDataCase{"Manual", Existing::SkipNonInteractive, 2, "already computed manually"}),
    [](const testing::TestParamInfo<SkippedDataCase>& info) { return info.param.name; });

// Looks at the form as initialFormState leaves it, before any setup is shown. Sorting by text puts
// the entries' item data in the order 1, 2, 4, 0, 3, which is why an index must not be used as
// item data.
TEST_F(SettingsFormTest, SkippedDataListIsAlphabeticalAndStartsOnItsFirstEntry) {
    std::vector<std::string> texts;
    for (const ComboItem& item : m_form.skippedData.items) {
        texts.push_back(item.text);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"already computed", "already computed manually",
                                               "none (append)", "none (overwrite)",
                                               "not computed manually"}));
    EXPECT_EQ(m_form.skippedData.selected, 0);
}

TEST_F(SettingsFormTest, AValueOfNoEntryLeavesTheSkipSelectionAndNoSelectionStoresOverwrite) {
    ProcessingSetup setup = configured();
    // The cast makes a value that none of the five entries carries, so showSetup finds nothing to
    // select.
    setup.setSkippedData(static_cast<Existing>(7));
    // Index 2 differs from the initial 0, so finding it again after the show proves that the
    // selection was left alone and not reset to the first entry.
    m_form.skippedData.selected = 2;
    showSetup(setup, s_normal, m_form);
    EXPECT_EQ(m_form.skippedData.selected, 2);
    // With nothing selected, applying does not keep the setup's odd value 7 but replaces it with
    // Overwrite.
    m_form.skippedData.selected = ComboState::s_none;
    applyFormState(m_form, s_normal, setup);
    EXPECT_EQ(setup.getOptions().getSkippedData(), Existing::Overwrite);
    // The entries carry 0 to 4, so 5 and -1 probe just outside both ends; both fall back to
    // Overwrite.
    EXPECT_EQ(SettingsChoices::skippedDataValue(5), Existing::Overwrite);
    EXPECT_EQ(SettingsChoices::skippedDataValue(-1), Existing::Overwrite);
}

// The front detector and the synchronisation, by mode and radio button.
struct ProcessTypeCase {
    const char* name;
    bool extended;
    // The type in the setup before the dialog is shown. It differs from expectedType in each row,
    // so an unchanged setup cannot pass.
    TypeOfProcess stored;
    bool checkSynchroOnI;
    TypeOfProcess expectedType;
    const char* expectedDetector;
};

class ProcessTypeByMode : public SettingsFormTest,
                          public testing::WithParamInterface<ProcessTypeCase> {};

TEST_P(ProcessTypeByMode, OkStoresTheDetectorAndTypeOfTheMode) {
    const ProcessTypeCase& row = GetParam();
    ProcessingSetup setup = configured(row.stored);
    const SettingsMode mode{AppLanguage::English, row.extended};
    showChangeApply(setup, mode, [&](SettingsFormState& form) {
        // Sets the two buttons to opposite values, as a radio group would, so exactly one is on
        // when the form is applied.
        form.synchroOnI = row.checkSynchroOnI;
        form.synchroOnV = !row.checkSynchroOnI;
    });
    // In extended mode the button decides: synchroOnI gives NoSynchronization, synchroOnV gives
    // Resynchronization, and the detector stays. Normal mode ignores the button: its first row
    // checks synchroOnI and still ends with Resynchronization and BTFrontDetector.
    EXPECT_EQ(setup.getProcess().getTypeOfProcess(), row.expectedType);
    EXPECT_EQ(setup.getProcess().getFrontDetector(), row.expectedDetector);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ProcessTypeByMode,
    testing::Values(ProcessTypeCase{"NormalForcesResynchronisation", false,
                                    TypeOfProcess::NoSynchronization, true,
                                    TypeOfProcess::Resynchronization, "BTFrontDetector"},
                    ProcessTypeCase{"NormalFromManual", false, TypeOfProcess::Manual, false,
                                    TypeOfProcess::Resynchronization, "BTFrontDetector"},
                    ProcessTypeCase{"ExtendedSynchroOnI", true, TypeOfProcess::Resynchronization,
                                    true, TypeOfProcess::NoSynchronization, "ZFrontDetector"},
                    ProcessTypeCase{"ExtendedSynchroOnV", true, TypeOfProcess::NoSynchronization,
                                    false, TypeOfProcess::Resynchronization, "ZFrontDetector"}),
    [](const testing::TestParamInfo<ProcessTypeCase>& info) { return info.param.name; });

TEST_F(SettingsFormTest, ExtendedModeShowsTheSynchronisationOfTheType) {
    // Manual has no button of its own and is shown like NoSynchronization, with synchroOnI on.
    for (const auto& [type, onV] : {std::pair{TypeOfProcess::Resynchronization, true},
                                    std::pair{TypeOfProcess::NoSynchronization, false},
                                    std::pair{TypeOfProcess::Manual, false}}) {
        // The same form is reused for all three types, so each show has to set both buttons again
        // and not rely on their initial state. The streamed number tells which type failed.
        showSetup(configured(type), s_extended, m_form);
        EXPECT_EQ(m_form.synchroOnV, onV) << static_cast<int>(type);
        EXPECT_EQ(m_form.synchroOnI, !onV) << static_cast<int>(type);
    }
}

TEST_F(SettingsFormTest, NormalModeOffersThreeExtractorsAndTwoStatisticsWithoutDetectors) {
    showSetup(configured(), s_normal, m_form);
    ASSERT_EQ(m_form.spExtractor.items.size(), 3U);
    EXPECT_EQ(m_form.statistics.items.size(), 2U);
    EXPECT_TRUE(m_form.frontDetector.items.empty());
    EXPECT_TRUE(m_form.polarization.items.empty());
    // Shows the same form a second time in the other mode: the lists must be rebuilt on each show,
    // since detectors and polarization go from empty to filled and the statistics from two to
    // three.
    showSetup(configured(), s_extended, m_form);
    EXPECT_EQ(m_form.statistics.items.size(), 3U);
    // Compared with the detector's own name list, so a newly registered detector needs no change
    // here, unlike the fixed counts around it.
    EXPECT_EQ(m_form.frontDetector.items.size(), FrontDetector::getTypeNameList().size());
    EXPECT_EQ(m_form.polarization.items.size(), 3U);
}

TEST_F(SettingsFormTest, ExtendedModeKeepsTheShownExtractorStatisticAndDetector) {
    ProcessingSetup setup = configured();
    // The empty change makes this a plain round trip: what configured() holds must come back out
    // of the form unchanged.
    showChangeApply(setup, s_extended, [](SettingsFormState&) {});
    EXPECT_EQ(setup.getProcess().getPSFilter(), "MeanSubtractingFilter");
    EXPECT_EQ(setup.getProcess().getAverage(), StatisticFunctionType::AverageMidQuantile);
    EXPECT_EQ(setup.getProcess().getFrontDetector(), "ZFrontDetector");
}

// "Rising IP correction" decides the polarization compute type, whatever the
// extended mode's list shows.
struct RisingIpCase {
    const char* name;
    SettingsMode mode;
    bool checked;
    PolarizationComputeType expected;
};

class RisingIpCorrection : public SettingsFormTest,
                           public testing::WithParamInterface<RisingIpCase> {};

TEST_P(RisingIpCorrection, CheckBoxStoresThreeOrOne) {
    const RisingIpCase& row = GetParam();
    ProcessingSetup setup = configured();
    // In the extended rows the polarization list still shows the entry for OhmicDrop when the form
    // is applied, yet the box wins: checked stores ExpoFit, unchecked stores Standard.
    showChangeApply(setup, row.mode,
                    [&](SettingsFormState& form) { form.risingIpCorrection = row.checked; });
    EXPECT_EQ(setup.getOptions().getPolarizationComputeType(), row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RisingIpCorrection,
    testing::Values(RisingIpCase{"NormalChecked", s_normal, true, PolarizationComputeType::ExpoFit},
                    RisingIpCase{"NormalUnchecked", s_normal, false,
                                 PolarizationComputeType::Standard},
                    RisingIpCase{"ExtendedCheckedOverOhmicDrop", s_extended, true,
                                 PolarizationComputeType::ExpoFit},
                    RisingIpCase{"ExtendedUncheckedOverOhmicDrop", s_extended, false,
                                 PolarizationComputeType::Standard}),
    [](const testing::TestParamInfo<RisingIpCase>& info) { return info.param.name; });

TEST_F(SettingsFormTest, RisingIpCorrectionShowsOnlyTypeThree) {
    ProcessingSetup setup = configured();
    showSetup(setup, s_extended, m_form);
    // OhmicDrop leaves the box unchecked although the list names it. Together with the unchecked
    // row above, this means that showing and applying such a setup in extended mode without
    // touching anything turns OhmicDrop into Standard.
    EXPECT_FALSE(m_form.risingIpCorrection);
    EXPECT_EQ(selectedText(m_form.polarization), "Vinfinity - high freq.");
    setup.setPolarizationComputeType(PolarizationComputeType::ExpoFit);
    showSetup(setup, s_extended, m_form);
    EXPECT_TRUE(m_form.risingIpCorrection);
}

// The window radio buttons: each stores its value, none leaves the windowing.
class WindowRadio : public SettingsFormTest,
                    public testing::WithParamInterface<std::optional<IPWindowing>> {};

TEST_P(WindowRadio, CheckedButtonStoresItsWindowing) {
    ProcessingSetup setup = configured();
    showChangeApply(setup, s_normal,
                    [&](SettingsFormState& form) { form.ipWindowing = GetParam(); });
    // For the row without a button the expected value is the Logarithmic that configured() set.
    // The four buttons in the table all store something else, so each of them proves a write.
    EXPECT_EQ(setup.getProcess().getIpWindowing(), GetParam().value_or(IPWindowing::Logarithmic));
}

INSTANTIATE_TEST_SUITE_P(Table, WindowRadio,
                         testing::Values(std::nullopt, IPWindowing::Arithmetic,
                                         IPWindowing::SemiLogarithmic, IPWindowing::ColeCole,
                                         IPWindowing::Programmable),
                         [](const testing::TestParamInfo<std::optional<IPWindowing>>& info) {
                             // The parameter is a bare optional with no name field, so the test's
                             // name is built from the enum's number.
                             return info.param ? "Windowing" +
                                                     std::to_string(static_cast<int>(*info.param))
                                               : std::string("NoneChecked");
                         });

TEST_F(SettingsFormTest, AWindowingAboveFourChecksNoButton) {
    ProcessingSetup setup = configured();
    showSetup(setup, s_normal, m_form);
    // Checks that a button is on first, so the empty value below is known to come from the second
    // show. Unlike the skip-data list, which keeps its old selection for an unknown value, this
    // choice is cleared.
    EXPECT_EQ(m_form.ipWindowing, IPWindowing::Logarithmic);
    setup.setIpWindowing(static_cast<IPWindowing>(5));
    showSetup(setup, s_normal, m_form);
    EXPECT_FALSE(m_form.ipWindowing.has_value());
}

// The injection time and type with "Manual time".
TEST_F(SettingsFormTest, WithoutPeriodDataTheTimeListShows2000) {
    showSetup(configured(), s_normal, m_form);
    EXPECT_EQ(selectedText(m_form.injectionTime), "2000");
    // configured() leaves the injection type Undefined, which has no selected entry, whereas the
    // missing period falls back to a default time.
    EXPECT_EQ(m_form.injectionType.selected, ComboState::s_none);
}

TEST_F(SettingsFormTest, PeriodDataAndTypeAreShownAndStoredWithManualTime) {
    ProcessingSetup setup = configured();
    setup.setManualTime(true);
    const auto& periods = InjectionFrequencyList::getPeriodDataList();
    // The period list is keyed by time, while the dialog shows milliseconds: 4'000'000'000 ns is 4
    // s, shown as "4000". Likewise "1000" chosen below must be stored as the entry for
    // 1'000'000'000 ns.
    const auto fourSeconds = periods.at(HighPrecisionTime::fromNanoseconds(4'000'000'000));
    setup.setInjectionPeriodData(fourSeconds);
    setup.setInjectionType(InjectionType::RhoOnly);
    showSetup(setup, s_normal, m_form);
    EXPECT_TRUE(m_form.manualTime);
    EXPECT_EQ(selectedText(m_form.injectionTime), "4000");
    EXPECT_EQ(selectedText(m_form.injectionType), "Rho only");

    m_form.injectionTime.selectText("1000");
    m_form.injectionType.selectText("Rho and IP");
    applyFormState(m_form, s_normal, setup);
    EXPECT_EQ(setup.getOptions().getInjectionPeriodData(),
              periods.at(HighPrecisionTime::fromNanoseconds(1'000'000'000)));
    EXPECT_EQ(setup.getOptions().getInjectionType(), InjectionType::RhoAndIP);
}

TEST_F(SettingsFormTest, WithoutManualTimeThePeriodAndTypeStayUntouched) {
    ProcessingSetup setup = configured();
    // Manual time is off in configured() and is not switched on here, so both selections are made
    // in the form but must be ignored on applying.
    showChangeApply(setup, s_normal, [](SettingsFormState& form) {
        form.injectionTime.selectText("1000");
        form.injectionType.selectText("Rho and IP");
    });
    EXPECT_EQ(setup.getOptions().getInjectionPeriodData(), nullptr);
    EXPECT_EQ(setup.getOptions().getInjectionType(), InjectionType::Undefined);
}

// A period that cannot be found is logged and the rest is applied.
struct PeriodFailureCase {
    const char* name;
    std::optional<std::string> text; // none: no selection
    // The expected text without its line end; the test appends the newline that the journal's
    // entry carries.
    const char* message;
};

class PeriodFailure : public SettingsFormTest,
                      public testing::WithParamInterface<PeriodFailureCase> {};

TEST_P(PeriodFailure, IsLoggedAndThePeriodStays) {
    ProcessingSetup setup = configured();
    showChangeApply(setup, s_normal, [&](SettingsFormState& form) {
        // Needed to reach the failure at all: without manual time the period is not taken from the
        // form and nothing would be logged.
        form.manualTime = true;
        if (GetParam().text) {
            // Adds the text as an extra entry at the end of the list and selects it by its index,
            // so that a text the dialog would not offer can still be the selected one.
            form.injectionTime.items.push_back({*GetParam().text, 0});
            form.injectionTime.selected = static_cast<int>(form.injectionTime.items.size() - 1);
        } else {
            form.injectionTime.selected = ComboState::s_none;
        }
        form.injectionType.selected = ComboState::s_none;
        // Anti-spikes is on in configured(), so finding it off afterwards shows that the failed
        // period did not stop the other fields from being applied.
        form.antiSpikes = false;
    });
    // Compares the whole list, so a second error message would fail the test as well as a missing
    // one.
    EXPECT_EQ(drainJournal(Journal::Severity::error),
              (std::vector<std::string>{std::string(GetParam().message) + "\n"}));
    EXPECT_EQ(setup.getOptions().getInjectionPeriodData(), nullptr);
    EXPECT_EQ(setup.getOptions().getInjectionType(), InjectionType::Undefined);
    EXPECT_FALSE(setup.getOptions().isAntiSpikes());
}

// The rows fail at different steps: "2000ms" starts with a valid number but is refused because the
// whole text must be one, while "3000" is a number for which the list has no period.
INSTANTIATE_TEST_SUITE_P(
    Table, PeriodFailure,
    testing::Values(PeriodFailureCase{"NoSelection", std::nullopt, "no item selected"},
                    PeriodFailureCase{"TrailingText", "2000ms", "2000ms not a number"},
                    PeriodFailureCase{"Empty", "", " not a number"},
                    PeriodFailureCase{"NoSuchPeriod", "3000", "Period not found"}),
    [](const testing::TestParamInfo<PeriodFailureCase>& info) { return info.param.name; });

TEST_F(SettingsFormTest, WithoutSelectedStatisticTheMedianIsSelectedAndStored) {
    ProcessingSetup setup = configured();
    showChangeApply(setup, s_normal,
                    [](SettingsFormState& form) { form.statistics.selected = ComboState::s_none; });
    EXPECT_EQ(setup.getProcess().getAverage(), StatisticFunctionType::Median);
    // Applying also writes to the form: the missing selection is replaced there by Median, so the
    // form and the setup agree afterwards.
    EXPECT_EQ(selectedText(m_form.statistics),
              statisticFunction::toString(AppLanguage::English, StatisticFunctionType::Median));
}

// The user's own choices survive a show and apply.
TEST_F(SettingsFormTest, AntiSpikesGridAndFiltersOfTheConfigurationAreKept) {
    ProcessingSetup setup = configured();
    showSetup(setup, s_normal, m_form);
    EXPECT_TRUE(m_form.antiSpikes);
    EXPECT_TRUE(m_form.defaultGlobalGrid);
    EXPECT_TRUE(m_form.applyCaCbFromI);
    applyFormState(m_form, s_normal, setup);
    EXPECT_TRUE(setup.getOptions().isAntiSpikes());
    EXPECT_TRUE(setup.getOptions().isDefaultGlobalGridCheckbox());
    EXPECT_EQ(setup.getProcess().getFilters(), (ProcessOM::FilterList{{"GaussianFilter", 5}}));
}

TEST_F(SettingsFormTest, SettingsWithoutControlAreSwitchedOffAndNamed) {
    // Switches on the three settings that the dialog has no control for, so that each has
    // something to switch off.
    const ProcessOM process(IPWindowing::Arithmetic, TypeOfProcess::Resynchronization, true, true,
                            "BTFrontDetector", "AlternatingFilter", {},
                            StatisticFunctionType::Median, true);
    // Takes its options from configured(), where anti-spikes is on; the check further down uses
    // this to show that a setting with a control is not touched.
    ProcessingSetup setup(process, configured().getOptions());
    EXPECT_EQ(switchOffSettingsNotOffered(setup),
              (std::vector<std::string>{"absolute rho", "reversed polarity", "Cole-Cole fit"}));
    EXPECT_FALSE(setup.getProcess().isAbsRho());
    EXPECT_FALSE(setup.getProcess().isReversePolarity());
    EXPECT_FALSE(setup.getProcess().isFitColeCole());
    EXPECT_TRUE(setup.getOptions().isAntiSpikes());
    // A second call finds nothing left to switch off, so the returned names are those of settings
    // that were on, not a fixed list.
    EXPECT_TRUE(switchOffSettingsNotOffered(setup).empty());
}

} // namespace
