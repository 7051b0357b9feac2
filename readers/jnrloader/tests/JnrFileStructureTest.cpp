/*
 * Builds whole files as byte strings from start blocks, records, footers and bare tags, and
 * compares the sample count of each start that survives reading. Where the reader recovers instead
 * of throwing, the tests also compare the messages it left in the journal. That journal is shared
 * state which drainJournal empties, so the main fixture drains it before each test. The validation
 * tests add headers of other units or with limited capacity, and the opening tests use real
 * temporary files and a progress spy.
 */
#include "readers/jnrloader/tests/JnrTestSupport.h"
#include "testsupport/ExpectMessage.h"
#include "testsupport/ProgressSpy.h"
#include "testsupport/TemporaryDirectory.h"
#include "testsupport/readerfiles/jnr/JnrEncoder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// How the reader walks the tags of a file: starts, footers, padding,
// restarts and starts without footer, then the validation of the starts.

namespace {

using namespace jnrfiles;
using jnrtest::readJnr;
using jnrtest::sampleCounts;
using Counts = std::vector<std::uint64_t>;

// Two-channel records with counters running from 0 without a gap, so that they stay in one start.
std::string records(std::size_t count) {
    return jnrRecords(countingJnrRecords(0, count, 2));
}

// Leaves the start open; a test appends a footer or whatever else should follow the data.
std::string start(std::size_t count, const JnrHeaderBlock& header = {}) {
    return jnrStartBlock(header) + records(count);
}

// The footer repeats the start's header, so both answer alike unless a test builds them
// separately.
std::string closedStart(std::size_t count, const JnrHeaderBlock& header = {}) {
    return start(count, header) + jnrFooterBlock(header);
}

// Records met while scanning. Their stored counter (counter + 1) sits on a
// tag position: counters from 10 on hold no start (1) nor restart (5) tag.
std::string strayRecords(std::size_t count) {
    return jnrRecords(countingJnrRecords(10, count, 2));
}

// The journal line expected when the data of a start ends at another start tag instead of a
// footer.
const std::string s_without_footer = "data without footer in " + jnrtest::s_path + "\n";

class JnrFileStructure : public ::testing::Test {
protected:
    void SetUp() override { drainJournal(); }
};

TEST_F(JnrFileStructure, OneClosedStart) {
    const JNR_File file = readJnr(closedStart(5));
    EXPECT_EQ(sampleCounts(file), Counts{5});
    EXPECT_TRUE(file.get_start(0).has_footer());
    EXPECT_EQ(drainJournal(), std::vector<std::string>{});
}

// Once a footer exists, get_header returns the footer's header with its 11.5, while the start's
// own header keeps 0.
TEST_F(JnrFileStructure, FooterAnswersForTheStart) {
    JnrHeaderBlock header;
    JnrHeaderBlock footer;
    footer.rxBattery = 11.5f;
    const JNR_File file = readJnr(start(2, header) + jnrFooterBlock(footer));
    EXPECT_EQ(file.get_header(0).get_rx_bat(), 11.5f);
    EXPECT_EQ(file.get_start(0).header.get_rx_bat(), 0.0f);
}

// The next tag is expected right after 4092 bytes. Skipping the length of a long block here would
// run past the records.
TEST_F(JnrFileStructure, ShortHeaderIsFollowedByItsTagAfterTheWholeBlock) {
    JnrHeaderBlock header;
    header.version = s_short_version;
    EXPECT_EQ(encodeJnrHeaderBlock(header).size(), 4092u);
    const JNR_File file = readJnr(closedStart(3, header));
    EXPECT_EQ(sampleCounts(file), Counts{3});
}

TEST_F(JnrFileStructure, PaddingTagsBetweenBlocksAreSkipped) {
    const std::string padding = jnrTag(0) + jnrTag(0xFFFFFFFF) + jnrTag(0);
    const JNR_File file = readJnr(padding + closedStart(2) + padding + closedStart(3) + padding);
    EXPECT_EQ(sampleCounts(file), (Counts{2, 3}));
}

// Stepping by four bytes finds the start only because the stray records and the unknown tag 77
// together fill a multiple of four.
TEST_F(JnrFileStructure, DataTagsWhileScanningAreSkippedFourBytesAtATime) {
    const JNR_File file = readJnr(strayRecords(4) + jnrTag(77) + closedStart(2));
    EXPECT_EQ(sampleCounts(file), Counts{2});
}

// The stray records are not added to the closed start, which keeps 2 samples rather than 8.
TEST_F(JnrFileStructure, DataAfterAFooterIsIgnoredUntilTheNextStart) {
    const JNR_File file = readJnr(closedStart(2) + strayRecords(6) + closedStart(1));
    EXPECT_EQ(sampleCounts(file), (Counts{2, 1}));
}

TEST_F(JnrFileStructure, RestartTagAfterTwoStartsDropsTheSecond) {
    JnrHeaderBlock second;
    second.rxBattery = 2.0f;
    JnrHeaderBlock third;
    third.rxBattery = 3.0f;
    // The 6140 bytes after the restart tag are skipped whatever they hold.
    const std::string skipped = jnrTag(5) + start(1).substr(0, 6140);
    // The skipped bytes begin with a start tag, so scanning them would yield an additional start.
    const JNR_File file =
        readJnr(closedStart(2) + closedStart(4, second) + skipped + closedStart(3, third));
    EXPECT_EQ(sampleCounts(file), (Counts{2, 3}));
    EXPECT_EQ(file.get_header(1).get_rx_bat(), 3.0f);
    // Messages number the starts from one, so start 2 is the one at index 1.
    EXPECT_EQ(drainJournal(), std::vector<std::string>{"ignoring start 2\n"});
}

TEST_F(JnrFileStructure, RestartTagAfterABrokenStartDropsAllItsParts) {
    // The counter jumps from 2 to 10, which splits this start in two. The parts become starts 2
    // and 3, and the restart has to remove both.
    const std::string broken = start(3) + jnrRecords(countingJnrRecords(10, 2, 2)) +
                               jnrFooterBlock({});
    const std::string skipped = jnrTag(5) + start(1).substr(0, 6140);
    const JNR_File file = readJnr(closedStart(2) + broken + skipped + closedStart(4));
    EXPECT_EQ(sampleCounts(file), (Counts{2, 4}));
    const std::vector<std::string> log = drainJournal();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1], "ignoring start 3\n");
}

