/*
 * Takes locks on a project file inside the test process and probes them with HoldingProcess, which
 * tries for a shared or exclusive flock from another process and tells through held() whether it
 * got it. A refused probe shows that the lock under test is in force, a granted one that it is
 * gone or compatible. Within the process, locks of one file are expected to be one common lock, so
 * sole() tells whether a holder has company, and a stronger request strengthens what is already
 * held.
 */
#include "projectstore/project/file/ProjectLock.h"

#include "projectstore/project/tests/HoldingProcess.h"
#include "projectstore/project/tests/KilledChild.h"
#include "testsupport/FileBytes.h"
#include "testsupport/TemporaryDirectory.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/wait.h>

namespace {

using objecttests::HoldingProcess;
using Kind = HoldingProcess::Kind;
using Mode = ProjectLock::Mode;

class ProjectLockTest : public testing::Test {
protected:
    void SetUp() override { testsupport::writeFileBytes(m_path, "project"); }

    testsupport::TemporaryDirectory m_folder;
    // Built from m_folder, so it has to stay declared after it: members are initialised in the
    // order of declaration.
    std::filesystem::path m_path = m_folder.path() / "survey.h5";
};

TEST_F(ProjectLockTest, ErrorsSayWhatTheUserCanDo) {
    EXPECT_STREQ(ProjectInUseError().what(), "project in use by another program");
    EXPECT_STREQ(ProjectReadOnlyError().what(), "project is read-only");
}

TEST_F(ProjectLockTest, AnExclusiveLockKeepsEveryOtherProcessOut) {
    const ProjectLock lock = ProjectLock::lock(m_path, Mode::Exclusive);
    EXPECT_TRUE(lock.held());
    EXPECT_FALSE(HoldingProcess(m_path, Kind::FlockShared).held());
    EXPECT_FALSE(HoldingProcess(m_path, Kind::FlockExclusive).held());
}

TEST_F(ProjectLockTest, ASharedLockLetsOtherReadersIn) {
    const ProjectLock lock = ProjectLock::lock(m_path, Mode::Shared);
    EXPECT_TRUE(HoldingProcess(m_path, Kind::FlockShared).held());
    EXPECT_FALSE(HoldingProcess(m_path, Kind::FlockExclusive).held());
}

TEST_F(ProjectLockTest, AnotherProcesssLockRefusesTheProjectAsInUse) {
    {
        const HoldingProcess writer(m_path, Kind::FlockExclusive);
        ASSERT_TRUE(writer.held());
        EXPECT_THROW(ProjectLock::lock(m_path, Mode::Shared), ProjectInUseError);
        EXPECT_THROW(ProjectLock::lock(m_path, Mode::Exclusive), ProjectInUseError);
    }
    const HoldingProcess reader(m_path, Kind::FlockShared);
    ASSERT_TRUE(reader.held());
    EXPECT_NO_THROW(ProjectLock::lock(m_path, Mode::Shared));
    EXPECT_THROW(ProjectLock::lock(m_path, Mode::Exclusive), ProjectInUseError);
}

TEST_F(ProjectLockTest, TheLastHolderReleasesIt) {
    {
        const ProjectLock lock = ProjectLock::lock(m_path, Mode::Exclusive);
        const ProjectLock copy = lock;
        EXPECT_FALSE(HoldingProcess(m_path, Kind::FlockShared).held());
    }
    EXPECT_TRUE(HoldingProcess(m_path, Kind::FlockExclusive).held());
}

TEST_F(ProjectLockTest, WithinTheProcessTheLockIsShared) {
    ProjectLock first = ProjectLock::lock(m_path, Mode::Exclusive);
    EXPECT_TRUE(first.sole());
    {
        // Asking for Shared while the process holds Exclusive joins the existing lock, so neither
        // object is sole until `second` goes.
        const ProjectLock second = ProjectLock::lock(m_path, Mode::Shared);
        EXPECT_FALSE(first.sole());
        EXPECT_FALSE(second.sole());
    }
    EXPECT_TRUE(first.sole());
    first = ProjectLock();
    EXPECT_FALSE(first.held());
    EXPECT_TRUE(HoldingProcess(m_path, Kind::FlockExclusive).held());
}

TEST_F(ProjectLockTest, ASharedLockOfTheProcessBecomesExclusiveWhenAsked) {
    const ProjectLock reading = ProjectLock::lock(m_path, Mode::Shared);
    const ProjectLock writing = ProjectLock::lock(m_path, Mode::Exclusive);
    // A shared probe is refused only by an exclusive lock, so this shows that the lock first taken
    // as shared was strengthened.
    EXPECT_FALSE(HoldingProcess(m_path, Kind::FlockShared).held());
}

TEST_F(ProjectLockTest, ASharedLockOfTheProcessStaysSharedWhenAnotherReaderIsIn) {
    const ProjectLock reading = ProjectLock::lock(m_path, Mode::Shared);
    {
        const HoldingProcess reader(m_path, Kind::FlockShared);
        ASSERT_TRUE(reader.held());
        EXPECT_THROW(ProjectLock::lock(m_path, Mode::Exclusive), ProjectInUseError);
    }
    EXPECT_TRUE(HoldingProcess(m_path, Kind::FlockShared).held());
    // The other reader is gone, so only this process's shared lock can refuse here. Converting a
    // flock is not atomic: the old lock may be dropped before the new one is refused, and the
    // failed request above must not leave the project unlocked.
    EXPECT_FALSE(HoldingProcess(m_path, Kind::FlockExclusive).held());
}

// A copy locked before it replaces the file by a rename holds the project's
// lock from then on; the old file's lock no longer counts.
TEST_F(ProjectLockTest, TheLockOfACopyIsTheProjectsLockOnceItHasTheName) {
    const std::filesystem::path copy = m_folder.path() / "survey.h5.copy";
    testsupport::writeFileBytes(copy, "copy");
    ProjectLock old = ProjectLock::lock(m_path, Mode::Exclusive);
    const ProjectLock next = ProjectLock::lock(copy, Mode::Exclusive);
    std::filesystem::rename(copy, m_path);
    old = ProjectLock();
    EXPECT_FALSE(HoldingProcess(m_path, Kind::FlockShared).held());
    const ProjectLock again = ProjectLock::lock(m_path, Mode::Exclusive);
    // `next` was locked under the name survey.h5.copy and this one under survey.h5, yet they share
    // one lock: what counts is the file, not the path it was reached by.
    EXPECT_FALSE(again.sole());
}

TEST_F(ProjectLockTest, NoFileIsNoLock) {
    try {
        ProjectLock::lock(m_folder.path() / "missing.h5", Mode::Shared);
        // Reached only if no exception came; without it the test would pass when a missing file is
        // locked.
        ADD_FAILURE() << "locked";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "no such file");
    }
}

