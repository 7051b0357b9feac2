/*
 * Checks that programFolder, iconFontFile and languageCatalogueFile build their paths from the
 * running executable's folder. The tests run with another current folder, since a path wrongly
 * taken from there could otherwise pass unnoticed.
 */
#include "viewer/shell/core/startup/ProgramFiles.h"

#include "testsupport/TemporaryDirectory.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Runs the test from another folder and comes back.
class ProgramFilesTest : public testing::Test {
protected:
    void SetUp() override { fs::current_path(m_elsewhere.path()); }
    // Runs before the members are destroyed, so the process is out of m_elsewhere by then.
    void TearDown() override { fs::current_path(m_started_in); }

    static fs::path testProgramFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

    // Taken while the fixture is constructed, before SetUp changes the folder.
    fs::path m_started_in = fs::current_path();
    testsupport::TemporaryDirectory m_elsewhere;
};

TEST_F(ProgramFilesTest, AreBesideTheProgramNotInTheCurrentFolder) {
    ASSERT_NE(testProgramFolder(), fs::current_path());
    EXPECT_EQ(programFolder(), testProgramFolder());
    EXPECT_EQ(iconFontFile(),
              testProgramFolder() / "fonts" / "MaterialSymbolsOutlined-Regular.ttf");
    EXPECT_EQ(languageCatalogueFile(AppLanguage::French), testProgramFolder() / "Ombrel2FRA.json");
}

TEST_F(ProgramFilesTest, EnglishNeedsNoCatalogue) {
    EXPECT_EQ(languageCatalogueFile(AppLanguage::English), fs::path());
}

} // namespace