// With nothing to drop, only the tag itself is passed over. Skipping the usual 6140 bytes as well
// would lose the start that follows.
TEST_F(JnrFileStructure, RestartTagWithoutStartIsPassedOver) {
    const JNR_File file = readJnr(jnrTag(5) + closedStart(2));
    EXPECT_EQ(sampleCounts(file), Counts{2});
    EXPECT_EQ(drainJournal(), std::vector<std::string>{});
}

// Unlike a restart met while scanning, this one drops nothing, and the missing footer is not
// reported either.
TEST_F(JnrFileStructure, RestartTagRightAfterRecordsKeepsTheStart) {
    // The data loop leaves on the tag; scanning then moves on 4 bytes at a
    // time through the area a restart skips and finds the next start.
    const JNR_File file = readJnr(start(3) + jnrRestart() + closedStart(2));
    EXPECT_EQ(sampleCounts(file), (Counts{3, 2}));
    EXPECT_EQ(drainJournal(), std::vector<std::string>{});
}

// The first start is kept without a footer and reported once; the footer at the end belongs to the
// second start alone.
TEST_F(JnrFileStructure, StartWithoutFooterIsFollowedByTheNextStart) {
    const JNR_File file = readJnr(start(3) + start(2) + jnrFooterBlock({}));
    EXPECT_EQ(sampleCounts(file), (Counts{3, 2}));
    EXPECT_FALSE(file.get_start(0).has_footer());
    EXPECT_TRUE(file.get_start(1).has_footer());
    EXPECT_EQ(drainJournal(), std::vector<std::string>{s_without_footer});
}

// A cut header directly after data ends the reading, but the three records before it are kept and
// no exception leaves the reader.
TEST_F(JnrFileStructure, UnreadableStartAfterDataEndsTheReadingQuietly) {
    const std::string cut = jnrStartBlock({}).substr(0, 1000);
    const JNR_File file = readJnr(start(3) + cut);
    EXPECT_EQ(sampleCounts(file), Counts{3});
    EXPECT_EQ(drainJournal(), std::vector<std::string>{s_without_footer});
}

// The same cut header after a footer is met by the scan, not by the data loop, and there the read
// error reaches the caller.
TEST_F(JnrFileStructure, UnreadableStartWhileScanningCannotBeRead) {
    const std::string cut = jnrStartBlock({}).substr(0, 1000);
    expectMessage<std::runtime_error>([&] { readJnr(closedStart(2) + cut); }, "error reading file");
}

// A footer tag commits the reader to a full footer block, so a cut one fails the whole file even
// though its records were readable.
TEST_F(JnrFileStructure, UnreadableFooterCannotBeRead) {
    const std::string cut = jnrFooterBlock({}).substr(0, 100);
    expectMessage<std::runtime_error>([&] { readJnr(start(2) + cut); }, "error reading file");
}

