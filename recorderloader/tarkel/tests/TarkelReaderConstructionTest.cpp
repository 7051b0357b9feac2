/*
 * Checks the ways an IAB_VMN_File comes into being: from a path, from an open stream, through the
 * reader registry and by move. The path tests write the bytes of recording() into a temporary
 * folder, because the kind and the unit numbers are decoded from the folder and file names. The
 * stream tests pass these values as arguments instead, and the reader makes up a file name from
 * them. GetSerials() is tested on its own with names that need no file behind them.
 */
#include "recorderloader/tarkel/IAB_VMN_File.h"
#include "recorderloader/tarkel/TarkelFileName.h"
#include "recorderloader/tarkel/tests/TarkelTestSupport.h"
#include "testsupport/ExpectMessage.h"
#include "testsupport/ProgressSpy.h"
#include "testsupport/ScopedEnvironment.h"
#include "testsupport/TemporaryDirectory.h"
#include "testsupport/recorderfiles/TarkelEncoder.h"

#include <ctime>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace {

using namespace testsupport;
using tarkeltest::fixedClock;
using testsupport::ProgressSpy;

// Checked at compile time: a reader can change owner but cannot be duplicated, so an accidental
// copy of a loaded recording does not build.
static_assert(!std::is_copy_constructible_v<IAB_VMN_File>);
static_assert(!std::is_copy_assignable_v<IAB_VMN_File>);
static_assert(std::is_move_constructible_v<IAB_VMN_File>);
static_assert(std::is_move_assignable_v<IAB_VMN_File>);

// The smallest useful recording: one header and one page of 64 one-channel records with counters
// from 0. The tests recognise it by one start and 64 samples.
std::string recording() {
    TarkelHeaderPage header;
    header.channelCount = 1;
    TarkelDataPage data;
    data.records = countingTarkelRecords(0, 64, 1);
    return tarkelFile({encodeTarkelHeaderPage(header), encodeTarkelDataPage(data)});
}

class TarkelReaderFile : public ::testing::Test {
protected:
    // The parent folders are created first because a test may put part of the unit's identity in
    // the folder name, as in "f3456dat/". The full path is returned for the constructor and for
    // comparison with getFileName().
    std::string write(const std::string& relative, const std::string& bytes) {
        const std::filesystem::path path = m_folder.path() / relative;
        std::filesystem::create_directories(path.parent_path());
        writeBinaryFile(path.string(), bytes);
        return path.string();
    }

    testsupport::TemporaryDirectory m_folder;
};

// The serial number 3456 comes from the folder f3456dat and the user number 12 from the vp12
// prefix of the file name. Both must survive in the path, so moving such a file elsewhere changes
// what can be decoded.
TEST_F(TarkelReaderFile, PathGivesTheKindAndTheUnitNumbers) {
    const std::string path = write("f3456dat/vp12@010224_235959.vmn", recording());
    IAB_VMN_File file(path, fixedClock(0));
    EXPECT_TRUE(file.get_is_vmn());
    EXPECT_EQ(file.getSerialNumber(), 3456u);
    EXPECT_EQ(file.getUserSerialNumber(), 12u);
    EXPECT_EQ(file.getFileName(), path);
    ASSERT_EQ(file.getNStarts(), 1u);
    EXPECT_EQ(file.getNsample(0), 64u);
}

// Here the file name holds both numbers, the user number first: in12-3456 gives 12 and 3456. Names
// made for stream readers use the reverse order, serial number first. The case also shows that the
// extension is matched without regard to upper case.
TEST_F(TarkelReaderFile, UpperCaseIrwIsAnIRecording) {
    const std::string path = write("in12-3456@010224_235959.IRW", recording());
    const IAB_VMN_File file(path);
    EXPECT_FALSE(file.get_is_vmn());
    EXPECT_EQ(file.getSerialNumber(), 3456u);
    EXPECT_EQ(file.getUserSerialNumber(), 12u);
    EXPECT_EQ(file.getType(), DeviceType_t::ITarkel);
}

// Only the first call is pinned, so the reader may report further steps in other ways without
// breaking this test. The text after the @ is not a date, and the file loads all the same.
TEST_F(TarkelReaderFile, PathConstructorReportsProgress) {
    const std::string path = write("in1-2@x.iab", recording());
    ProgressSpy progress;
    const IAB_VMN_File file(path, progress);
    ASSERT_FALSE(progress.calls().empty());
    EXPECT_EQ(progress.calls().front(),
              "SetBarText(" + std::to_string(IV_File_Reader::s_reading_file_page_text_id) + ")");
}

// The name is well formed, so decoding it succeeds and the failure comes from opening the file.
TEST_F(TarkelReaderFile, MissingFileCannotBeOpened) {
    const std::string path = (m_folder.path() / "in1-2@x.iab").string();
    expectMessage<std::invalid_argument>([&] { IAB_VMN_File file(path); },
                                         "cannot open file " + path);
}

// The file exists and holds a good recording, which leaves the extension as the one possible
// reason for the refusal.
TEST_F(TarkelReaderFile, OtherExtensionIsRefusedBeforeOpening) {
    const std::string path = write("in1-2@x.bin", recording());
    expectMessage<std::invalid_argument>([&] { IAB_VMN_File file(path); }, "invalid file: " + path);
}

