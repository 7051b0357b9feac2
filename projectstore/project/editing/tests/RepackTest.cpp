#include "commonkit/ProgressCallback.h"
#include "platform/h5/Exceptions.h"
#include "platform/h5/File.h"
#include "projectstore/project/editing/tests/ProjectDump.h"
#include "projectstore/project/file/MaintenanceCheckpoint.h"
#include "projectstore/project/tests/HoldingProcess.h"
#include "projectstore/project/tests/KilledChild.h"
#include "projectstore/project/tests/SurveyTestProject.h"
#include "testsupport/ExpectMessage.h"
#include "testsupport/FileBytes.h"
#include "testsupport/ProgressSpy.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace surveytests;

using Dump = std::map<std::string, std::vector<std::string>>;

// The two dumps hold the same sections with the same lines; a failure
// names the first line of each section that differs.
void expectSameContent(const Dump& actual, const Dump& expected) {
    EXPECT_EQ(actual.size(), expected.size());
    for (const auto& [section, lines] : expected) {
        const auto found = actual.find(section);
        ASSERT_NE(found, actual.end()) << section;
        EXPECT_EQ(found->second.size(), lines.size()) << section;
        for (std::size_t k = 0; k < std::min(lines.size(), found->second.size()); ++k)
            if (found->second[k] != lines[k]) {
                ADD_FAILURE() << section << " line " << k << ":\n  " << found->second[k]
                              << "\nexpected\n  " << lines[k];
                break;
            }
    }
}

// A start of the second device whose samples take most of the file: noise,
// which the deflate filter cannot shrink. Its status id.
std::uint64_t addBulkyStart(SurveyProbe& project, std::uint64_t device) {
    constexpr std::uint64_t s_samples = 40'000;
    std::uint64_t statusId = 0;
    addStart(project, {device, 2, 900, s_samples, {1}, false}, addElectrodes(project, device),
             statusId);
    objecttests::StartSeries series{.pps = ppsOf(s_samples), .channels = {1}};
    std::mt19937_64 noise(7);
    std::uniform_real_distribution<double> value(-1.0, 1.0);
    for (std::uint64_t k = 0; k < s_samples; ++k)
        series.samples[1].push_back(value(noise));
    series.overloads[1] = flagsOf(900, 1, s_samples);
    project.writeSeries(statusId, series);
    return statusId;
}

// The survey (with gaps in its ids) with a fourth start, after a bulky
// start stored before that one was erased again: most of its file is free
// space.
class RepackTest : public testing::Test {
protected:
    void SetUp() override {
        SurveyProbe& project = m_files.project();
        const std::uint64_t device = m_files.survey().devices[1];
        // The electrodes of the second device are the last four.
        const std::set<std::uint64_t> electrodes = project.listElectrodes();
        const std::vector<std::uint64_t> ofDevice(std::prev(electrodes.end(), 4), electrodes.end());
        const std::uint64_t bulky = addBulkyStart(project, device);
        // A start stored after it, so that its space is not at the end of the file.
        std::uint64_t after = 0;
        addStart(project, {device, 1, 1800, 5, {1, 2}}, ofDevice, after);
        project.eraseByStart(bulky);
        project.setMErrorUnit(MErrorUnit::Percent);
        project.updateGlobal(GeographicPoint(45.1, 5.2, 210.0, 0.0), 12.5);
        m_files.release();
        m_before = dumpOf(m_files.path());
    }

    std::unique_ptr<SurveyProbe> reopen() const {
        return std::make_unique<SurveyProbe>(m_files.path().string(), false);
    }
    std::filesystem::path repackName(int number) const {
        return m_files.path().string() + "_repack" + std::to_string(number);
    }
    std::uintmax_t size() const { return std::filesystem::file_size(m_files.path()); }

    SurveyFiles m_files{true};
    Dump m_before;
};

