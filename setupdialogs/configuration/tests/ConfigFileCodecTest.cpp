/*
 * Feeds hand-built byte strings to readConfigFile and checks the records that come out. A
 * reference file is put together from a process block and an options block; the tables then swap
 * the options block, overwrite a length or count, or change the leading text. Records starts with
 * values unlike the stored ones, so a field that was not read, or was changed by a rejected file,
 * shows up. Since the byte offsets are fixed numbers, a change to the process block means updating
 * the offsets in the tables too.
 */
#include "setupdialogs/configuration/ConfigFileCodec.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using IPWindowing = InjectionPeriodData::IPWindowing;

// Building from a range keeps zero bytes, where a plain character literal would end at the first
// one.
std::string bytes(std::initializer_list<unsigned char> values) {
    return std::string(values.begin(), values.end());
}

// A process block holding one of everything. Byte offsets in the whole file
// (after the one-byte head "1"): block version 1, IP windowing 5, type 9,
// filter count 13, name length 17, "Mean" 21, scale 25, abs rho 29, reverse
// 30, front detector length 31, "FD" 35, drift extractor length 37, "PSE"
// 41, window count 44, window 48, statistic 56, Cole-Cole 57.
const std::string s_process_block = bytes({1, 0, 0, 0, // block version
                                           2, 0, 0, 0, // IP windowing: Logarithmic
                                           2, 0, 0, 0, // type of process: Manual
                                           1, 0, 0, 0, // one filter
                                           4, 0, 0, 0}) +
                                    "Mean" +
                                    bytes({9, 0, 0, 0, // its scale
                                           1, 0,       // abs rho, reverse polarity
                                           2, 0, 0, 0}) +
                                    "FD" + bytes({3, 0, 0, 0}) + "PSE" +
                                    bytes({1, 0, 0, 0,                   // one user window
                                           0x10, 0x27, 0, 0, 0, 0, 0, 0, // 10000 ms
                                           2, 1}); // mid-quantile average, Cole-Cole fit

// Options block version 4 at offset 58: skipped data 62, anti-spikes 63.
const std::string s_options_block_v4 = bytes({4, 0, 0, 0, 3, 0});
// 1 head byte, 57 process bytes and 6 options bytes make 64. The two blocks must be defined above
// this line, as constants in one file are initialised in order.
const std::string s_reference_file = "1" + s_process_block + s_options_block_v4;

// Two filters and three windows, against one of each in the file, reveal a reader that appends
// instead of replacing.
ProcessOM startProcess() {
    ProcessOM process(IPWindowing::ColeCole, TypeOfProcess::Resynchronization, false, true,
                      "Before", "BeforeToo", {{"Old", 1}, {"Older", 2}},
                      StatisticFunctionType::Average, false);
    process.setUserWindowsPP({1, 2, 3});
    return process;
}

// What s_process_block decodes to: the window bytes 0x10 0x27, low byte first, are 0x2710 = 10000.
ProcessOM expectedProcess() {
    ProcessOM process(IPWindowing::Logarithmic, TypeOfProcess::Manual, true, false, "FD", "PSE",
                      {{"Mean", 9}}, StatisticFunctionType::AverageMidQuantile, true);
    process.setUserWindowsPP({10000});
    return process;
}

// Every field differs from what the blocks below store or leave.
Options startOptions() {
    Options options(false, true, ProjectProcessorOptions::SkipComputed,
                    PolarizationComputeType::OhmicDrop, true, false);
    options.setInjectionType(InjectionType::RhoAndIP);
    options.setInjectionPeriodData(std::make_shared<InjectionPeriodData>());
    return options;
}

