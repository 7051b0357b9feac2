/*
 * Gives each test that derives from it a configuration folder of its own, by pointing
 * XDG_CONFIG_HOME at a temporary directory, and static helpers that write and read preferences and
 * configuration files directly. Tests can thus prepare or check what is stored without going
 * through the code under test.
 */
#pragma once

#include "commonkit/tests/JournalCapture.h"
#include "hiveaccess/HiveAccess.h"
#include "setupdialogs/configuration/ProcessingSetup.h"
#include "testsupport/FileBytes.h"
#include "testsupport/ScopedEnvironment.h"
#include "testsupport/TemporaryDirectory.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

// An empty key store and an empty configuration folder for each test.
class FramePreferencesFixture : public testing::Test {
protected:
    void SetUp() override { drainJournal(); }

    static void storePreference(const std::string& name, const std::string& value) {
        HiveAccess::setValue(value, name, HiveAccess::keyOmbrel2Preferences, HKEY_CURRENT_USER);
    }
    static std::string storedText(const std::string& name) {
        // The fallback text lets a test tell an absent preference from an empty one.
        return HiveAccess::getValue(name, HiveAccess::keyOmbrel2Preferences, "<missing>",
                                    HKEY_CURRENT_USER);
    }
    static std::filesystem::path configFile(const std::string& name) {
        return ProcessingSetup::getPathFolderConfig() / name;
    }
    static std::string configBytes(const std::string& name) {
        return testsupport::readFileBytes(configFile(name));
    }

    // Must stay declared before m_configHome, whose initializer reads its path.
    testsupport::TemporaryDirectory m_home;
    testsupport::ScopedEnvironment m_configHome{"XDG_CONFIG_HOME", m_home.path().string()};
};
