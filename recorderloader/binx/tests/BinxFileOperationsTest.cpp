/*
 * Checks the operations that change a BINX_File in memory: adding, removing and replacing records,
 * setting name indexes, listing names, setting the folder, merging and moving. Plain cases build
 * records by hand and tell them apart by vChannel, which channelsOf reads back in stored order.
 * Cases that need recorder names encode a file, write it to a temporary folder and read it back.
 * After changes to the record list, expectResultsMirrorTheRecords confirms that the results still
 * point to the same objects in the same order.
 */
#include "recorderloader/binx/BINX_File.h"
#include "recorderloader/binx/tests/BinxTestRecords.h"
#include "testsupport/ExpectMessage.h"
#include "testsupport/TemporaryDirectory.h"
#include "testsupport/recorderfiles/BinxEncoder.h"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using testsupport::BinxEncodedFile;
using testsupport::BinxEncodedRecord;

// The channel serves as the record's tag; the other fields keep their defaults.
std::unique_ptr<BINX_Data> recordOnChannel(std::int32_t channel) {
    auto record = std::make_unique<BINX_Data>();
    record->record.vChannel = channel;
    return record;
}

// Keeps the stored order, so one comparison checks both which records are held and where they are.
std::vector<std::int32_t> channelsOf(const BINX_File& file) {
    std::vector<std::int32_t> channels;
    for (const auto& record : file.getDatas())
        channels.push_back(record->record.vChannel);
    return channels;
}

// The file gets records but no names and no folder, which the merge into a nameless file relies
// on.
BINX_File fileOnChannels(std::initializer_list<std::int32_t> channels) {
    BINX_File file;
    for (const std::int32_t channel : channels)
        file.addData(recordOnChannel(channel));
    return file;
}

// The results are plain pointers to records owned by the other list, so each must equal the
// address at the same position. The sizes are asserted first because the loop indexes both lists
// with one counter.
void expectResultsMirrorTheRecords(const BINX_File& file) {
    ASSERT_EQ(file.getResults().size(), file.getDatas().size());
    for (std::size_t k = 0; k < file.getDatas().size(); ++k)
        EXPECT_EQ(file.getResults()[k], file.getDatas()[k].get());
}

TEST(BinxFileOperationsTest, AnEmptyFileHasTheFormatDefaults) {
    BINX_File file;
    EXPECT_EQ(file.getFileName(), "");
    EXPECT_EQ(file.getFileVersion(), 6);
    EXPECT_EQ(file.getFileType(), 14);
    EXPECT_EQ(file.getSoftware(), BINX_File::Software{0});
    // The expected array is value-initialised, so the comparison demands zeros in all 1024 bytes
    // and not just an empty text at the start.
    EXPECT_EQ(file.getHeaderBlock(), (std::array<char, 1024>{}));
    EXPECT_EQ(file.getFolderBlock(), (std::array<char, 260>{}));
    EXPECT_TRUE(file.getDatas().empty());
    EXPECT_EQ(file.getTypeName(), "BINX");
    EXPECT_EQ(file.getExtensionsList(), std::vector<std::string>{".binx"});
}

TEST(BinxFileOperationsTest, AddedRecordsAreOwnedAndSeenAsResults) {
    BINX_File file = fileOnChannels({4, 5});
    EXPECT_EQ(channelsOf(file), (std::vector<std::int32_t>{4, 5}));
    EXPECT_EQ(file.getData(1).record.vChannel, 5);
    expectResultsMirrorTheRecords(file);
    // With two records, 2 is the first position past the end.
    EXPECT_THROW(file.getData(2), std::out_of_range);
    // Null is refused on entry; helpers such as channelsOf dereference every stored record without
    // a check.
    EXPECT_THROW(file.addData(nullptr), std::invalid_argument);
}

