/*
 * Checks who owns the records: BIN_File can be moved but not copied, while BIN_Data can be copied.
 * The tests mark records by their channel and verify that they survive a move of the file or, as a
 * copy, its destruction.
 */
#include "recorderloader/bin/tests/BinFileFixture.h"

#include <type_traits>
#include <utility>

using testsupport::BinRecord;

namespace {

static_assert(!std::is_copy_constructible_v<BIN_File> && !std::is_copy_assignable_v<BIN_File>);
static_assert(std::is_move_constructible_v<BIN_File> && std::is_move_assignable_v<BIN_File>);
static_assert(std::is_copy_constructible_v<BIN_Data> && std::is_copy_assignable_v<BIN_Data>);

using BinOwnershipTest = BinFileFixture;

BinRecord recordWithChannel(std::uint8_t channel) {
    BinRecord record;
    record.channel = channel;
    return record;
}

TEST_F(BinOwnershipTest, MovedFileKeepsItsRecordsAndNames) {
    const std::string path =
        write(testsupport::encodeBinFile({}, {recordWithChannel(4), recordWithChannel(5)}));
    BIN_File original(path);
    const Result_Reader* first = original.getResults().at(0);
    BIN_File moved(std::move(original));
    ASSERT_EQ(moved.getResults().size(), 2u);
    // The address is the same as before the move, so pointers taken from getResults stay valid
    // when the file object moves.
    EXPECT_EQ(moved.getResults()[0], first);
    EXPECT_EQ(moved.getResults()[1]->getChan(true), 5u);
    EXPECT_EQ(moved.getFullPath(1), "C:\\survey/vp7-81@010224_120000.vmn");

    BIN_File assigned(write(testsupport::encodeBinHeader({}), "other.bin"));
    assigned = std::move(moved);
    EXPECT_EQ(assigned.getResults().at(0)->getChan(true), 4u);
}

TEST_F(BinOwnershipTest, CopiedRecordOutlivesItsFile) {
    auto file = read(testsupport::encodeBinFile({}, {recordWithChannel(6)}));
    const BIN_Data copy = dynamic_cast<const BIN_Data&>(*file->getResults().at(0));
    file.reset();
    EXPECT_EQ(copy.getChan(true), 6u);
    EXPECT_EQ(copy.getSerialNumber(false), 3456u);
}

} // namespace
