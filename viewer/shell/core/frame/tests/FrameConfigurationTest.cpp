/*
 * Starts a FrameConfiguration on prepared preferences and configuration files and checks four
 * things against each other: the setup in memory, the combo models, the stored choice and the
 * files on disk. The tests store their starting state first and then call start, since the state
 * is read only there. Expected items are built from the registries and the text functions, so the
 * tests do not depend on fixed positions. A counter stands in for the active document and shows
 * whether the setup was applied.
 */
#include "viewer/shell/core/frame/FrameConfiguration.h"

#include "setupdialogs/names/Filters.h"
#include "setupdialogs/names/FrontDetectorStr.h"
#include "setupdialogs/names/StatisticFunction.h"
#include "signalcore/filters/detectors/FrontDetector.h"
#include "signalcore/filters/drift/PSExtractor.h"
#include "viewer/shell/core/frame/FrameState.h"
#include "viewer/shell/core/frame/tests/FramePreferencesFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>

namespace {

constexpr AppLanguage s_language = AppLanguage::English;

// EXPECT_NE lets the function go on and return a value; a missing name then gives the size of the
// list, a position no registered type has.
int registryPosition(const std::vector<std::string>& registered, const std::string& name) {
    const auto found = std::find(registered.begin(), registered.end(), name);
    EXPECT_NE(found, registered.end()) << name << " is not registered";
    return static_cast<int>(found - registered.begin());
}

ComboItem detectorItem(const std::string& name) {
    return {FrontDetectorStr::nameToString(s_language, name),
            registryPosition(FrontDetector::getTypeNameList(), name)};
}

ComboItem extractorItem(const std::string& name) {
    return {Filters::nameToString(s_language, name),
            registryPosition(PSExtractor::getTypeNameList(), name)};
}

std::vector<std::string> itemTexts(const ComboModel& combo) {
    std::vector<std::string> texts;
    for (const ComboItem& item : combo.items) {
        texts.push_back(item.text);
    }
    return texts;
}

std::string selectedText(const ComboModel& combo) {
    if (combo.selected < 0 || combo.selected >= static_cast<int>(combo.items.size())) {
        return "<none>";
    }
    return combo.items[static_cast<std::size_t>(combo.selected)].text;
}

// A stored configuration "mine": the default device one with a filter and
// the given polarisation. The current file layout does not keep the
// polarisation (a loaded setup computes it as 3), the first layout of the
// options block did: "mine" is written in that one.
void storeMine(PolarizationComputeType type = PolarizationComputeType::OhmicDrop) {
    // The filter and the polarisation are the two things the standard mode changes, so a start
    // without switchL has something to adjust.
    ProcessingSetup mine("default_device");
    mine.setFilters({{"MeanSmoothingFilter", 5}});
    mine.setPolarizationComputeType(type);
    // Saved in the current layout first; only the end of the file is then rewritten by hand.
    mine.saveConfig("mine");
    const std::filesystem::path file = ProcessingSetup::getPathFolderConfig() / "mine";
    std::string bytes = testsupport::readFileBytes(file);
    // Current block: version 4 (4 bytes), skipped-data mode, anti-spikes.
    const char skippedData = bytes[bytes.size() - 2];
    // Cuts the whole block of 4 + 1 + 1 bytes, which is why the skipped-data byte was copied
    // first. The new block has 5 + 1 + 1 bytes. The length 5 in the string below is needed,
    // because a plain literal would end at its first zero byte.
    bytes.resize(bytes.size() - 6);
    // First block: version 1, an ignored byte, skipped-data mode, polarisation.
    bytes += std::string("\x01\0\0\0\0", 5);
    bytes += skippedData;
    bytes += static_cast<char>(type);
    testsupport::writeFileBytes(file, bytes);
}

// A frame started as the window would start it, counting the applications
// of the setup to the active document.
class FrameConfigurationTest : public FramePreferencesFixture {
protected:
    // Called after a test has stored its preferences and files. The frame is built before the
    // configuration, which keeps a reference to it.
    void start(bool switchL) {
        m_frame.emplace(FrameState::readFromPreferences());
        m_configuration.emplace(*m_frame, s_language, switchL, [this] { ++m_applied; });
        m_configuration->startSession();
    }
    FrameState& frame() { return *m_frame; }
    FrameConfiguration& configuration() { return *m_configuration; }

