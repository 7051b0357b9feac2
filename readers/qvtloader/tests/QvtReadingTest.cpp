// Reading of QVT recordings: the file name, the header, how the values after
// the header become the channels' samples, the warnings, the progress, and
// the headers that describe no recording.
#include "readers/qvtloader/QVT_File.h"
#include "readers/qvtloader/tests/QvtTestSupport.h"
#include "testsupport/ExpectMessage.h"
#include "testsupport/hostilefiles/AllocationProbe.h"
#include "testsupport/ProgressSpy.h"

#include <cstdint>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using qvttest::drainWarnings;
using testing::ElementsAre;
using testsupport::QvtRecording;

const char* const s_missing_channels = "last sample data is missing some channels";
const char* const s_more_samples = "file contains more samples than it should";

// Two channels of `length` values: i in channel 0 and -i in channel 1.
QvtRecording twoChannels(std::uint32_t announced, std::size_t length) {
    QvtRecording recording;
    std::vector<std::int32_t> up(length);
    std::vector<std::int32_t> down(length);
    for (std::size_t i = 0; i < length; ++i) {
        up[i] = static_cast<std::int32_t>(i);
        down[i] = -static_cast<std::int32_t>(i);
    }
    testsupport::setQvtChannels(recording, {up, down});
    // Replaces the count that setQvtChannels took from the data, so it has to come after it; this
    // is how a header announces more or fewer samples than follow.
    recording.sampleCount = announced;
    return recording;
}

// The data section, against the announced count: what is kept and logged.
struct CountCase {
    const char* name;
    std::uint32_t announced;
    std::size_t valuesPerChannel;
    std::vector<std::int32_t> extraValues; // after the whole rounds
    std::string trailingBytes;
    std::size_t kept; // the samples per channel, when the file is read
    bool mismatch;    // the file is refused instead
    std::vector<std::string> warnings;
};

class QvtSampleCountTest : public qvttest::QvtFileTest,
                           public testing::WithParamInterface<CountCase> {};

TEST_P(QvtSampleCountTest, KeepsWholeRoundsUpToTheAnnouncedCount) {
    const CountCase& c = GetParam();
    QvtRecording recording = twoChannels(c.announced, c.valuesPerChannel);
    // Appended to the values as they lie in the file, where the channels alternate: 77 after 1000
    // rounds would be sample 1000 of channel 0, with nothing for channel 1.
    recording.values.insert(recording.values.end(), c.extraValues.begin(), c.extraValues.end());
    recording.trailing = c.trailingBytes;
    const std::string path = writeRecording(recording);
    if (c.mismatch) {
        expectMessage<std::runtime_error>([&] { QVT_File reader(path); },
                                          "sample mismatch in " + path);
        // The warning about the incomplete round is logged before the exception, so it is in the
        // log even though no reader exists. This has to follow the construction, as drainWarnings
        // also empties the log.
        EXPECT_EQ(drainWarnings(), c.warnings);
        return;
    }
    QVT_File reader(path);
    EXPECT_EQ(drainWarnings(), c.warnings);
    EXPECT_EQ(reader.getNsample(0), c.kept);
    std::vector<double> up;
    std::vector<double> down;
    reader.fillData(0, 0, up);
    reader.fillData(0, 1, down);
    ASSERT_EQ(up.size(), c.kept);
    ASSERT_EQ(down.size(), c.kept);
    // With no sample, back() has no element to return and c.kept - 1 would wrap around, as
    // std::size_t is unsigned.
    if (c.kept > 0) {
        // Gain -1000 and offset 0: the physical value is the raw one.
        EXPECT_EQ(up.back(), static_cast<double>(c.kept - 1));
        // The last values tell which round was dropped: with 999 kept of 1000 they are 998 and
        // -998, so the surplus is cut at the end. The opposite signs show that the channels were
        // not swapped.
        EXPECT_EQ(down.back(), -static_cast<double>(c.kept - 1));
    }
}

// The announced count is compared with whole rounds only. With 1001 announced, 1000 rounds and one
// value more, the extra value does not make the 1001st round and the file is refused. With 999
// announced, the 1000th round is dropped with a warning. Three trailing bytes are less than one
// 4-byte value and are ignored without a warning, and a recording with no sample at all is read.
INSTANTIATE_TEST_SUITE_P(
    DataSection, QvtSampleCountTest,
    testing::Values(
        CountCase{"exactCount", 1000, 1000, {}, "", 1000, false, {}},
        CountCase{"oneValueMore", 1000, 1000, {77}, "", 1000, false, {s_missing_channels}},
        CountCase{"partialValueIgnored", 1000, 1000, {}, "\x01\x02\x03", 1000, false, {}},
        CountCase{"fewerAnnounced", 999, 1000, {}, "", 999, false, {s_more_samples}},
        CountCase{"fewerAnnouncedAndOneValueMore",
                  999,
                  1000,
                  {77},
                  "",
                  999,
                  false,
                  {s_missing_channels, s_more_samples}},
        CountCase{"moreAnnounced", 1001, 1000, {}, "", 0, true, {}},
        CountCase{
            "moreAnnouncedAndOneValueMore", 1001, 1000, {77}, "", 0, true, {s_missing_channels}},
        CountCase{"noSampleAnnouncedNorStored", 0, 0, {}, "", 0, false, {}}),
    [](const testing::TestParamInfo<CountCase>& info) { return std::string(info.param.name); });

