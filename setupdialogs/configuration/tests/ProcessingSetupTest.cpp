/*
 * Checks how ProcessingSetup stores, loads, lists and names its configurations, using real files
 * under a temporary XDG_CONFIG_HOME. Byte strings written out by hand fix the file layout, so
 * saving and loading are each tested against them and not only against each other. The fixture
 * gives each test its own folder and an emptied journal, and richSetup supplies values that differ
 * from the built-in ones. Constructing a ProcessingSetup creates the folder, so tests that write
 * files directly do that first. Tables of cases cover the built-in files, loads that fail, and
 * refused and accepted names.
 */
#include "setupdialogs/configuration/ProcessingSetup.h"

#include "commonkit/tests/JournalCapture.h"
#include "testsupport/FileBytes.h"
#include "testsupport/ScopedEnvironment.h"
#include "testsupport/TemporaryDirectory.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

using IPWindowing = InjectionPeriodData::IPWindowing;
using testsupport::readFileBytes;
using testsupport::writeFileBytes;

// Builds the string from a range, so zero bytes are kept; a plain literal turned into a
// std::string would end at the first one. The unsigned char list also makes the compiler reject a
// constant above 255.
std::string bytes(std::initializer_list<unsigned char> values) {
    return std::string(values.begin(), values.end());
}

// The built-in configurations as the layout table gives them.
const std::string s_default_bytes = "1" + bytes({1,  0, 0, 0, // process block version
                                                 0,  0, 0, 0, // IP windowing: Arithmetic
                                                 1,  0, 0, 0, // resynchronisation
                                                 0,  0, 0, 0, // no filter
                                                 0,  0,       // abs rho, reverse polarity
                                                 15, 0, 0, 0}) +
                                    "BTFrontDetector" + bytes({20, 0, 0, 0}) +
                                    "NewAlternatingFilter" +
                                    bytes({0, 0, 0, 0, // no user window
                                           1, 0,       // median, no Cole-Cole fit
                                           4, 0, 0, 0, // options block version
                                           2, 0});     // none (overwrite), no anti-spikes
// Each text follows its length, held in four bytes with the low byte first: {17, 0, 0, 0} comes
// before the 17 characters of "AlternatingFilter". The file differs from the default one in that
// filter name and its length, and in the averaging byte, which is 0 here and 1 for the median.
const std::string s_default_device_bytes =
    "1" + bytes({1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 15, 0, 0, 0}) +
    "BTFrontDetector" + bytes({17, 0, 0, 0}) + "AlternatingFilter" +
    bytes({0, 0, 0, 0, 0, 0, 4, 0, 0, 0, 2, 0}); // average

// The smallest nonzero value whose lower 32 bits are all zero. Filter scales are stored in 32
// bits, so this one is written as 0 and 2^32 + 7 is written as 7.
constexpr std::uint64_t s_two_to_32 = std::uint64_t{1} << 32;

// Holds values that show how wide each stored field is. The scale of "Big" does not fit in 32 bits
// and comes back from a file as 7, so tests that load it replace the filter list in their expected
// value.
ProcessOM richProcess() {
    ProcessOM process(IPWindowing::Programmable, TypeOfProcess::Manual, true, true, "F", "D",
                      {{"Mean", 5}, {"Big", s_two_to_32 + 7}},
                      StatisticFunctionType::AverageMidQuantile, true);
    // User windows take eight bytes each, so 2^40 + 1 survives a save and a load, unlike the large
    // filter scale.
    process.setUserWindowsPP({10, (std::uint64_t{1} << 40) + 1});
    return process;
}

// Of these values the file keeps only the skipped-data choice and the anti-spikes flag. OhmicDrop
// is not stored, and a successful load turns it into ExpoFit.
Options richOptions() {
    return Options(false, true, ProjectProcessorOptions::SkipNonInteractive,
                   PolarizationComputeType::OhmicDrop, true, false);
}