TEST_F(ProjectLockTest, CreateMakesAnEmptyFileLockedExclusively) {
    const std::filesystem::path made = m_folder.path() / "new.h5";
    const std::optional<ProjectLock> lock = ProjectLock::create(made);
    ASSERT_TRUE(lock.has_value());
    EXPECT_EQ(std::filesystem::file_size(made), 0u);
    EXPECT_FALSE(HoldingProcess(made, Kind::FlockShared).held());
    // An existing file yields an empty optional, even one this process made and still holds.
    EXPECT_FALSE(ProjectLock::create(made).has_value());
    EXPECT_FALSE(ProjectLock::create(m_path).has_value());
    EXPECT_EQ(testsupport::readFileBytes(m_path), "project");
}

// Permissions count for a user without privileges only: the child drops
// root's first.
TEST_F(ProjectLockTest, AFileThatCannotBeWrittenIsReadOnlyForAnExclusiveLock) {
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_read |
                                             std::filesystem::perms::group_read |
                                             std::filesystem::perms::others_read);
    const int status = objecttests::runUnprivileged(m_folder.path(), [&] {
        try {
            ProjectLock::lock(m_path, Mode::Exclusive);
        } catch (const ProjectReadOnlyError&) {
            const ProjectLock reading = ProjectLock::lock(m_path, Mode::Shared);
            // Exit code 10 means that the exclusive request was refused as read-only and a shared
            // one then worked. `_exit` ends the child at once, without returning into the test or
            // running exit handlers.
            _exit(reading.held() ? 10 : 11);
        }
    });
    // WEXITSTATUS has a meaning only for a child that exited, not for one ended by a signal.
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 10);
}

} // namespace
