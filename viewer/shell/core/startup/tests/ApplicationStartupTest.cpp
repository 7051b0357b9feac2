/*
 * Checks startApplication and exitApplication together on an ApplicationState: a start fills in
 * the language, the temporary folder and the command line's results, and the exit takes the folder
 * away again. Both XDG variables point into one temporary home for the length of a test. The
 * journal is emptied before each test, so that a test can compare the whole list of events.
 */
#include "viewer/shell/core/startup/ApplicationStartup.h"

#include "commonkit/tests/JournalCapture.h"
#include "hiveaccess/HiveAccess.h"
#include "testsupport/ScopedEnvironment.h"
#include "testsupport/TemporaryDirectory.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class ApplicationStartupTest : public testing::Test {
protected:
    void SetUp() override { drainJournal(); }

    // Declared first because both variables below take their value from its path.
    testsupport::TemporaryDirectory m_home;
    testsupport::ScopedEnvironment m_config{"XDG_CONFIG_HOME", m_home.path().string()};
    testsupport::ScopedEnvironment m_runtime{"XDG_RUNTIME_DIR", m_home.path().string()};
    ApplicationState m_app;
};

TEST_F(ApplicationStartupTest, StartsWithTheStoredLanguageTheLogAFolderAndTheCommandLine) {
    // The stored value 1 has to come back as AppLanguage::French.
    HiveAccess::setValue(1, "language", HiveAccess::keyOmbrel2Preferences, HKEY_CURRENT_USER);
    OMCommandLineInfo commandLine;
    commandLine.ndFlag = true;

    startApplication(m_app, commandLine);

    EXPECT_EQ(m_app.language, AppLanguage::French);
    const std::vector<std::string> events = drainJournal(Journal::Severity::event);
    EXPECT_EQ(events, std::vector<std::string>{"Open Ombrel II\n"});
    EXPECT_EQ(m_app.tempFolder.parent_path(), m_home.path());
    EXPECT_TRUE(fs::is_directory(m_app.tempFolder));
    EXPECT_TRUE(m_app.noSaveQuestion);
}

TEST_F(ApplicationStartupTest, ExitRemovesTheTemporaryFolderAndWhatTheDocumentsLeft) {
    startApplication(m_app, {});
    // Copied before the exit, which leaves tempFolder empty.
    const fs::path folder = m_app.tempFolder;
    fs::create_directories(folder / "document.abc123");

    exitApplication(m_app);

    EXPECT_FALSE(fs::exists(folder));
    EXPECT_EQ(m_app.tempFolder, fs::path());
}

TEST_F(ApplicationStartupTest, TwoRunsGetTwoFoldersAndEachRemovesOnlyItsOwn) {
    ApplicationState other;
    startApplication(m_app, {});
    startApplication(other, {});
    const fs::path kept = other.tempFolder;
    ASSERT_NE(m_app.tempFolder, kept);

    exitApplication(m_app);

    EXPECT_TRUE(fs::is_directory(kept));
    exitApplication(other);
}

} // namespace
