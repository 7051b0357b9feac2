/*
 * Checks the survey files that old_projects.py writes in six layout versions, and the values it
 * states for their upgrade. surveyFile makes the files on demand and shares them between tests;
 * Python processes then read them, and the tests compare the printed text, so no HDF5 file is
 * opened from C++. Three tables of cases cover the objects of a layout, the values stored in it
 * and the values the upgrade derives. The plain tests at the end cover the current layout and the
 * failures of the script.
 */
#include "testsupport/ExternalProgram.h"
#include "testsupport/TemporaryDirectory.h"
#include "testsupport/projectfiles/TestOldProjects.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <stdexcept>
#include <string>

namespace {

// The survey written once per layout version for all the tests of a run.
const std::filesystem::path& surveyFile(const std::string& version) {
    // The folder and the map last until the program ends, so a file written for one test serves
    // the later ones too. Tests must therefore only read these files: a change made by one would
    // show up in others, depending on the order in which they run.
    static const testsupport::TemporaryDirectory folder;
    static std::map<std::string, std::filesystem::path> files;
    if (!files.contains(version)) {
        const std::filesystem::path file = folder.path() / ("survey-" + version + ".h5");
        testsupport::writeOldProject(file, version);
        // The version is entered only after the write has succeeded. If writeOldProject throws,
        // the map stays without it and the next test that needs the file tries again, instead of
        // reading a missing or partial one.
        files.emplace(version, file);
    }
    // The reference stays valid when other versions are added later, because std::map does not
    // move its elements.
    return files.at(version);
}

// Python sees the file's path as sys.argv[1], as -c takes the place of the script name in
// sys.argv[0].
std::string runPythonOn(const std::filesystem::path& file, const std::string& script) {
    const testsupport::ProgramOutput output =
        testsupport::runProgram({"/usr/bin/python3", "-c", script, file.string()});
    // EXPECT and not ASSERT, since the fatal form works only in functions that return void. After
    // a failed script the caller still gets whatever was printed, and its own comparison is likely
    // to report a second failure.
    EXPECT_EQ(output.exitCode, 0) << output.err;
    return output.out;
}

// What h5py finds of the objects by which the layout versions differ.
std::string describeLayout(const std::filesystem::path& file) {
    const testsupport::ProgramOutput output =
        testsupport::runProgram({"/usr/bin/python3", LAYOUT_DESCRIBER, file.string()});
    // The script's error text goes into the failure message; without it only a difference between
    // two descriptions would be seen.
    EXPECT_EQ(output.exitCode, 0) << output.err;
    return output.out;
}

// The member at `path` ("status/1") of a JSON text, as JSON on one line.
std::string jsonMember(const std::string& json, const std::string& path) {
    // The JSON text goes in through standard input and the path as sys.argv[1]. The path
    // "status/1" is followed as value["status"]["1"]: the keys stay strings, so it can walk
    // through objects but not index into a list. Sorted keys give the printed text a fixed order,
    // which lets the cases compare it literally.
    const testsupport::ProgramOutput output =
        testsupport::runProgram({"/usr/bin/python3", "-c",
                                 "import json, sys\n"
                                 "value = json.load(sys.stdin)\n"
                                 "for key in sys.argv[1].split('/'):\n"
                                 "    value = value[key]\n"
                                 "print(json.dumps(value, sort_keys=True))\n",
                                 path},
                                json);
    EXPECT_EQ(output.exitCode, 0) << output.err;
    return output.out;
}

// Turns a thrown std::runtime_error into its message. When nothing is thrown, the fixed text "no
// failure" comes back, in which the searches of the calling test find nothing, so a missing
// exception fails the test. Exceptions of other types pass through to the test framework.
std::string failureOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "no failure";
}

// One layout version and the full description expected of its file.
struct LayoutCase {
    // Becomes the last part of the test's name, so it must be unique within its table and hold
    // only characters that GoogleTest allows there, such as letters and digits.
    const char* name;
    const char* version;
    // Compared as a whole with what LAYOUT_DESCRIBER prints, so the order of the lines, the spaces
    // and the last newline count as well.
    const char* objects;
};