// Goes field by field because operator== for options looks at two fields only. The period data are
// shared pointers, so they match when both point to the same object.
void expectSameOptions(const Options& actual, const Options& expected) {
    EXPECT_EQ(actual.isApplyCaCbFromI(), expected.isApplyCaCbFromI());
    EXPECT_EQ(actual.isManualTime(), expected.isManualTime());
    EXPECT_EQ(actual.getInjectionPeriodData(), expected.getInjectionPeriodData());
    EXPECT_EQ(actual.getSkippedData(), expected.getSkippedData());
    EXPECT_EQ(actual.getPolarizationComputeType(), expected.getPolarizationComputeType());
    EXPECT_EQ(actual.getInjectionType(), expected.getInjectionType());
    EXPECT_EQ(actual.isAntiSpikes(), expected.isAntiSpikes());
    EXPECT_EQ(actual.isDefaultGlobalGridCheckbox(), expected.isDefaultGlobalGridCheckbox());
}

// A fresh pair of records for one read; reading twice into the same pair would hide fields that
// the second read left alone.
struct Records {
    ProcessOM process = startProcess();
    Options options = startOptions();

    bool read(const std::string& file) {
        std::istringstream in(file);
        return readConfigFile(in, process, options);
    }
};

// Reading must fail and leave both records exactly as they were.
void expectRejected(const std::string& file) {
    Records records;
    // A copy shares the period data pointer. A new startOptions() would allocate another object
    // and the comparison would fail even with nothing changed.
    const Options before = records.options;
    EXPECT_FALSE(records.read(file));
    EXPECT_EQ(records.process, startProcess());
    expectSameOptions(records.options, before);
}

struct OptionsBlockCase {
    // Becomes the suffix of the test name, so it must be unique and made of letters, digits or
    // underscores.
    std::string name;
    // The whole options block, its 4-byte version included; the fields below are the values
    // expected after reading it.
    std::string block;
    ProjectProcessorOptions::Existing skippedData;
    PolarizationComputeType polarization;
    bool antiSpikes;
};

class OptionsBlockVersions : public testing::TestWithParam<OptionsBlockCase> {
protected:
    std::string file() const { return "1" + s_process_block + GetParam().block; }
};

TEST_P(OptionsBlockVersions, ReadsWhatTheVersionHolds) {
    Records records;
    // Starting from the records' own options makes the test also require that the fields not set
    // below keep their values.
    Options expected = records.options;
    expected.setSkippedData(GetParam().skippedData);
    expected.setPolarizationComputeType(GetParam().polarization);
    expected.setAntiSpikes(GetParam().antiSpikes);
    ASSERT_TRUE(records.read(file()));
    EXPECT_EQ(records.process, expectedProcess());
    expectSameOptions(records.options, expected);
}

// Cuts that fall in the options block matter most: the process block has then been read whole, and
// still must not reach the caller's record. For Version4 the longest cut keeps 63 of 64 bytes and
// lacks just the anti-spikes.
TEST_P(OptionsBlockVersions, EveryTruncationIsRejected) {
    const std::string whole = file();
    for (std::size_t size = 0; size < whole.size(); ++size) {
        // Names the failing length, as the loop calls the same expectations for each one.
        SCOPED_TRACE("kept bytes: " + std::to_string(size));
        expectRejected(whole.substr(0, size));
    }
}