// The stored form of richProcess and richOptions. Both lists start with a four-byte count. In the
// second window the 1 in the sixth byte stands for 2^40, since five lower bytes of eight bits come
// before it.
const std::string s_rich_bytes =
    "1" + bytes({1, 0, 0, 0, 4, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, // two filters
                 4, 0, 0, 0}) +
    "Mean" + bytes({5, 0, 0, 0, 3, 0, 0, 0}) + "Big" +
    bytes({7, 0, 0, 0, // lower 32 bits of 2^32 + 7
           1, 1, 1, 0, 0, 0}) +
    "F" + bytes({1, 0, 0, 0}) + "D" + bytes({2,  0, 0, 0,             // two user windows
                                             10, 0, 0, 0, 0, 0, 0, 0, // 10
                                             1,  0, 0, 0, 0, 1, 0, 0, // 2^40 + 1
                                             2,  1,                   // mid-quantile, Cole-Cole
                                             4,  0, 0, 0, 4, 1}); // skip non-interactive, spikes

// The tests append the configuration name and a newline and compare the whole message, so a change
// to the wording or the line ending has to be made here too.
const std::string s_error_cannot_load = "ProcessingSetup::ProcessingSetup : cannot load config : ";
const std::string s_error_invalid_name = "ProcessingSetup::saveConfig : invalid config name : ";

// Compares field by field because equality of Options ignores anti-spikes and would let a lost
// flag pass. The injection period data is compared as a pointer, so both sides must refer to the
// same object, not to equal contents.
void expectSameOptions(const Options& actual, const Options& expected) {
    EXPECT_EQ(actual.isApplyCaCbFromI(), expected.isApplyCaCbFromI());
    EXPECT_EQ(actual.isManualTime(), expected.isManualTime());
    EXPECT_EQ(actual.getInjectionPeriodData(), expected.getInjectionPeriodData());
    EXPECT_EQ(actual.getSkippedData(), expected.getSkippedData());
    EXPECT_EQ(actual.getPolarizationComputeType(), expected.getPolarizationComputeType());
    EXPECT_EQ(actual.getInjectionType(), expected.getInjectionType());
    EXPECT_EQ(actual.isAntiSpikes(), expected.isAntiSpikes());
    EXPECT_EQ(actual.isDefaultGlobalGridCheckbox(), expected.isDefaultGlobalGridCheckbox());
}

// Names a few values outright before asking isDefaultConfig, so the check does not rest only on
// the class's own idea of its default.
void expectBuiltInDefault(const ProcessingSetup& setup) {
    const ProcessOM process = setup.getProcess();
    EXPECT_EQ(process.getFrontDetector(), "BTFrontDetector");
    EXPECT_EQ(process.getPSFilter(), "NewAlternatingFilter");
    EXPECT_EQ(process.getAverage(), StatisticFunctionType::Median);
    EXPECT_EQ(setup.getOptions().getPolarizationComputeType(), PolarizationComputeType::ExpoFit);
    EXPECT_TRUE(ProcessingSetup::isDefaultConfig(setup));
}

// Every path under a folder with the size of each file.
std::map<std::string, std::uintmax_t> treeOf(const fs::path& folder) {
    std::map<std::string, std::uintmax_t> tree;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // A size is only well defined for regular files, so folders are entered as 0.
        tree[entry.path().string()] = entry.is_regular_file() ? entry.file_size() : 0;
    }
    return tree;
}

// Lets a test compare the listed names without depending on the order in which getListConfig
// returns them. It sorts its own copy.
std::vector<std::string> sorted(std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    return names;
}

// GoogleTest builds a new fixture object for each test, so no stored configuration passes from one
// test to the next.
class ConfigFolderTest : public testing::Test {
protected:
    // Several tests compare the complete list of errors, so messages logged before the test must
    // be gone first.
    void SetUp() override { drainJournal(); }

    fs::path configFolder() const { return m_home.path() / "Ombrel2" / "Config"; }
    fs::path file(const std::string& name) const { return configFolder() / name; }
    // The result has an empty name until it is saved or loaded. Some tests call this and drop the
    // result, just to have the constructor create the folder.
    ProcessingSetup richSetup() const { return ProcessingSetup(richProcess(), richOptions()); }

