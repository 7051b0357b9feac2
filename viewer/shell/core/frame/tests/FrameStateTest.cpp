/*
 * Checks how FrameState::readFromPreferences builds the frame's state from the stored preferences
 * and which changes survive until the next read. One table of switches drives three parameterized
 * tests, so a switch is covered by adding a row. The remaining tests cover the position mode, the
 * program path and the processing configuration. A second call to readFromPreferences plays the
 * part of the next program start.
 */
#include "viewer/shell/core/frame/FrameState.h"

#include "viewer/shell/core/frame/tests/FramePreferencesFixture.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

struct SwitchCase {
    const char* name;
    // A pointer to member, so one test body can read and set whichever switch the row names.
    bool FrameState::*member;
    bool firstStartValue;
    // False means that the switch returns to firstStartValue at the next read, whatever was set
    // before.
    bool stored;
};

// Every switch of the frame with the value of a first start, and whether the
// preferences keep it.
const std::vector<SwitchCase> s_switches{
    {"showLog", &FrameState::showLog, true, false},
    {"showOnlyVMatchI", &FrameState::showOnlyVMatchI, false, true},
    {"autoSynchro", &FrameState::autoSynchro, false, true},
    {"zoomAuto", &FrameState::zoomAuto, false, true},
    {"errorGraph", &FrameState::errorGraph, false, true},
    {"showPPS", &FrameState::showPPS, true, true},
    {"showSP", &FrameState::showSP, true, true},
    {"showFitColeCole", &FrameState::showFitColeCole, false, true},
    {"showOnlyOverlap", &FrameState::showOnlyOverlap, true, true},
    {"enabledDateTimeMode", &FrameState::enabledDateTimeMode, false, true},
    {"showFilterData", &FrameState::showFilterData, false, true},
    {"showFilterDataI", &FrameState::showFilterDataI, false, false},
    {"rejectStackMode", &FrameState::rejectStackMode, false, false},
    {"verticalZoom", &FrameState::verticalZoom, false, true},
    {"horizontalZoom", &FrameState::horizontalZoom, true, true},
    {"splitStartIMode", &FrameState::splitStartIMode, false, false},
    {"splitStartVMode", &FrameState::splitStartVMode, false, false},
    {"antiSpikes", &FrameState::antiSpikes, false, false},
};

// The fixture brings testing::Test, and WithParamInterface adds GetParam without a second Test
// base.
class FrameSwitchTest : public FramePreferencesFixture,
                        public testing::WithParamInterface<SwitchCase> {};

} // namespace

TEST_P(FrameSwitchTest, FirstStartHasTheDefault) {
    const FrameState frame = FrameState::readFromPreferences();
    EXPECT_EQ(frame.*GetParam().member, GetParam().firstStartValue);
}

// The switch is set to the opposite of its first value, so a kept change cannot be confused with
// the default. For showPPS (true, stored) the next frame reads false and the preference holds 0.
// For showLog (true, not stored) the next frame reads true again and the preference is absent, so
// the lookup returns its fallback 7. As 7 is neither 0 nor 1, it cannot be mistaken for a written
// switch.
TEST_P(FrameSwitchTest, ChangedSwitchPersistsOnlyWhenStored) {
    const SwitchCase& sw = GetParam();
    {
        // The inner block destroys the changed frame before the next one is read.
        FrameState frame = FrameState::readFromPreferences();
        frame.setSwitch(sw.member, !sw.firstStartValue);
        EXPECT_EQ(frame.*sw.member, !sw.firstStartValue);
    }
    const FrameState next = FrameState::readFromPreferences();
    EXPECT_EQ(next.*sw.member, sw.stored ? !sw.firstStartValue : sw.firstStartValue);
    EXPECT_EQ(
        HiveAccess::getValue(sw.name, HiveAccess::keyOmbrel2Preferences, 7, HKEY_CURRENT_USER),
        sw.stored ? int(!sw.firstStartValue) : 7);
}

