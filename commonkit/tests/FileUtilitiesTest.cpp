/*
 * Checks CommonKit's file helpers against real files, mostly in a temporary directory that belongs
 * to one test, so no test depends on what another left behind. One fixture covers folder deletion
 * and another the pruning of dated log files; both build their files with the same small helper
 * and then look at what is left on disk as well as at the returned code. The common-path functions
 * work on text alone and are driven from tables of cases. The remaining tests cover hidden files,
 * the configuration folder, temporary files beside a target and syncing to disk.
 */
#include "commonkit/FileUtilities.h"

#include "testsupport/ScopedEnvironment.h"
#include "testsupport/TemporaryDirectory.h"

#include <array>
#include <cerrno>
#include <fstream>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// The parent folders come first because an ofstream does not create them and would fail here
// without any sign. The file holds one byte, so it is never empty.
void touch(const fs::path& file) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "x";
}

class DeleteDirectory : public testing::Test {
protected:
    testsupport::TemporaryDirectory m_temp;
    // Initialised from m_temp, so it must stay declared after it. Nothing creates the folder here;
    // the first touch below it does.
    fs::path m_folder = m_temp.path() / "work";
};

} // namespace

TEST_F(DeleteDirectory, RemovesTheWholeTree) {
    touch(m_folder / "a.txt");
    touch(m_folder / "sub" / "b.txt");
    touch(m_folder / "sub" / "deeper" / "c.txt");
    EXPECT_EQ(CommonKit::deleteDirectory(m_folder, true), 0);
    EXPECT_FALSE(fs::exists(m_folder));
}

// Deletion goes on past a dot file: the plain file is removed, the hidden one stays, and the
// folder that still holds it cannot be removed. The caller learns this from the errno value
// ENOTEMPTY, not from an exception.
TEST_F(DeleteDirectory, DotFilesStayAndKeepTheFolder) {
    touch(m_folder / ".hidden");
    touch(m_folder / "plain");
    EXPECT_EQ(CommonKit::deleteDirectory(m_folder, true), ENOTEMPTY);
    EXPECT_TRUE(fs::exists(m_folder / ".hidden"));
    EXPECT_FALSE(fs::exists(m_folder / "plain"));
}

TEST_F(DeleteDirectory, WithoutRecursionSubFoldersAndTheFolderRemain) {
    touch(m_folder / "a.txt");
    touch(m_folder / "sub" / "b.txt");
    // Zero here does not mean that the folder is gone. Without recursion a remaining sub folder is
    // the expected outcome, unlike the dot file above, which yields ENOTEMPTY.
    EXPECT_EQ(CommonKit::deleteDirectory(m_folder, false), 0);
    EXPECT_FALSE(fs::exists(m_folder / "a.txt"));
    EXPECT_TRUE(fs::exists(m_folder / "sub" / "b.txt"));
}

TEST_F(DeleteDirectory, SymbolicLinksAreNotFollowed) {
    // A sibling of the work folder, so deletion could reach it only by following one of the two
    // links.
    const fs::path outside = m_temp.path() / "outside";
    touch(outside / "precious.txt");
    touch(m_folder / "a.txt");
    fs::create_directory_symlink(outside, m_folder / "linked-folder");
    fs::create_symlink(outside / "precious.txt", m_folder / "linked-file");
    EXPECT_EQ(CommonKit::deleteDirectory(m_folder, true), 0);
    // symlink_status looks at the entry itself instead of what it points to. The folder can only
    // be gone if both links inside it were removed as plain entries.
    EXPECT_FALSE(fs::exists(fs::symlink_status(m_folder)));
    EXPECT_TRUE(fs::exists(outside / "precious.txt"));
}

// Here the link is the argument itself rather than an entry found on the way. It is refused with
// ENOTDIR even though its target is a real folder, and the files behind it stay.
TEST_F(DeleteDirectory, AFolderThatIsALinkIsLeftAlone) {
    touch(m_folder / "a.txt");
    const fs::path link = m_temp.path() / "link";
    fs::create_directory_symlink(m_folder, link);
    EXPECT_EQ(CommonKit::deleteDirectory(link, true), ENOTDIR);
    EXPECT_TRUE(fs::exists(m_folder / "a.txt"));
}