    // Must stay declared before m_environment, whose initialiser reads its path: members are
    // initialised in the order of declaration. Destruction runs the other way, so the folder
    // outlasts the setting.
    testsupport::TemporaryDirectory m_home;
    testsupport::ScopedEnvironment m_environment{"XDG_CONFIG_HOME", m_home.path().string()};
};

// ---- The folder -----------------------------------------------------------

TEST_F(ConfigFolderTest, FolderFollowsTheEnvironmentAtEachCall) {
    EXPECT_EQ(ProcessingSetup::getPathFolderConfig(), configFolder());
    const testsupport::TemporaryDirectory other;
    // The variable is changed after a first call has already returned a path, so a path remembered
    // from that call would fail the next check.
    const testsupport::ScopedEnvironment moved("XDG_CONFIG_HOME", other.path().string());
    EXPECT_EQ(ProcessingSetup::getPathFolderConfig(), other.path() / "Ombrel2" / "Config");
}

TEST_F(ConfigFolderTest, BothConstructorsCreateTheFolder) {
    ASSERT_FALSE(fs::exists(configFolder()));
    const ProcessingSetup fromRecords = richSetup();
    EXPECT_TRUE(fs::is_directory(configFolder()));
    EXPECT_EQ(fromRecords.getName(), "");
    // Without this removal the folder left by the first constructor would satisfy the check on the
    // second one.
    fs::remove_all(m_home.path() / "Ombrel2");
    const ProcessingSetup byName(ProcessingSetup::getNameDefaultConfig());
    EXPECT_TRUE(fs::is_directory(configFolder()));
}

// ---- Saving ---------------------------------------------------------------

struct GoldenCase {
    // Becomes part of the test name, so it must be unique within its table and made of letters and
    // digits, as GoogleTest requires. The other case types here follow the same rule.
    std::string name;
    std::function<void()> create;
    std::string fileName;
    std::string expected;
};

// Takes the parameter through WithParamInterface because ConfigFolderTest already derives from
// testing::Test; TestWithParam would bring in that base a second time.
class BuiltInGoldenBytes : public ConfigFolderTest,
                           public testing::WithParamInterface<GoldenCase> {};

TEST_P(BuiltInGoldenBytes, FollowTheLayout) {
    richSetup(); // creates the folder
    GetParam().create();
    EXPECT_EQ(readFileBytes(file(GetParam().fileName)), GetParam().expected);
}

// createAllDefaultConfig appears twice because it writes two files and a case checks one of them.
INSTANTIATE_TEST_SUITE_P(
    Table, BuiltInGoldenBytes,
    testing::Values(GoldenCase{"Default", &ProcessingSetup::createDefaultConfig, "default",
                               s_default_bytes},
                    GoldenCase{"DefaultDevice", &ProcessingSetup::createDefaultDeviceConfig,
                               "default_device", s_default_device_bytes},
                    GoldenCase{"AllWritesDefault", &ProcessingSetup::createAllDefaultConfig,
                               "default", s_default_bytes},
                    GoldenCase{"AllWritesDefaultDevice", &ProcessingSetup::createAllDefaultConfig,
                               "default_device", s_default_device_bytes}),
    [](const testing::TestParamInfo<GoldenCase>& info) { return info.param.name; });

TEST_F(ConfigFolderTest, FilterChainAndUserWindowsGoldenBytes) {
    ProcessingSetup setup = richSetup();
    // Saving also gives the setup the name it was saved under, replacing the empty one it had from
    // construction.
    setup.saveConfig("rich");
    EXPECT_EQ(setup.getName(), "rich");
    EXPECT_EQ(readFileBytes(file("rich")), s_rich_bytes);
}

TEST_F(ConfigFolderTest, SavingOverwritesAStoredFile) {
    richSetup();
    // The old content is longer than the 74 bytes of the default configuration, so a save that did
    // not cut the file would leave a tail of 'x' and fail the comparison.
    writeFileBytes(file("default"), std::string(500, 'x'));
    ProcessingSetup::createDefaultConfig();
    EXPECT_EQ(readFileBytes(file("default")), s_default_bytes);
}

