/*
 * Exercises the life of the temporary folder on the real file system: createTemporaryFolder picks
 * a parent from the environment, removeTemporaryFolder deletes one folder, and
 * removeAbandonedTemporaryFolders clears those of processes that have ended. Tests that create
 * folders set or unset XDG_RUNTIME_DIR to steer the parent, while TMPDIR points into the fixture
 * throughout. Links to files and folders outside show that deletion stays within the folder.
 */
#include "viewer/shell/core/startup/TemporaryFolder.h"

#include "commonkit/tests/JournalCapture.h"
#include "testsupport/FileBytes.h"
#include "testsupport/ScopedEnvironment.h"
#include "testsupport/TemporaryDirectory.h"

#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class TemporaryFolderTest : public testing::Test {
protected:
    void SetUp() override { drainJournal(); }
    void TearDown() override {
        // A test that makes fewer than two folders leaves empty paths here, and some folders are
        // already gone, so removal is called for both of these cases too.
        for (const fs::path& folder : {m_first, m_second}) {
            removeTemporaryFolder(folder);
        }
    }

    // The fixed part of a folder's name; for process 1234 it is "Ombrel2_1234_".
    static std::string prefix() { return "Ombrel2_" + std::to_string(getpid()) + "_"; }

    testsupport::TemporaryDirectory m_runtime;
    testsupport::TemporaryDirectory m_system;
    // Needs m_system, which is therefore declared above it.
    testsupport::ScopedEnvironment m_tmpdir{"TMPDIR", m_system.path().string()};
    fs::path m_first;
    fs::path m_second;
};

