/*
 * Checks how the interface language moves between ApplicationState and the stored preference,
 * including when nothing may be written. The helpers read and write the preference directly, so
 * the functions under test are not checked against each other.
 */
#include "viewer/shell/core/startup/ApplicationLanguage.h"

#include "hiveaccess/HiveAccess.h"
#include "testsupport/ScopedEnvironment.h"
#include "testsupport/TemporaryDirectory.h"

#include <gtest/gtest.h>

namespace {

// What the preference holds; -7 when it holds nothing.
int storedLanguage() {
    // The fallback is no language number, so "nothing stored" can be told from a stored 0.
    return HiveAccess::getValue("language", HiveAccess::keyOmbrel2Preferences, -7,
                                HKEY_CURRENT_USER);
}

void storeLanguage(int language) {
    HiveAccess::setValue(language, "language", HiveAccess::keyOmbrel2Preferences,
                         HKEY_CURRENT_USER);
}

class ApplicationLanguageTest : public testing::Test {
protected:
    testsupport::TemporaryDirectory m_home;
    // Declared after m_home because it uses its path; it is also destroyed first, while the
    // directory still exists.
    testsupport::ScopedEnvironment m_config{"XDG_CONFIG_HOME", m_home.path().string()};
    ApplicationState m_app;
};

TEST_F(ApplicationLanguageTest, NothingStoredStartsInEnglishAndWritesNothing) {
    // Starts from French because English is the state's default and would pass even if nothing
    // were loaded.
    m_app.language = AppLanguage::French;
    loadStoredLanguage(m_app);
    EXPECT_EQ(m_app.language, AppLanguage::English);
    EXPECT_EQ(storedLanguage(), -7);
}

TEST_F(ApplicationLanguageTest, TheStoredLanguageIsTakenAndKept) {
    storeLanguage(1);
    loadStoredLanguage(m_app);
    EXPECT_EQ(m_app.language, AppLanguage::French);
    EXPECT_EQ(storedLanguage(), 1);
}

TEST_F(ApplicationLanguageTest, TheSameLanguageWritesNothing) {
    setLanguage(m_app, 0);
    EXPECT_EQ(m_app.language, AppLanguage::English);
    EXPECT_EQ(storedLanguage(), -7);
}

TEST_F(ApplicationLanguageTest, AnotherLanguageIsStored) {
    setLanguage(m_app, 1);
    EXPECT_EQ(m_app.language, AppLanguage::French);
    EXPECT_EQ(storedLanguage(), 1);
    // Going back to English must store 0, not merely leave the value absent.
    setLanguage(m_app, 0);
    EXPECT_EQ(m_app.language, AppLanguage::English);
    EXPECT_EQ(storedLanguage(), 0);
}

} // namespace