// The lower 32 bits of 2^32 are zero, so the scale is written as 0. The load still succeeds, and
// the loss shows only in the filter list.
TEST_F(ConfigFolderTest, ScaleOfTwoTo32IsStoredAsZeroAndLoadsBackUnequal) {
    ProcessingSetup saved = richSetup();
    saved.setFilters({{"Big", s_two_to_32}});
    saved.saveConfig("big");
    ProcessingSetup loaded = richSetup();
    ASSERT_TRUE(loaded.loadConfig("big"));
    EXPECT_EQ(loaded.getProcess().getFilters(), (ProcessOM::FilterList{{"Big", 0}}));
    EXPECT_NE(loaded, saved);
}

// ---- Loading --------------------------------------------------------------

TEST_F(ConfigFolderTest, LoadingReadsTheStoredFields) {
    // Starts from the default values, so the rich values checked below can only come from the
    // file. That file is written from the hand-made bytes, which keeps saveConfig out of this
    // test.
    ProcessingSetup setup(ProcessingSetup::getNameDefaultConfig());
    writeFileBytes(file("rich"), s_rich_bytes);
    ASSERT_TRUE(setup.loadConfig("rich"));
    ProcessOM expected = richProcess();
    expected.setFilters({{"Mean", 5}, {"Big", 7}});
    EXPECT_EQ(setup.getProcess(), expected);
    EXPECT_EQ(setup.getOptions().getSkippedData(), ProjectProcessorOptions::SkipNonInteractive);
    EXPECT_TRUE(setup.getOptions().isAntiSpikes());
}

// A load must replace the lists, not add to them. Starting from three filters and four windows,
// two appending loads would give 3 + 2 + 2 = 7 filters and 4 + 2 + 2 = 8 windows in place of 2 and
// 2.
TEST_F(ConfigFolderTest, LoadingTwiceKeepsOneCopyOfTheLists) {
    richSetup().saveConfig("rich");
    ProcessingSetup setup = richSetup();
    setup.setFilters({{"A", 1}, {"B", 2}, {"C", 3}});
    setup.setUserWindowPP({1, 2, 3, 4});
    ASSERT_TRUE(setup.loadConfig("rich"));
    ASSERT_TRUE(setup.loadConfig("rich"));
    EXPECT_EQ(setup.getProcess().getFilters().size(), 2U);
    EXPECT_EQ(setup.getProcess().getUserWindowsPP().size(), 2U);
}

TEST_F(ConfigFolderTest, FieldsNotStoredKeepTheirValuesAndPolarizationBecomesExpoFit) {
    ProcessingSetup::createAllDefaultConfig();
    ProcessingSetup setup = richSetup();
    const auto periodData = std::make_shared<InjectionPeriodData>();
    setup.setInjectionPeriodData(periodData);
    setup.setInjectionType(InjectionType::RhoOnly);
    // Takes the current options and changes just what a load may touch. Overwrite and the cleared
    // anti-spikes flag come from the file, while ExpoFit is set although the file holds no
    // polarization. Whatever is left as it was, such as the period data and the injection type,
    // must survive the load.
    Options expected = setup.getOptions();
    expected.setSkippedData(ProjectProcessorOptions::Overwrite);
    expected.setAntiSpikes(false);
    expected.setPolarizationComputeType(PolarizationComputeType::ExpoFit);
    ASSERT_TRUE(setup.loadConfig(ProcessingSetup::getNameDefaultDeviceConfig()));
    expectSameOptions(setup.getOptions(), expected);
}

TEST_F(ConfigFolderTest, ASetupBuiltByNameHasTheConstructionValuesOfTheUnstoredFields) {
    ProcessingSetup::createAllDefaultConfig();
    const ProcessingSetup setup(ProcessingSetup::getNameDefaultDeviceConfig());
    EXPECT_EQ(setup.getName(), "default_device");
    EXPECT_EQ(setup.getProcess().getPSFilter(), "AlternatingFilter");
    EXPECT_EQ(setup.getProcess().getAverage(), StatisticFunctionType::Average);
    const Options options = setup.getOptions();
    EXPECT_TRUE(options.isApplyCaCbFromI());
    EXPECT_FALSE(options.isManualTime());
    EXPECT_EQ(options.getInjectionPeriodData(), nullptr);
    EXPECT_EQ(options.getInjectionType(), InjectionType::Undefined);
    EXPECT_TRUE(options.isDefaultGlobalGridCheckbox());
    EXPECT_EQ(options.getPolarizationComputeType(), PolarizationComputeType::ExpoFit)
        << "the device configuration's standard Vp is not stored";
    // An empty error list, along with the name checked above, shows that the stored file was
    // loaded and the fallback to "default" was not used.
    EXPECT_TRUE(drainJournal(Journal::Severity::error).empty());
}

