#include "projectstore/project/file/MaintenanceCheckpoint.h"
#include "projectstore/project/file/ProjectFile.h"
#include "testsupport/ExternalProgram.h"
#include "testsupport/FileBytes.h"
#include "testsupport/TemporaryDirectory.h"
#include "testsupport/projectfiles/TestOldProjects.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The survey of the generator, written once per layout version for all the
// tests of a run; tests work on copies.
const fs::path& generatedProject(const std::string& version) {
    static const testsupport::TemporaryDirectory folder;
    static std::map<std::string, fs::path> files;
    if (!files.contains(version)) {
        const fs::path file = folder.path() / ("survey-" + version + ".h5");
        testsupport::writeOldProject(file, version);
        files.emplace(version, file);
    }
    return files.at(version);
}

// Runs the Python `body` with `f` the file opened by h5py in `mode` ("r" or
// "r+"); returns what it prints.
std::string withH5py(const fs::path& file, const std::string& body, const char* mode = "r") {
    const std::string script = "import sys\n"
                               "import h5py\n"
                               "import numpy as np\n"
                               "f = h5py.File(sys.argv[1], sys.argv[2])\n" +
                               body + "\nf.close()\n";
    const testsupport::ProgramOutput output =
        testsupport::runProgram({"/usr/bin/python3", "-c", script, file.string(), mode});
    EXPECT_EQ(output.exitCode, 0) << output.err;
    return output.out;
}

// The differences from the current layout that an outside client sees.
std::string layoutProblems(const fs::path& file) {
    const testsupport::ProgramOutput output = testsupport::runProgram(
        {"/usr/bin/python3", LAYOUT_CHECKER, file.string(), "--rebuilt-tables"});
    EXPECT_EQ(output.exitCode, 0) << output.err;
    return output.out;
}

// Every object, attribute, value and storage property of the file, as
// h5dump prints them: what an upgrade must keep, whatever HDF5 writes into
// the superblock and its extension.
std::string fileContents(const fs::path& file) {
    const testsupport::ProgramOutput output =
        testsupport::runProgram({"h5dump", "-p", file.string()});
    EXPECT_EQ(output.exitCode, 0) << output.err;
    return output.out;
}

// The kind and the text of what opening the project throws.
std::string openingFailure(const fs::path& file) {
    try {
        ProjectFile project(file.string(), false);
    } catch (const std::runtime_error& error) {
        return std::string("runtime_error: ") + error.what();
    } catch (const std::out_of_range& error) {
        return std::string("out_of_range: ") + error.what();
    } catch (const std::exception& error) {
        return std::string("other: ") + error.what();
    }
    return "no failure";
}

// Each test works on a copy of a generated project in its own folder, and
// records the maintenance checkpoints that opening it reaches.
class ProjectFileUpgradeTest : public testing::Test {
protected:
    void SetUp() override {
        setMaintenanceCheckpointHook(
            [this](std::string_view where) { m_checkpoints.emplace_back(where); });
    }
    void TearDown() override { setMaintenanceCheckpointHook({}); }

    void projectOfVersion(const std::string& version) {
        fs::copy_file(generatedProject(version), m_project);
    }

    void open() { ProjectFile project(m_project.string(), false); }

    // The names in the test's folder: the project alone once the copy that
    // an upgrade works on is gone.
    std::vector<std::string> folderNames() const {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(m_folder.path()))
            names.push_back(entry.path().filename().string());
        return names;
    }

    testsupport::TemporaryDirectory m_folder;
    fs::path m_project = m_folder.path() / "project.h5";
    std::vector<std::string> m_checkpoints;
};

// --- Every older version reaches the current layout ------------------------

struct UpgradeCase {
    const char* version;
    std::vector<std::string> checkpoints;
};

void PrintTo(const UpgradeCase& testCase, std::ostream* out) {
    *out << "version " << testCase.version;
}

class UpgradeTest : public ProjectFileUpgradeTest,
                    public testing::WithParamInterface<UpgradeCase> {};