TEST_F(RepackTest, KeepsTheContentInASmallerFileNumberedFromOne) {
    const std::uintmax_t before = size();
    {
        auto project = reopen();
        project->repackFile();
        EXPECT_EQ(project->listStatus(), (std::set<std::uint64_t>{1, 2, 3, 4}));
        EXPECT_EQ(project->listResults(), (std::set<std::uint64_t>{1, 2, 3}));
        EXPECT_EQ(project->getMErrorUnit(), MErrorUnit::Percent);
        EXPECT_TRUE(project->hasGlobal());
        EXPECT_NO_THROW(project->checkIntegrity());
    }
    EXPECT_LT(size(), before / 2);
    expectSameContent(dumpOf(m_files.path()), m_before);
    EXPECT_EQ(testsupport::folderEntries(m_files.folder()),
              std::vector<std::string>{m_files.path().filename().string()});
}

// The caller's hook runs once the file is found worth repacking, on the old
// ids and before the copy is made, and not at all when the file is left
// alone: what the processing names its channels in before a repack.
TEST_F(RepackTest, TheHookBeforeRepackingRunsOnlyWhenTheFileIsRepacked) {
    auto project = reopen();
    const std::set<std::uint64_t> before = project->listStatus();
    ASSERT_NE(before, (std::set<std::uint64_t>{1, 2, 3, 4}));
    DummyProgressCallback progress;
    int calls = 0;
    std::set<std::uint64_t> seen;
    std::vector<std::string> entries;
    EXPECT_TRUE(project->repackFile(progress, [&] {
        ++calls;
        seen = project->listStatus();
        entries = testsupport::folderEntries(m_files.folder());
    }));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen, before);
    EXPECT_EQ(entries, std::vector<std::string>{m_files.path().filename().string()});
    EXPECT_EQ(project->listStatus(), (std::set<std::uint64_t>{1, 2, 3, 4}));
    EXPECT_FALSE(project->repackFile(progress, [&] { ++calls; }));
    EXPECT_EQ(calls, 1);
}

// The folder's entries at the checkpoint "repack written" of a repack.
std::vector<std::string> entriesWhenWritten(const std::filesystem::path& folder,
                                            const std::function<void()>& repack) {
    std::vector<std::string> written;
    setMaintenanceCheckpointHook([&](std::string_view where) {
        if (where == "repack written")
            written = testsupport::folderEntries(folder);
    });
    repack();
    setMaintenanceCheckpointHook({});
    return written;
}

TEST_F(RepackTest, TakesTheFirstFreeNameWhereANameIsNoFile) {
    std::filesystem::create_directory(repackName(0));
    const std::vector<std::string> written =
        entriesWhenWritten(m_files.folder(), [&] { reopen()->repackFile(); });
    EXPECT_EQ(written, (std::vector<std::string>{m_files.path().filename().string(),
                                                 repackName(0).filename().string(),
                                                 repackName(1).filename().string()}));
    EXPECT_TRUE(std::filesystem::is_directory(repackName(0)));
    EXPECT_FALSE(std::filesystem::exists(repackName(1)));
    expectSameContent(dumpOf(m_files.path()), m_before);
}

// --- The leftovers of repacks cut short -------------------------------------

// A repack killed once its copy was written leaves the copy beside the
// project; the next repack removes it and takes its name again.
TEST_F(RepackTest, TheCopyThatAKilledRepackLeftGoesWithTheNextRepack) {
    const int status = objecttests::runInChildStoppedAt("repack written", [&] {
        ProjectFile project(m_files.path().string(), false);
        project.repackFile();
    });
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    ASSERT_TRUE(std::filesystem::exists(repackName(0)));
    const std::vector<std::string> written =
        entriesWhenWritten(m_files.folder(), [&] { reopen()->repackFile(); });
    EXPECT_EQ(written, (std::vector<std::string>{m_files.path().filename().string(),
                                                 repackName(0).filename().string()}));
    EXPECT_EQ(testsupport::folderEntries(m_files.folder()),
              std::vector<std::string>{m_files.path().filename().string()});
    expectSameContent(dumpOf(m_files.path()), m_before);
}

