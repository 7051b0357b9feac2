/*
 * Checks that a file is changed through a copy beside it: writes go to copy.path(), commit() puts
 * the copy in the file's place, and a copy destroyed without a commit vanishes and leaves the file
 * as it was. The tests compare the target's bytes and count the folder's entries, where one entry
 * means that no copy was left behind.
 */
#include "projectstore/project/file/ReplacingCopy.h"

#include "testsupport/ExpectMessage.h"
#include "testsupport/FileBytes.h"
#include "testsupport/TemporaryDirectory.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

class ReplacingCopyTest : public testing::Test {
protected:
    void SetUp() override { testsupport::writeFileBytes(m_target, "old bytes"); }

    std::size_t filesInFolder() const { return testsupport::folderEntries(m_folder.path()).size(); }

    testsupport::TemporaryDirectory m_folder;
    std::filesystem::path m_target = m_folder.path() / "survey.h5";
};

TEST_F(ReplacingCopyTest, TheCopyHoldsTheBytesOfTheFileBesideIt) {
    const ReplacingCopy copy(m_target);
    // A rename works only within one file system, so the copy has to lie in the target's own
    // folder.
    EXPECT_EQ(copy.path().parent_path(), m_folder.path());
    EXPECT_NE(copy.path(), m_target);
    EXPECT_EQ(testsupport::readFileBytes(copy.path()), "old bytes");
}

TEST_F(ReplacingCopyTest, ACommitPutsTheChangedCopyInTheFilesPlace) {
    ReplacingCopy copy(m_target);
    testsupport::writeFileBytes(copy.path(), "new bytes");
    copy.commit();
    EXPECT_EQ(testsupport::readFileBytes(m_target), "new bytes");
    EXPECT_EQ(filesInFolder(), 1u);
}

TEST_F(ReplacingCopyTest, WithoutACommitTheCopyGoesAndTheFileKeepsItsBytes) {
    {
        const ReplacingCopy copy(m_target);
        testsupport::writeFileBytes(copy.path(), "new bytes");
    }
    EXPECT_EQ(testsupport::readFileBytes(m_target), "old bytes");
    EXPECT_EQ(filesInFolder(), 1u);
}

TEST_F(ReplacingCopyTest, AFileThatIsNotThereCannotBeCopied) {
    const std::filesystem::path absent = m_folder.path() / "absent.h5";
    expectMessage<std::runtime_error>([&] { ReplacingCopy copy(absent); },
                                      "cannot copy file " + absent.string());
    // The destructor of an object whose constructor threw does not run, so the constructor itself
    // must leave nothing behind.
    EXPECT_EQ(filesInFolder(), 1u);
}

TEST_F(ReplacingCopyTest, ACopyThatCannotBeRenamedLeavesTheFile) {
    std::optional<ReplacingCopy> copy(m_target);
    testsupport::writeFileBytes(copy->path(), "new bytes");
    std::filesystem::remove(copy->path());
    // A directory cannot be renamed onto a regular file, so commit() has to fail. With an entry
    // inside, a plain remove cannot delete it either, hence the remove_all at the end.
    std::filesystem::create_directory(copy->path());
    std::filesystem::create_directory(copy->path() / "inside");
    EXPECT_THROW(copy->commit(), std::runtime_error);
    EXPECT_EQ(testsupport::readFileBytes(m_target), "old bytes");
    std::filesystem::remove_all(copy->path());
}

} // namespace