TEST_P(UpgradeTest, RunsTheRemainingStepsOnACopyAndGivesTheDerivedValues) {
    const UpgradeCase& testCase = GetParam();
    projectOfVersion(testCase.version);
    open();
    EXPECT_EQ(m_checkpoints, testCase.checkpoints);
    EXPECT_EQ(folderNames(), std::vector<std::string>{"project.h5"});
    EXPECT_EQ(testsupport::upgradeDerivedValues(m_project),
              testsupport::expectedAfterUpgrade(testCase.version));
    EXPECT_EQ(layoutProblems(m_project), "");
}

TEST_P(UpgradeTest, TheUpgradedFileOpensWithoutAnyChange) {
    projectOfVersion(GetParam().version);
    open();
    const std::string upgraded = fileContents(m_project);
    m_checkpoints.clear();
    open();
    EXPECT_EQ(m_checkpoints, std::vector<std::string>{});
    EXPECT_EQ(fileContents(m_project), upgraded);
}

// The checkpoints of the steps, on a copy that then replaces the file: the
// files of every version were written with their free space persisted,
// which the copy stops first.
std::vector<std::string> checkpointsOf(std::vector<std::string> steps) {
    steps.insert(steps.begin(), {"copied", "free space not persisted"});
    steps.insert(steps.end(), {"synced", "renamed"});
    return steps;
}

INSTANTIATE_TEST_SUITE_P(
    EveryVersion, UpgradeTest,
    testing::Values(UpgradeCase{"old", checkpointsOf({"version 0", "version 1", "version 2",
                                                      "version 3", "version 4"})},
                    UpgradeCase{
                        "0", checkpointsOf({"version 1", "version 2", "version 3", "version 4"})},
                    UpgradeCase{"1", checkpointsOf({"version 2", "version 3", "version 4"})},
                    UpgradeCase{"2", checkpointsOf({"version 3", "version 4"})},
                    UpgradeCase{"3", checkpointsOf({"version 4"})},
                    UpgradeCase{"4", checkpointsOf({})}),
    [](const testing::TestParamInfo<UpgradeCase>& info) {
        return std::string("Version_") + info.param.version;
    });

// --- The edge cases of the survey, by value ------------------------------

// What a Python body prints about the upgraded file.
struct ValueCase {
    const char* name;
    const char* version;
    const char* body;
    const char* printed;
};

