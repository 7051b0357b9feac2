/*
 * Runs session start-up and language changes against a preference store placed in a temporary
 * directory, so that the tests neither read nor alter the user's own preferences.
 */
#include "batch/core/startup/BatchSession.h"

#include "hiveaccess/HiveAccess.h"
#include "testsupport/ScopedEnvironment.h"
#include "testsupport/TemporaryDirectory.h"

#include <gtest/gtest.h>

namespace {

class BatchSessionTest : public testing::Test {
protected:
    static int storedLanguage() {
        // The tests never store -7, so getting this default back means that no language has been
        // written.
        return HiveAccess::getValue("language", HiveAccess::keyOmbrel2Preferences, -7,
                                    HKEY_CURRENT_USER);
    }
    static void storeLanguage(int language) {
        HiveAccess::setValue(language, "language", HiveAccess::keyOmbrel2Preferences,
                             HKEY_CURRENT_USER);
    }

    // The order of these two members matters: the environment setting takes its path from the
    // directory, and is undone before the directory is destroyed.
    testsupport::TemporaryDirectory m_home;
    testsupport::ScopedEnvironment m_config{"XDG_CONFIG_HOME", m_home.path().string()};
};

TEST_F(BatchSessionTest, EnglishWithoutAPreferenceWritesNothing) {
    const BatchSession session = startBatchSession({});
    EXPECT_EQ(session.language, AppLanguage::English);
    EXPECT_EQ(storedLanguage(), -7);
}

TEST_F(BatchSessionTest, TakesTheStoredLanguage) {
    storeLanguage(1);
    EXPECT_EQ(startBatchSession({}).language, AppLanguage::French);
    EXPECT_EQ(storedLanguage(), 1);
}

TEST_F(BatchSessionTest, ChangingTheLanguageStoresIt) {
    BatchSession session = startBatchSession({});
    setLanguage(session, 1);
    EXPECT_EQ(session.language, AppLanguage::French);
    EXPECT_EQ(storedLanguage(), 1);
    // Going back to English is a change from French, so 0 is written, whereas starting in English
    // leaves the preference missing.
    setLanguage(session, 0);
    EXPECT_EQ(storedLanguage(), 0);
}

TEST_F(BatchSessionTest, CopiesTheAdvancedOptionsAndTheDornelProcess) {
    const BatchSession session = startBatchSession({"/data", "-e", "-idDornel", "321"});
    EXPECT_TRUE(session.advancedOptions);
    EXPECT_EQ(session.dornelProcessId, 321);
    EXPECT_EQ(session.commandLine.m_firstPath, "/data");
    // The id comes from the arguments alone, so a session started without them has none.
    EXPECT_EQ(startBatchSession({}).dornelProcessId, -1);
}

} // namespace
