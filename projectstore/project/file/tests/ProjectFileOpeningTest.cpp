#include "platform/h5/File.h"
#include "projectstore/project/file/MaintenanceCheckpoint.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/file/ProjectLock.h"
#include "projectstore/project/tests/HoldingProcess.h"
#include "projectstore/project/tests/KilledChild.h"
#include "projectstore/storage/ProjectFileLayout.h"
#include "testsupport/ExternalProgram.h"
#include "testsupport/FileBytes.h"
#include "testsupport/TemporaryDirectory.h"
#include "testsupport/projectfiles/TestOldProjects.h"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// The openings of a project file that other processes and the file's own
// state decide: the lock that keeps a project to one writer, the read-only
// project, and the older files that persisted their free space.
namespace {

namespace fs = std::filesystem;
using objecttests::HoldingProcess;
using Kind = HoldingProcess::Kind;

// Exit codes of the children that open a project.
constexpr int s_opened = 0;
constexpr int s_in_use = 10;
constexpr int s_read_only = 11;
constexpr int s_other_failure = 12;

// The exit code that tells how an opening went: s_opened, or the failure.
template <class Open> int outcomeOf(Open&& open) {
    try {
        open();
    } catch (const ProjectInUseError&) {
        return s_in_use;
    } catch (const ProjectReadOnlyError&) {
        return s_read_only;
    } catch (const std::exception&) {
        return s_other_failure;
    }
    return s_opened;
}

int exitCodeOf(int status) {
    return WIFEXITED(status) ? WEXITSTATUS(status) : -status;
}

// The text of what opening the project throws, or "opened".
std::string openingFailure(const fs::path& path, ProjectFile::Access access) {
    try {
        ProjectFile project(path.string(), access);
    } catch (const std::exception& error) {
        return error.what();
    }
    return "opened";
}

// Every object, attribute and value of the file, as h5dump prints them.
std::string fileContents(const fs::path& file) {
    const testsupport::ProgramOutput output = testsupport::runProgram({"h5dump", file.string()});
    EXPECT_EQ(output.exitCode, 0) << output.err;
    return output.out;
}

bool persistsFreeSpace(const fs::path& file) {
    return h5::File::open(file, h5::File::Access::ReadOnly)
        .creationProperties()
        .fileSpaceStrategy()
        .persist;
}

class ProjectFileOpeningTest : public testing::Test {
protected:
    void TearDown() override { setMaintenanceCheckpointHook({}); }

    void writeProject() { ProjectFile(m_path.string(), false).setMErrorUnit(MErrorUnit::Percent); }