// Writes the preference directly, without setSwitch. A switch that is not stored must ignore a
// value found under its name: with false written for showLog, the frame still has true.
TEST_P(FrameSwitchTest, StoredValueIsRead) {
    const SwitchCase& sw = GetParam();
    HiveAccess::setValue(!sw.firstStartValue, sw.name, HiveAccess::keyOmbrel2Preferences,
                         HKEY_CURRENT_USER);
    const FrameState frame = FrameState::readFromPreferences();
    EXPECT_EQ(frame.*sw.member, sw.stored ? !sw.firstStartValue : sw.firstStartValue);
}

INSTANTIATE_TEST_SUITE_P(EverySwitch, FrameSwitchTest, testing::ValuesIn(s_switches),
                         [](const testing::TestParamInfo<SwitchCase>& info) {
                             // The text becomes part of the test's name, so it must be unique in
                             // the table and a valid name for GoogleTest.
                             return std::string(info.param.name);
                         });

using FrameStateTest = FramePreferencesFixture;

TEST_F(FrameStateTest, FirstStartWritesBothDefaultConfigurationsAndUsesTheDefault) {
    const FrameState frame = FrameState::readFromPreferences();

    EXPECT_EQ(frame.posDisplay, 0);
    EXPECT_EQ(frame.setup.getName(), "default");
    // Falling back to the default configuration must not record it as the user's choice.
    EXPECT_EQ(storedText("config"), "<missing>");
    // Stops the test here if a file is absent, as the checks below load both configurations by
    // name.
    ASSERT_TRUE(std::filesystem::is_regular_file(configFile("default")));
    ASSERT_TRUE(std::filesystem::is_regular_file(configFile("default_device")));
    EXPECT_TRUE(ProcessingSetup::isDefaultConfig(ProcessingSetup("default")));
    EXPECT_TRUE(ProcessingSetup::isDefaultDeviceConfig(ProcessingSetup("default_device")));
    EXPECT_TRUE(ProcessingSetup::isDefaultConfig(frame.setup));
}

TEST_F(FrameStateTest, PathOfDuvidIsBesideTheRunningProgram) {
    const FrameState frame = FrameState::readFromPreferences();
    // On Linux this link leads to the executable of the running process, here the test program.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
    EXPECT_EQ(frame.pathExeBatch, (program.parent_path() / "Duvid").string());
}

TEST_F(FrameStateTest, StoredPathOfDuvidIsRead) {
    storePreference("pathExeBatch", "/opt/survey/bin/Duvid");
    EXPECT_EQ(FrameState::readFromPreferences().pathExeBatch, "/opt/survey/bin/Duvid");
}

TEST_F(FrameStateTest, PositionModePersists) {
    // 3 differs from the first start's 0, so the second read cannot pass by returning the default.
    FrameState::readFromPreferences().setPosDisplay(3);
    EXPECT_EQ(FrameState::readFromPreferences().posDisplay, 3);
}

TEST_F(FrameStateTest, StoredChoiceOfConfigurationIsLoaded) {
    // Starts from the device configuration and changes it, so the saved one is not simply the
    // default that a failed lookup would give.
    ProcessingSetup mine("default_device");
    mine.setFitColeCole(true);
    mine.saveConfig("mine");
    storePreference("config", "mine");

    const FrameState frame = FrameState::readFromPreferences();

    EXPECT_EQ(frame.setup.getName(), "mine");
    EXPECT_TRUE(frame.setup.getProcess().isFitColeCole());
    EXPECT_TRUE(frame.setup == mine);
}

TEST_F(FrameStateTest, StartDoesNotRewriteStoredDefaultConfigurations) {
    // The first call is made only for its effect: it creates the two files that are then
    // overwritten.
    FrameState::readFromPreferences();
    // This text is no configuration that the program would write, so any rewriting during the
    // second start shows up in the byte comparison.
    testsupport::writeFileBytes(configFile("default"), "kept as it is");
    testsupport::writeFileBytes(configFile("default_device"), "kept too");

    FrameState::readFromPreferences();

    EXPECT_EQ(configBytes("default"), "kept as it is");
    EXPECT_EQ(configBytes("default_device"), "kept too");
}
