/*
 * Points XDG_CONFIG_HOME and HOME below one base path for each row of a shared table and checks
 * that ProcessingSetup::getPathFolderConfig returns the folder that the row expects.
 */
#include "settingspurge/tests/ConfigFolderCases.h"
#include "setupdialogs/configuration/ProcessingSetup.h"
#include "testsupport/ScopedEnvironment.h"

#include <gtest/gtest.h>

namespace {

using configfoldercases::ConfigFolderCase;

class ConfigFolderPath : public testing::TestWithParam<ConfigFolderCase> {};

// The removal tool is checked against the same table.
TEST_P(ConfigFolderPath, IsTheFolderTheRemovalToolDeletes) {
    const ConfigFolderCase& c = GetParam();
    const std::filesystem::path base = "/base";
    // Both settings are named locals so that they last until the check below; an unnamed temporary
    // would end at its own semicolon.
    const testsupport::ScopedEnvironment configHome(
        "XDG_CONFIG_HOME", configfoldercases::belowBase(base, c.configHome));
    const testsupport::ScopedEnvironment home("HOME", configfoldercases::belowBase(base, c.home));
    EXPECT_EQ(ProcessingSetup::getPathFolderConfig(), configfoldercases::expectedFolder(base, c));
}

INSTANTIATE_TEST_SUITE_P(Cases, ConfigFolderPath, testing::ValuesIn(configfoldercases::s_cases),
                         [](const testing::TestParamInfo<ConfigFolderCase>& info) {
                             return info.param.name;
                         });

} // namespace
