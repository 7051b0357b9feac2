// Reading of VOMA recordings: the file name, the header block, the sample
// pairs against the announced count, the progress and cancellation, and the
// headers that describe no recording.
#include "readers/vomaloader/VOMA_File.h"
#include "readers/vomaloader/tests/VomaTestSupport.h"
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

using testing::ElementsAre;
using testsupport::VomaRecording;
using vomatest::countingPairs;

// Only complete pairs count, and they must be exactly the announced ones.
struct CountCase {
    const char* name;
    std::int32_t announced;
    std::size_t pairs;
    std::string trailingBytes;
    bool read; // else "sample mismatch in "
};

class VomaSampleCountTest : public vomatest::VomaFileTest,
                            public testing::WithParamInterface<CountCase> {};

TEST_P(VomaSampleCountTest, NeedsExactlyTheAnnouncedPairs) {
    const CountCase& c = GetParam();
    VomaRecording recording = countingPairs(c.pairs);
    recording.sampleCount = c.announced;
    recording.trailing = c.trailingBytes;
    const std::string path = writeRecording(recording);
    if (!c.read) {
        expectMessage<std::runtime_error>([&] { VOMA_File reader(path); },
                                          "sample mismatch in " + path);
        return;
    }
    VOMA_File reader(path);
    EXPECT_EQ(reader.getNsample(0), c.pairs);
    std::vector<bool> flags;
    reader.fillOverload(0, 1, flags);
    EXPECT_EQ(flags.size(), c.pairs);
}

INSTANTIATE_TEST_SUITE_P(
    DataSection, VomaSampleCountTest,
    testing::Values(CountCase{"exactCount", 250, 250, "", true},
                    CountCase{"onePairMore", 250, 251, "", false},
                    CountCase{"onePairLess", 250, 249, "", false},
                    CountCase{"oneTrailingByte", 250, 250, "\x01", true},
                    CountCase{"sevenTrailingBytes", 250, 250, "\x01\x02\x03\x04\x05\x06\x07", true},
                    CountCase{"noPairAnnouncedNorStored", 0, 0, "", true},
                    CountCase{"negativeCountWithoutPairs", -1, 0, "", false},
                    CountCase{"negativeCountWithPairs", -3, 3, "", false}),
    [](const testing::TestParamInfo<CountCase>& info) { return std::string(info.param.name); });

using VomaPairTest = vomatest::VomaFileTest;

TEST_F(VomaPairTest, SplitsEachPairIntoTheTwoChannels) {
    VomaRecording recording = countingPairs(3);
    recording.w104 = 1; // one count is a thousandth in both channels
    recording.w112 = 1;
    recording.w108 = 1;
    recording.w116 = 1;
    VOMA_File reader(writeRecording(recording));
    std::vector<double> values;
    reader.fillData(0, 0, values);
    EXPECT_THAT(values, ElementsAre(0.0, 0.001, 0.002));
    reader.fillData(0, 1, values);
    EXPECT_THAT(values, ElementsAre(0.0, -0.001, -0.002));
}

struct PathCase {
    const char* name;
    std::string fileName;
    bool written;
    std::string message; // empty when the file is read
};

class VomaPathTest : public vomatest::VomaFileTest, public testing::WithParamInterface<PathCase> {};

TEST_P(VomaPathTest, AcceptsOnlyExistingVomFiles) {
    const PathCase& c = GetParam();
    const std::string path =
        c.fileName.size() < 4 ? c.fileName : (m_folder.path() / c.fileName).string();
    if (c.written)
        writeRecording(VomaRecording{}, c.fileName);
    if (c.message.empty()) {
        VOMA_File reader(path);
        EXPECT_EQ(reader.getNsample(0), 4u);
        return;
    }
    expectMessage<std::invalid_argument>([&] { VOMA_File reader(path); }, c.message + path);
}

INSTANTIATE_TEST_SUITE_P(
    Extension, VomaPathTest,
    testing::Values(PathCase{"lowerCase", "unit.vom", true, ""},
                    PathCase{"upperCase", "UNIT.VOM", true, ""},
                    PathCase{"threeCharacters", "vom", false, "invalid file: "},
                    PathCase{"otherExtension", "unit.qvt", true, "invalid file: "},
                    PathCase{"missingFile", "absent.vom", false, "cannot open file "}),
    [](const testing::TestParamInfo<PathCase>& info) { return std::string(info.param.name); });

// The header block is read whole or not at all.
struct HeaderLengthCase {
    const char* name;
    std::size_t length;
    bool read; // else "cannot read file "
};

class VomaHeaderLengthTest : public vomatest::VomaFileTest,
                             public testing::WithParamInterface<HeaderLengthCase> {};