TEST(BinxFileOperationsTest, ARemovedRecordIsHandedBack) {
    BINX_File file = fileOnChannels({4, 5, 6});
    // Ownership passes to the caller, so the record can still be read after the file has dropped
    // it.
    const std::unique_ptr<BINX_Data> removed = file.removeData(1);
    ASSERT_NE(removed, nullptr);
    EXPECT_EQ(removed->record.vChannel, 5);
    EXPECT_EQ(channelsOf(file), (std::vector<std::int32_t>{4, 6}));
    expectResultsMirrorTheRecords(file);
    // Position 2 was valid before the removal. Now two records are left, so it is refused, and the
    // message quotes the position and the new size.
    expectMessage<std::out_of_range>([&] { file.removeData(2); }, "2 > size m_tab_measure (=2)");
}

TEST(BinxFileOperationsTest, ReplacingAtAPositionHandsTheOldRecordBack) {
    BINX_File file = fileOnChannels({4, 5, 6});
    // The new record takes the place of the old one, so the neighbours 4 and 6 keep their
    // positions.
    const std::unique_ptr<BINX_Data> old = file.replaceData(1, recordOnChannel(9));
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(old->record.vChannel, 5);
    EXPECT_EQ(channelsOf(file), (std::vector<std::int32_t>{4, 9, 6}));
    // Past the records the new one is appended.
    EXPECT_EQ(file.replaceData(5, recordOnChannel(7)), nullptr);
    // Position 5 in a file of three leaves no gap: the record lands at position 3. The null
    // returned above says that nothing was displaced.
    EXPECT_EQ(channelsOf(file), (std::vector<std::int32_t>{4, 9, 6, 7}));
    expectResultsMirrorTheRecords(file);
}

// Sets the six fields that make up the key. The value m lies outside the key and marks which
// record is which. The dates end in .25 and .5, which a double holds exactly, so rounding cannot
// disturb an equality test.
std::unique_ptr<BINX_Data> keyedRecord(std::int32_t vChannel, double ignoredM) {
    auto record = std::make_unique<BINX_Data>();
    record->record.keyText1 = "key one";
    record->record.keyText2 = "key two";
    record->record.vStartDate = 45000.25;
    record->record.iStartDate = 45000.5;
    record->record.vChannel = vChannel;
    record->record.iChannel = 1;
    record->record.m = ignoredM;
    return record;
}

// The change is applied to the new record only, and replaces tells whether its key should still
// match the stored ones.
struct KeyCase {
    const char* label;
    std::function<void(BinxRecord&)> change;
    bool replaces;
};

class BinxReplaceByKeyTest : public ::testing::TestWithParam<KeyCase> {};

// Position 0 has another key, while positions 1 and 2 share one and differ in m (1.0 and 2.0). The
// newcomer has m 3.0, so the values of m afterwards show which record was replaced.
TEST_P(BinxReplaceByKeyTest, TheFirstRecordWithTheSameKeyIsReplaced) {
    BINX_File file;
    file.addData(recordOnChannel(0));
    file.addData(keyedRecord(2, 1.0));
    file.addData(keyedRecord(2, 2.0));
    std::unique_ptr<BINX_Data> newer = keyedRecord(2, 3.0);
    // Must come before the move in the next statement, which leaves newer empty.
    GetParam().change(newer->record);
    const std::unique_ptr<BINX_Data> old = file.replaceData(std::move(newer));
    if (GetParam().replaces) {
        ASSERT_NE(old, nullptr);
        EXPECT_EQ(old->record.m, 1.0);
        ASSERT_EQ(file.getDatas().size(), 3u);
        EXPECT_EQ(file.getData(1).record.m, 3.0);
        // The second record with the same key stays: one call replaces one record at most.
        EXPECT_EQ(file.getData(2).record.m, 2.0);
    } else {
        // Without a match the record is appended at position 3 and there is no old record to
        // return.
        EXPECT_EQ(old, nullptr);
        ASSERT_EQ(file.getDatas().size(), 4u);
        EXPECT_EQ(file.getData(3).record.m, 3.0);
    }
    expectResultsMirrorTheRecords(file);
}