TEST_F(TarkelReaderFile, RegistryBuildsTheReaderForBothExtensions) {
    for (const char* name : {"in1-2@x.iab", "vp1-2@x.vmn"}) {
        const std::string path = write(name, recording());
        // The factory returns a plain pointer that the caller owns, hence the unique_ptr. The
        // dynamic_cast shows that the extension led to this reader class.
        const std::unique_ptr<IV_File_Reader> reader(IV_File_Reader::buildFileReader(path));
        ASSERT_NE(dynamic_cast<IAB_VMN_File*>(reader.get()), nullptr) << name;
        EXPECT_EQ(reader->getTypeName(), "IAB_VMN");
        EXPECT_EQ(reader->getTypeId(), IAB_VMN_File::s_registration_id);
        EXPECT_EQ(reader->getExtensionsList(), (std::vector<std::string>{".iab", ".vmn"}));
        EXPECT_EQ(reader->getNsample(0), 64u);
    }
}

struct StreamNameCase {
    const char* label;
    friend void PrintTo(const StreamNameCase& c, std::ostream* out) { *out << c.label; }
    std::uint16_t serial;
    std::uint16_t userSerial;
    bool isV;
    const char* path;
};

class TarkelStreamName : public ::testing::TestWithParam<StreamNameCase> {};

// The name is serial number, dash, user number, then .vmn for V or .iab for I. Zeros are written
// out, as in "0-0.vmn", and 65535 is the largest value a 16-bit number can take.
TEST_P(TarkelStreamName, IsMadeOfTheNumbersAndTheKind) {
    const StreamNameCase& c = GetParam();
    std::istringstream in(recording());
    IAB_VMN_File file(in, c.serial, c.userSerial, c.isV, fixedClock(0));
    EXPECT_EQ(file.getFileName(), c.path);
    EXPECT_EQ(file.getSerialNumber(), c.serial);
    EXPECT_EQ(file.getUserSerialNumber(), c.userSerial);
    EXPECT_EQ(file.get_is_vmn(), c.isV);
}

INSTANTIATE_TEST_SUITE_P(Numbers, TarkelStreamName,
                         ::testing::Values(StreamNameCase{"V", 1234, 56, true, "1234-56.vmn"},
                                           StreamNameCase{"I", 7, 0, false, "7-0.iab"},
                                           StreamNameCase{"Download", 0, 0, true, "0-0.vmn"},
                                           StreamNameCase{"Largest", 65535, 65535, false,
                                                          "65535-65535.iab"}),
                         [](const auto& info) { return std::string(info.param.label); });

// The 100 leading bytes are not a recording. Reading would go wrong if the constructor rewound the
// stream, so callers can hand over a stream placed at an inner offset.
TEST(TarkelReaderStream, ReadsFromTheCurrentPosition) {
    std::istringstream in(std::string(100, 'x') + recording());
    in.seekg(100);
    const IAB_VMN_File file(in, 1, 2, true);
    ASSERT_EQ(file.getNStarts(), 1u);
    EXPECT_EQ(file.getNsample(0), 64u);
}

TEST(TarkelReaderStream, MoveTakesTheStartsAndLeavesNone) {
    std::istringstream in(recording());
    IAB_VMN_File source(in, 9, 8, true, fixedClock(0));
    IAB_VMN_File moved(std::move(source));
    EXPECT_EQ(moved.getNStarts(), 1u);
    EXPECT_EQ(moved.getNsample(0), 64u);
    EXPECT_EQ(moved.getFileName(), "9-8.vmn");
    EXPECT_EQ(moved.getSerialNumber(), 9u);
    EXPECT_EQ(source.getNStarts(), 0u); // NOLINT(bugprone-use-after-move)

    std::istringstream other(recording());
    IAB_VMN_File target(other, 1, 1, false, fixedClock(0));
    target = std::move(moved);
    EXPECT_EQ(target.getFileName(), "9-8.vmn");
    EXPECT_TRUE(target.get_is_vmn());
    EXPECT_EQ(target.getNStarts(), 1u);
    EXPECT_EQ(moved.getNStarts(), 0u); // NOLINT(bugprone-use-after-move)
}

class TarkelGetSerials : public ::testing::Test {
protected:
    testsupport::ScopedEnvironment m_zone{"TZ", std::string("UTC")};
    // The m_zone member has already set TZ when SetUp runs; tzset() makes the C library take it
    // up. The time in a file name carries no zone, so the expected start below holds for UTC.
    void SetUp() override { tzset(); }
    void TearDown() override { tzset(); }
};

TEST_F(TarkelGetSerials, BothFormsDecodeTheFileName) {
    const std::string path = "/data/f3456dat/vp12@010224_235959.vmn";
    std::uint16_t serial = 0;
    std::uint16_t userSerial = 0;
    bool isVmn = false;
    IAB_VMN_File::GetSerials(path, serial, userSerial, isVmn);
    EXPECT_EQ(serial, 3456u);
    EXPECT_EQ(userSerial, 12u);
    EXPECT_TRUE(isVmn);

    // The date reads month, day, year: 010224 is 2 January 2024, not 1 February. The second call
    // reuses the variables, so isVmn must be written back to false.
    HighPrecisionTime start;
    IAB_VMN_File::GetSerials("in12-3456@010224_235959.iab", serial, userSerial, isVmn, start);
    EXPECT_FALSE(isVmn);
    EXPECT_EQ(start, HighPrecisionTime(1'704'239'999, 0)); // 2024-01-02 23:59:59 UTC
}

} // namespace
