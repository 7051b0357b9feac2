// A dataset whose stored record type, damaged in the file, places a member
// beyond the record: rows of it are neither read nor written, whatever
// handle held a sound dataset before.

#include "platform/h5/CompoundType.h"
#include "platform/h5/DataSet.h"
#include "platform/h5/Exceptions.h"
#include "platform/h5/File.h"
#include "testsupport/FileBytes.h"
#include "testsupport/TemporaryDirectory.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct Row {
    std::uint64_t id;
    std::uint64_t far;
};

const char s_far_name[] = "farMember";
// In the type message, a member's name is padded with NULs to a multiple
// of 8 bytes and followed by its offset, 4 bytes little-endian.
constexpr std::size_t s_padded_far_name = 16;

h5::CompoundType rowType() {
    return h5::CompoundType(
        {{"ID", h5::DataType::uint64(), 0}, {s_far_name, h5::DataType::uint64(), 8}}, sizeof(Row));
}

struct Placement {
    const char* name;
    std::uint32_t offset;
};

class StoredRecordTest : public testing::TestWithParam<Placement> {
protected:
    // A file of two rows whose "farMember" is then moved to the offset of
    // the case by patching its type message.
    void SetUp() override {
        {
            h5::File file = h5::File::create(m_path, h5::FileCreationProperties());
            h5::DataSet rows = file.createDataSet("rows", rowType(), h5::DataSpace::fixedRows(2),
                                                  h5::DataSetCreationProperties(),
                                                  h5::DataSetAccessProperties());
            const std::vector<Row> written{{1, 10}, {2, 20}};
            rows.write<Row>(0, written, rowType());
        }
        std::string bytes = testsupport::readFileBytes(m_path);
        const std::size_t name = bytes.find(std::string(s_far_name, sizeof(s_far_name)));
        ASSERT_NE(name, std::string::npos);
        const std::size_t offset = name + s_padded_far_name;
        ASSERT_EQ(bytes.substr(offset, 4), std::string("\x08\0\0\0", 4));
        for (std::size_t k = 0; k < 4; ++k)
            bytes[offset + k] = static_cast<char>((GetParam().offset >> (8 * k)) & 0xff);
        testsupport::writeFileBytes(m_path, bytes);
    }

    testsupport::TemporaryDirectory m_folder;
    std::filesystem::path m_path = m_folder.path() / "rows.h5";
};

TEST_P(StoredRecordTest, RowsAreNeitherReadNorWritten) {
    h5::File file = h5::File::open(m_path, h5::File::Access::ReadWrite);
    h5::DataSet rows = file.dataSet("rows");
    EXPECT_FALSE(h5::CompoundType(rows.storedType()).membersWithinRecord());
    EXPECT_THROW(rows.read<Row>(0, 2, rowType()), h5::DataTypeException);
    const std::vector<Row> written{{3, 30}};
    EXPECT_THROW(rows.write<Row>(0, written, rowType()), h5::DataTypeException);
}

// A handle learns the record of its dataset once: given another dataset,
// by a copy or a move, it checks that one's record again.
TEST_P(StoredRecordTest, AHandleGivenTheDamagedDataSetChecksItAgain) {
    h5::File good = h5::File::create(m_folder.path() / "good.h5", h5::FileCreationProperties());
    h5::DataSet handle =
        good.createDataSet("rows", rowType(), h5::DataSpace::fixedRows(2),
                           h5::DataSetCreationProperties(), h5::DataSetAccessProperties());
    const std::vector<Row> written{{1, 10}, {2, 20}};
    handle.write<Row>(0, written, rowType());
    ASSERT_EQ(handle.read<Row>(0, 2, rowType())[1].far, 20u);
    h5::File damaged = h5::File::open(m_path, h5::File::Access::ReadWrite);
    const h5::DataSet damagedRows = damaged.dataSet("rows");
    handle = damagedRows;
    EXPECT_THROW(handle.read<Row>(0, 2, rowType()), h5::DataTypeException) << "assigned";
    h5::DataSet moved = good.dataSet("rows");
    ASSERT_EQ(moved.read<Row>(0, 2, rowType())[0].id, 1u);
    moved = damaged.dataSet("rows");
    EXPECT_THROW(moved.write<Row>(0, written, rowType()), h5::DataTypeException) << "moved";
}

INSTANTIATE_TEST_SUITE_P(Placements, StoredRecordTest,
                         testing::Values(Placement{"BeyondTheRecord", 4096},
                                         Placement{"AcrossItsEnd", 12},
                                         Placement{"JustAfterItsEnd", 16}),
                         [](const testing::TestParamInfo<Placement>& info) {
                             return std::string(info.param.name);
                         });

TEST(StoredRecord, MembersOfANestedCompoundCountTowardsTheRecord) {
    const h5::CompoundType inner({{"a", h5::DataType::uint32(), 0}}, 4);
    EXPECT_TRUE(h5::CompoundType({{"inner", inner, 4}}, 8).membersWithinRecord());
    EXPECT_TRUE(rowType().membersWithinRecord());
}

} // namespace