// The first two cases leave the key alone. The other six each change one key field, so a
// comparison that forgot that field would replace a record and fail here. For example, OtherVStart
// moves 45000.25 to 45001.25.
INSTANTIATE_TEST_SUITE_P(
    Keys, BinxReplaceByKeyTest,
    ::testing::Values(KeyCase{"SameKey", [](BinxRecord&) {}, true},
                      KeyCase{"OtherFieldsDoNotCount", [](BinxRecord& r) { r.origFile = "other"; },
                              true},
                      KeyCase{"OtherKeyText1", [](BinxRecord& r) { r.keyText1 = "x"; }, false},
                      KeyCase{"OtherKeyText2", [](BinxRecord& r) { r.keyText2 = "x"; }, false},
                      KeyCase{"OtherVStart", [](BinxRecord& r) { r.vStartDate += 1.0; }, false},
                      KeyCase{"OtherIStart", [](BinxRecord& r) { r.iStartDate += 1.0; }, false},
                      KeyCase{"OtherVChannel", [](BinxRecord& r) { r.vChannel = 3; }, false},
                      KeyCase{"OtherIChannel", [](BinxRecord& r) { r.iChannel = 3; }, false}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return info.param.label; });

// Pairs a setter with the field it should write, so that one test body serves the three indexes.
struct IndexSetterCase {
    const char* label;
    std::function<void(BINX_File&, std::size_t, std::int32_t)> set;
    std::function<std::int32_t(const BinxRecord&)> get;
};

class BinxIndexSetterTest : public ::testing::TestWithParam<IndexSetterCase> {};

TEST_P(BinxIndexSetterTest, SetsTheIndexOfThatRecordAndRefusesPositionsPastTheRecords) {
    BINX_File file = fileOnChannels({0, 1});
    GetParam().set(file, 1, 7);
    EXPECT_EQ(GetParam().get(file.getData(1).record), 7);
    // The neighbour keeps -1, the value of an index that points to no name.
    EXPECT_EQ(GetParam().get(file.getData(0).record), -1);
    expectMessage<std::out_of_range>([&] { GetParam().set(file, 2, 0); },
                                     "2 > size m_tab_measure (=2)");
    // A position far past the end gives the same message as the first one past it, with its own
    // number in front.
    expectMessage<std::out_of_range>([&] { GetParam().set(file, 10, 0); },
                                     "10 > size m_tab_measure (=2)");
}

// A setter that wrote one of the other index fields would leave the field read here at -1 instead
// of 7.
INSTANTIATE_TEST_SUITE_P(
    Setters, BinxIndexSetterTest,
    ::testing::Values(IndexSetterCase{"Iab",
                                      [](BINX_File& f, std::size_t p, std::int32_t i) {
                                          f.setIabPathIndex(p, i);
                                      },
                                      [](const BinxRecord& r) { return r.iNameIndex; }},
                      IndexSetterCase{"Vmn",
                                      [](BINX_File& f, std::size_t p, std::int32_t i) {
                                          f.setVmnPathIndex(p, i);
                                      },
                                      [](const BinxRecord& r) { return r.vNameIndex; }},
                      IndexSetterCase{"Project",
                                      [](BINX_File& f, std::size_t p, std::int32_t i) {
                                          f.setProjectPathIndex(p, i);
                                      },
                                      [](const BinxRecord& r) { return r.projectNameIndex; }}),
    [](const ::testing::TestParamInfo<IndexSetterCase>& info) { return info.param.label; });

