/*
 * Creates project files in a temporary folder and checks what a later opening, a refusal, a flush
 * to disk or a move leaves behind. Tests that look below the public interface go through a probe,
 * which makes the inherited tables and the HDF5 handle accessible. To test what was stored rather
 * than what is in memory, a test closes the first object, by a block or a temporary, before it
 * opens the path again. Refused files run through one parameterised test: a function writes the
 * file, then the test tries both openings on it.
 */
#include "projectstore/project/file/ProjectFile.h"

#include "platform/h5/DataSet.h"
#include "projectstore/project/objects/ProjectDevice.h"
#include "projectstore/storage/TimeSeriesFiles.h"
#include "testsupport/ExternalProgram.h"
#include "testsupport/FileBytes.h"
#include "testsupport/ProgressSpy.h"
#include "testsupport/TemporaryDirectory.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <stdexcept>
#include <string>

namespace {

// A project file with its members in view.
class ProjectFileProbe : public ProjectFile {
public:
    using ProjectFile::m_channels;
    using ProjectFile::m_devices;
    using ProjectFile::m_electrodes;
    using ProjectFile::m_file;
    using ProjectFile::m_has_global;
    using ProjectFile::m_results;
    using ProjectFile::m_statuses;
    using ProjectFile::m_timeseries_ids;
    using ProjectFile::ProjectFile;
};

class ProjectFileTest : public testing::Test {
protected:
    // Must stay declared before m_path, whose initializer calls path() on it: members are
    // initialized in declaration order.
    testsupport::TemporaryDirectory m_folder;
    std::filesystem::path m_path = m_folder.path() / "survey.h5";
};

TEST_F(ProjectFileTest, ANewProjectHasTheLayoutOfTheFormat) {
    // The temporary is destroyed at the end of this statement, which closes the file; an open
    // project would keep the checker, another process, from opening it.
    ProjectFile(m_path.string(), false).writeToDisk();
    const testsupport::ProgramOutput check =
        testsupport::runProgram({"/usr/bin/python3", LAYOUT_CHECKER, m_path.string()});
    // A script that dies before it prints also gives empty output, so the exit code is checked as
    // well.
    EXPECT_EQ(check.exitCode, 0) << check.err;
    EXPECT_EQ(check.out, "");
}

TEST_F(ProjectFileTest, ANewProjectOpensAgainEmptyAtTheCurrentVersions) {
    { ProjectFile created(m_path.string(), false); }
    const ProjectFileProbe project(m_path.string(), false);
    EXPECT_EQ(project.m_devices->getVersion(), DeviceTable::s_current_version);
    EXPECT_EQ(project.m_statuses->getVersion(), StatusTable::s_current_version);
    EXPECT_EQ(project.m_results->getVersion(), ResultTable::s_current_version);
    // Ids count from 1, so a next id of 1 means that no channel was ever appended.
    EXPECT_EQ(project.m_channels->viewNextId(), 1u);
    EXPECT_TRUE(project.m_electrodes->getKnownIds().empty());
    EXPECT_TRUE(project.m_electrodes->isCaching());
    EXPECT_TRUE(project.m_channels->isCaching());
    EXPECT_TRUE(project.m_statuses->isCaching());
    EXPECT_TRUE(project.m_timeseries_ids.empty());
    EXPECT_FALSE(project.m_has_global);
}

// Three statuses get the ids 1, 2 and 3, each with a channel, but only 1 and 3 get a group under
// "timeseries". Reopening must give {1, 3}; ids taken from the status or channel table would
// include 2.
TEST_F(ProjectFileTest, TheTimeSeriesIdsAreTheNamesOfTheStartGroups) {
    {
        ProjectFileProbe project(m_path.string(), false);
        const std::uint64_t device = project.m_devices->appendDevice({.serial = 12});
        const std::uint64_t electrode =
            project.m_electrodes->appendElectrode({.deviceID = device}, true);
        for (int start = 0; start < 3; ++start) {
            Project_Status_t status{};
            status.deviceID = device;
            const std::uint64_t id = project.m_statuses->appendStatus(status);
            project.m_channels->appendChannel({.statusID = id,
                                               .AID = electrode,
                                               .BID = electrode,
                                               .MID = electrode,
                                               .NID = electrode});
            if (id == 2)
                continue;
            // Made directly in the HDF5 file, so the set checked below has to come from the
            // reopening.
            h5::Group group = project.m_file.createGroup("timeseries/" + std::to_string(id));
            createChannelDataTable(group, "data", {0}, 0);
            createChannelOverloadTable(group, "overload", {0}, 0);
        }
    }
    const ProjectFileProbe project(m_path.string(), false);
    EXPECT_EQ(project.m_timeseries_ids, (std::set<std::uint64_t>{1, 3}));
}

// An HDF5 file with an empty root is filled in as a new project when opened for writing. One
// foreign root object is enough to have it refused, as the "ForeignHdf5" case shows.
TEST_F(ProjectFileTest, AnHdf5FileWithoutObjectsBecomesAProject) {
    h5::File::create(m_path, h5::FileCreationProperties());
    const ProjectFileProbe project(m_path.string(), false);
    EXPECT_TRUE(project.m_file.exists("global"));
}

// Files that are refused, and the exception they give.
struct Refused {
    // Becomes part of the test's name, so it must be unique in the suite and hold only letters,
    // digits and underscores.
    const char* name;
    std::function<void(const std::filesystem::path&)> write;
    std::string message; // empty: the HDF5 layer's own exception
};

class RefusedFileTest : public ProjectFileTest, public testing::WithParamInterface<Refused> {};

// Both openings run on the same file, so the attempt with repair also relies on the first one
// having changed nothing.
TEST_P(RefusedFileTest, IsRefusedAndLeftByteIdentical) {
    GetParam().write(m_path);
    const std::string before = testsupport::readFileBytes(m_path);
    for (const bool repair : {false, true}) {
        SCOPED_TRACE(repair ? "with repair" : "without repair");
        try {
            ProjectFile project(m_path.string(), repair);
            // Records the failure without throwing or returning, so the bytes are still compared
            // and the other mode still runs.
            ADD_FAILURE() << "opened";
        } catch (const std::exception& error) {
            if (!GetParam().message.empty()) {
                EXPECT_EQ(std::string(error.what()), GetParam().message);
            }
        }
        EXPECT_EQ(testsupport::readFileBytes(m_path), before);
    }
    // Catches a working copy left beside the project, which the byte comparison would miss.
    EXPECT_EQ(testsupport::folderEntries(m_folder.path()), std::vector<std::string>{"survey.h5"});
}

void newProject(const std::filesystem::path& path) {
    ProjectFile(path.string(), false);
}

// A new project with one change made through the HDF5 layer.
std::function<void(const std::filesystem::path&)>
changedProject(std::function<void(h5::File&)> change) {
    // Captures `change` by value because the returned function runs long after the parameter is
    // gone. The file closes when the function returns, before the test reads its bytes.
    return [change](const std::filesystem::path& path) {
        newProject(path);
        h5::File file = h5::File::open(path, h5::File::Access::ReadWrite);
        change(file);
    };
}

// Messages are compared whole, so rewording one in the program means changing it here too. The
// last case fails because opening converts the group names under "timeseries" to numbers, and
// "start" is none.
INSTANTIATE_TEST_SUITE_P(
    Files, RefusedFileTest,
    testing::Values(
        Refused{"NotHdf5",
                [](const std::filesystem::path& path) {
                    testsupport::writeFileBytes(path, "a survey that is no HDF5 file\n");
                },
                ""},
        Refused{"ForeignHdf5",
                [](const std::filesystem::path& path) {
                    h5::File file = h5::File::create(path, h5::FileCreationProperties());
                    file.createGroup("measurements");
                },
                "not a project file"},
        Refused{"SomeRootObjectsOnly",
                changedProject([](h5::File& file) { file.unlink("timeseries"); }),
                "corrupted file"},
        Refused{"NewerFileVersion", changedProject([](h5::File& file) {
                    // Version 4 opens without upgrade steps, so 5 is the first version that counts
                    // as newer.
                    file.group("global").attribute("fileVersion").write<std::uint64_t>(5);
                }),
                "file version 5 is newer than this program knows"},
        Refused{"ChannelTableOfAnotherVersion", changedProject([](h5::File& file) {
                    file.dataSet("channels").attribute("version").write<std::uint64_t>(1);
                }),
                "unknwon channel table version"},
        Refused{"ATimeSeriesGroupThatIsNoNumber",
                changedProject([](h5::File& file) { file.createGroup("timeseries/start"); }),
                "invalid stoull argument"}),
    [](const testing::TestParamInfo<Refused>& info) { return std::string(info.param.name); });

TEST_F(ProjectFileTest, WritingToDiskShowsAMovingBarUntilTheFlushReturns) {
    ProjectFile project(m_path.string(), false);
    testsupport::ProgressSpy progress;
    project.writeToDisk(progress);
    // Step calls are filtered out, so the result does not depend on how many the flush makes.
    const std::vector<std::string> calls = progress.callsWithout({"Step"});
    EXPECT_EQ(calls, (std::vector<std::string>{"SetBarText(writing to disk)", "SetRange(100,0,1)",
                                               "SetPos(0)"}));
    EXPECT_EQ(progress.count("IsCancelled"), 0);
}

TEST_F(ProjectFileTest, AMovedProjectKeepsTheFileAndTheSourceHoldsNone) {
    ProjectFileProbe source(m_path.string(), false);
    ProjectFileProbe moved(std::move(source));
    EXPECT_TRUE(moved.m_file.isValid());
    EXPECT_NE(moved.m_devices, nullptr);
    EXPECT_FALSE(source.m_file.isValid()); // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(source.m_devices, nullptr);
    // Flushing an object that holds no file must do nothing: an exception here would fail the
    // test.
    source.writeToDisk();
    const std::filesystem::path other = m_folder.path() / "other.h5";
    ProjectFileProbe target(other.string(), false);
    // The target already has other.h5 open, so the assignment has to replace a live file and its
    // tables, not fill an empty object.
    target = std::move(moved);
    EXPECT_TRUE(target.m_file.exists("devices"));
    EXPECT_FALSE(moved.m_file.isValid()); // NOLINT(bugprone-use-after-move)
}

// Both projects have a device with id 1, told apart by serials 7 and 9. After the assignment, id 1
// must give the very object that the source handed out, not an equal new one.
TEST_F(ProjectFileTest, AMoveAssignmentTakesTheSourcesObjectsAndForgetsTheTargetsOwn) {
    ProjectFileProbe source(m_path.string(), false);
    source.m_devices->appendDevice({.serial = 7});
    const std::shared_ptr<ProjectDevice> sourceDevice = source.getProjectDevice(1);
    const std::filesystem::path other = m_folder.path() / "other.h5";
    ProjectFileProbe target(other.string(), false);
    target.m_devices->appendDevice({.serial = 9});
    // Held to the end of the test so that the target's own device is still alive during the
    // assignment; a leftover entry for id 1 would then be found rather than have expired.
    const std::shared_ptr<ProjectDevice> targetDevice = target.getProjectDevice(1);
    target = std::move(source);
    EXPECT_EQ(target.getProjectDevice(1), sourceDevice);
    EXPECT_EQ(target.getProjectDevice(1)->getSerialNumber(), 7);
}

} // namespace
