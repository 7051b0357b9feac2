#include "projectstore/project/editing/tests/ProjectDump.h"
#include "projectstore/project/tests/FakeRecordingReader.h"
#include "projectstore/project/tests/KilledChild.h"
#include "projectstore/project/tests/SurveyTestProject.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

// A process killed while it closes a project, right after a change: the
// file must still open, with the project code and with h5py, and hold the
// change, which ended by writing the file to disk. (HDF5 once rewrote the
// free-space records that project files persisted at every close; a kill in
// the middle left a file that nothing opened.)
namespace {

namespace fs = std::filesystem;
using namespace surveytests;

// Kills in each test; the moments are random, the count bounded.
constexpr int s_kills = 12;

// One change of the survey project: run on the project open at `project`,
// with the folder of the test for the files it needs.
using Change = std::function<void(ProjectFile& project, const fs::path& folder)>;

struct ChangeCase {
    const char* name;
    Change change;
};

void PrintTo(const ChangeCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

// A recording of a unit the survey lacks, with one start of two channels.
void importRecording(ProjectFile& project, const fs::path& folder) {
    importtests::FakeRecordingReader reader(
        (folder / "unit.fake").string(), {DeviceType_t::VTarkel, 401, 9},
        {importtests::countingStart(0, 1'700'000'500, 40, {1, 2})});
    project.copy(reader);
}

// The survey's second start and what it recorded.
void eraseStart(ProjectFile& project, const fs::path&) {
    project.eraseByStart(*std::next(project.listStatus().begin()));
}

// A copy of the survey itself: its results come in again.
void mergeCopy(ProjectFile& project, const fs::path& folder) {
    const ProjectFile source((folder / "template.h5").string(), ProjectFile::Access::ReadOnly);
    DummyProgressCallback callback;
    project.copy(source, callback);
}

class KilledCloseTest : public testing::TestWithParam<ChangeCase> {
protected:
    void SetUp() override {
        SurveyFiles survey;
        survey.release();
        fs::copy_file(survey.path(), templatePath());
        // What the change leaves, written without a kill, and how long the
        // close takes.
        const fs::path expected = m_folder.path() / "expected.h5";
        fs::copy_file(templatePath(), expected);
        std::optional<ProjectFile> project(std::in_place, expected.string(), false);
        GetParam().change(*project, m_folder.path());
        const auto begin = std::chrono::steady_clock::now();
        project.reset();
        m_close = std::chrono::duration_cast<std::chrono::microseconds>(
            std::chrono::steady_clock::now() - begin);
        m_after = dumpOf(expected);
    }

    fs::path templatePath() const { return m_folder.path() / "template.h5"; }

    // Runs the change in a child on a copy of the survey at `path`; the
    // child tells the parent when the change returned, then closes the
    // project, and is killed `delay` after it told.
    void changeInChildKilledAfter(const fs::path& path, std::chrono::microseconds delay) {
        fs::copy_file(templatePath(), path);
        int told[2];
        ASSERT_EQ(pipe(told), 0);
        const pid_t child = objecttests::startChild([&] {
            std::optional<ProjectFile> project(std::in_place, path.string(), false);
            GetParam().change(*project, m_folder.path());
            if (write(told[1], "c", 1) != 1)
                _exit(3);
            project.reset();
        });
        close(told[1]);
        char word = 0;
        const bool changed = read(told[0], &word, 1) == 1;
        close(told[0]);
        std::this_thread::sleep_for(delay);
        kill(child, SIGKILL);
        const int status = objecttests::waitForChild(child);
        ASSERT_TRUE(changed) << "the child failed before the change ended: " << status;
    }

    testsupport::TemporaryDirectory m_folder;
    std::map<std::string, std::vector<std::string>> m_after;
    std::chrono::microseconds m_close{0};
};

TEST_P(KilledCloseTest, LeavesAFileThatOpensWithTheChange) {
    std::random_device seeds;
    const unsigned seed = seeds();
    SCOPED_TRACE("seed " + std::to_string(seed) + ", close " + std::to_string(m_close.count()) +
                 " us");
    std::mt19937 random(seed);
    // Two kills in three within twice the close's time, the others anywhere
    // in the 8 ms after the change.
    const auto closeWindow = std::max<std::int64_t>(2 * m_close.count(), 500);
    for (int kill = 0; kill < s_kills; ++kill) {
        const std::int64_t window = kill % 3 == 2 ? 8000 : closeWindow;
        const std::chrono::microseconds delay(
            std::uniform_int_distribution<std::int64_t>(0, window)(random));
        SCOPED_TRACE("kill " + std::to_string(kill) + " after " + std::to_string(delay.count()) +
                     " us");
        const fs::path path = m_folder.path() / ("killed-" + std::to_string(kill) + ".h5");
        changeInChildKilledAfter(path, delay);
        std::map<std::string, std::vector<std::string>> dump;
        ASSERT_NO_THROW(dump = dumpOf(path)) << "h5py cannot read it";
        EXPECT_TRUE(dump == m_after) << "the file lost the change";
        EXPECT_NO_THROW(ProjectFile(path.string(), false));
    }
}

INSTANTIATE_TEST_SUITE_P(Changes, KilledCloseTest,
                         testing::Values(ChangeCase{"Import", importRecording},
                                         ChangeCase{"Erase", eraseStart},
                                         ChangeCase{"Merge", mergeCopy}),
                         [](const testing::TestParamInfo<ChangeCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