// The returned number is the name's position in the list, and a repeated name gets its first
// position again. The comparison is case-sensitive, so "A.prj" is a new entry at 2.
TEST(BinxFileOperationsTest, AProjectNameIsListedOnce) {
    BINX_File file;
    EXPECT_EQ(file.addFileNameProject("a.prj"), 0u);
    EXPECT_EQ(file.addFileNameProject("b.prj"), 1u);
    EXPECT_EQ(file.addFileNameProject("a.prj"), 0u);
    EXPECT_EQ(file.addFileNameProject("A.prj"), 2u);
    EXPECT_EQ(file.getFileNamesProject(), (std::vector<std::string>{"a.prj", "b.prj", "A.prj"}));
}

TEST(BinxFileOperationsTest, TheFolderPathGoesIntoTheFolderBlock) {
    BINX_File file;
    file.setFolderPath("C:\\a long folder name");
    // The second path is shorter than the first, so any bytes left over from the long one would
    // show up behind it.
    file.setFolderPath("D:\\b");
    EXPECT_EQ(file.getFolderPath(), "D:\\b");
    // Read as a C string, which works because a short path leaves a zero behind it in the block.
    EXPECT_EQ(std::string(file.getFolderBlock().data()), "D:\\b");
    const std::string tooLong(300, 'p');
    file.setFolderPath(tooLong);
    EXPECT_EQ(file.getFolderPath(), tooLong);
    // The path keeps all 300 characters while the block takes the first 260. That leaves no room
    // for a terminator, so the block is compared by its range and not as a C string.
    EXPECT_EQ(std::string(file.getFolderBlock().begin(), file.getFolderBlock().end()),
              std::string(260, 'p'));
}

class BinxFileWithNamesTest : public ::testing::Test {
protected:
    // Recorder names r0, r1 and project name p0 in folder `folder`; one
    // record pointing to r1 (I), r0 (V) and p0, one pointing to none.
    BINX_File fileWithNames(const std::string& folder, const std::string& tag) {
        BinxEncodedFile encoded;
        encoded.folderBlock = folder;
        encoded.recorderNames = {tag + "-r0", tag + "-r1"};
        encoded.projectNames = {tag + "-p0"};
        BinxEncodedRecord pointing;
        pointing.iNameIndex = 1;
        pointing.vNameIndex = 0;
        pointing.projectNameIndex = 0;
        pointing.vSerial = 1; // present: no name is decoded
        pointing.iSerial = 1;
        encoded.records = {pointing, BinxEncodedRecord()};
        // The tag is part of the file name as well as of the stored names, so two files made in
        // one test neither overwrite each other nor share a name.
        const auto path = binxtest::writeFile(m_folder.path(), tag + ".binx",
                                              testsupport::encodeBinxFile(encoded));
        return BINX_File(path.string());
    }

    testsupport::TemporaryDirectory m_folder;
};

TEST_F(BinxFileWithNamesTest, TheFullPathJoinsFolderAndNameWithABackslash) {
    const BINX_File file = fileWithNames("C:\\survey", "a");
    EXPECT_EQ(file.getFullPath(1), "C:\\survey\\a-r1");
    // Two recorder names are held, so index 2 is the first without a name.
    EXPECT_THROW(file.getFullPath(2), std::out_of_range);
}

