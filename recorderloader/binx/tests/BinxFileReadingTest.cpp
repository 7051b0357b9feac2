/*
 * Writes encoded files to a temporary folder, opens them with BINX_File and checks what is kept,
 * thrown and logged. A file that fails before its header is complete throws, whereas a failure in
 * a record ends the reading, keeps the records before it and logs one message. The journal is
 * shared between tests, so the fixture drains it first and the tests drain it again to see what
 * their own reading logged.
 */
#include "commonkit/tests/JournalCapture.h"
#include "recorderloader/binx/BINX_File.h"
#include "recorderloader/binx/tests/BinxTestRecords.h"
#include "testsupport/ExpectMessage.h"
#include "testsupport/ProgressSpy.h"
#include "testsupport/TemporaryDirectory.h"
#include "testsupport/hostilefiles/AllocationProbe.h"
#include "testsupport/recorderfiles/BinxEncoder.h"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using testsupport::BinxEncodedFile;
using testsupport::BinxEncodedRecord;

class BinxFileReadingTest : public ::testing::Test {
protected:
    // Messages left by an earlier test would otherwise appear in the exact comparisons of the
    // journal.
    void SetUp() override { drainJournal(); }

    // Files that must exist side by side need different names, because the default leads to the
    // same path each time.
    std::filesystem::path write(const BinxEncodedFile& file, const std::string& name = "r.binx") {
        return binxtest::writeFile(m_folder.path(), name, testsupport::encodeBinxFile(file));
    }

    static BinxEncodedFile threeRecords() {
        BinxEncodedFile file;
        for (int seed = 1; seed <= 3; ++seed)
            file.records.push_back(binxtest::distinctRecord(seed));
        return file;
    }

    testsupport::TemporaryDirectory m_folder;
};

TEST_F(BinxFileReadingTest, TheExtensionIsBinxInAnyCase) {
    const auto lower = write(threeRecords(), "lower.binx");
    const auto upper = write(threeRecords(), "UPPER.BINX");
    EXPECT_EQ(BINX_File(lower.string()).getDatas().size(), 3u);
    EXPECT_EQ(BINX_File(upper.string()).getDatas().size(), 3u);
    // The content is valid and only the extension is wrong, so the refusal must come from the
    // name.
    const auto other = write(threeRecords(), "other.bin");
    expectMessage<std::runtime_error>([&] { BINX_File file(other.string()); },
                                      "invalid file extension");
    // Three characters are fewer than the five of ".binx", and a name that short gives
    // out_of_range instead of the extension message.
    EXPECT_THROW(BINX_File("inx"), std::out_of_range);
}

TEST_F(BinxFileReadingTest, AFileThatCannotBeOpenedIsIncomplete) {
    // The extension is valid, so the failure comes from opening the file; it gives the same
    // message as a header cut short.
    const auto missing = m_folder.path() / "missing.binx";
    expectMessage<std::runtime_error>([&] { BINX_File file(missing.string()); }, "incomplete file");
}

TEST_F(BinxFileReadingTest, TheFileNameIsKeptAndTheRecordsAreTheResults) {
    const auto path = write(threeRecords());
    BINX_File file(path.string());
    EXPECT_EQ(file.getFileName(), path.string());
    ASSERT_EQ(file.getResults().size(), 3u);
    for (std::size_t k = 0; k < 3; ++k)
        EXPECT_EQ(file.getResults()[k], file.getDatas()[k].get());
}

// The header announces more records than the file holds: the whole records
// are kept, and the first missing one is logged.
TEST_F(BinxFileReadingTest, AFileShorterThanItsCountKeepsItsWholeRecords) {
    BinxEncodedFile encoded = threeRecords();
    // Overrides the announced count only; the encoded data still holds three records.
    encoded.recordCount = 5;
    const BINX_File file(write(encoded).string());
    EXPECT_EQ(file.getDatas().size(), 3u);
    // Records are numbered from 0, so number 3 is the fourth. Nothing is logged for number 4,
    // because reading stops at the first failure.
    EXPECT_EQ(drainJournal(),
              std::vector<std::string>{"BINX record 3 not read: error reading file\n"});
}

// Every prefix of a file of three records: a header cut short is an
// incomplete file; past the header, exactly the records complete within the
// prefix are kept, and a cut record is reported rather than kept.
TEST_F(BinxFileReadingTest, EveryPrefixKeepsExactlyItsCompleteRecords) {
    const BinxEncodedFile encoded = threeRecords();
    const std::string whole = testsupport::encodeBinxFile(encoded);
    const std::size_t header = testsupport::binxHeaderSize(encoded);
    // Each entry is the offset just past a record, which is also the shortest prefix that holds
    // that record whole.
    std::vector<std::size_t> recordEnds;
    std::size_t end = header;
    for (const BinxEncodedRecord& record : encoded.records) {
        end += testsupport::encodeBinxRecord(record).size();
        recordEnds.push_back(end);
    }
    // Ties the computed offsets to the real encoding. If the sizes did not add up, the expected
    // counts below would be wrong.
    ASSERT_EQ(end, whole.size());
    const auto path = m_folder.path() / "prefix.binx";
    // The upper bound is included, so the last pass reads the whole file and expects no message.
    for (std::size_t length = 0; length <= whole.size(); ++length) {
        SCOPED_TRACE("prefix of " + std::to_string(length) + " bytes");
        binxtest::writeFile(m_folder.path(), "prefix.binx", whole.substr(0, length));
        // A prefix of exactly the header's length is not cut short: it opens with no records and
        // reports record 0. The journal is not drained on this path, so a message logged by a
        // failing header would spoil the count at that length.
        if (length < header) {
            EXPECT_THROW(BINX_File(path.string()), std::runtime_error);
            continue;
        }
        const BINX_File file(path.string());
        // A prefix ending at the first record's end counts 1, and one byte less counts 0.
        const auto complete = static_cast<std::size_t>(
            std::count_if(recordEnds.begin(), recordEnds.end(),
                          [&](std::size_t recordEnd) { return recordEnd <= length; }));
        EXPECT_EQ(file.getDatas().size(), complete);
        // Draining on each pass keeps the messages of one prefix apart from those of the next.
        const std::vector<std::string> logged = drainJournal();
        if (complete < 3) {
            ASSERT_EQ(logged.size(), 1u);
            // Searching backwards from position 0 can match only at the start, so this tests the
            // beginning of the message and leaves the reason after the colon open.
            EXPECT_EQ(logged[0].rfind("BINX record " + std::to_string(complete) + " not read: ", 0),
                      0u);
        } else {
            EXPECT_TRUE(logged.empty());
        }
    }
}

