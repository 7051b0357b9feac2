#include "recorderloader/binx/BINX_File.h"
#include "recorderloader/binx/tests/BinxTestRecords.h"
#include "testsupport/ExpectMessage.h"
#include "testsupport/TemporaryDirectory.h"
#include "testsupport/hostilefiles/AllocationProbe.h"
#include "testsupport/recorderfiles/BinxEncoder.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace {

using testsupport::BinxEncodedFile;

class BinxFileHeaderTest : public ::testing::Test {
protected:
    // A header whose names and single record show whether every field after
    // the blocks is read in its place.
    BinxEncodedFile m_file = [] {
        BinxEncodedFile file;
        file.softwareCode = 7;
        file.softwareVersion = {1, 2, 3};
        file.headerBlock = "HEADER";
        file.folderBlock = "C:\\survey\\day1";
        file.recorderNames = {"vp12-3456@010224_235959.vmn", "in7-81@010224_235959.iab"};
        file.projectNames = {"north.prj", "south.prj"};
        file.records = {binxtest::distinctRecord()};
        return file;
    }();

    BINX_File read() const {
        const auto path = binxtest::writeFile(m_folder.path(), "header.binx",
                                              testsupport::encodeBinxFile(m_file));
        return BINX_File(path.string());
    }

    void expectEverythingAfterTheBlocks(const BINX_File& file) const {
        EXPECT_EQ(file.getFileNamesIabOrVmn(), m_file.recorderNames);
        EXPECT_EQ(file.getFileNamesProject(), m_file.projectNames);
        ASSERT_EQ(file.getDatas().size(), 1u);
        EXPECT_EQ(file.getData(0).record.coleColeC, m_file.records[0].coleColeC);
    }

    testsupport::TemporaryDirectory m_folder;
};

TEST_F(BinxFileHeaderTest, AFileOfVersion6CarriesItsSoftwareAndBlocks) {
    const BINX_File file = read();
    EXPECT_EQ(file.getFileVersion(), 6);
    EXPECT_EQ(file.getFileType(), 14);
    EXPECT_EQ(file.getSoftware(), BINX_File::Software{7});
    EXPECT_EQ(file.getSoftwareVersion(), (std::array<std::int16_t, 3>{1, 2, 3}));
    EXPECT_EQ(std::string(file.getHeaderBlock().data(), 7), std::string("HEADER\0", 7));
    EXPECT_EQ(file.getFolderPath(), "C:\\survey\\day1");
    expectEverythingAfterTheBlocks(file);
}

TEST_F(BinxFileHeaderTest, BeforeVersion6ThereAreNoSoftwareFields) {
    m_file.fileVersion = 5;
    m_file.fileType = 9;
    const BINX_File file = read();
    EXPECT_EQ(file.getFileVersion(), 5);
    EXPECT_EQ(file.getFileType(), 9);
    EXPECT_EQ(file.getSoftware(), BINX_File::Software{0});
    EXPECT_EQ(file.getSoftwareVersion(), (std::array<std::int16_t, 3>{0, 0, 0}));
    expectEverythingAfterTheBlocks(file);
}

// The version is compared unsigned: a negative one has the software fields.
TEST_F(BinxFileHeaderTest, ANegativeVersionCountsAsALargeOne) {
    m_file.fileVersion = -1;
    const BINX_File file = read();
    EXPECT_EQ(file.getSoftware(), BINX_File::Software{7});
    expectEverythingAfterTheBlocks(file);
}

TEST_F(BinxFileHeaderTest, ShortBlocksAreZeroFilled) {
    m_file.headerBlockLength = 3;
    m_file.folderBlockLength = 2;
    const BINX_File file = read();
    EXPECT_EQ(std::string(file.getHeaderBlock().data(), 4), std::string("HEA\0", 4));
    EXPECT_EQ(file.getFolderPath(), "C:");
    EXPECT_EQ(file.getFolderBlock()[2], '\0');
    expectEverythingAfterTheBlocks(file);
}

// Longer blocks keep their fixed size; the surplus is skipped so that the
// names and records that follow are read in their place.
TEST_F(BinxFileHeaderTest, LongBlocksKeepTheirSizeAndTheRestIsSkipped) {
    m_file.headerBlockLength = 2000;
    m_file.headerBlock = std::string(1024, 'h') + std::string(976, 'x');
    m_file.folderBlockLength = 300;
    m_file.folderBlock = std::string(260, 'f') + std::string(40, 'y');
    const BINX_File file = read();
    EXPECT_EQ(std::string(file.getHeaderBlock().begin(), file.getHeaderBlock().end()),
              std::string(1024, 'h'));
    // No zero in the block: the whole block is the folder.
    EXPECT_EQ(file.getFolderPath(), std::string(260, 'f'));
    expectEverythingAfterTheBlocks(file);
}