// Leftovers go even when the project is not worth repacking, under every
// number; names of other files stay.
TEST_F(RepackTest, LeftoversGoAlsoFromAProjectNotWorthRepacking) {
    reopen()->repackFile();
    const std::string repacked = testsupport::readFileBytes(m_files.path());
    for (const int number : {0, 3, 12})
        testsupport::writeFileBytes(repackName(number), repacked.substr(0, 4096));
    const std::string name = m_files.path().filename().string();
    for (const std::string& other : {name + "_repack", name + "_repack2x", name + ".bak"})
        testsupport::writeFileBytes(m_files.folder() / other, "kept");
    reopen()->repackFile();
    EXPECT_EQ(testsupport::readFileBytes(m_files.path()), repacked);
    EXPECT_EQ(
        testsupport::folderEntries(m_files.folder()),
        (std::vector<std::string>{name, name + ".bak", name + "_repack", name + "_repack2x"}));
}

// A copy that another process holds locked is no leftover: it stays, and
// the repack takes the next name.
TEST_F(RepackTest, ACopyThatAnotherProcessHoldsStays) {
    testsupport::writeFileBytes(repackName(0), "held");
    const objecttests::HoldingProcess holder(repackName(0),
                                             objecttests::HoldingProcess::Kind::FlockShared);
    ASSERT_TRUE(holder.held());
    const std::vector<std::string> written =
        entriesWhenWritten(m_files.folder(), [&] { reopen()->repackFile(); });
    EXPECT_EQ(written, (std::vector<std::string>{m_files.path().filename().string(),
                                                 repackName(0).filename().string(),
                                                 repackName(1).filename().string()}));
    EXPECT_EQ(testsupport::readFileBytes(repackName(0)), "held");
    EXPECT_FALSE(std::filesystem::exists(repackName(1)));
    expectSameContent(dumpOf(m_files.path()), m_before);
}

TEST_F(RepackTest, AFileWithLittleFreeSpaceIsLeftAlone) {
    reopen()->repackFile();
    const std::string repacked = testsupport::readFileBytes(m_files.path());
    {
        auto project = reopen();
        const std::set<std::uint64_t> statuses = project->listStatus();
        project->repackFile();
        EXPECT_EQ(project->listStatus(), statuses);
    }
    EXPECT_EQ(testsupport::readFileBytes(m_files.path()), repacked);
}

// An object of the old file still held would keep that file open, and take
// its later writes into a file no longer at the path.
TEST_F(RepackTest, ADatasetStillHeldStopsItBeforeTheFileIsReplaced) {
    const std::string bytes = testsupport::readFileBytes(m_files.path());
    {
        auto project = reopen();
        const std::uint64_t start = *project->m_timeseries_ids.begin();
        const auto held = project->getDataTable(start);
        EXPECT_THROW(project->repackFile(), std::runtime_error);
        EXPECT_EQ(project->listStatus().size(), 4u);
        EXPECT_NO_THROW(project->checkIntegrity());
    }
    EXPECT_EQ(testsupport::folderEntries(m_files.folder()),
              std::vector<std::string>{m_files.path().filename().string()});
    expectSameContent(dumpOf(m_files.path()), m_before);
}

void repack(const std::filesystem::path& path) {
    ProjectFile project(path.string(), false);
    project.repackFile();
}

// Repacks the project in a child process, which stops itself with SIGKILL
// at the checkpoint `stopAt`; returns the child's wait status.
int repackInChildStoppedAt(const std::filesystem::path& path, const std::string& stopAt) {
    return objecttests::runInChildStoppedAt(stopAt, [&] { repack(path); });
}

// Repacks the project in a child process that is killed after `delay`.
void repackInChildKilledAfter(const std::filesystem::path& path, std::chrono::milliseconds delay) {
    objecttests::runInChildKilledAfter(delay, [&] { repack(path); });
}

