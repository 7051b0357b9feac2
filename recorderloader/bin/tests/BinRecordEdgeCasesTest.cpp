/*
 * Checks what happens when a file ends early, a record is faulty or a field holds an unusual
 * value. A faulty record does not make the constructor throw: reading stops there, the earlier
 * records stay available and the Journal gets a warning that numbers the records from zero. The
 * tests encode records, read them back through the fixture and compare the answers of
 * Result_Reader; drainJournal then gives the warnings of that reading.
 */
#include "recorderloader/bin/tests/BinFileFixture.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using testsupport::BinHeader;
using testsupport::BinRecord;
using testsupport::binRecordSize;
using testsupport::encodeBinFile;
using testsupport::encodeBinHeader;

namespace {

using ::PrintTo;

using BinRecordEdgeCasesTest = BinFileFixture;

// The channel serves as a mark that comes back through getChan(true). It has four bits, so a mark
// must not exceed 15.
BinRecord recordWithChannel(std::uint8_t channel) {
    BinRecord record;
    record.channel = channel;
    return record;
}

// Three records told apart by their channel.
std::vector<BinRecord> threeRecords() {
    return {recordWithChannel(1), recordWithChannel(2), recordWithChannel(3)};
}

// Keeps the order of getResults, so comparing the list also checks that records are answered in
// file order.
std::vector<std::uint64_t> channelsOf(const BIN_File& file) {
    std::vector<std::uint64_t> channels;
    for (const Result_Reader* record : file.getResults())
        channels.push_back(record->getChan(true));
    return channels;
}

// A file that ends exactly on a record boundary is the normal end of reading and must leave the
// Journal empty.
TEST_F(BinRecordEdgeCasesTest, WholeRecordsAreReadToTheEndWithoutWarning) {
    const auto file = readRecords(threeRecords());
    EXPECT_EQ(channelsOf(*file), (std::vector<std::uint64_t>{1, 2, 3}));
    EXPECT_TRUE(drainJournal().empty());
}

struct RecordCutCase {
    const char* label;
    std::size_t keptOfLastRecord;
};

class BinLastRecordCut : public BinFileFixture,
                         public ::testing::WithParamInterface<RecordCutCase> {};

TEST_P(BinLastRecordCut, KeepsTheEarlierRecordsAndWarns) {
    // Header and two whole records take 1348 + 2 * 308 = 1964 bytes; the case adds 1 to 307 bytes
    // of the third. With none added the file would end on a boundary and no warning would be due.
    const std::size_t size = encodeBinHeader({}).size() + 2 * binRecordSize;
    const auto file = read(encodeBinFile({}, threeRecords(), size + GetParam().keptOfLastRecord));
    EXPECT_EQ(channelsOf(*file), (std::vector<std::uint64_t>{1, 2}));
    EXPECT_EQ(drainJournal(),
              std::vector<std::string>{"BIN record 2 not read: error reading file\n"});
}

INSTANTIATE_TEST_SUITE_P(
    Cuts, BinLastRecordCut,
    ::testing::Values(RecordCutCase{"OneByte", 1}, RecordCutCase{"AfterVersion", 4},
                      RecordCutCase{"HundredBytes", 100}, RecordCutCase{"InsideOrigFile", 256},
                      RecordCutCase{"LastByteMissing", 307}),
    [](const ::testing::TestParamInfo<RecordCutCase>& info) { return info.param.label; });

// spoil changes one field of an otherwise valid record, and reason is the text the warning must
// give after the record number.
struct FailureCase {
    const char* label;
    std::function<void(BinRecord&)> spoil;
    std::string reason;
};

class BinRecordFailure : public BinFileFixture, public ::testing::WithParamInterface<FailureCase> {
protected:
    // Four names: I, V, a recording without kind and an unknown kind.
    static BinHeader header() {
        // The default names keep the indices 0 and 1 and the added ones get 2 and 3. The cases
        // refer to names by these indices, so the order matters.
        BinHeader header;
        header.fileNames.push_back({"vp7-81@010224_120000.iab", {}});
        header.fileNames.push_back({"vp7-81@010224_120000.txt", {}});
        return header;
    }
};

// The second record fails: the first stays, the third is not read.
TEST_P(BinRecordFailure, EndsTheReadingAtThatRecord) {
    std::vector<BinRecord> records = threeRecords();
    // The middle record is spoiled so that both mistakes would show: dropping record 0 and reading
    // on to record 2.
    GetParam().spoil(records[1]);
    const auto file = read(encodeBinFile(header(), records));
    EXPECT_EQ(channelsOf(*file), (std::vector<std::uint64_t>{1}));
    EXPECT_EQ(drainJournal(),
              std::vector<std::string>{"BIN record 1 not read: " + GetParam().reason + "\n"});
}

// Four names give the indices 0 to 3, so 4 is the first one past the list and 65535 the largest a
// 16-bit index can hold. Name 2 begins like the V recorder's name but ends in .iab and is refused
// for V: the extension decides. An extension of neither kind fails with a message of its own that
// carries the full path.
INSTANTIATE_TEST_SUITE_P(
    Failures, BinRecordFailure,
    ::testing::Values(FailureCase{"VersionTwo", [](BinRecord& r) { r.version = 2; },
                                  "bin data version not implemented"},
                      FailureCase{"VersionFour", [](BinRecord& r) { r.version = 4; },
                                  "bin data version not implemented"},
                      FailureCase{"INamePointsAtVmn", [](BinRecord& r) { r.iNameIndex = 1; },
                                  "problem with I file name"},
                      FailureCase{"VNamePointsAtIab", [](BinRecord& r) { r.vNameIndex = 0; },
                                  "problem with V file name"},
                      FailureCase{"VNameWithIabExtension", [](BinRecord& r) { r.vNameIndex = 2; },
                                  "problem with V file name"},
                      FailureCase{"INamePastTheList", [](BinRecord& r) { r.iNameIndex = 4; },
                                  "invalid vector subscript"},
                      FailureCase{"VNamePastTheList", [](BinRecord& r) { r.vNameIndex = 65535; },
                                  "invalid vector subscript"},
                      FailureCase{"NameOfNoRecording", [](BinRecord& r) { r.vNameIndex = 3; },
                                  "invalid file: C:\\survey/vp7-81@010224_120000.txt"}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return info.param.label; });

// The boundaries are in samples of 10 ms and number one more than the windows, since the delay of
// 50 ms already gives the first one, 5.
struct WidthsCase {
    const char* label;
    std::vector<float> widths;
    std::vector<std::uint64_t> boundaries; // delay 50 ms
    std::vector<std::string> warnings;
};

class BinIpWindowWidths : public BinFileFixture,
                          public ::testing::WithParamInterface<WidthsCase> {};

TEST_P(BinIpWindowWidths, CountTheWindowsBeforeTheFirstZeroOrNegative) {
    BinRecord record;
    record.delayMs = 50.0f;
    // Clears the widths first, so that positions the case does not give are zero and end the
    // windows. The copy below does not check the size: a case may give twenty widths at most.
    record.windowWidthsMs = {};
    std::copy(GetParam().widths.begin(), GetParam().widths.end(), record.windowWidthsMs.begin());
    const Result_Reader& r = readRecord(record);
    std::vector<std::uint64_t> boundaries;
    r.fillTM(boundaries);
    EXPECT_EQ(boundaries, GetParam().boundaries);
    std::vector<double> chargeabilities;
    r.fillMIp(true, false, chargeabilities);
    // The delay is a boundary even without a window, so the expected list has at least one entry
    // and the subtraction cannot wrap.
    EXPECT_EQ(chargeabilities.size(), GetParam().boundaries.size() - 1);
    EXPECT_EQ(drainJournal(), GetParam().warnings);
}

// Widths 100 and 200 give 5, 5 + 10 = 15 and 15 + 20 = 35. Each width is truncated by itself: 15
// and 29 ms count as 1 and 2 samples and give 6 and 8, while truncating the summed 94 ms would
// give 9. A negative width ends the windows as a zero does, with its own warning, and a later
// positive one is ignored with another. The TM numbers in the warnings count from zero.
INSTANTIATE_TEST_SUITE_P(
    Widths, BinIpWindowWidths,
    ::testing::Values(
        WidthsCase{"TwoWindows", {100, 200}, {5, 15, 35}, {}},
        WidthsCase{"NonZeroAfterZero",
                   {100, 200, 0, 300},
                   {5, 15, 35},
                   {"non zero TM3 found after zero one, ignoring\n"}},
        WidthsCase{"NegativeThenNonZero",
                   {100, -5, 200},
                   {5, 15},
                   {"negative TM1 found, skipping next\n",
                    "non zero TM2 found after zero one, ignoring\n"}},
        WidthsCase{"NegativeAfterZero", {0, -5}, {5}, {"negative TM1 found, skipping next\n"}},
        WidthsCase{"NoWindow", {}, {5}, {}},
        WidthsCase{"FractionsOfASampleTruncated", {15, 29}, {5, 6, 8}, {}},
        WidthsCase{"AllTwenty",
                   {10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10},
                   {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25},
                   {}},
        WidthsCase{"LastOfTwentyAfterZero",
                   {10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7},
                   {5, 6},
                   {"non zero TM19 found after zero one, ignoring\n"}}),
    [](const ::testing::TestParamInfo<WidthsCase>& info) { return info.param.label; });

struct StackCase {
    const char* label;
    float stored;
    std::uint64_t positive;
    std::uint64_t negative;
};

class BinStackCount : public BinFileFixture, public ::testing::WithParamInterface<StackCase> {};

TEST_P(BinStackCount, SplitsBetweenTheHalves) {
    BinRecord record;
    record.storedStackCount = GetParam().stored;
    const Result_Reader& r = readRecord(record);
    EXPECT_EQ(r.getNStack(true), GetParam().positive);
    EXPECT_EQ(r.getNStack(false), GetParam().negative);
}

// The two halves add up to the stored count plus 2: a stored 5 means 7 stacks, split into 4 and 3.
// A stored -2 gives none, and -100 must stay at zero too, because the answer is unsigned and would
// otherwise wrap.
INSTANTIATE_TEST_SUITE_P(
    Counts, BinStackCount,
    ::testing::Values(StackCase{"OddGivesPositiveTheExtra", 5, 4, 3}, StackCase{"Even", 6, 4, 4},
                      StackCase{"StoredZero", 0, 1, 1}, StackCase{"StoredMinusTwoIsNone", -2, 0, 0},
                      StackCase{"NegativeIsNone", -100, 0, 0}),
    [](const ::testing::TestParamInfo<StackCase>& info) { return info.param.label; });

struct PeriodCase {
    const char* label;
    float quarterPeriodMs;
    std::uint64_t period;
};

class BinPeriod : public BinFileFixture, public ::testing::WithParamInterface<PeriodCase> {};

TEST_P(BinPeriod, InTenMillisecondSamples) {
    BinRecord record;
    record.quarterPeriodMs = GetParam().quarterPeriodMs;
    EXPECT_EQ(readRecord(record).getPeriod(true), GetParam().period);
}

// The record stores a quarter of the period: 2000 ms * 4 = 8000 ms, or 800 samples. 2001.5 ms
// gives 8006 ms, or 800.6 samples, cut to 800. A negative period becomes 0 instead of wrapping.
INSTANTIATE_TEST_SUITE_P(Periods, BinPeriod,
                         ::testing::Values(PeriodCase{"TwoSecondsGive800", 2000, 800},
                                           PeriodCase{"FractionTruncated", 2001.5f, 800},
                                           PeriodCase{"NegativeGivesZero", -2000, 0}),
                         [](const ::testing::TestParamInfo<PeriodCase>& info) {
                             return info.param.label;
                         });

// The value 9999 marks the chargeability as invalid, yet getIp still answers it divided by 1000.
// The number alone does not tell a caller to drop it; getIgnoreM does.
TEST_F(BinRecordEdgeCasesTest, MOf9999IsInvalidButStillAnswered) {
    BinRecord record;
    record.chargeability = 9999.0f;
    const Result_Reader& r = readRecord(record);
    EXPECT_TRUE(r.getIgnoreM());
    EXPECT_EQ(r.getIp(true, false), 9.999);
    EXPECT_EQ(r.getIp(true, true), 0.0);
}

// Half a unit below the mark must count as an ordinary value, so the comparison may not round.
TEST_F(BinRecordEdgeCasesTest, OtherMIsValid) {
    BinRecord record;
    record.chargeability = 9998.5f;
    EXPECT_FALSE(readRecord(record).getIgnoreM());
}

TEST_F(BinRecordEdgeCasesTest, OriginalFileKeepsItsNuls) {
    BinRecord record;
    record.origFile = {'A', 'B', '\0', 'C', 'D'};
    const std::string origFile = readRecord(record).getOrigFile();
    EXPECT_EQ(origFile.size(), 12u);
    // The length 12 is needed because the literal contains NULs: without it the expected string
    // would be just "AB". Five bytes are set and the other seven are NUL.
    EXPECT_EQ(origFile, std::string("AB\0CD\0\0\0\0\0\0\0", 12));
}

// All bits next to the channel are set, so an answer above 15 would show that they leaked in. The
// number of electrode N is the channel plus 3, here 18.
TEST_F(BinRecordEdgeCasesTest, ChannelIsTheLowFourBits) {
    BinRecord record;
    record.channel = 0xF;
    record.channelHighBits = 0xF;
    const Result_Reader& r = readRecord(record);
    EXPECT_EQ(r.getChan(true), 15u);
    EXPECT_EQ(r.getElectrodeNum(ElectrodeName::N), 18u);
}

} // namespace