TEST_P(VomaHeaderLengthTest, NeedsTheWholeHeaderBlock) {
    const HeaderLengthCase& c = GetParam();
    VomaRecording recording = countingPairs(0);
    const std::string path = writeBytes(testsupport::encodeVoma(recording).substr(0, c.length));
    testsupport::resetLargestAllocation();
    if (!c.read) {
        expectMessage<std::runtime_error>([&] { VOMA_File reader(path); },
                                          "cannot read file " + path);
        // A short file is refused before its header block is made.
        EXPECT_LT(testsupport::largestAllocation(), 64u * 1024u);
        return;
    }
    VOMA_File reader(path);
    EXPECT_EQ(reader.getNsample(0), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Header, VomaHeaderLengthTest,
    testing::Values(HeaderLengthCase{"empty", 0, false}, HeaderLengthCase{"fieldsOnly", 220, false},
                    HeaderLengthCase{"oneByteShort", testsupport::vomaHeaderBytes - 1, false},
                    HeaderLengthCase{"wholeBlock", testsupport::vomaHeaderBytes, true}),
    [](const testing::TestParamInfo<HeaderLengthCase>& info) {
        return std::string(info.param.name);
    });

using VomaProgressTest = vomatest::VomaFileTest;

TEST_F(VomaProgressTest, AsksBeforeEachPairAndStepsEveryHundred) {
    const std::string path = writeRecording(countingPairs(1000));
    testsupport::ProgressSpy progress;
    VOMA_File reader(path, progress);
    ASSERT_GE(progress.calls().size(), 3u);
    EXPECT_EQ(progress.calls()[0],
              "SetBarText(" + std::to_string(IV_File_Reader::s_reading_file_page_text_id) + ")");
    EXPECT_EQ(progress.calls()[1], "SetRange(10000,0,1)");
    EXPECT_EQ(progress.calls()[2], "SetPos(0)");
    // 1000 pairs, then the question before the end of the file.
    EXPECT_EQ(progress.count("IsCancelled"), 1001);
    EXPECT_EQ(progress.count("Step"), 10);
}

// A cancelled read keeps the pairs read so far, without the count check,
// and then reports only what it holds.
struct CancelCase {
    const char* name;
    std::size_t pairs;
    std::int32_t announced;
    int cancelAt; // the question that answers true
    std::size_t kept;
};

class VomaCancelTest : public vomatest::VomaFileTest,
                       public testing::WithParamInterface<CancelCase> {};

TEST_P(VomaCancelTest, KeepsAndReportsOnlyThePairsRead) {
    const CancelCase& c = GetParam();
    VomaRecording recording = countingPairs(c.pairs);
    recording.sampleCount = c.announced;
    testsupport::ProgressSpy progress(c.cancelAt);
    VOMA_File reader(writeRecording(recording), progress);
    EXPECT_EQ(reader.getNsample(0), c.kept);
    std::vector<double> values;
    std::vector<bool> flags;
    for (std::uint64_t channel = 0; channel < 2; ++channel) {
        reader.fillData(0, channel, values);
        EXPECT_EQ(values.size(), c.kept);
        reader.fillOverload(0, channel, flags);
        EXPECT_EQ(flags.size(), c.kept);
    }
    reader.fillPPS(0, flags);
    EXPECT_EQ(flags.size(), c.kept);
    EXPECT_EQ(reader.getDataContainer(0).getNSample(), c.kept);
}

INSTANTIATE_TEST_SUITE_P(Cancellation, VomaCancelTest,
                         testing::Values(CancelCase{"afterTwoHundredFifty", 1000, 1000, 251, 250},
                                         CancelCase{"beforeTheFirstPair", 1000, 1000, 1, 0},
                                         CancelCase{"ofAFileWithTooFewPairs", 999, 1000, 501, 500}),
                         [](const testing::TestParamInfo<CancelCase>& info) {
                             return std::string(info.param.name);
                         });

// Header fields that describe no recording, or more than the file holds:
// refused, or sized by the file, before anything is sized by them.
struct HostileHeaderCase {
    const char* name;
    std::function<void(VomaRecording&)> damage;
    bool logicError;     // std::logic_error, else std::runtime_error
    std::string message; // followed by the path
};

class VomaHostileHeaderTest : public vomatest::VomaFileTest,
                              public testing::WithParamInterface<HostileHeaderCase> {};

TEST_P(VomaHostileHeaderTest, IsRefusedWithoutAllocatingForIt) {
    const HostileHeaderCase& c = GetParam();
    VomaRecording recording;
    c.damage(recording);
    const std::string path = writeRecording(recording);
    testsupport::resetLargestAllocation();
    if (c.logicError)
        expectMessage<std::logic_error>([&] { VOMA_File reader(path); }, c.message + path);
    else
        expectMessage<std::runtime_error>([&] { VOMA_File reader(path); }, c.message + path);
    EXPECT_LE(testsupport::largestAllocation(), testsupport::vomaHeaderBytes);
}

INSTANTIATE_TEST_SUITE_P(
    Header, VomaHostileHeaderTest,
    testing::Values(HostileHeaderCase{"zeroRate", [](VomaRecording& r) { r.rate = 0; }, true,
                                      "corrupted file : no sampling rate in "},
                    HostileHeaderCase{"negativeRate", [](VomaRecording& r) { r.rate = -100; }, true,
                                      "corrupted file : no sampling rate in "},
                    HostileHeaderCase{"rateOfNoWholeNanosecond",
                                      [](VomaRecording& r) { r.rate = 2'147'483'647; }, true,
                                      "corrupted file : sampling rate too high in "},
                    HostileHeaderCase{"zeroDivisorOfChannel0", [](VomaRecording& r) { r.w112 = 0; },
                                      true, "corrupted file : zero scale divisor in "},
                    HostileHeaderCase{"zeroDivisorOfChannel1", [](VomaRecording& r) { r.w116 = 0; },
                                      true, "corrupted file : zero scale divisor in "},
                    HostileHeaderCase{"hugeSampleCount",
                                      [](VomaRecording& r) { r.sampleCount = 2'147'483'647; },
                                      false, "sample mismatch in "},
                    HostileHeaderCase{"negativeSampleCount",
                                      [](VomaRecording& r) { r.sampleCount = -1; }, false,
                                      "sample mismatch in "}),
    [](const testing::TestParamInfo<HostileHeaderCase>& info) {
        return std::string(info.param.name);
    });

} // namespace
