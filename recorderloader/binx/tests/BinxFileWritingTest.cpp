/*
 * Writes BINX files into a temporary folder and opens them again through the constructor that
 * takes a path, so the writer is judged by what the reader gets back. The fixture supplies a small
 * file of three records, the target path and the folder listing, and every test works on one of
 * its own folders. The parameterized suite covers which records a range selects. The other tests
 * cover the round trip of header, names and records, and what the folder holds after a replacement
 * or a failed write.
 */
#include "recorderloader/binx/BINX_File.h"
#include "recorderloader/binx/tests/BinxTestRecords.h"
#include "testsupport/ExpectMessage.h"
#include "testsupport/FileBytes.h"
#include "testsupport/TemporaryDirectory.h"
#include "testsupport/recorderfiles/BinxEncoder.h"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

using testsupport::BinxEncodedFile;
using testsupport::BinxEncodedRecord;

class BinxFileWritingTest : public ::testing::Test {
protected:
    // A file of three records told apart by their V channel (0, 1 and 2),
    // the second one ignored.
    static BINX_File threeRecords() {
        BINX_File file;
        for (std::int32_t k = 0; k < 3; ++k) {
            auto record = std::make_unique<BINX_Data>();
            record->record.vChannel = k;
            record->record.ignore = k == 1 ? 1 : 0;
            file.addData(std::move(record));
        }
        return file;
    }

    // Opens the file with the reader instead of looking at raw bytes, so comparing the returned
    // list checks the number of records, their order and their identity at once.
    static std::vector<std::int32_t> channelsIn(const std::filesystem::path& path) {
        std::vector<std::int32_t> channels;
        const BINX_File file(path.string());
        for (const auto& record : file.getDatas())
            channels.push_back(record->record.vChannel);
        return channels;
    }

    std::filesystem::path path(const std::string& name = "w.binx") const {
        return m_folder.path() / name;
    }

    std::vector<std::string> folderEntries() const {
        return testsupport::folderEntries(m_folder.path());
    }

    testsupport::TemporaryDirectory m_folder;
};

// Both bounds are zero-based and last is inclusive: first 0 with last 1 writes channels 0 and 1. A
// last of -1 means up to the final record. skipIgnored then drops the flagged records from the
// chosen range, so it can leave nothing to write.
struct SubsetCase {
    const char* label;
    std::uint32_t first;
    std::int32_t last;
    bool skipIgnored;
    std::vector<std::int32_t> written;
};

class BinxWriteSubsetTest : public BinxFileWritingTest,
                            public ::testing::WithParamInterface<SubsetCase> {};

TEST_P(BinxWriteSubsetTest, WritesTheChosenRecordsWithTheirCount) {
    const SubsetCase& c = GetParam();
    threeRecords().writeToFile(path().string(), false, c.first, c.last, c.skipIgnored);
    EXPECT_EQ(channelsIn(path()), c.written);
}

// Bounds outside the records are adjusted, not refused. A last of 9 stops at record 2. A first
// greater than last falls back to 0, so (5, 2) gives 0, 1, 2 and (2, 1) gives 0, 1. Only -1 means
// the end: with -5 the range is empty and the file has no records.
INSTANTIATE_TEST_SUITE_P(
    Subsets, BinxWriteSubsetTest,
    ::testing::Values(SubsetCase{"All", 0, -1, false, {0, 1, 2}},
                      SubsetCase{"AllButTheIgnored", 0, -1, true, {0, 2}},
                      SubsetCase{"FromTheSecond", 1, -1, false, {1, 2}},
                      SubsetCase{"UpToTheSecond", 0, 1, false, {0, 1}},
                      SubsetCase{"OnlyTheLast", 2, 2, false, {2}},
                      SubsetCase{"OnlyTheIgnoredSkipped", 1, 1, true, {}},
                      SubsetCase{"LastPastTheEnd", 1, 9, false, {1, 2}},
                      SubsetCase{"FirstAfterLastMeansFromTheStart", 5, 2, false, {0, 1, 2}},
                      SubsetCase{"FirstAfterLastWithinTheRecords", 2, 1, false, {0, 1}},
                      SubsetCase{"LastBelowMinusOneWritesNone", 0, -5, false, {}}),
    [](const ::testing::TestParamInfo<SubsetCase>& info) { return info.param.label; });

TEST_F(BinxFileWritingTest, AFileWithoutRecordsWritesACountOfZero) {
    BINX_File().writeToFile(path().string(), false, 0, -1, false);
    const std::string bytes = testsupport::readFileBytes(path());
    // Must stop the test on a shorter file: the size is unsigned, so subtracting 4 would wrap
    // around and substr would throw.
    ASSERT_GE(bytes.size(), 4u);
    // With no records after it, the count is the last four bytes of the file.
    EXPECT_EQ(bytes.substr(bytes.size() - 4), std::string(4, '\0'));
    EXPECT_TRUE(BINX_File(path().string()).getDatas().empty());
}