// A zero-length name has no terminator to drop.
TEST_F(BinxFileHeaderTest, ProjectNamesLoseTheirTerminatorAndAnEmptyOneStaysEmpty) {
    m_file.projectNameTerminators = false;
    m_file.projectNames = {std::string("north.prj\0", 10), "", "x"};
    const BINX_File file = read();
    EXPECT_EQ(file.getFileNamesProject(), (std::vector<std::string>{"north.prj", "", ""}));
}

struct CutCase {
    const char* label;
    std::size_t kept; // bytes of the file kept
};

class BinxCutHeaderTest : public BinxFileHeaderTest,
                          public ::testing::WithParamInterface<CutCase> {};

TEST_P(BinxCutHeaderTest, AHeaderCutShortIsAnIncompleteFile) {
    const std::string whole = testsupport::encodeBinxFile(m_file);
    const auto path =
        binxtest::writeFile(m_folder.path(), "cut.binx", whole.substr(0, GetParam().kept));
    expectMessage<std::runtime_error>([&] { BINX_File file(path.string()); }, "incomplete file");
}

// Version 4, type 1, software 1 + 6, blocks 4 + 1024 and 4 + 260 (to byte
// 1304), recorder names 4 + (4 + 27) + (4 + 24) (to 1367), project names
// 4 + (4 + 10) + (4 + 10) (to 1399), then the 4 bytes of the record count.
INSTANTIATE_TEST_SUITE_P(
    Places, BinxCutHeaderTest,
    ::testing::Values(CutCase{"Empty", 0}, CutCase{"InTheVersion", 2}, CutCase{"InTheSoftware", 7},
                      CutCase{"InTheHeaderBlock", 512}, CutCase{"InTheFolderBlock", 1100},
                      CutCase{"InTheRecorderNames", 1310}, CutCase{"InTheProjectNames", 1380},
                      CutCase{"InTheRecordCount", 1401}),
    [](const ::testing::TestParamInfo<CutCase>& info) { return info.param.label; });

TEST_F(BinxFileHeaderTest, TheHeaderSizesAddUp) {
    // The cut places above hold only for a header of this size.
    EXPECT_EQ(testsupport::binxHeaderSize(m_file), 1403u);
}

struct HostileCountCase {
    const char* label;
    std::size_t offset; // of the uint32 length or count in the encoded header
    std::uint32_t value;
};

class BinxHostileHeaderTest : public BinxFileHeaderTest,
                              public ::testing::WithParamInterface<HostileCountCase> {};

// Lengths and counts that the rest of the file cannot hold are refused
// before anything is allocated for them.
TEST_P(BinxHostileHeaderTest, ACountBeyondTheFileIsAnIncompleteFile) {
    std::string bytes = testsupport::encodeBinxFile(m_file);
    const std::uint32_t value = GetParam().value;
    bytes.replace(GetParam().offset, sizeof value, reinterpret_cast<const char*>(&value),
                  sizeof value);
    const auto path = binxtest::writeFile(m_folder.path(), "hostile.binx", bytes);
    testsupport::resetLargestAllocation();
    expectMessage<std::runtime_error>([&] { BINX_File file(path.string()); }, "incomplete file");
    EXPECT_LT(testsupport::largestAllocation(), binxtest::modestAllocation);
}

// The offsets of the layout above: the header block length at 12, the
// folder block length at 1040, the recorder name count at 1304, the length
// of its first name at 1308 and the project name count at 1367.
INSTANTIATE_TEST_SUITE_P(Counts, BinxHostileHeaderTest,
                         ::testing::Values(HostileCountCase{"HeaderBlockLength", 12, 0xFFFFFFFF},
                                           HostileCountCase{"FolderBlockLength", 1040, 0x7FFFFFFF},
                                           HostileCountCase{"RecorderNameCount", 1304, 0xFFFFFFFF},
                                           HostileCountCase{"RecorderNameLength", 1308, 0xFFFFFFF0},
                                           HostileCountCase{"ProjectNameCount", 1367, 0x40000000}),
                         [](const ::testing::TestParamInfo<HostileCountCase>& info) {
                             return info.param.label;
                         });

} // namespace
