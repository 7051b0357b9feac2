#include "viewer/shell/core/log/LogFileSink.h"

#include "commonkit/tests/JournalCapture.h"
#include "testsupport/FileBytes.h"
#include "testsupport/ScopedEnvironment.h"
#include "testsupport/TemporaryDirectory.h"
#include "viewer/shell/core/log/LogFilePlace.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::set<std::string> namesIn(const fs::path& folder) {
    const std::vector<std::string> names = testsupport::folderEntries(folder);
    return {names.begin(), names.end()};
}

// Files that never count as dated log files, and a folder whose name does.
const std::vector<std::string> s_undated = {"notes.txt", "latest.log", "Ombrel2.log"};
constexpr const char* s_dated_folder = "01_01_1990.log";
constexpr const char* s_run_file = "05_03_2026.log";

struct PruneCase {
    std::string name;
    std::vector<std::string> dated;
    std::set<std::string> removed;
};

class LogFilePruning : public testing::TestWithParam<PruneCase> {
protected:
    testsupport::TemporaryDirectory m_folder;
    testsupport::ScopedEnvironment m_zone{"TZ", "UTC0"};
};

TEST_P(LogFilePruning, RemovesOnlyTheOldestDatedFileWhenMoreThanNine) {
    std::set<std::string> expected;
    for (const std::string& name : GetParam().dated) {
        testsupport::writeFileBytes(m_folder.path() / name, "old\n");
        expected.insert(name);
    }
    for (const std::string& name : s_undated) {
        testsupport::writeFileBytes(m_folder.path() / name, "other\n");
        expected.insert(name);
    }
    fs::create_directory(m_folder.path() / s_dated_folder);
    expected.insert(s_dated_folder);
    for (const std::string& name : GetParam().removed) {
        expected.erase(name);
    }
    expected.insert(s_run_file);

    const LogFileSink sink(m_folder.path(), s_run_file);

    EXPECT_EQ(namesIn(m_folder.path()), expected);
    EXPECT_EQ(sink.problem(), "");
}

// Ten dated files whose oldest (15 June 2024) is neither first nor last by
// name.
const std::vector<std::string> s_ten_dated = {
    "01_01_2026.log", "31_12_2025.log", "15_06_2024.log", "02_01_2026.log", "03_01_2026.log",
    "04_01_2026.log", "05_01_2026.log", "06_01_2026.log", "07_01_2026.log", "28_02_2025.log"};

std::vector<std::string> withTwoMore(std::vector<std::string> names) {
    names.insert(names.end(), {"10_05_2023.log", "11_05_2023.log"});
    return names;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LogFilePruning,
    testing::Values(
        PruneCase{"TenDatedFiles", s_ten_dated, {"15_06_2024.log"}},
        PruneCase{"NineDatedFiles",
                  std::vector<std::string>(s_ten_dated.begin(), s_ten_dated.end() - 1),
                  {}},
        PruneCase{"TwelveDatedFilesLoseOneAStart", withTwoMore(s_ten_dated), {"10_05_2023.log"}},
        PruneCase{"NoDatedFile", {}, {}}),
    [](const auto& info) { return info.param.name; });

class LogFileSinkTest : public testing::Test {
protected:
    void SetUp() override { drainJournal(); }

    testsupport::TemporaryDirectory m_home;
};

TEST_F(LogFileSinkTest, AppendsAfterWhatTheFileHeld) {
    const fs::path folder = m_home.path() / "a" / "b";
    fs::create_directories(folder);
    testsupport::writeFileBytes(folder / s_run_file, "earlier run\n");
    LogFileSink sink(folder, s_run_file);

    sink.append("first\n");
    sink.append("second\n");

    EXPECT_EQ(sink.path(), folder / s_run_file);
    EXPECT_EQ(testsupport::readFileBytes(sink.path()), "earlier run\nfirst\nsecond\n");
}

TEST_F(LogFileSinkTest, CreatesTheMissingFolders) {
    const fs::path folder = m_home.path() / "a" / "b";
    LogFileSink sink(folder, s_run_file);
    sink.append("line\n");
    EXPECT_EQ(testsupport::readFileBytes(folder / s_run_file), "line\n");
}

TEST_F(LogFileSinkTest, OpensTodaysFileInTheUsersLogFolder) {
    const testsupport::ScopedEnvironment config("XDG_CONFIG_HOME", m_home.path().string());
    const LogFileSink sink;
    EXPECT_EQ(sink.path(), m_home.path() / "Ombrel2" / "Logs" / todaysLogFileName());
    EXPECT_TRUE(fs::is_regular_file(sink.path()));
}

TEST_F(LogFileSinkTest, AFolderThatCannotBeMadeIsReportedNotThrown) {
    testsupport::writeFileBytes(m_home.path() / "Ombrel2", "a file where the folder should be");
    const fs::path folder = m_home.path() / "Ombrel2" / "Logs";

    LogFileSink sink(folder, s_run_file);
    sink.append("lost\n");

    EXPECT_TRUE(sink.problem().starts_with("cannot create the log folder " + folder.string()))
        << sink.problem();
    const std::vector<std::string> errors = drainJournal(Journal::Severity::error);
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_EQ(errors[0], "LogFileSink : " + sink.problem() + "\n");
    EXPECT_FALSE(fs::exists(folder));
}

TEST_F(LogFileSinkTest, AFileThatCannotBeOpenedIsReported) {
    fs::create_directories(m_home.path() / s_run_file);

    LogFileSink sink(m_home.path(), s_run_file);
    sink.append("lost\n");

    EXPECT_EQ(sink.problem(), "cannot write the log file " + (m_home.path() / s_run_file).string());
    EXPECT_EQ(drainJournal(Journal::Severity::error),
              std::vector<std::string>{"LogFileSink : " + sink.problem() + "\n"});
    EXPECT_TRUE(fs::is_directory(m_home.path() / s_run_file));
}

} // namespace