    // Optional because both objects are created in start and not with the fixture. Members are
    // destroyed in reverse order, so the configuration goes before the frame it refers to.
    std::optional<FrameState> m_frame;
    std::optional<FrameConfiguration> m_configuration;
    int m_applied = 0;
};

} // namespace

TEST_F(FrameConfigurationTest, FirstStartShowsTheDefaultConfiguration) {
    start(false);

    const ComboModel& configs = configuration().configurationCombo();
    // The two built-in configurations, written while the preferences were read.
    EXPECT_EQ(configs.items.size(), 2U);
    EXPECT_EQ(selectedText(configs), "default");
    EXPECT_EQ(selectedText(configuration().statisticsCombo()),
              statisticFunction::toString(s_language, StatisticFunctionType::Median));
    EXPECT_EQ(selectedText(configuration().frontDetectorCombo()),
              detectorItem("BTFrontDetector").text);
    EXPECT_EQ(selectedText(configuration().spExtractorCombo()),
              extractorItem("NewAlternatingFilter").text);
    // Only a lower limit: startSession applies the setup when it fills the configurations and
    // again when it selects the items.
    EXPECT_GE(m_applied, 1);
    // A missing choice already reads as "default", the name in use, so the start has no reason to
    // write it.
    EXPECT_EQ(storedText("config"), "<missing>");
    EXPECT_FALSE(std::filesystem::exists(configFile("custom")));
}

TEST_F(FrameConfigurationTest, StandardModeOffersTheUsualDetectorsAndExtractors) {
    start(false);

    // Comparing whole items checks the registry position in the data as well as the text and the
    // order.
    EXPECT_EQ(configuration().frontDetectorCombo().items,
              (std::vector<ComboItem>{detectorItem("BTFrontDetector"),
                                      detectorItem("SamrelFrontDetector")}));
    // Registry order: AlternatingFilter before NewAlternatingFilter.
    EXPECT_EQ(configuration().spExtractorCombo().items,
              (std::vector<ComboItem>{extractorItem("AlternatingFilter"),
                                      extractorItem("NewAlternatingFilter"),
                                      extractorItem("AlternativeRecursiveFilter")}));
}

TEST_F(FrameConfigurationTest, ExtendedModeOffersEveryRegisteredType) {
    start(true);

    const std::vector<std::string> detectors = FrontDetector::getTypeNameList();
    const std::vector<std::string> extractors = PSExtractor::getTypeNameList();
    // The sizes are asserted, which ends the test on a difference; the loops below index both
    // lists with the same k.
    ASSERT_EQ(configuration().frontDetectorCombo().items.size(), detectors.size());
    ASSERT_EQ(configuration().spExtractorCombo().items.size(), extractors.size());
    for (std::size_t k = 0; k < detectors.size(); ++k) {
        EXPECT_EQ(configuration().frontDetectorCombo().items[k], detectorItem(detectors[k]));
    }
    for (std::size_t k = 0; k < extractors.size(); ++k) {
        EXPECT_EQ(configuration().spExtractorCombo().items[k], extractorItem(extractors[k]));
    }
    // The longer list does not move the selection: the extractor is found by its registry
    // position.
    EXPECT_EQ(selectedText(configuration().spExtractorCombo()),
              extractorItem("NewAlternatingFilter").text);
}

TEST_F(FrameConfigurationTest, StatisticsAreOfferedInTheOrderOfTheirValues) {
    start(false);
    EXPECT_EQ(
        itemTexts(configuration().statisticsCombo()),
        (std::vector<std::string>{
            statisticFunction::toString(s_language, StatisticFunctionType::Average),
            statisticFunction::toString(s_language, StatisticFunctionType::Median),
            statisticFunction::toString(s_language, StatisticFunctionType::AverageMidQuantile)}));
}

// `stored` is the polarisation written into the file, `inUse` the one expected in memory after the
// start.
struct StandardModeCase {
    const char* name;
    PolarizationComputeType stored;
    PolarizationComputeType inUse;
};

class StandardModeSetupTest : public FrameConfigurationTest,
                              public testing::WithParamInterface<StandardModeCase> {};