    testsupport::TemporaryDirectory m_folder;
    fs::path m_path = m_folder.path() / "survey.h5";
};

// --- One writer at a time ----------------------------------------------------

TEST_F(ProjectFileOpeningTest, AProjectThatAnHdf5ProgramWritesIsInUse) {
    writeProject();
    const HoldingProcess writer(m_path, Kind::H5pyWriting);
    ASSERT_TRUE(writer.held());
    // Read once the writer has it: HDF5 marks the superblock of a file open
    // for writing.
    const std::string bytes = testsupport::readFileBytes(m_path);
    EXPECT_EQ(openingFailure(m_path, ProjectFile::Access::ReadWrite),
              "project in use by another program");
    EXPECT_EQ(openingFailure(m_path, ProjectFile::Access::ReadOnly),
              "project in use by another program");
    EXPECT_THROW(ProjectFile(m_path.string(), true), ProjectInUseError);
    EXPECT_TRUE(testsupport::readFileBytes(m_path) == bytes);
    EXPECT_EQ(testsupport::folderEntries(m_folder.path()), std::vector<std::string>{"survey.h5"});
}

TEST_F(ProjectFileOpeningTest, AProjectThatAnHdf5ProgramReadsOpensReadOnlyOnly) {
    writeProject();
    const HoldingProcess reader(m_path, Kind::H5pyReading);
    ASSERT_TRUE(reader.held());
    EXPECT_EQ(openingFailure(m_path, ProjectFile::Access::ReadWrite),
              "project in use by another program");
    EXPECT_EQ(openingFailure(m_path, ProjectFile::Access::ReadOnly), "opened");
}

TEST_F(ProjectFileOpeningTest, AnOpenProjectKeepsHdf5ProgramsOut) {
    writeProject();
    {
        const ProjectFile project(m_path.string(), false);
        EXPECT_FALSE(HoldingProcess(m_path, Kind::H5pyReading).held());
        EXPECT_FALSE(HoldingProcess(m_path, Kind::H5pyWriting).held());
    }
    {
        const ProjectFile project(m_path.string(), ProjectFile::Access::ReadOnly);
        EXPECT_TRUE(HoldingProcess(m_path, Kind::H5pyReading).held());
        EXPECT_FALSE(HoldingProcess(m_path, Kind::H5pyWriting).held());
    }
    EXPECT_TRUE(HoldingProcess(m_path, Kind::H5pyWriting).held());
}

TEST_F(ProjectFileOpeningTest, ANewProjectIsLockedFromItsCreation) {
    const ProjectFile project(m_path.string(), false);
    EXPECT_FALSE(HoldingProcess(m_path, Kind::FlockShared).held());
}

// A process killed while it created a project leaves the empty file that it
// made and locked first: the next opening makes the project there.
TEST_F(ProjectFileOpeningTest, TheEmptyFileOfACreationCutShortBecomesTheProject) {
    const int status = objecttests::runInChildStoppedAt("never", [&] {
        const std::optional<ProjectLock> made = ProjectLock::create(m_path);
        std::raise(SIGKILL);
    });
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    ASSERT_EQ(fs::file_size(m_path), 0u);
    writeProject();
    const ProjectFile project(m_path.string(), ProjectFile::Access::ReadOnly);
    EXPECT_EQ(project.getMErrorUnit(), MErrorUnit::Percent);
}

TEST_F(ProjectFileOpeningTest, WithinOneProcessAProjectOpensTwice) {
    writeProject();
    ProjectFile first(m_path.string(), false);
    const ProjectFile second(m_path.string(), false);
    const ProjectFile reading(m_path.string(), ProjectFile::Access::ReadOnly);
    EXPECT_EQ(second.getMErrorUnit(), MErrorUnit::Percent);
    EXPECT_EQ(reading.getMErrorUnit(), MErrorUnit::Percent);
    // A repair replaces the file, which the other objects hold.
    EXPECT_THROW(ProjectFile(m_path.string(), true), ProjectInUseError);
}

// Two processes open one project of an older layout at once: the first
// upgrades it and works on it, the second is refused as long as the first
// holds it, whether in the middle of the upgrade or after.
TEST_F(ProjectFileOpeningTest, OfTwoProcessesOpeningAnOlderProjectTheSecondIsRefused) {
    testsupport::writeOldProject(m_path, "3");
    int paused[2];
    int resume[2];
    ASSERT_EQ(pipe(paused), 0);
    ASSERT_EQ(pipe(resume), 0);
    // Tells the parent where it is, then waits for its word.
    const auto pauseAt = [&](char where) {
        char word = 0;
        if (write(paused[1], &where, 1) != 1 || read(resume[0], &word, 1) != 1)
            _exit(s_other_failure);
    };
    const pid_t first = objecttests::startChild([&] {
        setMaintenanceCheckpointHook([&](std::string_view where) {
            if (where == "copied")
                pauseAt('u');
        });
        ProjectFile project(m_path.string(), false);
        setMaintenanceCheckpointHook({});
        project.setMErrorUnit(MErrorUnit::Absolute);
        project.updateGlobal(GeographicPoint(45.1, 5.2, 210.0, 0.0), 12.5);
        pauseAt('w');
    });
    const auto openInSecondProcess = [&] {
        return exitCodeOf(objecttests::waitForChild(objecttests::startChild(
            [&] { _exit(outcomeOf([&] { ProjectFile project(m_path.string(), false); })); })));
    };
    const auto expectPausedAt = [&](char where) {
        char reached = 0;
        ASSERT_EQ(read(paused[0], &reached, 1), 1);
        EXPECT_EQ(reached, where);
    };
    expectPausedAt('u');
    EXPECT_EQ(openInSecondProcess(), s_in_use) << "during the upgrade";
    ASSERT_EQ(write(resume[1], "g", 1), 1);
    expectPausedAt('w');
    EXPECT_EQ(openInSecondProcess(), s_in_use) << "while the first works on it";
    ASSERT_EQ(write(resume[1], "g", 1), 1);
    EXPECT_EQ(exitCodeOf(objecttests::waitForChild(first)), 0);
    for (const int end : {paused[0], paused[1], resume[0], resume[1]})
        close(end);

    const ProjectFile project(m_path.string(), false);
    EXPECT_EQ(project.getMErrorUnit(), MErrorUnit::Absolute);
    EXPECT_TRUE(project.hasGlobal());
    EXPECT_EQ(project.getGlobalOrientation(), 12.5);
    EXPECT_EQ(testsupport::folderEntries(m_folder.path()), std::vector<std::string>{"survey.h5"});
}

// --- The read-only project ----------------------------------------------------

// Permissions count for a user without privileges only: the child drops
// root's first.
TEST_F(ProjectFileOpeningTest, AReadOnlyProjectIsRefusedForWritingAndOpensForViewing) {
    writeProject();
    const std::string bytes = testsupport::readFileBytes(m_path);
    fs::permissions(m_path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const auto inChild = [&](const std::function<int()>& work) {
        return exitCodeOf(objecttests::runUnprivileged(m_folder.path(), [&] { _exit(work()); }));
    };
    EXPECT_EQ(inChild([&] { return outcomeOf([&] { ProjectFile(m_path.string(), false); }); }),
              s_read_only);
    EXPECT_EQ(inChild([&] { return outcomeOf([&] { ProjectFile(m_path.string(), true); }); }),
              s_read_only);
    EXPECT_EQ(inChild([&] {
                  ProjectFile project(m_path.string(), ProjectFile::Access::ReadOnly);
                  if (!project.isReadOnly() || project.getMErrorUnit() != MErrorUnit::Percent)
                      return 20;
                  project.writeToDisk();
                  return outcomeOf([&] { project.repackFile(); });
              }),
              s_read_only);
    EXPECT_TRUE(testsupport::readFileBytes(m_path) == bytes);
}

TEST_F(ProjectFileOpeningTest, AReadOnlyOpeningChangesNoByteAndWritesNothing) {
    testsupport::writeOldProject(m_path, "4");
    const std::string bytes = testsupport::readFileBytes(m_path);
    {
        ProjectFile project(m_path.string(), ProjectFile::Access::ReadOnly);
        EXPECT_TRUE(project.isReadOnly());
        EXPECT_EQ(project.listStatus(), (std::set<std::uint64_t>{1, 2, 4}));
        EXPECT_ANY_THROW(project.setMErrorUnit(MErrorUnit::Absolute));
    }
    EXPECT_TRUE(testsupport::readFileBytes(m_path) == bytes);
}

TEST_F(ProjectFileOpeningTest, AReadOnlyOpeningRefusesWhatItCannotReadWithoutChanges) {
    EXPECT_EQ(openingFailure(m_path, ProjectFile::Access::ReadOnly), "no such file");
    EXPECT_FALSE(fs::exists(m_path));
    testsupport::writeOldProject(m_path, "3");
    EXPECT_EQ(openingFailure(m_path, ProjectFile::Access::ReadOnly),
              "file version 3 is not read without upgrading the project");
    h5::File::create(m_folder.path() / "empty.h5", h5::FileCreationProperties());
    EXPECT_EQ(openingFailure(m_folder.path() / "empty.h5", ProjectFile::Access::ReadOnly),
              "not a project file");
}

// --- Files that persisted their free space -----------------------------------

TEST_F(ProjectFileOpeningTest, ANewProjectDoesNotPersistItsFreeSpace) {
    writeProject();
    EXPECT_FALSE(persistsFreeSpace(m_path));
}

// The files of the older layouts were all written with their free space
// persisted, as the project files of the current layout were before.
TEST_F(ProjectFileOpeningTest, AProjectThatPersistedItsFreeSpaceStopsOnACopyAndKeepsItsContent) {
    testsupport::writeOldProject(m_path, "4");
    ASSERT_TRUE(persistsFreeSpace(m_path));
    const std::string before = fileContents(m_path);
    std::vector<std::string> checkpoints;
    setMaintenanceCheckpointHook([&](std::string_view where) { checkpoints.emplace_back(where); });
    { ProjectFile project(m_path.string(), false); }
    EXPECT_EQ(checkpoints, (std::vector<std::string>{"copied", "free space not persisted", "synced",
                                                     "renamed"}));
    EXPECT_FALSE(persistsFreeSpace(m_path));
    EXPECT_EQ(fileContents(m_path), before);
    checkpoints.clear();
    const std::string converted = testsupport::readFileBytes(m_path);
    { ProjectFile project(m_path.string(), false); }
    EXPECT_TRUE(checkpoints.empty());
    EXPECT_TRUE(testsupport::readFileBytes(m_path) == converted);
}

} // namespace