// The start options have skipped data 0, polarisation 2 (ohmic drop) and
// anti-spikes on; the byte after a version below 4 is ignored (0xFF here).
INSTANTIATE_TEST_SUITE_P(
    Table, OptionsBlockVersions,
    testing::Values(
        OptionsBlockCase{"Version4", bytes({4, 0, 0, 0, 3, 0}),
                         ProjectProcessorOptions::SkipInteractive, PolarizationComputeType::ExpoFit,
                         false},
        OptionsBlockCase{"Version5ReadAs4", bytes({5, 0, 0, 0, 4, 0}),
                         ProjectProcessorOptions::SkipNonInteractive,
                         PolarizationComputeType::ExpoFit, false},
        OptionsBlockCase{"VersionAllOnesReadAs4", bytes({0xFF, 0xFF, 0xFF, 0xFF, 1, 0}),
                         ProjectProcessorOptions::Append, PolarizationComputeType::ExpoFit, false},
        OptionsBlockCase{"Version3", bytes({3, 0, 0, 0, 0xFF, 1, 0}),
                         ProjectProcessorOptions::Append, PolarizationComputeType::ExpoFit, false},
        OptionsBlockCase{"Version2KeepsAntiSpikes", bytes({2, 0, 0, 0, 0xFF, 4}),
                         ProjectProcessorOptions::SkipNonInteractive,
                         PolarizationComputeType::ExpoFit, true},
        OptionsBlockCase{"Version1PolarizationRead", bytes({1, 0, 0, 0, 0xFF, 2, 1}),
                         ProjectProcessorOptions::Overwrite, PolarizationComputeType::Standard,
                         true},
        OptionsBlockCase{"Version1PolarizationExpoFit", bytes({1, 0, 0, 0, 0xFF, 2, 3}),
                         ProjectProcessorOptions::Overwrite, PolarizationComputeType::ExpoFit,
                         true},
        OptionsBlockCase{"Version1PolarizationZeroReadAsStandard", bytes({1, 0, 0, 0, 0xFF, 3, 0}),
                         ProjectProcessorOptions::SkipInteractive,
                         PolarizationComputeType::Standard, true},
        OptionsBlockCase{"Version0", bytes({0, 0, 0, 0, 0xFF, 1}), ProjectProcessorOptions::Append,
                         PolarizationComputeType::ExpoFit, true}),
    [](const testing::TestParamInfo<OptionsBlockCase>& info) { return info.param.name; });

// The replacement overwrites as many bytes as it holds, starting at the offset in the reference
// file.
struct HostileCase {
    std::string name;
    std::size_t offset;
    std::string replacement;
};

class HostileFiles : public testing::TestWithParam<HostileCase> {};

TEST_P(HostileFiles, AreRejectedWithoutReadingOrAllocatingBeyondTheData) {
    std::string file = s_reference_file;
    // Equal lengths out and in keep the file at 64 bytes, so the fields behind stay at their
    // offsets.
    file.replace(GetParam().offset, GetParam().replacement.size(), GetParam().replacement);
    expectRejected(file);
}

// Some counts fail late. With two filters for one, the second name length is read at offset 29 as
// 1, 0, 2, 0, which is 131073, with 31 bytes left. A front detector of 29 bytes fits exactly but
// leaves nothing for the next length. Two user windows need 16 bytes, just what follows offset 48,
// so the count fits and the statistic is then missing.
INSTANTIATE_TEST_SUITE_P(
    Table, HostileFiles,
    testing::Values(HostileCase{"FilterCountAllOnes", 13, bytes({0xFF, 0xFF, 0xFF, 0xFF})},
                    HostileCase{"FilterCountTwoForOne", 13, bytes({2, 0, 0, 0})},
                    HostileCase{"FilterNameLengthAllOnes", 17, bytes({0xFF, 0xFF, 0xFF, 0xFF})},
                    // 29 bytes follow the length field.
                    HostileCase{"FrontDetectorLengthOnePastTheEnd", 31, bytes({30, 0, 0, 0})},
                    HostileCase{"FrontDetectorLengthUpToTheEnd", 31, bytes({29, 0, 0, 0})},
                    HostileCase{"DriftExtractorLengthAllOnes", 37, bytes({0xFF, 0xFF, 0xFF, 0xFF})},
                    HostileCase{"UserWindowCountAllOnes", 44, bytes({0xFF, 0xFF, 0xFF, 0xFF})},
                    HostileCase{"UserWindowCountTwoForOne", 44, bytes({2, 0, 0, 0})}),
    [](const testing::TestParamInfo<HostileCase>& info) { return info.param.name; });

// The head is the text put before the process block, in place of the reference file's "1".
struct HeadCase {
    std::string name;
    std::string head;
    bool accepted;
};

class SetupVersionHead : public testing::TestWithParam<HeadCase> {};