TEST_F(RepackTest, AKillAtAnyMomentLeavesAProjectAtItsPath) {
    for (int delay = 0; delay <= 200; delay += 25) {
        SCOPED_TRACE("killed after " + std::to_string(delay) + " ms");
        repackInChildKilledAfter(m_files.path(), std::chrono::milliseconds(delay));
        EXPECT_NO_THROW(reopen());
        expectSameContent(dumpOf(m_files.path()), m_before);
    }
}

class InterruptedRepackTest : public RepackTest, public testing::WithParamInterface<std::string> {};

TEST_P(InterruptedRepackTest, LeavesAProjectAtItsPath) {
    const int status = repackInChildStoppedAt(m_files.path(), GetParam());
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    EXPECT_NO_THROW(reopen());
    expectSameContent(dumpOf(m_files.path()), m_before);
}

INSTANTIATE_TEST_SUITE_P(Checkpoints, InterruptedRepackTest,
                         testing::Values("repack flushed", "repack written", "repack closed",
                                         "repack renamed"),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param.substr(info.param.find(' ') + 1);
                             name[0] = static_cast<char>(std::toupper(name[0]));
                             return name;
                         });

// --- The copy for a numerical tool ---------------------------------------------

TEST_F(RepackTest, ACopyForANumericalToolHoldsTheSameContent) {
    const std::filesystem::path target = m_files.folder() / "export.hdf5";
    const std::string bytes = testsupport::readFileBytes(m_files.path());
    reopen()->repackFileForMatlab(target.string());
    expectSameContent(dumpOf(target), m_before);
    EXPECT_FALSE(h5::File::open(target, h5::File::Access::ReadOnly)
                     .creationProperties()
                     .fileSpaceStrategy()
                     .persist);
    EXPECT_EQ(testsupport::readFileBytes(m_files.path()), bytes);
}

TEST_F(RepackTest, ACopyForANumericalToolNeverOverwritesAFile) {
    const std::filesystem::path target = m_files.folder() / "export.hdf5";
    testsupport::writeFileBytes(target, "kept");
    EXPECT_THROW(reopen()->repackFileForMatlab(target.string()), h5::FileException);
    EXPECT_EQ(testsupport::readFileBytes(target), "kept");
}

// --- The unit of the M errors in a merge ---------------------------------------

struct UnitCase {
    std::string name;
    bool targetHasResults;
    MErrorUnit targetUnit;
    // The unit afterwards, or none when the merge is refused.
    std::optional<MErrorUnit> after;
};

const std::vector<UnitCase> s_unit_cases{
    {"EmptyTargetTakesTheSourceUnit", false, MErrorUnit::Absolute, MErrorUnit::Percent},
    {"SameUnit", true, MErrorUnit::Percent, MErrorUnit::Percent},
    {"OtherUnitIsRefused", true, MErrorUnit::Absolute, std::nullopt},
};

class MergeUnitTest : public testing::TestWithParam<UnitCase> {};

TEST_P(MergeUnitTest, KeepsTheResultsOfOneUnit) {
    const UnitCase& unit = GetParam();
    SurveyFiles source;
    source.project().setMErrorUnit(MErrorUnit::Percent);
    SurveyProbe target((source.folder() / "target.h5").string(), false);
    if (unit.targetHasResults)
        buildSurvey(target, false);
    target.setMErrorUnit(unit.targetUnit);
    const std::size_t results = target.listResults().size();
    testsupport::ProgressSpy progress;
    if (unit.after) {
        target.copy(source.project(), progress);
        EXPECT_EQ(target.getMErrorUnit(), *unit.after);
        EXPECT_EQ(target.listResults().size(), results + 3);
    } else {
        expectMessage<std::runtime_error>([&] { target.copy(source.project(), progress); },
                                          "cannot merge results of another M error unit");
        EXPECT_EQ(target.getMErrorUnit(), unit.targetUnit);
        EXPECT_EQ(target.listResults().size(), results);
    }
}

INSTANTIATE_TEST_SUITE_P(Units, MergeUnitTest, testing::ValuesIn(s_unit_cases),
                         [](const auto& info) { return info.param.name; });

} // namespace