void PrintTo(const ValueCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class UpgradedValueTest : public ProjectFileUpgradeTest,
                          public testing::WithParamInterface<ValueCase> {};

TEST_P(UpgradedValueTest, HoldsTheDerivedValue) {
    const ValueCase& testCase = GetParam();
    projectOfVersion(testCase.version);
    open();
    EXPECT_EQ(withH5py(m_project, testCase.body), testCase.printed);
}

// The survey's statuses are 1, 2 and 4, in this row order; status 1 has the
// results 1 (disposition 7) and 2 (3), status 2 the results 4 (5) and 5 (9).
INSTANTIATE_TEST_SUITE_P(
    Survey, UpgradedValueTest,
    testing::Values(
        ValueCase{"TheFirstResultOfAStatusGivesItsDisposition", "old",
                  "print([int(d) for d in f['status']['elecDispo'][:2]])", "[7, 5]\n"},
        ValueCase{"AStatusWithoutResultsKeepsTheDispositionOfTheRebuild", "old",
                  "print(int(f['status']['elecDispo'][2]))", "0\n"},
        ValueCase{"TheStoredUnitOfTheChargeabilityErrorsIsKept", "old",
                  "u = f['global'].attrs['MErrorUnit']\nprint(u.dtype, int(u))", "uint8 1\n"},
        // Channel 0 of start 1: 0, 10, -10, 10 - 2 ulp, -12, 3 against maxRx 10.
        ValueCase{"ASampleOfExactlyMaxRxIsOverloaded", "1",
                  "print([bool(v) for v in f['timeseries/1/overload']['chan_0']])",
                  "[False, True, True, False, True, False]\n"},
        // Channel 1 of start 1: 2.5, -2.5, 2.5 - 1 ulp, inf, NaN, -0.5 against 2.5.
        ValueCase{"AnInfiniteSampleIsOverloadedAndNaNIsNot", "1",
                  "print([bool(v) for v in f['timeseries/1/overload']['chan_1']])",
                  "[True, True, False, True, False, False]\n"},
        ValueCase{"TheSamplesMoveIntoTheGroupOfTheirStart", "1",
                  "d = f['timeseries/2/data']\n"
                  "print(sorted(f['timeseries/2']), d['chan_3'].tolist(), "
                  "d.attrs['OriginalFile'])",
                  "['data', 'overload'] [0.5, 0.4, -0.5, -0.6, 0.1, 0.49999999999999994] "
                  "start-2.bin\n"},
        // Statuses 1 and 4 have a current channel, status 2 has none.
        ValueCase{"AStatusTableAtVersion2IsKeptAndGetsTXused", "0",
                  "print(f['status'].shuffle, [bool(u) for u in f['status']['TXused']])",
                  "True [True, False, True]\n"},
        ValueCase{"AStatusTableAtVersion1IsRebuiltWithTXused", "2",
                  "print(f['status'].shuffle, [bool(u) for u in f['status']['TXused']])",
                  "False [True, False, True]\n"},
        // V stamps 0, 9, 17 and I stamps 3, 12, 20, all used.
        ValueCase{"EachStampIsSplitAtTheMidpointToTheNext", "3",
                  "print(f['results/vectorData/1/stackStamples'][...].tolist())",
                  "[(0, 3, 1), (4, 7, 2), (9, 12, 1), (13, 16, 2), (17, 20, 1), (21, 24, 2)]\n"},
        // V stamp 5 (unused), I stamp 2; "Vstack" has 5 rows, "Istack" 7.
        ValueCase{"OneUnusedStampGivesTwoRowsOfPhase0", "3",
                  "print(f['results/vectorData/2/stackStamples'][...].tolist())",
                  "[(5, 2, 0), (7, 5, 0)]\n"},
        // V stamps 0, 10, 20, 30 used 1, 2, 0, 1; I stamps 1, 11.
        ValueCase{"StampsBeyondTheIStampsGetIstack0", "3",
                  "print(f['results/vectorData/4/stackStamples'][...].tolist())",
                  "[(0, 1, 1), (5, 6, 2), (10, 0, 1), (15, 0, 2), (20, 0, 0), (25, 0, 0), "
                  "(30, 0, 1), (35, 0, 2)]\n"},
        ValueCase{"FiveStacksGiveThreePositiveAndTwoNegative", "3",
                  "g = f['results/vectorData/5']\n"
                  "print(int(g.attrs['NStackPos']), int(g.attrs['NStackNeg']), "
                  "sorted(set(g.attrs) & {'NVStack', 'NIStack'}))",
                  "3 2 []\n"},
        ValueCase{"NoOldStampsAreLeft", "3",
                  "print([k for g in f['results/vectorData'].values() for k in g "
                  "if k in ('VstackStamples', 'IstackStamples')])",
                  "[]\n"}),
    [](const testing::TestParamInfo<ValueCase>& info) { return info.param.name; });

// --- Stamps that a plain u64 sum would wrap around -------------------------

// Defines the Python name M = 2^64, in which the huge stamps are written.
const std::string s_define_m = "M = 2**64\n";

// The old stamps written into a result's data group of a version 3 file,
// and the rows that the upgrade makes of them.
struct StampCase {
    const char* name;
    const char* group;
    const char* vStamps; // Python list of (start, used)
    const char* iStamps;
    const char* setup; // Python run on the group `g` before the upgrade
    const char* rows;
};

void PrintTo(const StampCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

// Replaces the old stamps of the result's data group `g` in a version 3
// file by `vStamps` and `iStamps`, Python lists of (start, used) that may
// use the names that `prelude` defines, then runs `setup` on `g`.
void writeOldStamps(const fs::path& file, const std::string& group, const std::string& prelude,
                    const std::string& vStamps, const std::string& iStamps,
                    const std::string& setup) {
    withH5py(file,
             prelude + "g = f['results/vectorData/" + group +
                 "']\n"
                 "for name, stamps in (('VstackStamples', " +
                 vStamps + "), ('IstackStamples', " + iStamps +
                 ")):\n"
                 "    del g[name]\n"
                 "    rows = np.array(stamps, dtype=[('start', '<u8'), ('used', 'u1')])\n"
                 "    g.create_dataset(name, data=rows, dtype=f['global/stackSampleType'])\n" +
                 setup,
             "r+");
}

class StampTest : public ProjectFileUpgradeTest, public testing::WithParamInterface<StampCase> {};

TEST_P(StampTest, GivesTheRowsOfExactArithmetic) {
    const StampCase& testCase = GetParam();
    projectOfVersion("3");
    writeOldStamps(m_project, testCase.group, s_define_m, testCase.vStamps, testCase.iStamps,
                   testCase.setup);
    open();
    EXPECT_EQ(withH5py(m_project, s_define_m + "rows = f['results/vectorData/" + testCase.group +
                                      "/stackStamples'][...].tolist()\n"
                                      "print(rows == " +
                                      testCase.rows + " or rows)"),
              "True\n");
}

// Group 1 has "Vstack" and "Istack" of 4 rows, group 2 of 5 and 7 rows;
// group 4 has none, but the counts "StackNSampleV" 5 and "StackNSampleI" 5.
INSTANTIATE_TEST_SUITE_P(
    HostileStamps, StampTest,
    testing::Values(
        StampCase{"HugeStampsDoNotWrapAround", "1", "[(M - 5, 1), (M - 3, 1)]",
                  "[(2**63 + 1, 1), (2**63 + 3, 1)]", "",
                  "[(M - 5, 2**63 + 1, 1), (M - 4, 2**63 + 2, 2), (M - 3, 2**63 + 3, 1), "
                  "(M - 2, 2**63 + 4, 2)]"},
        StampCase{"AStartBeyondTheLargestU64IsClampedToIt", "1", "[(M - 8, 1), (M - 2, 1)]",
                  "[(0, 1), (M - 1, 1)]", "",
                  "[(M - 8, 0, 1), (M - 5, 2**63 - 1, 2), (M - 2, M - 1, 1), (M - 1, M - 1, 2)]"},
        // (21 + 14) / 2 = 17.5 and (3 * 14 - 21) / 2 = 10.5 round down;
        // (10 + 3) / 2 = 6.5 too, and 3 * 3 - 10 < 0 gives 0.
        StampCase{"DecreasingStampsGiveTheRoundedDownValues", "1", "[(21, 1), (14, 1)]",
                  "[(10, 1), (3, 1)]", "", "[(21, 10, 1), (17, 6, 2), (14, 3, 1), (10, 0, 2)]"},
        StampCase{"EqualStampsStayEqual", "1", "[(7, 0), (7, 0)]", "[(M - 1, 0), (M - 1, 0)]", "",
                  "[(7, M - 1, 0), (7, M - 1, 0), (7, M - 1, 0), (7, M - 1, 0)]"},
        StampCase{"ASingleHugeStampIsClamped", "2", "[(M - 2, 1)]", "[(M - 4, 1)]", "",
                  "[(M - 2, M - 4, 1), (M - 1, M - 1, 2)]"},
        StampCase{"ASingleStampWithoutStacksUsesTheirSampleCounts", "4", "[(100, 1)]", "[(50, 1)]",
                  "", "[(100, 50, 1), (102, 52, 2)]"},
        StampCase{"ASingleStampWithoutStacksOrCountsMovesByNothing", "4", "[(100, 1)]", "[(50, 1)]",
                  "del g.attrs['StackNSampleV']\n"
                  "del g.attrs['StackNSampleI']",
                  "[(100, 50, 1), (100, 50, 2)]"}),
    [](const testing::TestParamInfo<StampCase>& info) { return info.param.name; });

// Every ordered pair of some small and huge stamps, ties included, as
// adjacent V stamps and, reversed, as I stamps: each midpoint is the exact
// (a + b) / 2 rounded down, where a plain u64 sum would wrap around for the
// huge ones. (The half step after the last stamp is in the table above.)
TEST_F(ProjectFileUpgradeTest, StampsAgreeWithExactArithmeticForEveryPairOfHostileValues) {
    projectOfVersion("3");
    const std::string values =
        s_define_m + "S = [0, 1, 2, 3, 2**63 - 1, 2**63, 2**63 + 1, M - 3, M - 2, M - 1]\n"
                     "V = [x for a in S for b in S for x in (a, b)]\n"
                     "I = V[::-1]\n";
    writeOldStamps(m_project, "1", values, "[(s, 1) for s in V]", "[(s, 1) for s in I]", "");
    open();
    const std::string differences = withH5py(
        m_project, values + "def halves(s):\n"
                            "    second = [(a + b) // 2 for a, b in zip(s, s[1:])]\n"
                            "    second.append(min(max((3 * s[-1] - s[-2]) // 2, 0), M - 1))\n"
                            "    return [x for pair in zip(s, second) for x in pair]\n"
                            "rows = f['results/vectorData/1/stackStamples'][...]\n"
                            "expected = list(zip(halves(V), halves(I), [1, 2] * len(V)))\n"
                            "for row, (found, wanted) in enumerate(zip(rows.tolist(), expected)):\n"
                            "    if found != wanted:\n"
                            "        print(row, found, wanted)\n"
                            "if len(rows) != len(expected):\n"
                            "    print(len(rows), 'rows, expected', len(expected))\n");
    EXPECT_EQ(differences, "");
}

// --- Files that the upgrade refuses --------------------------------------

// One value of a generated file changed, and what opening it then throws.
struct RefusalCase {
    const char* name;
    const char* version;
    const char* change; // Python run on the file `f`
    const char* failure;
};

void PrintTo(const RefusalCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class RefusalTest : public ProjectFileUpgradeTest,
                    public testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusalTest, ThrowsAndLeavesTheFileAsItWas) {
    const RefusalCase& testCase = GetParam();
    projectOfVersion(testCase.version);
    withH5py(m_project, testCase.change, "r+");
    const std::string before = testsupport::readFileBytes(m_project);
    EXPECT_EQ(openingFailure(m_project), testCase.failure);
    EXPECT_TRUE(testsupport::readFileBytes(m_project) == before);
    EXPECT_EQ(folderNames(), std::vector<std::string>{"project.h5"});
}

INSTANTIATE_TEST_SUITE_P(
    BadFiles, RefusalTest,
    testing::Values(RefusalCase{"AnOldStatusTableNotAtVersion0", "old",
                                "f['status'].attrs['version'] = np.uint64(1)",
                                "runtime_error: cannot convert file from old version to version 0"},
                    RefusalCase{"AnOldResultTableNotAtVersion0", "old",
                                "f['results/results'].attrs['version'] = np.uint64(1)",
                                "runtime_error: cannot convert file from old version to version 0"},
                    RefusalCase{"AStatusTableAtVersion0InAFileOfVersion2", "2",
                                "f['status'].attrs['version'] = np.uint64(0)",
                                "runtime_error: cannot convert file from version 2 to version 3"},
                    RefusalCase{"AnOldResultOnAnUnknownVChannel", "old",
                                "d = f['results/results']\n"
                                "r = d[0]\n"
                                "r['VchanID'] = 99\n"
                                "d[0] = r",
                                "out_of_range: invalid map<K, T> key"},
                    // Channel 5 (row 4) is channel 3 of start 2: the start's column 3
                    // then has no channel.
                    RefusalCase{"ASampleColumnWithoutAChannel", "1",
                                "d = f['channels']\n"
                                "r = d[4]\n"
                                "r['channelIndex'] = 4\n"
                                "d[4] = r",
                                "out_of_range: invalid map<K, T> key"}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

// --- The unit of the chargeability errors --------------------------------

class MissingUnitTest : public ProjectFileUpgradeTest,
                        public testing::WithParamInterface<const char*> {};

TEST_P(MissingUnitTest, AnOlderFileWithoutTheUnitGetsTheDefault) {
    projectOfVersion(GetParam());
    withH5py(m_project, "del f['global'].attrs['MErrorUnit']", "r+");
    open();
    EXPECT_EQ(withH5py(m_project, "u = f['global'].attrs['MErrorUnit']\nprint(u.dtype, int(u))"),
              "uint8 0\n");
}

INSTANTIATE_TEST_SUITE_P(EveryOlderVersion, MissingUnitTest,
                         testing::Values("old", "0", "1", "2", "3"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string("Version_") + info.param;
                         });

} // namespace
