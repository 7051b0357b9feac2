/*
 * Runs copyFileOver on real files in a temporary folder, covering a new target, an existing one
 * and two failures. Each test checks the target's bytes or the returned error, then lists the
 * folder, since a leftover intermediate copy would show up there as an extra entry.
 */
#include "viewer/document/saving/FileCopyOver.h"

#include "testsupport/FileBytes.h"
#include "testsupport/TemporaryDirectory.h"

#include <cerrno>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using testsupport::folderEntries;
using testsupport::readFileBytes;
using testsupport::writeFileBytes;

class FileCopyOverTest : public testing::Test {
protected:
    FileCopyOverTest() { writeFileBytes(source(), "project bytes"); }

    std::filesystem::path source() const { return folder.path() / "work"; }

    testsupport::TemporaryDirectory folder;
};

TEST_F(FileCopyOverTest, ANewTargetGetsTheBytes) {
    const std::filesystem::path target = folder.path() / "survey.h5";
    EXPECT_FALSE(copyFileOver(source(), target));
    EXPECT_EQ(readFileBytes(target), "project bytes");
    EXPECT_EQ(readFileBytes(source()), "project bytes");
    EXPECT_EQ(folderEntries(folder.path()), (std::vector<std::string>{"survey.h5", "work"}));
}

TEST_F(FileCopyOverTest, AnExistingTargetIsReplaced) {
    const std::filesystem::path target = folder.path() / "survey.h5";
    // These 24 bytes exceed the 13 of the source, so a write in place without truncation would
    // leave a visible tail.
    writeFileBytes(target, "an older and longer file");
    EXPECT_FALSE(copyFileOver(source(), target));
    EXPECT_EQ(readFileBytes(target), "project bytes");
    EXPECT_EQ(folderEntries(folder.path()), (std::vector<std::string>{"survey.h5", "work"}));
}

TEST_F(FileCopyOverTest, ATargetInsideARegularFileFailsWithNotADirectory) {
    writeFileBytes(folder.path() / "plain", "not a folder");
    const std::error_code error = copyFileOver(source(), folder.path() / "plain" / "survey.h5");
    // No copy can be created beside this target, so the error is the errno value wrapped in the
    // generic category; equality of two error codes compares category and value.
    EXPECT_EQ(error, std::error_code(ENOTDIR, std::generic_category()));
    EXPECT_EQ(readFileBytes(folder.path() / "plain"), "not a folder");
    EXPECT_EQ(folderEntries(folder.path()), (std::vector<std::string>{"plain", "work"}));
}

TEST_F(FileCopyOverTest, AMissingSourceKeepsTheTargetAndLeavesNoCopy) {
    const std::filesystem::path target = folder.path() / "survey.h5";
    writeFileBytes(target, "good old file");
    // The empty copy beside the target is made before the source is read, so this failure also
    // exercises its removal.
    const std::error_code error = copyFileOver(folder.path() / "missing", target);
    EXPECT_EQ(error, std::errc::no_such_file_or_directory);
    EXPECT_EQ(readFileBytes(target), "good old file");
    EXPECT_EQ(folderEntries(folder.path()), (std::vector<std::string>{"survey.h5", "work"}));
}

} // namespace
