/*
 * Runs the write_demo_survey program as a separate process and checks its exit code, its output
 * and the files it leaves. The tests on DemoSurvey share one written survey and read the
 * recordings back through IV_File_Reader, comparing them with the tables s_recordings and
 * s_dipoles. The refused calls need no survey: each prepares a temporary folder of its own and
 * checks that the program leaves it unchanged. The expected values repeat the plan of
 * demoSurveyPlan, so a change there has to be made here too.
 */
#include "recorderloader/tarkel/IAB_VMN_File.h"
#include "signalcore/model/IV_File_Reader.h"
#include "testsupport/ExternalProgram.h"
#include "testsupport/FileBytes.h"
#include "testsupport/TemporaryDirectory.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using testsupport::ProgramOutput;

// 2024-03-12 09:30:00 UTC, the I unit's first sample.
constexpr std::int64_t s_survey_start = 1'710'235'800;

// The program's path goes first, as argv[0], so an empty argument list still runs it and reaches
// its usage message.
ProgramOutput writeDemoSurvey(const std::vector<std::string>& arguments) {
    std::vector<std::string> argv{WRITE_DEMO_SURVEY};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return testsupport::runProgram(argv);
}

// One recording of the survey as the naming convention and the layout of
// the survey give it: four minutes at 10 ms, the second V unit started 3 s
// late.
struct ExpectedRecording {
    // The digit before the dash is the user serial, then come the serial and the start as month,
    // day, year and time: 031224_093003 is 12 March 2024, 09:30:03.
    const char* name;
    DeviceType_t type;
    std::uint16_t userSerial;
    std::uint16_t serial;
    std::uint64_t channels;
    // A late unit stops with the others, so it has fewer samples: 3 s at 10 ms are 300, and 24'000
    // - 300 = 23'700.
    std::uint64_t samples;
    // In seconds after s_survey_start; the time in the file name includes it.
    std::int64_t startDelay;
    // GoogleTest finds this by argument-dependent lookup and prints the name in place of the raw
    // bytes of the struct.
    friend void PrintTo(const ExpectedRecording& r, std::ostream* out) { *out << r.name; }
};