// File names: the extension is compared in lower case.
struct PathCase {
    const char* name;
    std::string fileName;
    bool written;        // the file exists
    std::string message; // empty when the file is read
};

class QvtPathTest : public qvttest::QvtFileTest, public testing::WithParamInterface<PathCase> {};

TEST_P(QvtPathTest, AcceptsOnlyExistingQvtFiles) {
    const PathCase& c = GetParam();
    // A name shorter than four characters is passed bare: joined to the folder, the path would be
    // longer than that and the case of a too short name would not be tested.
    const std::string path =
        c.fileName.size() < 4 ? c.fileName : (m_folder.path() / c.fileName).string();
    if (c.written)
        writeRecording(QvtRecording{}, c.fileName);
    if (c.message.empty()) {
        QVT_File reader(path);
        EXPECT_EQ(reader.getNsample(0), 4u);
        return;
    }
    expectMessage<std::invalid_argument>([&] { QVT_File reader(path); }, c.message + path);
}

// unit.vom and unit.qvt.bak hold a valid recording, so the name alone is the reason for the
// refusal. threeCharacters is not written, yet it gives the message for the name and not the one
// for opening: the name is checked first. missingFile has the right extension and so gets as far
// as the opening.
INSTANTIATE_TEST_SUITE_P(
    Extension, QvtPathTest,
    testing::Values(PathCase{"lowerCase", "unit.qvt", true, ""},
                    PathCase{"upperCase", "UNIT.QVT", true, ""},
                    PathCase{"mixedCase", "unit.QvT", true, ""},
                    PathCase{"threeCharacters", "qvt", false, "invalid file: "},
                    PathCase{"otherExtension", "unit.vom", true, "invalid file: "},
                    PathCase{"extensionNotLast", "unit.qvt.bak", true, "invalid file: "},
                    PathCase{"missingFile", "absent.qvt", false, "cannot open file "}),
    [](const testing::TestParamInfo<PathCase>& info) { return std::string(info.param.name); });

// A file cut inside the 56 bytes of header fields cannot be read; after them
// the rest of the header is not needed when no sample is announced.
struct HeaderLengthCase {
    const char* name;
    std::size_t length;
    bool read;
};

class QvtHeaderLengthTest : public qvttest::QvtFileTest,
                            public testing::WithParamInterface<HeaderLengthCase> {};

TEST_P(QvtHeaderLengthTest, NeedsTheWholeHeaderFields) {
    const HeaderLengthCase& c = GetParam();
    QvtRecording recording;
    recording.sampleCount = 0;
    recording.values.clear();
    const std::string path = writeBytes(testsupport::encodeQvt(recording).substr(0, c.length));
    if (!c.read) {
        expectMessage<std::runtime_error>([&] { QVT_File reader(path); }, "error reading file");
        return;
    }
    QVT_File reader(path);
    EXPECT_EQ(reader.getNsample(0), 0u);
    // The channel count comes from the fields, so 56 bytes are enough for it; 56 / 4 = 14 words
    // also leave room for 2 channels under the bound on the channel count.
    EXPECT_EQ(reader.getNChannels(0), 2u);
}

INSTANTIATE_TEST_SUITE_P(Header, QvtHeaderLengthTest,
                         testing::Values(HeaderLengthCase{"empty", 0, false},
                                         HeaderLengthCase{"wordZeroOnly", 4, false},
                                         HeaderLengthCase{"sampleCountCut", 55, false},
                                         HeaderLengthCase{"fieldsOnly", 56, true},
                                         HeaderLengthCase{"wholeHeader", 2048, true}),
                         [](const testing::TestParamInfo<HeaderLengthCase>& info) {
                             return std::string(info.param.name);
                         });

using QvtProgressTest = qvttest::QvtFileTest;

TEST_F(QvtProgressTest, ShowsAnIndeterminateBarAndNeverAsksForCancellation) {
    const std::string path = writeRecording(twoChannels(1000, 1000));
    testsupport::ProgressSpy progress(1); // cancels from the first question on
    QVT_File reader(path, progress);
    // The calls are compared as a whole list, so a further SetPos during the reading would fail
    // the test.
    EXPECT_THAT(progress.calls(),
                ElementsAre("SetBarText(" +
                                std::to_string(IV_File_Reader::s_reading_file_page_text_id) + ")",
                            "SetRange(10000,0,1)", "SetPos(0)"));
    EXPECT_EQ(reader.getNsample(0), 1000u);
}