// A folder that is already absent counts as success, so callers need no existence check before
// deleting.
TEST_F(DeleteDirectory, MissingFolderGivesZero) {
    EXPECT_EQ(CommonKit::deleteDirectory(m_temp.path() / "missing", true), 0);
}

namespace {

class RemoveOldLogFile : public testing::Test {
protected:
    void log(const std::string& name) { touch(m_temp.path() / name); }
    testsupport::TemporaryDirectory m_temp;
    // Fixes the time zone for the length of each test, so a conversion of dates to local time
    // cannot depend on the machine's own setting.
    testsupport::ScopedEnvironment m_zone{"TZ", "Europe/Paris"};
};

} // namespace

TEST_F(RemoveOldLogFile, TenFilesLoseTheOldest) {
    for (int day = 1; day <= 10; ++day) {
        // Day and month take two digits in these names: day 1 gives 01_01_2023.log and day 10
        // gives 10_01_2023.log. All ten share month and year, so the lowest day is the oldest
        // file.
        log((day < 10 ? "0" : "") + std::to_string(day) + "_01_2023.log");
    }
    log("notes.log");
    // The second argument is how many dated files may stay. Ten against nine removes one,
    // 01_01_2023.log. Were notes.log counted too, there would be eleven, and 02_01_2023.log would
    // have to go as well.
    CommonKit::removeOldLogFile(m_temp.path().string(), 9);
    EXPECT_FALSE(fs::exists(m_temp.path() / "01_01_2023.log"));
    EXPECT_TRUE(fs::exists(m_temp.path() / "02_01_2023.log"));
    EXPECT_TRUE(fs::exists(m_temp.path() / "notes.log"));
    CommonKit::removeOldLogFile(m_temp.path().string(), 9); // nine dated files left: none goes
    EXPECT_TRUE(fs::exists(m_temp.path() / "02_01_2023.log"));
}

// The names begin with the day, so sorting them as text would put 01_01_2024 first and remove it.
// Compared as dates, 31_12_2023 is the oldest of the three, and a limit of 2 removes just that
// one.
TEST_F(RemoveOldLogFile, DatesCompareAcrossTheYearEnd) {
    log("01_01_2024.log");
    log("31_12_2023.log");
    log("15_06_2024.log");
    CommonKit::removeOldLogFile(m_temp.path().string(), 2);
    EXPECT_FALSE(fs::exists(m_temp.path() / "31_12_2023.log"));
    EXPECT_TRUE(fs::exists(m_temp.path() / "01_01_2024.log"));
}

TEST_F(RemoveOldLogFile, SubFoldersAndMissingFoldersAreIgnored) {
    fs::create_directory(m_temp.path() / "01_01_2000");
    log("02_01_2023.log");
    // With a limit of 0 even a single dated file is too many, yet the folder with a date for a
    // name survives.
    CommonKit::removeOldLogFile(m_temp.path().string(), 0);
    EXPECT_TRUE(fs::exists(m_temp.path() / "01_01_2000"));
    EXPECT_FALSE(fs::exists(m_temp.path() / "02_01_2023.log"));
    EXPECT_NO_THROW(CommonKit::removeOldLogFile((m_temp.path() / "missing").string(), 0));
}

namespace {

struct PathCase {
    std::vector<std::string> paths;
    char separator;
    std::string common;
};

class LongestPath : public testing::TestWithParam<PathCase> {};

} // namespace

TEST_P(LongestPath, CutsAtTheLastSharedSeparator) {
    EXPECT_EQ(CommonKit::longestPath(GetParam().paths, GetParam().separator), GetParam().common);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LongestPath,
    testing::Values(PathCase{{"C:\\a\\b\\f1", "C:\\a\\c\\f2"}, '\\', "C:\\a"},
                    PathCase{{"C:\\a\\b", "C:\\a\\b\\c"}, '\\', "C:\\a"},
                    PathCase{{"abc", "abd"}, '\\', "abc"},
                    PathCase{{"/data/x/1.iab", "/data/x/2.vmn", "/data/y"}, '/', "/data"},
                    PathCase{{"/only/one"}, '/', "/only"}));