const std::vector<ExpectedRecording> s_recordings{
    {"in1-1203@031224_093000.iab", DeviceType_t::ITarkel, 1, 1203, 1, 24'000, 0},
    {"vp1-1517@031224_093000.vmn", DeviceType_t::VTarkel, 1, 1517, 3, 24'000, 0},
    {"vp2-1518@031224_093003.vmn", DeviceType_t::VTarkel, 2, 1518, 2, 23'700, 3},
};

std::vector<std::string> expectedNames() {
    std::vector<std::string> names;
    for (const ExpectedRecording& recording : s_recordings)
        names.emplace_back(recording.name);
    // The tests compare this list element by element with the folder's entries, so the order
    // matters.
    std::sort(names.begin(), names.end());
    return names;
}

// The survey written once for every test of the suite.
class DemoSurvey : public testing::Test {
protected:
    // GoogleTest runs this once per suite, and the suites derived from DemoSurvey inherit it, so
    // each of them writes its own survey. The folder must exist before survey() is called. The
    // path handed over is a subfolder not yet made, so the program has to create it. A failed run
    // shows in the exit code that WritesTheThreeRecordingsAndNothingElse checks.
    static void SetUpTestSuite() {
        s_folder = std::make_unique<testsupport::TemporaryDirectory>();
        s_written = writeDemoSurvey({survey().string()});
    }
    static void TearDownTestSuite() { s_folder.reset(); }

    // Valid only between SetUpTestSuite and TearDownTestSuite, as it dereferences s_folder.
    static fs::path survey() { return s_folder->path() / "survey"; }

    // Takes ownership of the raw pointer that buildFileReader returns; the tests check it for null
    // before using it.
    static std::unique_ptr<IV_File_Reader> reader(const std::string& name) {
        return std::unique_ptr<IV_File_Reader>(
            IV_File_Reader::buildFileReader((survey() / name).string()));
    }

    static inline std::unique_ptr<testsupport::TemporaryDirectory> s_folder;
    static inline ProgramOutput s_written;
};

TEST_F(DemoSurvey, WritesTheThreeRecordingsAndNothingElse) {
    ASSERT_EQ(s_written.exitCode, 0) << s_written.err;
    EXPECT_EQ(testsupport::folderEntries(survey()), expectedNames());
    // The line break is part of the text searched for, so the path must end its line and not just
    // begin a longer one.
    for (const ExpectedRecording& recording : s_recordings)
        EXPECT_NE(s_written.out.find((survey() / recording.name).string() + "\n"),
                  std::string::npos)
            << recording.name;
}

class DemoSurveyRecording : public DemoSurvey,
                            public testing::WithParamInterface<ExpectedRecording> {};

TEST_P(DemoSurveyRecording, ReadsBackWithItsUnitChannelsAndSamples) {
    const ExpectedRecording& expected = GetParam();
    const std::unique_ptr<IV_File_Reader> file = reader(expected.name);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->getTypeId(), IAB_VMN_File::s_registration_id);
    EXPECT_EQ(file->getType(), expected.type);
    EXPECT_EQ(file->getUserSerialNumber(), expected.userSerial);
    EXPECT_EQ(file->getSerialNumber(), expected.serial);
    // A fatal check, as is the one on the channels: the calls below index start 0 and each
    // channel.
    ASSERT_EQ(file->getNStarts(), 1u);
    EXPECT_EQ(file->getStartTime(0), HighPrecisionTime(s_survey_start + expected.startDelay, 0));
    EXPECT_EQ(file->getSampleTime(0), HighPrecisionTime::s_hundredth);
    EXPECT_EQ(file->getNsample(0), expected.samples);
    ASSERT_EQ(file->getNChannels(0), expected.channels);
    for (std::uint64_t channel = 0; channel < expected.channels; ++channel) {
        // A new vector for each channel, so that the size counts the samples of this channel
        // alone.
        std::vector<double> samples;
        file->fillData(0, channel, samples);
        EXPECT_EQ(samples.size(), expected.samples) << "channel " << channel;
    }
}

// Every unit fills its header as in the field: a battery of 12.4 V, 21 °C,
// and the Rs checks of its first two channels (1.5 and 1.8 kOhm; A and B
// 0.6 kOhm for the I unit); the header keeps none of a third channel's.
TEST_P(DemoSurveyRecording, HeaderHoldsTheUnitState) {
    const ExpectedRecording& expected = GetParam();
    const std::unique_ptr<IV_File_Reader> file = reader(expected.name);
    ASSERT_NE(file, nullptr);
    EXPECT_DOUBLE_EQ(file->getRxBat(0), 12.4);
    EXPECT_EQ(file->getRxTemp(0), 21.0);
    // One value per channel. V unit 2 has two channels and uses just the first two; the 0.0 stands
    // for the third channel of V unit 1.
    const std::vector<double> rsChecks = expected.type == DeviceType_t::ITarkel
                                             ? std::vector<double>{0.6}
                                             : std::vector<double>{1.5, 1.8, 0.0};
    for (std::uint64_t channel = 0; channel < expected.channels; ++channel)
        EXPECT_FLOAT_EQ(file->getRsCheck(0, channel), rsChecks.at(channel))
            << "channel " << channel;
}

// Every unit's GPS puts it on the site near Clermont-Ferrand (45.7772 N,
// 3.0870 E, 358 m), in degrees and minutes as the units write them; the
// float of the header keeps the minutes to about 0.001.
TEST_P(DemoSurveyRecording, HeaderHoldsTheSite) {
    const std::unique_ptr<IV_File_Reader> file = reader(GetParam().name);
    ASSERT_NE(file, nullptr);
    // Degrees times 100 plus minutes: 45.7772 is 45 degrees and 0.7772 * 60 = 46.632 minutes, so
    // 4546.632. Likewise 3.0870 gives 5.220 minutes and 305.220.
    EXPECT_NEAR(file->getGpsX(0), 4546.632, 1e-3);
    EXPECT_NEAR(file->getGpsY(0), 305.220, 1e-3);
    EXPECT_FLOAT_EQ(file->getGpsZ(0), 358.0);
}

// Where the electrodes of one channel are, in metres east: A and B of the
// line for every unit, the M and N of the chained 20 m dipoles of the V units.
struct ExpectedDipole {
    // Names the test, counting channels from 1, while the channel field counts from 0: vp1_2 is
    // channel 1.
    const char* label;
    const char* name;
    std::uint64_t channel;
    // The unit's firstM plus 20 m for each channel before this one: channel 2 of V unit 1 is at 0
    // + 2 * 20 = 40. N lies 20 m further, where the next dipole begins.
    double m;
    double n;
    friend void PrintTo(const ExpectedDipole& d, std::ostream* out) { *out << d.label; }
};

const ExpectedDipole s_dipoles[]{
    {"vp1_1", "vp1-1517@031224_093000.vmn", 0, 0.0, 20.0},
    {"vp1_2", "vp1-1517@031224_093000.vmn", 1, 20.0, 40.0},
    {"vp1_3", "vp1-1517@031224_093000.vmn", 2, 40.0, 60.0},
    {"vp2_1", "vp2-1518@031224_093003.vmn", 0, 200.0, 220.0},
    {"vp2_2", "vp2-1518@031224_093003.vmn", 1, 220.0, 240.0},
};

class DemoSurveyDipole : public DemoSurvey, public testing::WithParamInterface<ExpectedDipole> {};

TEST_P(DemoSurveyDipole, HeaderPlacesTheElectrodes) {
    const ExpectedDipole& expected = GetParam();
    const std::unique_ptr<IV_File_Reader> file = reader(expected.name);
    ASSERT_NE(file, nullptr);
    // Whole metres like these are exact even in a float, so the comparison needs no tolerance.
    EXPECT_EQ(file->getElectrodeX(0, expected.channel, ElectrodeName::A), -100.0);
    EXPECT_EQ(file->getElectrodeX(0, expected.channel, ElectrodeName::B), 500.0);
    EXPECT_EQ(file->getElectrodeX(0, expected.channel, ElectrodeName::M), expected.m);
    EXPECT_EQ(file->getElectrodeX(0, expected.channel, ElectrodeName::N), expected.n);
}

// The label names each test because one file name serves several rows, and test names must be
// unique.
INSTANTIATE_TEST_SUITE_P(Channels, DemoSurveyDipole, testing::ValuesIn(s_dipoles),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(DemoSurvey, CurrentUnitPlacesAAndB) {
    const std::unique_ptr<IV_File_Reader> file = reader(s_recordings[0].name);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->getElectrodeX(0, 0, ElectrodeName::A), -100.0);
    EXPECT_EQ(file->getElectrodeX(0, 0, ElectrodeName::B), 500.0);
}

INSTANTIATE_TEST_SUITE_P(Units, DemoSurveyRecording, testing::ValuesIn(s_recordings),
                         [](const auto& info) {
                             // Gives in1, vp1 and vp2; the full file name holds characters such as
                             // '-' and '@' that a test name may not have.
                             return std::string(info.param.name).substr(0, 3);
                         });

// The I unit sees no current for the first 10 s, then +-1000 with a noise of
// sigma 0.5.
TEST_F(DemoSurvey, CurrentUnitRecordsTheInjection) {
    const std::unique_ptr<IV_File_Reader> file = reader(s_recordings[0].name);
    ASSERT_NE(file, nullptr);
    std::vector<double> current;
    file->fillData(0, 0, current);
    ASSERT_EQ(current.size(), s_recordings[0].samples);
    // The end of the quiet part: 10 s at 10 ms are 1000 samples. The size check above must come
    // first, or this iterator could pass the end.
    const auto quiet = current.begin() + 1000;
    // The bound of 5 is ten times the sigma of the noise, so the fixed noise stays well inside it
    // while any injected current breaks it.
    EXPECT_LT(*std::max_element(current.begin(), quiet), 5.0);
    EXPECT_GT(*std::min_element(current.begin(), quiet), -5.0);
    // The two extremes show that both polarities occur and that no sample overshoots by more than
    // 5; the timing of the wave is not checked here.
    EXPECT_NEAR(*std::max_element(quiet, current.end()), 1000.0, 5.0);
    EXPECT_NEAR(*std::min_element(quiet, current.end()), -1000.0, 5.0);
}

TEST_F(DemoSurvey, SecondRunIntoAnEmptyFolderWritesTheSameBytes) {
    // The folder itself is passed, already made and empty, which is the other case the program
    // accepts. As the two paths differ, equal bytes also show that the folder's name does not get
    // into the recordings.
    const testsupport::TemporaryDirectory again;
    const ProgramOutput written = writeDemoSurvey({again.path().string()});
    ASSERT_EQ(written.exitCode, 0) << written.err;
    ASSERT_EQ(testsupport::folderEntries(again.path()), expectedNames());
    for (const ExpectedRecording& recording : s_recordings)
        EXPECT_EQ(testsupport::readFileBytes(again.path() / recording.name),
                  testsupport::readFileBytes(survey() / recording.name))
            << recording.name;
}

// One call the program must refuse. As prepare is a plain function pointer, its lambdas can
// capture nothing and get the folder as an argument.
struct RefusedCall {
    const char* label;
    // Makes what the program is called on in the folder; returns the arguments.
    std::vector<std::string> (*prepare)(const fs::path& folder);
    // A part of the error output; the path that comes before it changes from run to run.
    const char* message;
    friend void PrintTo(const RefusedCall& c, std::ostream* out) { *out << c.label; }
};

// The first two calls fail in checkFolderIsFree and the last two on the argument count, before any
// path is looked at.
const RefusedCall s_refused[]{
    {"NonEmptyFolder",
     [](const fs::path& folder) {
         // The name and the text must match those that FailsAndWritesNothing reads back.
         testsupport::writeFileBytes(folder / "notes.txt", "line 4");
         return std::vector<std::string>{folder.string()};
     },
     " is not empty: give a new or an empty folder"},
    {"PlainFile",
     [](const fs::path& folder) {
         testsupport::writeFileBytes(folder / "notes.txt", "line 4");
         return std::vector<std::string>{(folder / "notes.txt").string()};
     },
     " is not a folder"},
    {"NoFolder", [](const fs::path&) { return std::vector<std::string>{}; },
     "usage: write_demo_survey <folder>"},
    {"TwoFolders",
     [](const fs::path& folder) {
         // Neither folder exists, so the test would see one the program made.
         return std::vector<std::string>{(folder / "a").string(), (folder / "b").string()};
     },
     "usage: write_demo_survey <folder>"},
};

// Not derived from DemoSurvey, so no survey is written for these tests.
class RefusedDemoSurvey : public testing::TestWithParam<RefusedCall> {};

// A refused call fails with its message and leaves the folder as it was.
TEST_P(RefusedDemoSurvey, FailsAndWritesNothing) {
    const testsupport::TemporaryDirectory folder;
    const std::vector<std::string> arguments = GetParam().prepare(folder.path());
    // Listed after prepare, so that the file it made counts as part of the state to keep.
    const std::vector<std::string> before = testsupport::folderEntries(folder.path());
    const ProgramOutput written = writeDemoSurvey(arguments);
    // Both failure codes pass here, 1 for a refused folder and 2 for wrong usage.
    EXPECT_NE(written.exitCode, 0);
    EXPECT_NE(written.err.find(GetParam().message), std::string::npos) << written.err;
    EXPECT_EQ(written.out, "");
    EXPECT_EQ(testsupport::folderEntries(folder.path()), before);
    // The names alone would not show an overwritten file, so its content is compared too. An empty
    // folder means a call that made no file.
    if (!before.empty()) {
        EXPECT_EQ(testsupport::readFileBytes(folder.path() / "notes.txt"), "line 4");
    }
}

INSTANTIATE_TEST_SUITE_P(Calls, RefusedDemoSurvey, testing::ValuesIn(s_refused),
                         [](const auto& info) { return std::string(info.param.label); });

} // namespace
