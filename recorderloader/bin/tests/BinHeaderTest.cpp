/*
 * Checks how BIN_File reads the header and which headers it refuses. The tests encode a header,
 * sometimes cut short or with one value altered, write it into the fixture's folder and construct
 * a BIN_File on it. Faults in the header leave the constructor as exceptions, so those tests
 * compare the exception's type and message; the others look at getResults, the Journal or the
 * paths that getFullPath builds from folder and name. The offsets in the cut cases rest on the
 * default header's size, which the first test pins.
 */
#include "recorderloader/bin/tests/BinFileFixture.h"
#include "testsupport/ExpectMessage.h"

#include <optional>
#include <stdexcept>
#include <string>

using testsupport::BinFileName;
using testsupport::BinHeader;
using testsupport::encodeBinFile;
using testsupport::encodeBinHeader;

namespace {

using ::PrintTo;

// These repeat the two names of the encoder's default header and must change with them. They have
// 27 and 24 characters, so their stored lengths with the NUL are 28 and 25.
const std::string s_i_name = "in12-3456@010224_235959.iab";
const std::string s_v_name = "vp7-81@010224_120000.vmn";

using BinHeaderTest = BinFileFixture;

TEST_F(BinHeaderTest, EncoderFollowsTheLayout) {
    // 1291 bytes, then 2 + 28 and 2 + 25 for the two names with their NULs.
    EXPECT_EQ(encodeBinHeader({}).size(), 1348u);
    // The record tests cut files by this size: a record with 307 bytes left is one byte short.
    EXPECT_EQ(testsupport::encodeBinRecord({}).size(), 308u);
}

// A file that ends right after its header is complete: having no records is neither an error nor a
// reason to warn.
TEST_F(BinHeaderTest, HeaderWithoutRecordsGivesNoResult) {
    const auto file = read(encodeBinHeader({}));
    EXPECT_TRUE(file->getResults().empty());
    EXPECT_TRUE(drainJournal().empty());
}

TEST_F(BinHeaderTest, ExtensionIsComparedWithoutCase) {
    const auto file = std::make_unique<BIN_File>(write(encodeBinHeader({}), "RESULTS.Bin"));
    EXPECT_TRUE(file->getResults().empty());
}

// The content is a valid header, so the refusal comes from the name alone.
TEST_F(BinHeaderTest, OtherExtensionIsRefused) {
    const std::string path = write(encodeBinHeader({}), "results.binx");
    expectMessage<std::runtime_error>([&] { BIN_File{path}; }, "invalid file extension");
}

// An extension with its dot needs four characters and "bin" has three. The exception is
// out_of_range here, not runtime_error, so a caller catching just the latter would miss it.
TEST_F(BinHeaderTest, PathShorterThanAnExtensionIsRefused) {
    expectMessage<std::out_of_range>([] { BIN_File{"bin"}; }, "invalid string position");
    expectMessage<std::out_of_range>([] { BIN_File{""}; }, "invalid string position");
}

TEST_F(BinHeaderTest, MissingFileIsIncomplete) {
    const std::string path = write("", "present.bin");
    // Takes off the 11 characters of "present.bin", which leaves the folder with its separator.
    // The number must follow that name.
    const std::string missing = path.substr(0, path.size() - 11) + "missing.bin";
    expectMessage<std::runtime_error>([&] { BIN_File{missing}; }, "incomplete file");
}

// On Linux a directory can be opened like a file and fails at the first read, so this takes
// another path than a missing file but must end in the same message.
TEST_F(BinHeaderTest, FolderNamedLikeAFileIsIncomplete) {
    const std::string path = write("", "present.bin");
    const std::string folder = path.substr(0, path.size() - 11) + "folder.bin";
    std::filesystem::create_directory(folder);
    expectMessage<std::runtime_error>([&] { BIN_File{folder}; }, "incomplete file");
}

struct CutCase {
    const char* label;
    std::size_t kept; // bytes of the default header left in the file
};

class BinHeaderCut : public BinFileFixture, public ::testing::WithParamInterface<CutCase> {};

// The third argument of encodeBinFile is the number of bytes to keep. Even 1347 of the 1348 bytes
// are refused, though just the NUL of the last name is gone.
TEST_P(BinHeaderCut, IsIncomplete) {
    const std::string path = write(encodeBinFile({}, {}, GetParam().kept));
    expectMessage<std::runtime_error>([&] { BIN_File{path}; }, "incomplete file");
}

// Offsets from the layout: format word 0-3, kind 4, kept bytes 5-1028,
// folder 1029-1288, name count 1289-1290, name 0 at 1291 (2 + 28 bytes),
// name 1 at 1321 (2 + 25 bytes), end at 1348.
INSTANTIATE_TEST_SUITE_P(
    Cuts, BinHeaderCut,
    ::testing::Values(CutCase{"EmptyFile", 0}, CutCase{"InsideFormatWord", 3},
                      CutCase{"BeforeKind", 4}, CutCase{"BeforeKeptBytes", 5},
                      CutCase{"InsideKeptBytes", 517}, CutCase{"BeforeFolder", 1029},
                      CutCase{"InsideFolder", 1159}, CutCase{"BeforeNameCount", 1289},
                      CutCase{"InsideNameCount", 1290}, CutCase{"BeforeFirstName", 1291},
                      CutCase{"InsideFirstNameLength", 1292}, CutCase{"InsideFirstName", 1300},
                      CutCase{"BeforeSecondName", 1321}, CutCase{"InsideSecondNameLength", 1322},
                      CutCase{"LastNulMissing", 1347}),
    [](const ::testing::TestParamInfo<CutCase>& info) { return info.param.label; });

struct VersionCase {
    const char* label;
    std::uint32_t formatWord;
    std::uint8_t kind;
};

class BinHeaderVersion : public BinFileFixture,
                         public ::testing::WithParamInterface<VersionCase> {};

// Word and kind must both match: the cases pair a wrong word with kind 9, or the word 0x80000004
// with a wrong kind. 0x04000080 is that word with its four bytes reversed, as a read in the wrong
// byte order would give it.
TEST_P(BinHeaderVersion, IsNotImplemented) {
    BinHeader header;
    header.formatWord = GetParam().formatWord;
    header.kind = GetParam().kind;
    const std::string path = write(encodeBinHeader(header));
    expectMessage<std::runtime_error>([&] { BIN_File{path}; }, "bin file version not implemented");
}

INSTANTIATE_TEST_SUITE_P(Versions, BinHeaderVersion,
                         ::testing::Values(VersionCase{"OlderFormatWord", 0x80000003, 9},
                                           VersionCase{"FormatWordBigEndian", 0x04000080, 9},
                                           VersionCase{"FormatWordWithoutTopBit", 0x00000004, 9},
                                           VersionCase{"KindBelow", 0x80000004, 8},
                                           VersionCase{"KindAbove", 0x80000004, 10}),
                         [](const ::testing::TestParamInfo<VersionCase>& info) {
                             return info.param.label;
                         });

TEST_F(BinHeaderTest, NameCountBeyondTheFileIsIncomplete) {
    BinHeader header;
    header.nameCount = 1000;
    const std::string path = write(encodeBinHeader(header));
    expectMessage<std::runtime_error>([&] { BIN_File{path}; }, "incomplete file");
}

// The smallest excess: the length of a third name is expected at offset 1348, exactly where the
// file ends.
TEST_F(BinHeaderTest, OneNameMoreThanStoredIsIncomplete) {
    BinHeader header;
    header.nameCount = 3;
    const std::string path = write(encodeBinHeader(header));
    expectMessage<std::runtime_error>([&] { BIN_File{path}; }, "incomplete file");
}

// The second name announces 300 bytes while only the few of "abc" follow.
TEST_F(BinHeaderTest, NameLengthBeyondTheFileIsIncomplete) {
    BinHeader header;
    header.fileNames = {{s_i_name, {}}, {"abc", 300}};
    const std::string path = write(encodeBinHeader(header));
    expectMessage<std::runtime_error>([&] { BIN_File{path}; }, "incomplete file");
}

TEST_F(BinHeaderTest, FullPathJoinsFolderAndNameWithoutItsNul) {
    BinHeader header;
    header.kept.fill(0xFF); // a misaligned folder would start with them
    const auto file = read(encodeBinHeader(header));
    EXPECT_EQ(file->getFullPath(0), "C:\\survey/" + s_i_name);
    EXPECT_EQ(file->getFullPath(1), "C:\\survey/" + s_v_name);
}

TEST_F(BinHeaderTest, FolderEndsAtItsFirstNul) {
    BinHeader header;
    // The length 18 is passed because the literal would otherwise end at its inner NUL. The bytes
    // after that NUL must not reach the path.
    header.folder = std::string("D:\\data\0old\\folder", 18);
    const auto file = read(encodeBinHeader(header));
    EXPECT_EQ(file->getFullPath(0), "D:\\data/" + s_i_name);
}

// The folder field has 260 bytes (1029-1288), so this one leaves no room for a NUL. A search for
// the NUL that ran past the field would take in the name count.
TEST_F(BinHeaderTest, FolderWithoutNulTakesAllItsBytes) {
    BinHeader header;
    header.folder = std::string(260, 'f');
    const auto file = read(encodeBinHeader(header));
    EXPECT_EQ(file->getFullPath(0), std::string(260, 'f') + "/" + s_i_name);
}

// Length zero means that not even a NUL is stored, so there is no last character to remove. The
// next name must still be found right behind the two length bytes.
TEST_F(BinHeaderTest, NameOfLengthZeroIsEmpty) {
    BinHeader header;
    header.fileNames = {{"", 0}, {s_v_name, {}}};
    const auto file = read(encodeBinHeader(header));
    EXPECT_EQ(file->getFullPath(0), "C:\\survey/");
    EXPECT_EQ(file->getFullPath(1), "C:\\survey/" + s_v_name);
}

// Two names allow the indices 0 and 1, so 2 is the first one refused. With an empty list even 0 is
// out of range.
TEST_F(BinHeaderTest, FullPathPastTheLastNameIsOutOfRange) {
    const auto file = read(encodeBinHeader({}));
    expectMessage<std::out_of_range>([&] { file->getFullPath(2); }, "invalid vector subscript");
    BinHeader header;
    header.fileNames.clear();
    const auto empty = read(encodeBinHeader(header));
    expectMessage<std::out_of_range>([&] { empty->getFullPath(0); }, "invalid vector subscript");
}

} // namespace