TEST_F(JnrFileStructure, RecordCutShortEndsTheReadingWithoutIt) {
    const std::string bytes = start(3);
    // Removing five bytes damages only the third record. Its error text is placed in the journal
    // message, and the two complete records stay.
    const JNR_File file = readJnr(bytes.substr(0, bytes.size() - 5));
    EXPECT_EQ(sampleCounts(file), Counts{2});
    EXPECT_EQ(drainJournal(),
              std::vector<std::string>{"cannot read data record in " + jnrtest::s_path +
                                       " (error reading file), stopping read\n"});
}

TEST_F(JnrFileStructure, RecordOfMoreThanTwentyValuesEndsTheReadingWithoutIt) {
    JnrRecord wide;
    // Counter 2 continues the sequence, so the width of 21 values is the only reason to stop. The
    // record behind it is not read either.
    wide.counter = 2;
    wide.values.assign(21, 1.0);
    const JNR_File file = readJnr(start(2) + jnrRecord(wide) + records(1));
    EXPECT_EQ(sampleCounts(file), Counts{2});
    EXPECT_EQ(drainJournal(),
              std::vector<std::string>{"cannot read data record in " + jnrtest::s_path +
                                       " (data record of more than 20 values), stopping read\n"});
}

TEST_F(JnrFileStructure, EmptyStreamHasNoStart) {
    EXPECT_EQ(readJnr("").getNStarts(), 0u);
    // Three bytes are too few for a tag, which counts as the end of the file and not as an error.
    EXPECT_EQ(readJnr(std::string(3, '\x01')).getNStarts(), 0u);
}

// --- validation ----------------------------------------------------------

JnrHeaderBlock unit(std::uint16_t serial, std::uint16_t userSerial) {
    JnrHeaderBlock header;
    header.serial = serial;
    header.userSerial = userSerial;
    return header;
}

// Both number pairs count as another unit than the default header's. The open start goes, and so
// do the closed ones behind it, although they carry the default header again.
TEST_F(JnrFileStructure, StartOfAnotherUnitWithoutFooterIsDroppedWithTheLaterOnes) {
    for (const JnrHeaderBlock& other : {unit(1, 12), unit(3456, 13)}) {
        const JNR_File file =
            readJnr(closedStart(2) + start(3, other) + closedStart(4) + closedStart(1));
        EXPECT_EQ(sampleCounts(file), Counts{2});
    }
}

// With a footer the foreign start is not dropped quietly: the whole file is refused, including the
// good start before it.
TEST_F(JnrFileStructure, StartOfAnotherUnitWithFooterIsCorrupted) {
    expectMessage<std::logic_error>([] { readJnr(closedStart(2) + closedStart(3, unit(1, 12))); },
                                    "corrupted file : contains data from different devices");
}

// The sample capacity follows from the recording time plus one second. A time of 2 gives 3 s, or 6
// samples at 500 ms, so a seventh is too many.
JnrHeaderBlock type2(std::uint8_t capacity, std::uint32_t recordingTime) {
    JnrHeaderBlock header;
    header.recorderType = 2;
    header.type2.channelCapacity = capacity;
    header.type2.samplingTimeMs = 500; // two samples a second
    header.recordingTime = recordingTime;
    return header;
}

struct CapacityCase {
    const char* label;
    JnrHeaderBlock header;
    std::size_t records;
    // Decides the outcome beyond capacity: a start with a footer raises the error, one without is
    // dropped along with what follows.
    bool footer;
    // Samples per remaining start, left empty when an error is expected.
    Counts kept;
    const char* error;
};

class JnrCapacity : public ::testing::TestWithParam<CapacityCase> {};

TEST_P(JnrCapacity, RefusesStartsBeyondTheUnitsCapacity) {
    const CapacityCase& c = GetParam();
    // The start under test sits between two closed ones, which shows that the earlier one survives
    // and whether the later one does.
    std::string file = closedStart(1) + start(c.records, c.header);
    if (c.footer)
        file += jnrFooterBlock(c.header);
    file += closedStart(1);
    if (c.error != nullptr)
        expectMessage<std::logic_error>([&] { readJnr(file); }, c.error);
    else
        EXPECT_EQ(sampleCounts(readJnr(file)), c.kept);
}

const char* const s_more_channels = "corrupted file : contain more channels than its capacity";
const char* const s_more_samples = "corrupted file : contain more samples than its capacity";