// A file read in any version and written again reads back the same: header,
// names, blocks and every field of every record.
TEST_F(BinxFileWritingTest, AReadFileWrittenAgainReadsBackTheSame) {
    BinxEncodedFile encoded;
    encoded.fileVersion = 4;
    encoded.fileType = 9;
    // The length is given because the text contains a zero byte: 17 characters plus the three
    // bytes 0, 1 and 2 make 20. Without it the string would end at the zero and the test would no
    // longer cover binary header content.
    encoded.headerBlock = std::string("kept header bytes\0\x01\x02", 20);
    encoded.folderBlock = "D:\\data";
    encoded.recorderNames = {"vp12-3456@010224_235959.vmn", "in7-81@010224_235959.iab"};
    encoded.projectNames = {"north.prj", "", "south.prj"};
    // One file mixes records of three versions, so the reader has to follow the version of each
    // record and not that of the file.
    for (const std::int32_t version : {2, 9, 16}) {
        BinxEncodedRecord record = binxtest::distinctRecord(version);
        record.version = version;
        encoded.records.push_back(record);
    }
    const auto source =
        binxtest::writeFile(m_folder.path(), "source.binx", testsupport::encodeBinxFile(encoded));
    BINX_File original(source.string());
    // Changed after reading, so the round trip also covers values given through the setters.
    original.setSoftware(BINX_File::Software{2});
    original.setSoftwareVersion(3, 4, 5);
    original.writeToFile(path().string(), false, 0, -1, false);

    const BINX_File again(path().string());
    // The file was read as version 4 but is written in the latest one, while its type 9 is carried
    // over unchanged.
    EXPECT_EQ(again.getFileVersion(), BINX_File::m_last_version);
    EXPECT_EQ(again.getFileType(), 9);
    EXPECT_EQ(again.getSoftware(), BINX_File::Software{2});
    EXPECT_EQ(again.getSoftwareVersion(), (std::array<std::int16_t, 3>{3, 4, 5}));
    EXPECT_EQ(again.getHeaderBlock(), original.getHeaderBlock());
    EXPECT_EQ(again.getFolderBlock(), original.getFolderBlock());
    EXPECT_EQ(again.getFolderPath(), "D:\\data");
    EXPECT_EQ(again.getFileNamesIabOrVmn(), encoded.recorderNames);
    EXPECT_EQ(again.getFileNamesProject(), encoded.projectNames);
    ASSERT_EQ(again.getDatas().size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE("record " + std::to_string(k));
        BinxEncodedRecord expected = binxtest::toEncoded(original.getData(k).record);
        // The version is the one field that the round trip replaces: records read as 2, 9 and 16
        // are all written in the current version, so the expectation is adjusted before comparing.
        expected.version = BINX_Data::VERSION;
        const BinxEncodedRecord read = binxtest::toEncoded(again.getData(k).record);
        // The two encodings are made only when the comparison fails, to point at the first
        // difference.
        EXPECT_TRUE(read == expected) << binxtest::firstDifference(
            testsupport::encodeBinxRecord(read), testsupport::encodeBinxRecord(expected));
        EXPECT_EQ(again.getData(k).getWindowCount(), original.getData(k).getWindowCount());
    }
}

// Project names are written with the terminator that the reader drops, so
// that a name comes back whole.
TEST_F(BinxFileWritingTest, ProjectNamesComeBackWhole) {
    BINX_File file;
    // The returned value is the zero-based index of the added name. The empty name in the middle
    // must keep its place, or the indexes of the names after it would shift.
    EXPECT_EQ(file.addFileNameProject("survey.prj"), 0u);
    EXPECT_EQ(file.addFileNameProject(""), 1u);
    EXPECT_EQ(file.addFileNameProject("x"), 2u);
    file.writeToFile(path().string(), false, 0, -1, false);
    EXPECT_EQ(BINX_File(path().string()).getFileNamesProject(),
              (std::vector<std::string>{"survey.prj", "", "x"}));
}

TEST_F(BinxFileWritingTest, AHiddenFileIsStillWrittenUnderItsName) {
    threeRecords().writeToFile(path().string(), true, 0, -1, false);
    EXPECT_EQ(channelsIn(path()), (std::vector<std::int32_t>{0, 1, 2}));
}

TEST_F(BinxFileWritingTest, AFileThatCannotBeCreatedIsReported) {
    // The parent folder is never created, so the file cannot be opened. The message carries the
    // full path that the caller asked for.
    const auto unreachable = m_folder.path() / "no such folder" / "w.binx";
    expectMessage<std::runtime_error>(
        [&] { threeRecords().writeToFile(unreachable.string(), false, 0, -1, false); },
        "cannot write file " + unreachable.string());
}

TEST_F(BinxFileWritingTest, AnExistingFileIsReplaced) {
    binxtest::writeFile(m_folder.path(), "w.binx", "previous content");
    threeRecords().writeToFile(path().string(), false, 0, 0, false);
    EXPECT_EQ(channelsIn(path()), std::vector<std::int32_t>{0});
    // The listing shows that replacing the file leaves no second file next to it.
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"w.binx"});
}

// The size limit of the process makes the write fail part way: the earlier
// file stays as it was and no partial file is left behind.
TEST_F(BinxFileWritingTest, AFailedWriteLeavesThePreviousFileInPlace) {
    threeRecords().writeToFile(path().string(), false, 0, -1, false);
    const std::string good = testsupport::readFileBytes(path());
    // The ten added records have to take more than the 1000 spare bytes allowed below, otherwise
    // the write would succeed and nothing would be tested.
    BINX_File bigger = threeRecords();
    for (int k = 0; k < 10; ++k)
        bigger.addData(std::make_unique<BINX_Data>());

    rlimit previous{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    // The default action of SIGXFSZ ends the process. Ignoring it makes the system call return an
    // error instead, so this has to come before the limit is lowered.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = previous;
    // Only the soft limit is lowered. The hard limit stays, which lets the process raise the soft
    // one again afterwards.
    limited.rlim_cur = good.size() + 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    std::string message;
    try {
        bigger.writeToFile(path().string(), false, 0, -1, false);
    } catch (const std::runtime_error& error) {
        message = error.what();
    }
    // The limit applies to the whole process, so it is lifted before the expectations run and
    // before any later test writes a file.
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    // The message stays empty when nothing is thrown, so this also fails if the write went
    // through.
    EXPECT_EQ(message, "cannot write file " + path().string());
    EXPECT_EQ(testsupport::readFileBytes(path()), good);
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"w.binx"});
}

} // namespace
