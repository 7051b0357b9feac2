#pragma once

#include "commonkit/StringTables.h"
#include "commonkit/tests/JournalCapture.h"
#include "hiveaccess/HiveAccess.h"
#include "testsupport/ScopedEnvironment.h"
#include "testsupport/TemporaryDirectory.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>

// A test with its own user preferences and its own folder of language tables,
// in which it may write SetupDialogs' French catalogue before its first
// French lookup (a catalogue is read once per file).
class TemporaryLanguageFolders : public testing::Test {
protected:
    void SetUp() override {
        StringTables::setFolder(m_tables.path());
        drainJournal();
    }

    void writeFrenchCatalogue(const std::string& json) const {
        std::ofstream(m_tables.path() / "SetupDialogsFRA.json") << json;
    }

    static void setLanguagePreference(int language) {
        ASSERT_TRUE(HiveAccess::setValue(language, "language", HiveAccess::keyOmbrel2Preferences,
                                         HKEY_CURRENT_USER));
    }

private:
    testsupport::TemporaryDirectory m_preferences;
    testsupport::ScopedEnvironment m_environment{"XDG_CONFIG_HOME", m_preferences.path().string()};
    testsupport::TemporaryDirectory m_tables;
};