// Makes one length or count in a record announce more than is there.
struct HostileRecordCase {
    const char* label;
    std::function<void(BinxEncodedRecord&)> spoil;
};

class BinxHostileRecordTest : public BinxFileReadingTest,
                              public ::testing::WithParamInterface<HostileRecordCase> {};

// A length or count in a record that the rest of the file cannot hold ends
// the reading at that record, without allocating for it.
TEST_P(BinxHostileRecordTest, ARecordAnnouncingMoreThanTheFileHoldsIsNotRead) {
    BinxEncodedFile encoded = threeRecords();
    // The middle record is spoiled, so record 0 must survive, and record 2 is lost although its
    // own fields are untouched: there is no resuming after a failure.
    GetParam().spoil(encoded.records[1]);
    const auto path = write(encoded);
    // Reset after encoding and writing, so that only the allocations of the reading are measured.
    testsupport::resetLargestAllocation();
    const BINX_File file(path.string());
    EXPECT_LT(testsupport::largestAllocation(), binxtest::modestAllocation);
    EXPECT_EQ(file.getDatas().size(), 1u);
    EXPECT_EQ(drainJournal(),
              std::vector<std::string>{"BINX record 1 not read: error reading file\n"});
}

// The announced values run from a moderate 200,000 up to the largest 32-bit number, so a check
// that caught only extreme values would not pass.
INSTANTIATE_TEST_SUITE_P(
    Fields, BinxHostileRecordTest,
    ::testing::Values(
        HostileRecordCase{"OriginatingFileLength",
                          [](BinxEncodedRecord& r) { r.origFileLength = 0xFFFFFFFF; }},
        HostileRecordCase{"OriginatingFileLengthJustPastTheEnd",
                          [](BinxEncodedRecord& r) { r.origFileLength = 200'000; }},
        HostileRecordCase{"AssociatedIdCount",
                          [](BinxEncodedRecord& r) { r.associatedIdCount = 0x20000000; }},
        HostileRecordCase{"WindowEntryCount",
                          [](BinxEncodedRecord& r) { r.windowEntryCount = 0xFFFFFFFF; }}),
    [](const ::testing::TestParamInfo<HostileRecordCase>& info) { return info.param.label; });

// Texts longer than the 1023 bytes that older readers held are read whole.
TEST_F(BinxFileReadingTest, LongTextsAreReadWhole) {
    BinxEncodedFile encoded = threeRecords();
    encoded.records[0].origFile = std::string(5000, 'o');
    // One byte more than 1023, the smallest length past the old limit; the 5000 above is far
    // beyond it.
    encoded.records[0].seqFile = std::string(1024, 's');
    const BINX_File file(write(encoded).string());
    // All three records arrive, so the reader also stands at the right place after the long texts.
    ASSERT_EQ(file.getDatas().size(), 3u);
    EXPECT_EQ(file.getData(0).getOrigFile(), std::string(5000, 'o'));
    EXPECT_EQ(file.getData(0).getSeqFile(), std::string(1024, 's'));
}

TEST_F(BinxFileReadingTest, ProgressIsIndeterminateWithOneStepForTheHeaderAndEachRecord) {
    testsupport::ProgressSpy progress;
    const BINX_File file(write(threeRecords()).string(), progress);
    const std::string textId = std::to_string(Result_Reader::s_reading_file_text_id);
    // The four steps are one for the header and three for the records. Cancel queries are filtered
    // out, so the test does not depend on how often the reader asks.
    EXPECT_EQ(progress.callsWithout({"IsCancelled"}),
              (std::vector<std::string>{"SetBarText(" + textId + ")", "SetRange(10000,0,1)",
                                        "SetPos(0)", "Step", "Step", "Step", "Step"}));
}

TEST_F(BinxFileReadingTest, AFileWithoutRecordsIsEmpty) {
    BinxEncodedFile encoded;
    encoded.recorderNames = {"vp1-2@010224_235959.vmn"};
    const BINX_File file(write(encoded).string());
    EXPECT_TRUE(file.getDatas().empty());
    EXPECT_TRUE(file.getResults().empty());
    EXPECT_EQ(file.getFileNamesIabOrVmn(), encoded.recorderNames);
    // A count of zero is a normal end and not a failed read, so nothing is logged.
    EXPECT_TRUE(drainJournal().empty());
}

} // namespace