// No separator is passed in; whichever of the two comes last in the shared beginning decides the
// cut. For dir/sub\x.vmn and dir/sub\y.vmn that is the backslash, giving dir/sub, while a\b.c/d
// and a\b.c/e are cut at the slash, giving a\b.c. Names without a separator give the first one
// whole, as in longestPath.
TEST(CommonPath, CutsAtEitherSeparator) {
    const std::vector<std::array<std::string, 3>> cases = {
        {"/data/line1/a.iab", "/data/line1/b.vmn", "/data/line1"},
        {"C:\\data\\line1\\a.iab", "C:\\data\\line2\\b.vmn", "C:\\data"},
        {"C:\\a\\b", "C:\\a\\b\\c", "C:\\a"},
        {"dir/sub\\x.vmn", "dir/sub\\y.vmn", "dir/sub"},
        {"a\\b.c/d", "a\\b.c/e", "a\\b.c"},
        {"line1.iab", "line2.iab", "line1.iab"},
    };
    for (const auto& [first, second, common] : cases) {
        EXPECT_EQ(CommonKit::getCommonPath(first, second), common) << first << " and " << second;
    }
}

TEST(HiddenFiles, DotFilesAndUnreadablePathsAreHidden) {
    const testsupport::TemporaryDirectory temp;
    touch(temp.path() / ".dot");
    touch(temp.path() / "plain");
    EXPECT_TRUE(CommonKit::isHidenFile((temp.path() / ".dot").string()));
    EXPECT_FALSE(CommonKit::isHidenFile((temp.path() / "plain").string()));
    // A path that cannot be examined counts as hidden, so a caller that skips hidden files skips
    // it too.
    EXPECT_TRUE(CommonKit::isHidenFile((temp.path() / "missing").string()));
    // The check after this call asks only that the file still exists under its old name, which
    // rules out hiding it by renaming it with a leading dot.
    CommonKit::hideFile((temp.path() / "plain").string());
    EXPECT_TRUE(fs::exists(temp.path() / "plain"));
}

TEST(RoamingFolder, IsTheConfigFolder) {
    const testsupport::ScopedEnvironment config("XDG_CONFIG_HOME", "/somewhere/config");
    EXPECT_EQ(CommonKit::getPathRoamingAppData(), "/somewhere/config");
}

TEST(CreateFileBeside, MakesANewEmptyFileNamedAfterTheTargetAndLeavesTheTarget) {
    const testsupport::TemporaryDirectory folder;
    const std::filesystem::path target = folder.path() / "project.h5";
    std::ofstream(target) << "kept";
    const std::filesystem::path first = CommonKit::createFileBeside(target);
    const std::filesystem::path second = CommonKit::createFileBeside(target);
    ASSERT_FALSE(first.empty());
    // The first file still exists when the second is asked for, so the same target must lead to
    // two different names.
    EXPECT_NE(first, second);
    EXPECT_EQ(first.parent_path(), folder.path());
    // rfind with position 0 can match only at the very start, which makes this a prefix test. The
    // name is the target's full name, a dot, a varying part and .tmp.
    EXPECT_EQ(first.filename().string().rfind("project.h5.", 0), 0u);
    EXPECT_EQ(first.extension(), ".tmp");
    EXPECT_EQ(std::filesystem::file_size(first), 0u);
    // The four bytes of "kept" are still there, so the target was neither truncated nor replaced.
    EXPECT_EQ(std::filesystem::file_size(target), 4u);
}

// The parent folder does not exist, so creation fails whatever rights the test runs with. Failure
// is reported as an empty path, which callers must check before use.
TEST(CreateFileBeside, GivesNothingInAFolderThatCannotBeWritten) {
    const testsupport::TemporaryDirectory folder;
    EXPECT_TRUE(CommonKit::createFileBeside(folder.path() / "absent" / "project.h5").empty());
}

TEST(SyncToDisk, SyncsFilesAndFoldersThatExist) {
    const testsupport::TemporaryDirectory folder;
    const std::filesystem::path file = folder.path() / "synced";
    std::ofstream(file) << "bytes";
    EXPECT_TRUE(CommonKit::syncFileToDisk(file));
    EXPECT_TRUE(CommonKit::syncFolderToDisk(folder.path()));
    EXPECT_FALSE(CommonKit::syncFileToDisk(folder.path() / "absent"));
    // A plain file passed as a folder is refused, although syncing the same path as a file
    // succeeds above.
    EXPECT_FALSE(CommonKit::syncFolderToDisk(file));
}