// Without l the run uses no filters and a polarisation of 1 or 3, but a
// start leaves the stored choice and every stored file as they were.
TEST_P(StandardModeSetupTest, StartAdjustsTheSetupInMemoryOnly) {
    storeMine(GetParam().stored);
    storePreference("config", "mine");
    // Taken before the start, so that the comparison below covers the whole file and not just the
    // fields a setup exposes.
    const std::string storedBytes = configBytes("mine");

    start(false);

    EXPECT_EQ(frame().setup.getName(), "mine");
    // The stored configuration has one filter, so an empty list here, with the bytes unchanged,
    // shows that only the copy in memory was adjusted.
    EXPECT_TRUE(frame().setup.getProcess().getFilters().empty());
    EXPECT_EQ(frame().setup.getOptions().getPolarizationComputeType(), GetParam().inUse);
    EXPECT_EQ(storedText("config"), "mine");
    EXPECT_EQ(configBytes("mine"), storedBytes);
    // An automatic save would have created this file; a start does not go through
    // configurationChanged.
    EXPECT_FALSE(std::filesystem::exists(configFile("custom")));
    EXPECT_EQ(selectedText(configuration().configurationCombo()), "mine");
}

// Only the middle row changes the type. The other two hold the types that useStandardModeSetup
// leaves alone.
INSTANTIATE_TEST_SUITE_P(
    PolarisationTypes, StandardModeSetupTest,
    testing::Values(StandardModeCase{"StandardKept", PolarizationComputeType::Standard,
                                     PolarizationComputeType::Standard},
                    StandardModeCase{"OhmicDropBecomesExpoFit", PolarizationComputeType::OhmicDrop,
                                     PolarizationComputeType::ExpoFit},
                    StandardModeCase{"ExpoFitKept", PolarizationComputeType::ExpoFit,
                                     PolarizationComputeType::ExpoFit}),
    [](const testing::TestParamInfo<StandardModeCase>& info) {
        return std::string(info.param.name);
    });

TEST_F(FrameConfigurationTest, ExtendedModeKeepsTheSetupAsLoaded) {
    storeMine(PolarizationComputeType::OhmicDrop);
    storePreference("config", "mine");

    // The counterpart of the test above: with switchL the adjustment is skipped, so the filter and
    // the OhmicDrop type come through as loaded.
    start(true);

    EXPECT_EQ(frame().setup.getProcess().getFilters(),
              (ProcessOM::FilterList{{"MeanSmoothingFilter", 5}}));
    EXPECT_EQ(frame().setup.getOptions().getPolarizationComputeType(),
              PolarizationComputeType::OhmicDrop);
    EXPECT_EQ(storedText("config"), "mine");
}

TEST_F(FrameConfigurationTest, FirstChangeAfterAStandardStartSavesCustom) {
    storeMine();
    storePreference("config", "mine");
    start(false);

    // Edited directly on the setup, as the frame's users do; configurationChanged is then what
    // saves and shows the edit.
    frame().setup.setFitColeCole(true);
    configuration().configurationChanged();

    EXPECT_EQ(storedText("config"), "custom");
    EXPECT_EQ(selectedText(configuration().configurationCombo()), "custom");
    // Loaded again from its file, so the checks below see what was saved. The filters are empty
    // although "mine" has one, because the start had already cleared them in memory and the save
    // takes the setup as it stands.
    const ProcessingSetup custom("custom");
    EXPECT_TRUE(custom.getProcess().getFilters().empty());
    EXPECT_TRUE(custom.getProcess().isFitColeCole());
}

// A choice that cannot be used, for a different reason in each row, with the same result expected
// of all of them.
struct LostChoiceCase {
    const char* name;
    const char* storedChoice;
};

class LostChoiceTest : public FrameConfigurationTest,
                       public testing::WithParamInterface<LostChoiceCase> {};

TEST_P(LostChoiceTest, FallsBackToTheDefaultAndStoresItsName) {
    // Called for its effect only: it writes the built-in configurations, so the fallback finds
    // "default" in place.
    FrameState::readFromPreferences();
    storeMine();
    // The file is stored and then removed, so "mine" is a proper name whose configuration is gone.
    std::filesystem::remove(configFile("mine"));
    storePreference("config", GetParam().storedChoice);

    // With switchL, so the comparison with the default configuration sees the setup without the
    // adjustments of the standard mode.
    start(true);

    EXPECT_EQ(frame().setup.getName(), "default");
    EXPECT_TRUE(ProcessingSetup::isDefaultConfig(frame().setup));
    // Here the choice is rewritten, unlike on a first start: the stored text differs from the name
    // of the setup in use.
    EXPECT_EQ(storedText("config"), "default");
    EXPECT_EQ(selectedText(configuration().configurationCombo()), "default");
}