struct FailedLoadCase {
    std::string name;
    // Puts something at the given path that loadConfig must refuse, or leaves it absent.
    std::function<void(const fs::path& file)> place;
};

class FailedLoad : public ConfigFolderTest, public testing::WithParamInterface<FailedLoadCase> {};

// A failed load still changes the name but must leave the rest alone. The setup holds rich values
// while the damaged files are made from the default bytes, so a field taken over before the
// failure was noticed would show up in the comparisons.
TEST_P(FailedLoad, ReturnsFalseTakesTheNameAndKeepsTheRecords) {
    ProcessingSetup setup = richSetup();
    const auto periodData = std::make_shared<InjectionPeriodData>();
    setup.setInjectionPeriodData(periodData);
    const Options before = setup.getOptions();
    GetParam().place(file("target"));
    EXPECT_FALSE(setup.loadConfig("target"));
    EXPECT_EQ(setup.getName(), "target");
    EXPECT_EQ(setup.getProcess(), richProcess());
    expectSameOptions(setup.getOptions(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FailedLoad,
    testing::Values(
        FailedLoadCase{"Missing", [](const fs::path&) {}},
        FailedLoadCase{"Empty", [](const fs::path& f) { writeFileBytes(f, ""); }},
        FailedLoadCase{"CutBeforeTheLastByte",
                       [](const fs::path& f) {
                           // The byte cut off is the anti-spikes flag, the last field of the file.
                           // By then all the other fields can be read, so this case catches a load
                           // that assigns them as it goes.
                           writeFileBytes(f, s_default_bytes.substr(0, s_default_bytes.size() - 1));
                       }},
        FailedLoadCase{"FilterCountAllOnes",
                       [](const fs::path& f) {
                           std::string content = s_default_bytes;
                           // The filter count starts at offset 13, after the leading "1" and three
                           // four-byte fields: 1 + 3 * 4 = 13. Four bytes of 0xFF read as 2^32 - 1
                           // when unsigned, far more filters than the file could hold.
                           content.replace(13, 4, bytes({0xFF, 0xFF, 0xFF, 0xFF}));
                           writeFileBytes(f, content);
                       }},
        FailedLoadCase{"Folder", [](const fs::path& f) { fs::create_directory(f); }},
        FailedLoadCase{"Pipe", [](const fs::path& f) { ASSERT_EQ(mkfifo(f.c_str(), 0600), 0); }}),
    [](const testing::TestParamInfo<FailedLoadCase>& info) { return info.param.name; });

// ---- Construction by name ---------------------------------------------------

TEST_F(ConfigFolderTest, MissingNameLogsAndFallsBackToACreatedDefault) {
    const ProcessingSetup setup("missing");
    EXPECT_EQ(drainJournal(Journal::Severity::error),
              std::vector<std::string>{s_error_cannot_load + "missing\n"});
    EXPECT_EQ(readFileBytes(file("default")), s_default_bytes);
    EXPECT_EQ(setup.getName(), "default");
    expectBuiltInDefault(setup);
    EXPECT_FALSE(fs::exists(file("missing")));
}

TEST_F(ConfigFolderTest, MissingNameFallsBackToTheStoredDefaultAsStored) {
    // Stores rich values under the name "default", so that using the stored file can be told apart
    // from using the built-in values.
    richSetup().saveConfig("default");
    const ProcessingSetup setup("missing");
    EXPECT_EQ(setup.getName(), "default");
    ProcessOM expected = richProcess();
    expected.setFilters({{"Mean", 5}, {"Big", 7}});
    EXPECT_EQ(setup.getProcess(), expected);
    EXPECT_TRUE(setup.getOptions().isAntiSpikes());
    EXPECT_EQ(readFileBytes(file("default")), s_rich_bytes) << "the stored default is kept";
}

// The single byte "1" is only the start of the layout, with no field after it, so the fallback
// fails as well. The setup then gets the built-in values and an empty name, since it matches no
// readable file. One error is logged, for the name asked for, and the stored file is not replaced.
TEST_F(ConfigFolderTest, UnreadableStoredDefaultGivesTheBuiltInValuesWithoutName) {
    richSetup();
    writeFileBytes(file("default"), "1");
    const ProcessingSetup setup("missing");
    EXPECT_EQ(drainJournal(Journal::Severity::error),
              std::vector<std::string>{s_error_cannot_load + "missing\n"});
    EXPECT_EQ(setup.getName(), "");
    expectBuiltInDefault(setup);
    EXPECT_EQ(readFileBytes(file("default")), "1");
}

TEST_F(ConfigFolderTest, StoredNameLoadsWithoutLogging) {
    richSetup().saveConfig("rich");
    const ProcessingSetup setup("rich");
    EXPECT_EQ(setup.getName(), "rich");
    EXPECT_EQ(setup.getProcess().getPSFilter(), "D");
    EXPECT_TRUE(drainJournal(Journal::Severity::error).empty());
    // The fallback creates "default" when it is absent, so its absence shows that the fallback did
    // not run.
    EXPECT_FALSE(fs::exists(file("default")));
}

// ---- Listing and comparing --------------------------------------------------

TEST_F(ConfigFolderTest, ListWithoutFolderIsEmpty) {
    EXPECT_TRUE(ProcessingSetup::getListConfig().empty());
    EXPECT_FALSE(ProcessingSetup::isConfigExist("default"));
    EXPECT_FALSE(fs::exists(configFolder()));
}

// Listing goes by file type and name, not by content, so the empty "second" is included. A
// backslash is an ordinary character in a POSIX file name, so that file does exist, but its name
// is not a valid configuration name and it is left out.
TEST_F(ConfigFolderTest, ListHoldsTheRegularFilesDirectlyInTheFolder) {
    richSetup();
    writeFileBytes(file("first"), s_default_bytes);
    writeFileBytes(file("second"), "");
    fs::create_directory(file("sub"));
    writeFileBytes(file("sub") / "inner", s_default_bytes);
    writeFileBytes(file("back\\slash"), s_default_bytes);
    EXPECT_EQ(sorted(ProcessingSetup::getListConfig()),
              (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(ProcessingSetup::isConfigExist("first"));
    EXPECT_FALSE(ProcessingSetup::isConfigExist("sub"));
    EXPECT_FALSE(ProcessingSetup::isConfigExist("inner"));
}

TEST_F(ConfigFolderTest, ConfigExistIsCaseSensitive) {
    richSetup();
    ProcessingSetup::createDefaultConfig();
    EXPECT_TRUE(ProcessingSetup::isConfigExist("default"));
    EXPECT_FALSE(ProcessingSetup::isConfigExist("Default"));
}

TEST_F(ConfigFolderTest, BuiltInsAreRecognisedWhateverTheName) {
    ProcessingSetup::createAllDefaultConfig();
    const ProcessingSetup device(ProcessingSetup::getNameDefaultDeviceConfig());
    EXPECT_TRUE(ProcessingSetup::isDefaultDeviceConfig(device));
    EXPECT_FALSE(ProcessingSetup::isDefaultConfig(device));
    ProcessingSetup renamed = device;
    // The copy now carries the name "renamed" while the original keeps "default_device", so the
    // two differ in name when they are compared.
    renamed.saveConfig("renamed");
    EXPECT_EQ(renamed, device) << "names are not compared";
}

// The result is the name of the stored configuration that equals the given one. An empty string
// means that none does, which cannot be mistaken for a name because the empty name is refused.
TEST_F(ConfigFolderTest, ExistingConfigIsTheStoredEqualOneOrEmpty) {
    ProcessingSetup::createAllDefaultConfig();
    const ProcessingSetup device(ProcessingSetup::getNameDefaultDeviceConfig());
    EXPECT_EQ(ProcessingSetup::isExistingConfig(device), "default_device");
    EXPECT_EQ(ProcessingSetup::isExistingConfig(richSetup()), "");
}

// ---- Automatic saving -------------------------------------------------------

TEST_F(ConfigFolderTest, AutoSaveOfAStoredSetupReturnsItsNameAndWritesNothing) {
    ProcessingSetup::createAllDefaultConfig();
    ProcessingSetup setup(ProcessingSetup::getNameDefaultDeviceConfig());
    // Taken after the constructor and the built-in files have made their changes, so a difference
    // later on can only come from the automatic save.
    const auto treeBefore = treeOf(m_home.path());
    EXPECT_EQ(setup.autoSaveCustomConfig(), "default_device");
    EXPECT_EQ(setup.getName(), "default_device");
    EXPECT_EQ(treeOf(m_home.path()), treeBefore);
}

TEST_F(ConfigFolderTest, AutoSaveOfANewSetupWritesCustom) {
    ProcessingSetup::createAllDefaultConfig();
    // Stores a "custom" that differs from the setup being saved, so the reload below would compare
    // unequal if the old file were kept.
    writeFileBytes(file("custom"), s_default_bytes);
    ProcessingSetup setup(ProcessingSetup::getNameDefaultConfig());
    setup.setAbsRho(true);
    EXPECT_EQ(setup.autoSaveCustomConfig(), "custom");
    EXPECT_EQ(setup.getName(), "custom");
    EXPECT_EQ(ProcessingSetup("custom"), setup) << "the stored custom is overwritten";
}

// The choice set here is not in the file, and loading by name brings it back as true. The setup
// therefore differs even from the "custom" just written from it, and a second call finds no match
// and writes again.
TEST_F(ConfigFolderTest, AutoSaveWithCaCbNotFromIWritesCustomEveryTime) {
    ProcessingSetup::createAllDefaultConfig();
    ProcessingSetup setup(ProcessingSetup::getNameDefaultConfig());
    setup.setApplyCaCbFromI(false);
    EXPECT_EQ(setup.autoSaveCustomConfig(), "custom");
    EXPECT_EQ(ProcessingSetup::isExistingConfig(setup), "")
        << "a setup loaded by name always takes A and B from I";
    EXPECT_EQ(setup.autoSaveCustomConfig(), "custom");
}

// Options equality leaves anti-spikes out, yet the file keeps them: a setup
// that differs from a stored one only there is saved as "custom", so the
// choice survives a reload; comparing alone still takes it for the stored one.
TEST_F(ConfigFolderTest, AutoSaveKeepsAntiSpikes) {
    ProcessingSetup::createAllDefaultConfig();
    ProcessingSetup setup(ProcessingSetup::getNameDefaultConfig());
    setup.setAntiSpike(true);
    EXPECT_EQ(ProcessingSetup::isExistingConfig(setup), "default");
    EXPECT_EQ(setup.autoSaveCustomConfig(), "custom");
    EXPECT_TRUE(ProcessingSetup("custom").getOptions().isAntiSpikes());
    EXPECT_EQ(setup.autoSaveCustomConfig(), "custom") << "found again once stored";
}

// ---- Names -------------------------------------------------------------------

struct NameCase {
    std::string name;
    // The configuration name under test, while name above only labels the case.
    std::string configName;
    // The name is the absolute path of configName under the home folder.
    bool absolute = false;
};

class RefusedName : public ConfigFolderTest, public testing::WithParamInterface<NameCase> {
protected:
    // The temporary folder is known only while the test runs, so the table holds a flag and the
    // absolute path is put together here.
    std::string configName() const {
        return GetParam().absolute ? (m_home.path() / GetParam().configName).string()
                                   : GetParam().configName;
    }
};

TEST_P(RefusedName, WritesNothingAnywhere) {
    const std::string name = configName();
    EXPECT_FALSE(ProcessingSetup::isValidConfigName(name));
    ProcessingSetup setup = richSetup();
    // Must come after richSetup, whose constructor creates the folder. The snapshot covers the
    // whole temporary home, so a file written beside the configuration folder would be noticed
    // too.
    const auto treeBefore = treeOf(m_home.path());
    setup.saveConfig(name);
    EXPECT_EQ(drainJournal(Journal::Severity::error),
              std::vector<std::string>{s_error_invalid_name + name + "\n"});
    // The refused name is kept in the setup even though nothing was saved under it.
    EXPECT_EQ(setup.getName(), name);
    EXPECT_EQ(treeOf(m_home.path()), treeBefore);
}

// With "escape" stored, one of the refused names leads to a file that can be read, so the refusal
// must come from the name itself and not from a missing file.
TEST_P(RefusedName, IsNeitherLoadedNorFound) {
    const std::string name = configName();
    ProcessingSetup setup = richSetup();
    setup.saveConfig("escape"); // a file that "../Config/escape" would reach
    EXPECT_FALSE(setup.loadConfig(name));
    EXPECT_EQ(setup.getName(), name);
    EXPECT_FALSE(ProcessingSetup::isConfigExist(name));
}

TEST_P(RefusedName, BuildingByItFallsBackToDefault) {
    const std::string name = configName();
    const ProcessingSetup setup(name);
    EXPECT_EQ(drainJournal(Journal::Severity::error),
              std::vector<std::string>{s_error_cannot_load + name + "\n"});
    EXPECT_EQ(setup.getName(), "default");
    // The home starts out empty, so the single entry is the default created by the fallback, and
    // nothing was stored under the refused name.
    EXPECT_EQ(sorted(ProcessingSetup::getListConfig()), std::vector<std::string>{"default"});
}

// The zero-byte case passes its length of 9, since the literal alone would end after "zero". The
// 256-byte name is one byte over the longest name accepted in the table below.
INSTANTIATE_TEST_SUITE_P(
    Table, RefusedName,
    testing::Values(NameCase{"Empty", ""}, NameCase{"Dot", "."}, NameCase{"DotDot", ".."},
                    NameCase{"ParentFolder", "../escape"},
                    NameCase{"ParentOfTheConfigFolder", "../Config/escape"},
                    NameCase{"SubFolder", "sub/name"}, NameCase{"Backslash", "back\\slash"},
                    NameCase{"BackslashParent", "..\\escape"},
                    NameCase{"Absolute", "absolute", true},
                    NameCase{"ZeroByte", std::string("zero\0byte", 9)},
                    NameCase{"LongerThan255Bytes", std::string(256, 'n')}),
    [](const testing::TestParamInfo<NameCase>& info) { return info.param.name; });

class AcceptedName : public ConfigFolderTest, public testing::WithParamInterface<NameCase> {};

// Follows one name through the check, the save, the lookup and the construction. The empty error
// list shows that the constructor loaded the file and did not fall back.
TEST_P(AcceptedName, IsSavedListedAndLoaded) {
    const std::string& name = GetParam().configName;
    EXPECT_TRUE(ProcessingSetup::isValidConfigName(name));
    richSetup().saveConfig(name);
    EXPECT_EQ(readFileBytes(file(name)), s_rich_bytes);
    EXPECT_TRUE(ProcessingSetup::isConfigExist(name));
    const ProcessingSetup setup(name);
    EXPECT_EQ(setup.getName(), name);
    EXPECT_TRUE(drainJournal(Journal::Severity::error).empty());
}

// Marks the near side of the rules: dots are allowed as long as the whole name is not "." or "..",
// and 255 bytes is still accepted. The UTF-8 case holds a character of two bytes, so non-ASCII
// names must pass through unchanged.
INSTANTIATE_TEST_SUITE_P(
    Table, AcceptedName,
    testing::Values(NameCase{"Plain", "survey"}, NameCase{"WithBlanks", "my setup"},
                    NameCase{"LeadingDot", ".hidden"}, NameCase{"DotsInside", "..a..b.."},
                    NameCase{"Utf8", "r\xc3\xa9glage"},
                    NameCase{"Exactly255Bytes", std::string(255, 'n')}),
    [](const testing::TestParamInfo<NameCase>& info) { return info.param.name; });

} // namespace