TEST_F(TemporaryFolderTest, IsPrivateAndNamedAfterTheProcess) {
    const testsupport::ScopedEnvironment runtime("XDG_RUNTIME_DIR", m_runtime.path().string());
    m_first = createTemporaryFolder();

    EXPECT_EQ(m_first.parent_path(), m_runtime.path());
    EXPECT_TRUE(m_first.filename().string().starts_with(prefix())) << m_first;
    // symlink_status does not follow a link, so a link to a folder would fail the type check.
    const fs::file_status status = fs::symlink_status(m_first);
    ASSERT_EQ(status.type(), fs::file_type::directory);
    // The mask drops the set-id and sticky bits; what remains has to be exactly 0700.
    EXPECT_EQ(status.permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_TRUE(fs::is_empty(m_first));
}

TEST_F(TemporaryFolderTest, WithoutARuntimeFolderGoesToTheSystemsTemporaryFolder) {
    const testsupport::ScopedEnvironment runtime("XDG_RUNTIME_DIR", std::nullopt);
    m_first = createTemporaryFolder();
    EXPECT_EQ(m_first.parent_path(), m_system.path());
    EXPECT_EQ(fs::status(m_first).permissions() & fs::perms::all, fs::perms::owner_all);
}

TEST_F(TemporaryFolderTest, EachCallMakesAFolderOfItsOwn) {
    const testsupport::ScopedEnvironment runtime("XDG_RUNTIME_DIR", std::nullopt);
    m_first = createTemporaryFolder();
    m_second = createTemporaryFolder();
    EXPECT_NE(m_first, m_second);
    EXPECT_TRUE(fs::is_directory(m_second));
    removeTemporaryFolder(m_first);
    EXPECT_FALSE(fs::exists(m_first));
    EXPECT_TRUE(fs::is_directory(m_second));
}

TEST_F(TemporaryFolderTest, APlantedFolderOrLinkIsNeverTaken) {
    const testsupport::ScopedEnvironment runtime("XDG_RUNTIME_DIR", std::nullopt);
    const testsupport::TemporaryDirectory elsewhere;
    const std::string pid = std::to_string(getpid());
    // Both names can be foreseen from the process id: one is a link to elsewhere, the other a
    // folder that already has the whole prefix. The new folder has to be neither.
    fs::create_directory_symlink(elsewhere.path(), m_system.path() / ("Ombrel2_" + pid));
    fs::create_directory(m_system.path() / ("Ombrel2_" + pid + "_"));

    m_first = createTemporaryFolder();

    EXPECT_EQ(fs::symlink_status(m_first).type(), fs::file_type::directory);
    // Six characters follow the prefix, so neither planted name, having none, can match.
    EXPECT_EQ(m_first.filename().string().size(), prefix().size() + 6);
    EXPECT_TRUE(fs::is_empty(elsewhere.path()));
}

TEST_F(TemporaryFolderTest, AnUnusableParentGivesNoFolderAndAnError) {
    const fs::path notAFolder = m_runtime.path() / "file";
    // A regular file as the parent makes creation fail whatever rights the user has.
    testsupport::writeFileBytes(notAFolder, "x");
    const testsupport::ScopedEnvironment runtime("XDG_RUNTIME_DIR", notAFolder.string());

    EXPECT_EQ(createTemporaryFolder(), fs::path());

    const std::vector<std::string> errors = drainJournal(Journal::Severity::error);
    ASSERT_EQ(errors.size(), 1U);
    // Only the start is compared; what follows the last colon is left open.
    EXPECT_TRUE(errors[0].starts_with("createTemporaryFolder : cannot create a folder in " +
                                      notAFolder.string() + " : "))
        << errors[0];
}

TEST_F(TemporaryFolderTest, RemovalTakesEverythingButFollowsNoLink) {
    const testsupport::ScopedEnvironment runtime("XDG_RUNTIME_DIR", std::nullopt);
    const testsupport::TemporaryDirectory outside;
    testsupport::writeFileBytes(outside.path() / "kept.txt", "kept");
    m_first = createTemporaryFolder();
    fs::create_directories(m_first / "document.abc" / "deeper");
    testsupport::writeFileBytes(m_first / "document.abc" / "deeper" / "project.h5", "data");
    testsupport::writeFileBytes(m_first / ".hidden", "data");
    fs::create_directory_symlink(outside.path(), m_first / "document.abc" / "linkToFolder");
    fs::create_symlink(outside.path() / "kept.txt", m_first / "linkToFile");

    removeTemporaryFolder(m_first);

    // Looks at the entry itself, so even a dangling link left in its place would count as
    // existing.
    EXPECT_FALSE(fs::exists(fs::symlink_status(m_first)));
    EXPECT_EQ(testsupport::folderEntries(outside.path()), std::vector<std::string>{"kept.txt"});
    EXPECT_EQ(testsupport::readFileBytes(outside.path() / "kept.txt"), "kept");
}

TEST_F(TemporaryFolderTest, RemovingALinkInPlaceOfTheFolderKeepsItsTarget) {
    const testsupport::TemporaryDirectory outside;
    testsupport::writeFileBytes(outside.path() / "kept.txt", "kept");
    const fs::path link = m_runtime.path() / "link";
    fs::create_directory_symlink(outside.path(), link);

    // The path passed in is itself a link here, not a folder that holds links.
    removeTemporaryFolder(link);

    EXPECT_EQ(testsupport::readFileBytes(outside.path() / "kept.txt"), "kept");
}

// A process id that no process has: above the kernel's highest.
constexpr const char* s_ended_process = "2147483646";

TEST_F(TemporaryFolderTest, FoldersOfEndedViewersAreRemovedAndEverythingElseKept) {
    const testsupport::ScopedEnvironment runtime("XDG_RUNTIME_DIR", m_runtime.path().string());
    const testsupport::TemporaryDirectory outside;
    testsupport::writeFileBytes(outside.path() / "kept.txt", "kept");
    const std::string ended = std::string("Ombrel2_") + s_ended_process + "_";
    const std::string own = prefix();
    struct Entry {
        std::string name;
        bool removed;
    };
    // Only the first name is to go: Ombrel2_2147483646_a1B2c3 has an ended process, six characters
    // at the end and is a real folder. "short" has five characters and "toolong" seven, "linked"
    // and "afile1" have six but are a link and a file, and the remaining names carry the living
    // process, the number 0, no number or another prefix.
    const std::vector<Entry> entries = {
        {ended + "a1B2c3", true},
        {own + "x9Y8z7", false},
        {ended + "short", false},
        {ended + "toolong", false},
        {"Ombrel2_0_abcdef", false},
        {"Ombrel2__abcdef", false},
        {"Other_" + std::string(s_ended_process) + "_abcdef", false},
        {ended + "linked", false},
        {ended + "afile1", false}};
    for (const Entry& entry : entries) {
        const fs::path path = m_runtime.path() / entry.name;
        if (entry.name == ended + "linked")
            fs::create_directory_symlink(outside.path(), path);
        else if (entry.name == ended + "afile1")
            testsupport::writeFileBytes(path, "kept");
        else {
            fs::create_directory(path);
            testsupport::writeFileBytes(path / "work.h5", "data");
        }
    }

    removeAbandonedTemporaryFolders();

    for (const Entry& entry : entries) {
        // Asking for the link's own status keeps its target out of the check for the linked entry.
        EXPECT_EQ(fs::exists(fs::symlink_status(m_runtime.path() / entry.name)), !entry.removed)
            << entry.name;
    }
    EXPECT_EQ(testsupport::readFileBytes(outside.path() / "kept.txt"), "kept");
    const std::vector<std::string> infos = drainJournal(Journal::Severity::info);
    // One line for the one removal; kept entries are not reported.
    ASSERT_EQ(infos.size(), 1U);
    EXPECT_EQ(infos[0], "removing the temporary folder left behind by process " +
                            std::string(s_ended_process) + " : " +
                            (m_runtime.path() / (ended + "a1B2c3")).string() + "\n");
}

} // namespace