// Header fields that describe no recording, or more than the file holds:
// refused before anything is sized by them.
struct HostileHeaderCase {
    const char* name;
    std::function<void(QvtRecording&)> damage;
    bool logicError;     // std::logic_error, else std::runtime_error
    std::string message; // followed by the path
};

class QvtHostileHeaderTest : public qvttest::QvtFileTest,
                             public testing::WithParamInterface<HostileHeaderCase> {};

TEST_P(QvtHostileHeaderTest, IsRefusedWithoutAllocatingForIt) {
    const HostileHeaderCase& c = GetParam();
    QvtRecording recording;
    c.damage(recording);
    const std::string path = writeRecording(recording);
    // Has to come after the file is written, or the encoder's own buffers would count in the
    // measurement.
    testsupport::resetLargestAllocation();
    if (c.logicError)
        expectMessage<std::logic_error>([&] { QVT_File reader(path); }, c.message + path);
    else
        expectMessage<std::runtime_error>([&] { QVT_File reader(path); }, c.message + path);
    // hugeSampleCount announces 4294967295 rounds of two 4-byte values, about 32 GiB; staying
    // under 64 KiB shows that no buffer was sized from the header before the check.
    EXPECT_LT(testsupport::largestAllocation(), 64u * 1024u);
}

// The channel count 1 << 32 has its low 32 bits at 0 and is refused like 0. At 4000000000 samples
// a second the period is 0.25 ns, which rounds to 0 nanoseconds, hence the refusal of the rate.
INSTANTIATE_TEST_SUITE_P(
    Header, QvtHostileHeaderTest,
    testing::Values(
        HostileHeaderCase{"noChannel", [](QvtRecording& r) { r.channelCount = 0; }, true,
                          "corrupted file : no channel in "},
        HostileHeaderCase{"channelCountBeyond32Bits",
                          [](QvtRecording& r) { r.channelCount = std::uint64_t{1} << 32; }, true,
                          "corrupted file : no channel in "},
        HostileHeaderCase{"moreChannelsThanFileWords",
                          [](QvtRecording& r) {
                              r.channelCount = 0xFFFFFFFFu;
                              // Without any announced sample, the sample count cannot be what
                              // refuses the file: the bound on the channels has to do it.
                              r.sampleCount = 0;
                          },
                          true, "corrupted file : more channels than the file can hold in "},
        HostileHeaderCase{"zeroRate", [](QvtRecording& r) { r.rate = 0; }, true,
                          "corrupted file : no sampling rate in "},
        HostileHeaderCase{"rateOfNoWholeNanosecond",
                          [](QvtRecording& r) { r.rate = 4'000'000'000u; }, true,
                          "corrupted file : sampling rate too high in "},
        HostileHeaderCase{"hugeSampleCount", [](QvtRecording& r) { r.sampleCount = 0xFFFFFFFFu; },
                          false, "sample mismatch in "},
        HostileHeaderCase{"hugeCountsOfBoth",
                          [](QvtRecording& r) {
                              // Low enough to pass the channel bound: the header of 2048 bytes and
                              // 8 values of 4 bytes make 520 words. The total of 500 * 4294967295
                              // = 2147483647500 values needs more than 32 bits, so the check must
                              // not be made in 32-bit arithmetic.
                              r.channelCount = 500;
                              r.sampleCount = 0xFFFFFFFFu;
                          },
                          false, "sample mismatch in "}),
    [](const testing::TestParamInfo<HostileHeaderCase>& info) {
        return std::string(info.param.name);
    });

using QvtChannelBoundTest = qvttest::QvtFileTest;

// A header-only file has 512 words of 4 bytes: that many empty channels can
// be stored, one more cannot.
TEST_F(QvtChannelBoundTest, AllowsAsManyChannelsAsTheFileHasWords) {
    QvtRecording recording;
    recording.sampleCount = 0;
    // The default values have to go: their 32 bytes would raise the file to 520 words, and 513
    // channels would then fit.
    recording.values.clear();
    recording.channelCount = 512;
    const std::string fits = writeRecording(recording, "fits.qvt");
    recording.channelCount = 513;
    const std::string beyond = writeRecording(recording, "beyond.qvt");

    QVT_File reader(fits);
    EXPECT_EQ(reader.getNChannels(0), 512u);
    EXPECT_EQ(reader.getNChannel(0).size(), 512u);
    expectMessage<std::logic_error>([&] { QVT_File refused(beyond); },
                                    "corrupted file : more channels than the file can hold in " +
                                        beyond);
}

} // namespace