TEST_F(BinxFileWithNamesTest, MergingShiftsTheIndexesPastTheNamesAlreadyHeld) {
    BINX_File file = fileWithNames("C:\\survey\\day1", "a");
    BINX_File other = fileWithNames("C:\\survey\\day2", "b");
    // The records are moved out of the other file, which is why it is passed as a modifiable
    // pointer and is empty afterwards.
    file.addBinxFile(&other);
    EXPECT_EQ(file.getFileNamesIabOrVmn(),
              (std::vector<std::string>{"a-r0", "a-r1", "b-r0", "b-r1"}));
    EXPECT_EQ(file.getFileNamesProject(), (std::vector<std::string>{"a-p0", "b-p0"}));
    // The two folders differ in their last part, so the merged file keeps the part they share.
    EXPECT_EQ(file.getFolderPath(), "C:\\survey");
    ASSERT_EQ(file.getDatas().size(), 4u);
    // The first record taken over, behind the two already held. Its recorder indexes 1 and 0 move
    // by the two names present to 3 and 2, and its project index 0 moves by one to 1.
    const BinxRecord& moved = file.getData(2).record;
    EXPECT_EQ(moved.iNameIndex, 3);
    EXPECT_EQ(moved.vNameIndex, 2);
    EXPECT_EQ(moved.projectNameIndex, 1);
    // An index of -1 must not be shifted: adding 2 would make it 1 and tie the record to "a-r1".
    const BinxRecord& unnamed = file.getData(3).record;
    EXPECT_EQ(unnamed.iNameIndex, -1);
    EXPECT_EQ(unnamed.vNameIndex, -1);
    EXPECT_EQ(unnamed.projectNameIndex, -1);
    EXPECT_EQ(file.getData(0).record.iNameIndex, 1);
    EXPECT_TRUE(other.getDatas().empty());
    EXPECT_TRUE(other.getResults().empty());
    expectResultsMirrorTheRecords(file);
}

// A file without names takes the other file's names and folder with its
// records, whose indexes then still point to their names.
TEST_F(BinxFileWithNamesTest, MergingIntoAFileWithoutNamesCarriesTheNames) {
    BINX_File file = fileOnChannels({0});
    BINX_File other = fileWithNames("C:\\survey\\day2", "b");
    file.addBinxFile(&other);
    EXPECT_EQ(file.getFileNamesIabOrVmn(), (std::vector<std::string>{"b-r0", "b-r1"}));
    EXPECT_EQ(file.getFileNamesProject(), std::vector<std::string>{"b-p0"});
    EXPECT_EQ(file.getFolderPath(), "C:\\survey\\day2");
    ASSERT_EQ(file.getDatas().size(), 3u);
    // Position 1 holds the first record taken over, and its index is still 1 because no names came
    // before. The cast needs an index that is not negative; -1 would turn into a huge position.
    EXPECT_EQ(file.getFullPath(static_cast<std::size_t>(file.getData(1).record.iNameIndex)),
              "C:\\survey\\day2\\b-r1");
}

TEST_F(BinxFileWithNamesTest, MergingNothingOrItselfDoesNotChangeTheFile) {
    BINX_File file = fileWithNames("C:\\survey", "a");
    file.addBinxFile(nullptr);
    EXPECT_EQ(file.getDatas().size(), 2u);
    // A merge empties its argument, so a file cannot be its own source. The refusal comes before
    // any change, as the counts below confirm.
    EXPECT_THROW(file.addBinxFile(&file), std::invalid_argument);
    EXPECT_EQ(file.getDatas().size(), 2u);
    EXPECT_EQ(file.getFileNamesIabOrVmn().size(), 2u);
}

TEST_F(BinxFileWithNamesTest, AMovedFileLeavesItsSourceEmpty) {
    BINX_File source = fileWithNames("C:\\survey", "a");
    // Copied before the move, since the source's own name cannot be relied on afterwards.
    const std::string name = source.getFileName();
    BINX_File moved(std::move(source));
    EXPECT_EQ(moved.getDatas().size(), 2u);
    EXPECT_EQ(moved.getFileNamesIabOrVmn().size(), 2u);
    EXPECT_EQ(moved.getFileName(), name);
    expectResultsMirrorTheRecords(moved);
    // The standard library promises little about moved-from objects in general, but this class
    // leaves its lists empty, including the results, which would otherwise point to records owned
    // by another file.
    EXPECT_TRUE(source.getDatas().empty());
    EXPECT_TRUE(source.getResults().empty());
    EXPECT_TRUE(source.getFileNamesIabOrVmn().empty());

    BINX_File assigned;
    // Move assignment must keep the same promise as the move constructor above.
    assigned = std::move(moved);
    EXPECT_EQ(assigned.getDatas().size(), 2u);
    EXPECT_TRUE(moved.getDatas().empty());
}

} // namespace