TEST_P(SetupVersionHead, IsDecimalTextAfterOptionalWhiteSpace) {
    // No separator is needed after the number: the process block begins with the byte 0x01, which
    // is not a digit and ends it. The same byte makes the empty and the blank head fail.
    const std::string file = GetParam().head + s_process_block + s_options_block_v4;
    if (GetParam().accepted) {
        Records records;
        EXPECT_TRUE(records.read(file));
        EXPECT_EQ(records.process, expectedProcess());
    } else {
        expectRejected(file);
    }
}

// 4294967295 is 2^32 - 1, the largest value of the 32-bit setup version; one more must be refused,
// not wrapped to 0.
INSTANTIATE_TEST_SUITE_P(
    Table, SetupVersionHead,
    testing::Values(HeadCase{"One", "1", true}, HeadCase{"LeadingWhiteSpace", " \t\r\n\v\f1", true},
                    HeadCase{"LeadingZeros", "0001", true}, HeadCase{"OtherNumber", "27", true},
                    HeadCase{"LargestNumber", "4294967295", true},
                    HeadCase{"NumberTooLarge", "4294967296", false},
                    HeadCase{"NoDigits", "", false}, HeadCase{"Letter", "x1", false},
                    HeadCase{"OnlyWhiteSpace", "  ", false}),
    [](const testing::TestParamInfo<HeadCase>& info) { return info.param.name; });

TEST(ConfigFileRead, StringsEndAtTheirFirstZeroByteAndTheRestIsSkipped) {
    // The filter name has length 5 and gives "Me", the front detector length 7 and gives "BT", the
    // drift extractor length 3 and gives an empty string. The reader must still step over all 5, 7
    // and 3 bytes: the scale 7 and, at the very end, the skipped data 3 come out right only if it
    // does.
    const std::string file =
        "1" + bytes({1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 5, 0, 0, 0}) +
        bytes({'M', 'e', 0, 'a', 'n'}) + bytes({7, 0, 0, 0, 0, 0, 7, 0, 0, 0}) +
        bytes({'B', 'T', 0, 'j', 'u', 'n', 'k'}) + bytes({3, 0, 0, 0}) + bytes({0, 'x', 'y'}) +
        bytes({0, 0, 0, 0, 1, 0}) + s_options_block_v4;
    Records records;
    ASSERT_TRUE(records.read(file));
    EXPECT_EQ(records.process.getFilters(), (ProcessOM::FilterList{{"Me", 7}}));
    EXPECT_EQ(records.process.getFrontDetector(), "BT");
    EXPECT_EQ(records.process.getPSFilter(), "");
    EXPECT_TRUE(records.process.getUserWindowsPP().empty());
    EXPECT_EQ(records.process.getAverage(), StatisticFunctionType::Median);
    EXPECT_EQ(records.options.getSkippedData(), ProjectProcessorOptions::SkipInteractive);
}

// The file may be longer than its fields, so a read does not have to end at the end of the stream.
TEST(ConfigFileRead, BytesAfterTheLastFieldAreIgnored) {
    Records records;
    EXPECT_TRUE(records.read(s_reference_file + "trailing"));
    EXPECT_EQ(records.process, expectedProcess());
}

TEST(ConfigFileRead, TheIpWindowingIsTheLowByteOfItsField) {
    std::string file = s_reference_file;
    // Offset 5 is the IP windowing field. Low byte first, these bytes are 0xEFCDAB04, of which
    // 0x04 is kept and gives Programmable.
    file.replace(5, 4, bytes({4, 0xAB, 0xCD, 0xEF}));
    Records records;
    ASSERT_TRUE(records.read(file));
    EXPECT_EQ(records.process.getIpWindowing(), IPWindowing::Programmable);
}

TEST(ConfigFileRead, ReadsFromTheStreamPositionOn) {
    std::istringstream in("skipped" + s_reference_file);
    // "skipped" has 7 characters, so the stream stands on the head "1"; a reader that went back to
    // the start would meet the letter "s" and fail.
    in.seekg(7);
    Records records;
    EXPECT_TRUE(readConfigFile(in, records.process, records.options));
    EXPECT_EQ(records.process, expectedProcess());
}

} // namespace