// Two channels; (recording time + 1) s at 0.5 s per sample.
INSTANTIATE_TEST_SUITE_P(
    Type2, JnrCapacity,
    ::testing::Values(
        CapacityCase{"WithinCapacity", type2(2, 2), 6, true, {1, 6, 1}, nullptr},
        CapacityCase{"OneSampleTooMany", type2(2, 2), 7, true, {}, s_more_samples},
        CapacityCase{"TooManySamplesWithoutFooter", type2(2, 2), 7, false, {1}, nullptr},
        CapacityCase{"TooManyChannels", type2(1, 100), 2, true, {}, s_more_channels},
        CapacityCase{"TooManyChannelsWithoutFooter", type2(1, 100), 2, false, {1}, nullptr},
        CapacityCase{"CyclesRaiseTheCapacity",
                     [] {
                         // The stored time of 0 alone would allow 2 samples. One cycle of 1000 ms
                         // gives (1 + 2) * 1000 / 1000 = 3 s, which raises the limit.
                         JnrHeaderBlock h = type2(2, 0);
                         h.cycleCount = 1;
                         h.requests.cycleDurationMs = 1000;
                         return h; // 3 s of cycles: 8 samples
                     }(),
                     8,
                     true,
                     {1, 8, 1},
                     nullptr}),
    [](const auto& info) { return std::string(info.param.label); });

// Capacity and recording time are both zero here, yet nine records pass, because the limits apply
// to recorder type 2.
TEST_F(JnrFileStructure, OtherRecorderTypesHaveNoCapacity) {
    JnrHeaderBlock header = type2(0, 0);
    header.recorderType = 1;
    EXPECT_EQ(sampleCounts(readJnr(closedStart(9, header))), Counts{9});
}

// --- opening ---------------------------------------------------------------

TEST(JnrFileOpening, PathMustEndInLowerCaseJnr) {
    // The name is judged before the file is opened, so these give "invalid file" and not the
    // message for a file that cannot be opened. The bare "jnr" fails for want of the dot.
    for (const std::string path : {"survey.JNR", "survey.jnr.bak", "jnr", ""})
        expectMessage<std::invalid_argument>([&] { JNR_File file(path); }, "invalid file: " + path);
}

TEST(JnrFileOpening, FileThatCannotBeOpenedIsAnError) {
    const testsupport::TemporaryDirectory folder;
    const std::string path = (folder.path() / "missing.jnr").string();
    expectMessage<std::invalid_argument>([&] { JNR_File file(path); }, "cannot open file " + path);
}

TEST(JnrFileOpening, ReadsAFileAndReportsProgress) {
    const testsupport::TemporaryDirectory folder;
    const std::string path = (folder.path() / "line.jnr").string();
    // The temporary stream closes at the end of this statement, so the data is on disk before the
    // reader opens the file.
    std::ofstream(path, std::ios::binary) << closedStart(250);
    testsupport::ProgressSpy progress;
    JNR_File file(path, progress);
    EXPECT_EQ(file.getFileName(), path);
    EXPECT_EQ(sampleCounts(file), Counts{250});
    const std::vector<std::string> setup = {
        "SetBarText(" + std::to_string(IV_File_Reader::s_reading_file_page_text_id) + ")",
        "SetRange(10000,0,1)", "SetPos(0)"};
    // Cancellation queries and steps recur during the reading, so they are filtered out to compare
    // the setup calls and their order.
    EXPECT_EQ(progress.callsWithout({"IsCancelled", "Step"}), setup);
    // 1 start tag, 250 records and the footer tag: one step per 100 passes.
    EXPECT_EQ(progress.count("Step"), 2);
}

// Cancelling raises no exception; the file stays usable, and its data can be fetched for the ten
// records read.
TEST(JnrFileOpening, CancellationStopsTheReadingAndKeepsTheRecordsRead) {
    // Pass 1 reads the start tag, passes 2 to 11 the first ten records.
    testsupport::ProgressSpy progress(12);
    JNR_File file = jnrtest::readJnr(closedStart(50), progress);
    EXPECT_EQ(sampleCounts(file), Counts{10});
    std::vector<double> values;
    file.fillData(0, 1, values);
    EXPECT_EQ(values.size(), 10u);
}

TEST(JnrFileOpening, AsIReaderHasNoVChannel) {
    const testsupport::TemporaryDirectory folder;
    const std::string path = (folder.path() / "current.jnr").string();
    std::ofstream(path, std::ios::binary) << closedStart(2);
    // The caller owns the reader that AsI returns, hence the unique_ptr.
    const std::unique_ptr<JNR_File> file(JNR_File::AsI(path));
    ASSERT_EQ(file->getNChannels(0), 2u);
    EXPECT_FALSE(file->isV(0, 0));
    EXPECT_FALSE(file->isV(0, 1));
    // There is just one start, so index 1 is already out of range.
    expectMessage<std::out_of_range>([&] { file->isV(1, 0); }, "invalid vector subscript");
}

} // namespace
