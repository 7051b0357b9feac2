/*
 * Checks TMQ_File on real files: each test encodes records, writes them into a temporary folder
 * and opens the path. Reading goes record by record until the data ends or a record fails; the
 * records before a failure are kept, and the failure goes to the journal instead of the caller. A
 * wrong extension or a file that cannot be opened does throw from the constructor.
 */
#include "commonkit/tests/JournalCapture.h"
#include "readers/jnrloader/TMQ_File.h"
#include "readers/jnrloader/tests/JnrTestSupport.h"
#include "testsupport/ExpectMessage.h"
#include "testsupport/ProgressSpy.h"
#include "testsupport/TemporaryDirectory.h"
#include "testsupport/readerfiles/jnr/TmqEncoder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace jnrfiles;

class TmqFile : public ::testing::Test {
protected:
    // The journal is shared between tests and compared as a whole, so messages left by an earlier
    // test have to go first.
    void SetUp() override { drainJournal(); }

    std::string write(const std::string& bytes, const std::string& name = "results.tmq") {
        const std::string path = (m_folder.path() / name).string();
        // The stream is a temporary that closes at the end of this statement, so the bytes are on
        // disk before the path is returned. Binary mode keeps newline bytes as they are. A second
        // call with the same name replaces the first file.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

private:
    testsupport::TemporaryDirectory m_folder;
};

std::vector<TmqRecordFields> numberedRecords(std::size_t count) {
    std::vector<TmqRecordFields> records(count);
    // Each record carries its own index as 100 + i, so a list of offsets shows both which records
    // were read and their order.
    for (std::size_t i = 0; i < count; ++i)
        records[i].trigOffset = static_cast<std::uint32_t>(100 + i);
    return records;
}

std::vector<std::uint32_t> trigOffsets(const TMQ_File& file) {
    std::vector<std::uint32_t> offsets;
    for (const Result_Reader* record : file.getResults())
        offsets.push_back(record->getTrigOffset());
    return offsets;
}

TEST_F(TmqFile, ReadsEveryRecordInFileOrder) {
    const TMQ_File file(write(encodeTmqFile(numberedRecords(3))));
    EXPECT_EQ(trigOffsets(file), (std::vector<std::uint32_t>{100, 101, 102}));
    ASSERT_EQ(file.getDatas().size(), 3u);
    // Both lists must lead to the same record object, not to two equal ones.
    EXPECT_EQ(static_cast<const Result_Reader*>(file.getDatas()[1]), file.getResults()[1]);
    EXPECT_EQ(drainJournal(), std::vector<std::string>{});
}

TEST_F(TmqFile, TrailingBytesOfAnUnfinishedRecordAreReported) {
    // A hundred bytes are too few for a record. The index in the message counts from 0, so record
    // 3 is the fourth.
    const TMQ_File file(write(encodeTmqFile(numberedRecords(3)) + std::string(100, '\0')));
    EXPECT_EQ(file.getResults().size(), 3u);
    EXPECT_EQ(drainJournal(),
              std::vector<std::string>{"TMQ record 3 not read: error reading file\n"});
}

TEST_F(TmqFile, RecordOfAnotherUnitKindEndsTheReading) {
    std::vector<TmqRecordFields> records = numberedRecords(3);
    // The top byte is the unit kind, here 3, and 3 x 16777216 + 1 = 50331649 is the number in the
    // messages. The third record is valid but is never reached.
    records[1].version = 0x03000001;
    const TMQ_File file(write(encodeTmqFile(records)));
    EXPECT_EQ(trigOffsets(file), std::vector<std::uint32_t>{100});
    // The first line comes from the record's constructor, the second from the file reader that
    // catches its exception.
    const std::vector<std::string> log = {
        "TMQ_Data::TMQ_Data : Not samrel file (version = 50331649)\n",
        "TMQ record 1 not read: Not samrel file (version = 50331649)\n"};
    EXPECT_EQ(drainJournal(), log);
}

TEST_F(TmqFile, EmptyFileHasNoRecord) {
    EXPECT_TRUE(TMQ_File(write("")).getResults().empty());
}

TEST_F(TmqFile, ExtensionIsCheckedInAnyCase) {
    EXPECT_EQ(TMQ_File(write(encodeTmqFile(numberedRecords(1)), "R.TMQ")).getResults().size(), 1u);
    expectMessage<std::runtime_error>([&] { TMQ_File file(write("", "results.tmq.old")); },
                                      "invalid file extension");
    // A path of only three characters ends in std::out_of_range, not in the std::runtime_error of
    // a wrong extension.
    expectMessage<std::out_of_range>([] { TMQ_File file("tmq"); }, "invalid string position");
}

TEST_F(TmqFile, FileThatCannotBeOpenedIsAnError) {
    // The name keeps a valid extension so that opening the file is what fails, not the extension
    // check.
    const std::string path = write("") + ".missing.tmq";
    expectMessage<std::invalid_argument>([&] { TMQ_File file(path); }, "cannot open file " + path);
}

TEST_F(TmqFile, ReportsProgressOncePerRecord) {
    testsupport::ProgressSpy progress;
    const TMQ_File file(write(encodeTmqFile(numberedRecords(4))), progress);
    const std::vector<std::string> setup = {
        "SetBarText(" + std::to_string(Result_Reader::s_reading_file_text_id) + ")",
        "SetRange(10000,0,1)", "SetPos(0)"};
    // The range stays 10000 for a file of four records, so it does not follow the record count.
    // Cancellation polls are filtered out because their number is not fixed by this test.
    EXPECT_EQ(progress.callsWithout({"IsCancelled", "Step"}), setup);
    EXPECT_EQ(progress.count("Step"), 4);
}

} // namespace