INSTANTIATE_TEST_SUITE_P(StoredChoices, LostChoiceTest,
                         testing::Values(LostChoiceCase{"Deleted", "mine"},
                                         LostChoiceCase{"Empty", ""},
                                         LostChoiceCase{"OutsideTheFolder", "../mine"}),
                         [](const testing::TestParamInfo<LostChoiceCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(FrameConfigurationTest, SelectingAStoredConfigurationUsesAndStoresIt) {
    start(false);
    // The start has already applied the setup, so only a rise from this count shows that the
    // selection applied it too.
    const int appliedBefore = m_applied;

    configuration().selectConfiguration("default_device");

    EXPECT_EQ(frame().setup.getName(), "default_device");
    EXPECT_TRUE(ProcessingSetup::isDefaultDeviceConfig(frame().setup));
    EXPECT_EQ(storedText("config"), "default_device");
    // The device configuration uses Average and AlternatingFilter where the default one uses
    // Median and NewAlternatingFilter, so both combos must have moved.
    EXPECT_EQ(selectedText(configuration().statisticsCombo()),
              statisticFunction::toString(s_language, StatisticFunctionType::Average));
    EXPECT_EQ(selectedText(configuration().spExtractorCombo()),
              extractorItem("AlternatingFilter").text);
    // The configuration model is refilled only when the automatic save changes the name. The setup
    // keeps "default_device" here, so the model still has the index set at the start.
    EXPECT_EQ(selectedText(configuration().configurationCombo()), "default");
    EXPECT_GT(m_applied, appliedBefore);
    EXPECT_FALSE(std::filesystem::exists(configFile("custom")));
}

TEST_F(FrameConfigurationTest, SelectingAMissingConfigurationUsesTheDefault) {
    start(false);
    // Moves away from "default" first; otherwise the name expected below would already be in use
    // before the fallback ran.
    configuration().selectConfiguration("default_device");
    // With this file gone too, the fallback has to write the default configuration again before it
    // can use it.
    std::filesystem::remove(configFile("default"));

    configuration().selectConfiguration("gone");

    EXPECT_EQ(frame().setup.getName(), "default");
    EXPECT_TRUE(ProcessingSetup::isDefaultConfig(frame().setup));
    EXPECT_TRUE(std::filesystem::is_regular_file(configFile("default")));
    EXPECT_EQ(storedText("config"), "default");
}

TEST_F(FrameConfigurationTest, NameThatCannotNameAConfigurationFileIsRefused) {
    start(false);
    configuration().selectConfiguration("default_device");
    // Removes the earlier lines, so the count at the end covers the refused names alone.
    drainJournal();

    for (const std::string name : {"../evil", "sub/evil", ".."}) {
        configuration().selectConfiguration(name);
        // Staying on "default_device" tells a refusal apart from the fallback for missing names,
        // which would give "default".
        EXPECT_EQ(frame().setup.getName(), "default_device") << name;
        EXPECT_EQ(storedText("config"), "default_device") << name;
    }
    // One error line for each of the three names.
    EXPECT_EQ(drainJournal(Journal::Severity::error).size(), 3U);
}

TEST_F(FrameConfigurationTest, ChangedSetupIsSavedAsCustomAndShown) {
    start(true);
    const int appliedBefore = m_applied;

    frame().setup.setAverage(StatisticFunctionType::AverageMidQuantile);
    configuration().configurationChanged();

    EXPECT_EQ(frame().setup.getName(), "custom");
    EXPECT_EQ(storedText("config"), "custom");
    // The right side is the setup in memory, the left one is read from the file, so the save must
    // have kept every compared value.
    EXPECT_TRUE(ProcessingSetup("custom") == frame().setup);
    // The two built-in configurations and the new "custom".
    EXPECT_EQ(configuration().configurationCombo().items.size(), 3U);
    EXPECT_EQ(selectedText(configuration().configurationCombo()), "custom");
    // The new name makes configurationChanged refill the list, and the refill applies the setup.
    EXPECT_GT(m_applied, appliedBefore);
}

TEST_F(FrameConfigurationTest, UnchangedSetupKeepsItsName) {
    start(true);
    configuration().configurationChanged();

    EXPECT_EQ(frame().setup.getName(), "default");
    // The choice is stored even when the name stays the same; the start alone would have left it
    // missing.
    EXPECT_EQ(storedText("config"), "default");
    EXPECT_FALSE(std::filesystem::exists(configFile("custom")));
}

// `selected` is the type the combo shows and `detectorAfter` the one left in the setup; the two
// differ when the detector in use is not registered.
struct DetectorCase {
    const char* name;
    bool switchL;
    const char* detectorInUse;
    const char* selected;
    const char* detectorAfter;
};

class DetectorSelectionTest : public FrameConfigurationTest,
                              public testing::WithParamInterface<DetectorCase> {};

TEST_P(DetectorSelectionTest, SelectsTheDetectorInUseOrTheFirstOffered) {
    // A copy of the default configuration in which only the detector differs, so the result
    // depends on that name alone.
    ProcessingSetup mine("default");
    mine.setFrontDetector(GetParam().detectorInUse);
    mine.saveConfig("mine");
    storePreference("config", "mine");

    start(GetParam().switchL);

    EXPECT_EQ(selectedText(configuration().frontDetectorCombo()),
              FrontDetectorStr::nameToString(s_language, GetParam().selected));
    EXPECT_EQ(frame().setup.getProcess().getFrontDetector(), GetParam().detectorAfter);
}

// ZFrontDetector is registered but not offered in the standard mode, so the first item replaces it
// in the setup too. NoSuchDetector has no position and counts as 0; BTFrontDetector has that
// position and is shown, but the setup keeps the unknown name, because an item was found and
// nothing had to be replaced.
INSTANTIATE_TEST_SUITE_P(
    Detectors, DetectorSelectionTest,
    testing::Values(DetectorCase{"OfferedKept", false, "SamrelFrontDetector", "SamrelFrontDetector",
                                 "SamrelFrontDetector"},
                    DetectorCase{"NotOfferedReplacedByFirst", false, "ZFrontDetector",
                                 "BTFrontDetector", "BTFrontDetector"},
                    DetectorCase{"ExtendedModeOffersIt", true, "ZFrontDetector", "ZFrontDetector",
                                 "ZFrontDetector"},
                    DetectorCase{"UnregisteredSelectsPositionZero", true, "NoSuchDetector",
                                 "BTFrontDetector", "NoSuchDetector"}),
    [](const testing::TestParamInfo<DetectorCase>& info) { return std::string(info.param.name); });

// Three stored switches and the two texts they should select.
struct DisplayComboCase {
    const char* name;
    bool dateTime;
    bool verticalZoom;
    bool horizontalZoom;
    const char* legend;
    const char* zoom;
};

class DisplayComboTest : public FrameConfigurationTest,
                         public testing::WithParamInterface<DisplayComboCase> {};

TEST_P(DisplayComboTest, ShowsTheStoredSwitches) {
    {
        // setSwitch writes at once, so this state can go at the end of the block; the start below
        // has only the preferences to read the values from.
        FrameState stored = FrameState::readFromPreferences();
        stored.setSwitch(&FrameState::enabledDateTimeMode, GetParam().dateTime);
        stored.setSwitch(&FrameState::verticalZoom, GetParam().verticalZoom);
        stored.setSwitch(&FrameState::horizontalZoom, GetParam().horizontalZoom);
    }
    start(false);

    const ComboModel legend = configuration().legend();
    const ComboModel zoom = configuration().zoom();
    // The items are the same in every row; only the selected one depends on the switches.
    EXPECT_EQ(itemTexts(legend), (std::vector<std::string>{"Seconds", "Date Time"}));
    EXPECT_EQ(itemTexts(zoom), (std::vector<std::string>{"Horizontal", "Horizontal and vertical"}));
    EXPECT_EQ(selectedText(legend), GetParam().legend);
    EXPECT_EQ(selectedText(zoom), GetParam().zoom);
}

// The zoom needs both switches for its second item: VerticalOnly and NoZoom both select
// "Horizontal".
INSTANTIATE_TEST_SUITE_P(
    Switches, DisplayComboTest,
    testing::Values(DisplayComboCase{"FirstStart", false, false, true, "Seconds", "Horizontal"},
                    DisplayComboCase{"DateTime", true, false, true, "Date Time", "Horizontal"},
                    DisplayComboCase{"BothZooms", false, true, true, "Seconds",
                                     "Horizontal and vertical"},
                    DisplayComboCase{"VerticalOnly", false, true, false, "Seconds", "Horizontal"},
                    DisplayComboCase{"NoZoom", false, false, false, "Seconds", "Horizontal"}),
    [](const testing::TestParamInfo<DisplayComboCase>& info) {
        return std::string(info.param.name);
    });