// GoogleTest finds this overload by the argument's type and shows the case's name in its messages,
// in place of the raw bytes of the struct.
void PrintTo(const LayoutCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

// Both tests below run for each case of the table, so its six rows give twelve tests.
class LayoutVersionTest : public testing::TestWithParam<LayoutCase> {};

// Each version differs from the next by one row of the upgrade's table; the
// description shows both what the version holds and what it lacks.
TEST_P(LayoutVersionTest, HoldsTheObjectsOfItsVersionOnly) {
    EXPECT_EQ(describeLayout(surveyFile(GetParam().version)), GetParam().objects);
}

// Whatever version the upgrade starts from, it must end at the same values. That is why the
// derived values further down need checking for "old" alone. For the case "4" both sides come from
// the same request, so that row only shows that the script repeats its answer.
TEST_P(LayoutVersionTest, ExpectsTheUpgradeOfTheSameSurvey) {
    EXPECT_EQ(testsupport::expectedAfterUpgrade(GetParam().version),
              testsupport::expectedAfterUpgrade("4"));
}

INSTANTIATE_TEST_SUITE_P(
    OldProjects, LayoutVersionTest,
    testing::Values(LayoutCase{"BeforeVersion0", "old",
                               "fileVersion none\n"
                               "committed none\n"
                               "status version 0\n"
                               "results version 0 elecDispo\n"
                               "timeseries/1 dataset\n"
                               "timeseries/2 dataset\n"
                               "timeseries/4 dataset\n"
                               "vectorData/1 IstackStamples VstackStamples\n"
                               "vectorData/2 IstackStamples VstackStamples\n"
                               "vectorData/4 IstackStamples VstackStamples\n"
                               "vectorData/5 NIStack NVStack\n"
                               "stamp records start used\n"},
                    LayoutCase{"Version0", "0",
                               "fileVersion 0\n"
                               "committed none\n"
                               "status version 2 elecDispo TXused\n"
                               "results version 1\n"
                               "timeseries/1 dataset\n"
                               "timeseries/2 dataset\n"
                               "timeseries/4 dataset\n"
                               "vectorData/1 IstackStamples VstackStamples\n"
                               "vectorData/2 IstackStamples VstackStamples\n"
                               "vectorData/4 IstackStamples VstackStamples\n"
                               "vectorData/5 NIStack NVStack\n"
                               "stamp records start used\n"},
                    LayoutCase{"Version1", "1",
                               "fileVersion 1\n"
                               "committed curveType filterType polarizationType "
                               "stackSampleType stackType\n"
                               "stackSampleType start used\n"
                               "status version 1 elecDispo\n"
                               "results version 1\n"
                               "timeseries/1 dataset\n"
                               "timeseries/2 dataset\n"
                               "timeseries/4 dataset\n"
                               "vectorData/1 IstackStamples VstackStamples\n"
                               "vectorData/2 IstackStamples VstackStamples\n"
                               "vectorData/4 IstackStamples VstackStamples\n"
                               "vectorData/5 NIStack NVStack\n"
                               "stamp records start used committed\n"},
                    LayoutCase{"Version2", "2",
                               "fileVersion 2\n"
                               "committed curveType filterType polarizationType "
                               "stackSampleType stackType\n"
                               "stackSampleType start used\n"
                               "status version 1 elecDispo\n"
                               "results version 1\n"
                               "timeseries/1 data overload\n"
                               "timeseries/2 data overload\n"
                               "timeseries/4 data overload\n"
                               "vectorData/1 IstackStamples VstackStamples\n"
                               "vectorData/2 IstackStamples VstackStamples\n"
                               "vectorData/4 IstackStamples VstackStamples\n"
                               "vectorData/5 NIStack NVStack\n"
                               "stamp records start used committed\n"},
                    LayoutCase{"Version3", "3",
                               "fileVersion 3\n"
                               "committed curveType filterType polarizationType "
                               "stackSampleType stackType\n"
                               "stackSampleType start used\n"
                               "status version 2 elecDispo TXused\n"
                               "results version 1\n"
                               "timeseries/1 data overload\n"
                               "timeseries/2 data overload\n"
                               "timeseries/4 data overload\n"
                               "vectorData/1 IstackStamples VstackStamples\n"
                               "vectorData/2 IstackStamples VstackStamples\n"
                               "vectorData/4 IstackStamples VstackStamples\n"
                               "vectorData/5 NIStack NVStack\n"
                               "stamp records start used committed\n"},
                    LayoutCase{"Version4", "4",
                               "fileVersion 4\n"
                               "committed curveType filterType polarizationType "
                               "stackSampleType stackType\n"
                               "stackSampleType Vstack Istack phase\n"
                               "status version 2 elecDispo TXused\n"
                               "results version 1\n"
                               "timeseries/1 data overload\n"
                               "timeseries/2 data overload\n"
                               "timeseries/4 data overload\n"
                               "vectorData/1 stackStamples\n"
                               "vectorData/2 stackStamples\n"
                               "vectorData/4 stackStamples\n"
                               "vectorData/5 NStackNeg NStackPos\n"
                               "stamp records Vstack Istack phase committed\n"}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return info.param.name; });

// One Python expression over a survey file and the text it must print. The int() and float() calls
// in the expressions turn array elements into plain Python numbers, so that the lists print as
// ordinary numbers.
struct StoredValueCase {
    const char* name;
    const char* version;
    const char* expression; // Python, over the open file `f`
    // What print writes, without the newline that the test adds.
    const char* value;
};

void PrintTo(const StoredValueCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class StoredValueTest : public testing::TestWithParam<StoredValueCase> {};

// The values of the survey that the upgrade reads, where each layout keeps
// them, as the survey's tables give them.
TEST_P(StoredValueTest, HoldsTheSurveyValue) {
    // The expression lands inside a second pair of parentheses. One that contains a top-level
    // comma therefore becomes a tuple and prints as "([1, 2, 4], 5)", while a single list prints
    // without parentheses, as "[7, 3, 5, 9]". The file is opened read-only because other tests
    // share it.
    const std::string script = std::string("import h5py, sys\n"
                                           "f = h5py.File(sys.argv[1], 'r')\n"
                                           "print((") +
                               GetParam().expression + "))\n";
    EXPECT_EQ(runPythonOn(surveyFile(GetParam().version), script),
              std::string(GetParam().value) + '\n');
}

// These inputs explain the derived values below. Channel 1 of status 1 has maxRx 2.5, and its
// samples 2.5, -2.5, 2.4999999999999996, inf, nan, -0.5 give the flags true, true, false, true,
// false, false. The dispositions 7, 3, 5, 9 of the old results become 7, 5, 0 on the statuses 1,
// 2, 4. A value changed in the survey must be changed here and in the derived cases alike.
INSTANTIATE_TEST_SUITE_P(
    OldProjects, StoredValueTest,
    testing::Values(
        StoredValueCase{"OldResultsHoldTheDispositions", "old",
                        "[int(x) for x in f['results/results']['elecDispo']]", "[7, 3, 5, 9]"},
        StoredValueCase{"OldStatusesKeepIdsAndNextId", "old",
                        "[int(x) for x in f['status']['ID']], int(f['status'].attrs['next_id'])",
                        "([1, 2, 4], 5)"},
        StoredValueCase{"GlobalHoldsTheErrorUnitAndTheGrid", "old",
                        "int(f['global'].attrs['MErrorUnit']), "
                        "[float(x) for x in f['global'].attrs['origin']], "
                        "float(f['global'].attrs['orientation'])",
                        "(1, [45.5, 4.25, 180.0], 12.5)"},
        StoredValueCase{"Version0StatusesHoldDispositionsNotTransmitters", "0",
                        "[int(x) for x in f['status']['elecDispo']], "
                        "[int(x) for x in f['status']['TXused']]",
                        "([7, 5, 0], [0, 0, 0])"},
        StoredValueCase{"ChannelsGiveStatusIndexAndMaxRx", "1",
                        "[(int(c['statusID']), int(c['channelIndex']), float(c['maxRx'])) "
                        "for c in f['channels']]",
                        "[(1, 0, 10.0), (1, 1, 2.5), (1, 2, 5.0), (2, 1, 1.0), (2, 3, 0.5), "
                        "(4, 0, 8.0), (4, 1, 4.0)]"},
        StoredValueCase{"Version1StartIsOneDatasetWithItsFile", "1",
                        "[float(x) for x in f['timeseries/1']['chan_1']], "
                        "f['timeseries/1'].attrs['OriginalFile']",
                        "([2.5, -2.5, 2.4999999999999996, inf, nan, -0.5], 'start-1.bin')"},
        StoredValueCase{"Version1StartMembersInChannelOrder", "1", "f['timeseries/2'].dtype.names",
                        "('pps', 'chan_1', 'chan_3')"},
        StoredValueCase{"Version2StatusesKeepDispositionsWithoutTransmitter", "2",
                        "'TXused' in f['status'].dtype.names, "
                        "[int(x) for x in f['status']['elecDispo']]",
                        "(False, [7, 5, 0])"},
        StoredValueCase{"Version2OverloadFlagsOfOneChannel", "2",
                        "[int(x) for x in f['timeseries/2/overload']['chan_3']]",
                        "[1, 0, 1, 1, 0, 0]"},
        StoredValueCase{"Version3TransmitterUseDerived", "3",
                        "[int(x) for x in f['status']['TXused']]", "[1, 0, 1]"},
        StoredValueCase{"Version3StampsAsStartAndUsedFlag", "3",
                        "[tuple(int(v) for v in r) for r in "
                        "f['results/vectorData/4/VstackStamples']], "
                        "[tuple(int(v) for v in r) for r in "
                        "f['results/vectorData/4/IstackStamples']]",
                        "([(0, 1), (10, 2), (20, 0), (30, 1)], [(1, 1), (11, 1)])"},
        StoredValueCase{"Version3SingleStampBesideItsStacks", "3",
                        "[tuple(int(v) for v in r) for r in "
                        "f['results/vectorData/2/VstackStamples']], "
                        "len(f['results/vectorData/2/Vstack']), "
                        "len(f['results/vectorData/2/Istack'])",
                        "([(5, 0)], 5, 7)"},
        StoredValueCase{"Version3StackCountsWithoutStamps", "3",
                        "int(f['results/vectorData/5'].attrs['NVStack']), "
                        "int(f['results/vectorData/5'].attrs['NIStack'])",
                        "(5, 5)"}),
    [](const testing::TestParamInfo<StoredValueCase>& info) { return info.param.name; });

// One member of the upgrade's expected values and its text.
struct DerivedValueCase {
    const char* name;
    // Keys joined by '/', as jsonMember splits them; "overload/1" is the member "1" of "overload".
    const char* path;
    // Must match the form of json.dumps: keys in sorted order, a space after each comma and colon,
    // and true and false in lower case.
    const char* value;
};

void PrintTo(const DerivedValueCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class DerivedValueTest : public testing::TestWithParam<DerivedValueCase> {};

// The values that the upgrade must derive, computed by hand from the survey.
TEST_P(DerivedValueTest, FollowsTheUpgradeRules) {
    // Static, so the script runs once for the whole table and not once per case. If that run
    // throws, the variable stays uninitialised and the next case tries again.
    static const std::string expected = testsupport::expectedAfterUpgrade("old");
    EXPECT_EQ(jsonMember(expected, GetParam().path), std::string(GetParam().value) + '\n');
}

INSTANTIATE_TEST_SUITE_P(
    OldProjects, DerivedValueTest,
    testing::Values(
        DerivedValueCase{"Versions", "fileVersion", "4"},
        DerivedValueCase{"TableVersions", "tableVersions",
                         R"({"channels": 0, "devices": 0, "electrodes": 0, "results/results": 1, )"
                         R"("status": 2})"},
        // Results 1 (7) and 2 (3) are on status 1, results 4 (5) and 5 (9)
        // on status 2: the first row wins, whichever value is larger.
        DerivedValueCase{"FirstResultGivesTheHigherDisposition", "status/1",
                         R"({"TXused": true, "elecDispo": 7})"},
        DerivedValueCase{"FirstResultGivesTheLowerDisposition", "status/2",
                         R"({"TXused": false, "elecDispo": 5})"},
        DerivedValueCase{"StatusWithoutResults", "status/4", R"({"TXused": true, "elecDispo": 0})"},
        // maxRx 10, 2.5, 5: equal magnitudes are flagged, the next double
        // below is not, infinity is, NaN is not.
        DerivedValueCase{"OverloadAtMaxRx", "overload/1",
                         R"({"0": [false, true, true, false, true, false], )"
                         R"("1": [true, true, false, true, false, false], )"
                         R"("2": [true, false, true, false, false, true]})"},
        // Channels 1 (maxRx 1) and 3 (maxRx 0.5): found by their index.
        DerivedValueCase{"OverloadOfChannelsNumberedOneAndThree", "overload/2",
                         R"({"1": [false, true, true, false, true, false], )"
                         R"("3": [true, false, true, true, false, false]})"},
        // Channels 0 and 1 again, with the maxRx of status 4 (8 and 4).
        DerivedValueCase{"OverloadUsesTheChannelsOfItsOwnStart", "overload/4",
                         R"({"0": [true, true, false, false, false, true], )"
                         R"("1": [false, false, true, true, false, true]})"},
        // V 0, 9, 17 and I 3, 12, 20: midpoints 4, 13 and 7, 16; the last
        // (3 x 17 - 9) / 2 = 21 and (3 x 20 - 12) / 2 = 24.
        DerivedValueCase{
            "StampsMidpointsAndLastStack", "stackStamples/1",
            "[[0, 3, 1], [4, 7, 2], [9, 12, 1], [13, 16, 2], [17, 20, 1], [21, 24, 2]]"},
        // V 5 with 5 Vstack rows, I 2 with 7 Istack rows, used flag 0.
        DerivedValueCase{"SingleUnusedStampUsesTheStackLengths", "stackStamples/2",
                         "[[5, 2, 0], [7, 5, 0]]"},
        // V 0, 10, 20, 30 (used 1, 2, 0, 1) and I 1, 11: only entry 0 has
        // a next I stamp.
        DerivedValueCase{"FewerIStampsGiveZeros", "stackStamples/4",
                         "[[0, 1, 1], [5, 6, 2], [10, 0, 1], [15, 0, 2], [20, 0, 0], [25, 0, 0], "
                         "[30, 0, 1], [35, 0, 2]]"},
        DerivedValueCase{"OddStackCountFavoursThePositivePhase", "stackCounts",
                         R"({"5": {"NStackNeg": 2, "NStackPos": 3}})"}),
    [](const testing::TestParamInfo<DerivedValueCase>& info) { return info.param.name; });

// The files of every version are written as the programs of their time
// wrote them: with their free space persisted.
TEST(OldProjectsTest, CurrentLayoutPassesTheLayoutCheck) {
    const testsupport::ProgramOutput output = testsupport::runProgram(
        {"/usr/bin/python3", LAYOUT_CHECKER, surveyFile("4").string(), "--persisted-free-space"});
    // Fatal, because the output of a checker that did not run to its end says nothing about the
    // layout.
    ASSERT_EQ(output.exitCode, 0) << output.err;
    // The output must be empty too, so anything the checker prints fails the test even when its
    // exit code is 0.
    EXPECT_EQ(output.out, "");
}

// The two sides come by different ways: one is read back from the written file, the other is asked
// for by version alone, without a file. Their agreement ties the values stored in the layout "4"
// to the values that the derived cases check.
TEST(OldProjectsTest, CurrentLayoutHoldsWhatTheUpgradeDerives) {
    EXPECT_EQ(testsupport::upgradeDerivedValues(surveyFile("4")),
              testsupport::expectedAfterUpgrade("4"));
}

TEST(OldProjectsTest, FailuresOfTheScriptCarryItsMessage) {
    // A folder of its own keeps the failing calls away from the survey files that other tests
    // share.
    const testsupport::TemporaryDirectory folder;
    const std::filesystem::path file = folder.path() / "survey.h5";
    // The call goes straight to writeOldProject, not through surveyFile. The search text pins both
    // the list of known versions and the arguments that the script repeats back.
    EXPECT_NE(failureOf([&] {
                  testsupport::writeOldProject(file, "5");
              }).find("VERSION one of old, 0, 1, 2, 3, 4); got write 5"),
              std::string::npos);
    // The unknown version must be refused before anything is written. The last check below also
    // builds on this, as it needs the file to be missing.
    EXPECT_FALSE(std::filesystem::exists(file));
    // Here the version is wrong for the mode expect, which takes no file; "v4" shows that the bare
    // digit is required.
    EXPECT_NE(failureOf([] { testsupport::expectedAfterUpgrade("v4"); }).find("got expect v4"),
              std::string::npos);
    // The file still does not exist, so reading it fails inside Python. An uncaught exception
    // there ends the process with exit code 1 and a traceback on the error output, and
    // runOldProjects puts both behind the name of the mode.
    EXPECT_NE(failureOf([&] {
                  testsupport::upgradeDerivedValues(file);
              }).find("old_projects.py derived failed (1): Traceback"),
              std::string::npos);
}

} // namespace
