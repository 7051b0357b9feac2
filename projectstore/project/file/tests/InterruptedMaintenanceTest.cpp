#include "projectstore/project/file/MaintenanceCheckpoint.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/tests/KilledChild.h"
#include "testsupport/FileBytes.h"
#include "testsupport/TemporaryDirectory.h"
#include "testsupport/projectfiles/TestOldProjects.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Opens the project in a child process, which stops itself with SIGKILL at
// the checkpoint `stopAt`; returns the child's wait status.
int openInChildStoppedAt(const std::filesystem::path& path, const std::string& stopAt) {
    return objecttests::runInChildStoppedAt(stopAt,
                                            [&] { ProjectFile project(path.string(), false); });
}

// Opens the project in a child process that is killed after `delay`;
// returns the child's wait status.
int openInChildKilledAfter(const std::filesystem::path& path, std::chrono::microseconds delay) {
    return objecttests::runInChildKilledAfter(delay,
                                              [&] { ProjectFile project(path.string(), false); });
}

// The project at `path` opens in this process and holds what the upgrade
// of `version` must leave.
void expectUpgraded(const std::filesystem::path& path, const std::string& version) {
    { ProjectFile project(path.string(), false); }
    EXPECT_EQ(testsupport::upgradeDerivedValues(path), testsupport::expectedAfterUpgrade(version));
}

// The checkpoints that the upgrade of a file of `version` passes.
std::vector<std::string> checkpointsOf(const std::string& version) {
    std::vector<std::string> points{"copied", "free space not persisted"};
    const int from = version == "old" ? 0 : std::stoi(version) + 1;
    for (int reached = from; reached <= 4; ++reached)
        points.push_back("version " + std::to_string(reached));
    points.insert(points.end(), {"synced", "renamed"});
    return points;
}

class InterruptedUpgradeTest : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override { testsupport::writeOldProject(m_original, GetParam()); }

    // Puts a fresh copy of the old file at m_path.
    void restoreOldFile() const {
        std::filesystem::copy_file(m_original, m_path,
                                   std::filesystem::copy_options::overwrite_existing);
    }

    testsupport::TemporaryDirectory m_folder;
    std::filesystem::path m_original = m_folder.path() / "original.h5";
    std::filesystem::path m_path = m_folder.path() / "survey.h5";
};

TEST_P(InterruptedUpgradeTest, AtEveryCheckpointLeavesTheOldFileOrTheWholeNewOne) {
    for (const std::string& point : checkpointsOf(GetParam())) {
        SCOPED_TRACE(point);
        restoreOldFile();
        const std::string before = testsupport::readFileBytes(m_path);
        const int status = openInChildStoppedAt(m_path, point);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
        if (point == "renamed")
            EXPECT_NE(testsupport::readFileBytes(m_path), before);
        else
            EXPECT_EQ(testsupport::readFileBytes(m_path), before);
        expectUpgraded(m_path, GetParam());
    }
}

TEST_P(InterruptedUpgradeTest, AKillAtAnyMomentLeavesAFileThatOpens) {
    for (int delay = 0; delay <= 40; delay += 5) {
        SCOPED_TRACE("killed after " + std::to_string(delay) + " ms");
        restoreOldFile();
        openInChildKilledAfter(m_path, std::chrono::milliseconds(delay));
        expectUpgraded(m_path, GetParam());
    }
}

INSTANTIATE_TEST_SUITE_P(Versions, InterruptedUpgradeTest,
                         testing::Values("old", "0", "1", "2", "3", "4"),
                         [](const testing::TestParamInfo<std::string>& info) {
                             return info.param == "old" ? std::string("BeforeVersion0")
                                                        : "Version" + info.param;
                         });

} // namespace
