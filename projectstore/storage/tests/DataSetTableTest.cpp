/*
 * Reads and writes single members of a compound dataset through DataSetTable and checks that the
 * other members of each row survive. The fixture fills a small chunked dataset by a fixed formula
 * and wraps it in ColumnTable, which opens the column calls to the tests. Whole rows are read back
 * directly from the dataset, so a column write is not judged by column reads alone. Empty tables,
 * copies and moved-from tables are covered as well.
 */
#include "projectstore/storage/DataSetTable.h"

#include "platform/h5/File.h"
#include "projectstore/storage/ChunkedDataSet.h"
#include "testsupport/TemporaryDirectory.h"

#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>
#include <span>
#include <utility>
#include <vector>

namespace {

struct Row {
    std::uint8_t flag{};
    double value{};
    std::uint64_t count{};
};

// The offsets and the size come from the compiler's layout of Row, so padding after the one-byte
// flag is accounted for when whole rows are transferred.
h5::CompoundType rowType() {
    return h5::CompoundType({{"flag", h5::DataType::boolean(), offsetof(Row, flag)},
                             {"value", h5::DataType::float64(), offsetof(Row, value)},
                             {"count", h5::DataType::uint64(), offsetof(Row, count)}},
                            sizeof(Row));
}

// The columns of a compressed, chunked dataset of three members.
class ColumnTable : public DataSetTable {
public:
    explicit ColumnTable(h5::DataSet dataSet) : DataSetTable(std::move(dataSet)) {}
    using DataSetTable::readColumn;
    using DataSetTable::readFlagColumn;
    using DataSetTable::rowCount;
    using DataSetTable::writeColumn;
    using DataSetTable::writeFlagColumn;
};

class DataSetTableTest : public testing::Test {
protected:
    // Row i holds the flag i % 2, the value 0.5 * i and the count 100 + i, so row 3 is {1, 1.5,
    // 103}. Five rows in chunks of two span three chunks, the last one partly filled. The dataset
    // name is fixed, so a test can call this once per file.
    ColumnTable table(std::uint64_t rows) {
        h5::DataSet dataSet = createChunkedDataSet(
            m_file, "rows", rowType(),
            {.chunkRows = 2, .rows = rows, .noChunkCache = true, .shuffle = true});
        std::vector<Row> stored;
        for (std::uint64_t i = 0; i < rows; ++i)
            stored.push_back({static_cast<std::uint8_t>(i % 2), 0.5 * double(i), 100 + i});
        dataSet.write<Row>(0, stored, rowType());
        return ColumnTable(dataSet);
    }

    // Reads all members together, which shows whether a column write touched its neighbours.
    std::vector<Row> rows(const ColumnTable& table) const {
        return table.dataSet().read<Row>(0, table.rowCount(), rowType());
    }

    testsupport::TemporaryDirectory m_folder;
    h5::File m_file =
        h5::File::create(m_folder.path() / "columns.h5", h5::FileCreationProperties());
};

TEST_F(DataSetTableTest, AColumnIsReadAloneByName) {
    const ColumnTable columns = table(5);
    EXPECT_EQ(columns.readColumn<double>("value", h5::DataType::float64()),
              (std::vector<double>{0.0, 0.5, 1.0, 1.5, 2.0}));
    EXPECT_EQ(columns.readColumn<std::uint64_t>("count", h5::DataType::uint64()),
              (std::vector<std::uint64_t>{100, 101, 102, 103, 104}));
    EXPECT_EQ(columns.readFlagColumn("flag"), (std::vector<bool>{false, true, false, true, false}));
}

TEST_F(DataSetTableTest, WritingAColumnKeepsTheOtherMembersOfEveryRow) {
    ColumnTable columns = table(5);
    const std::vector<double> values{-1, -2, -3, -4, -5};
    columns.writeColumn<double>("value", h5::DataType::float64(), values);
    // The stored flags were 0, 1, 0, 1, 0, so rows 0, 3 and 4 change. Both columns are written
    // before anything is read, so the flag write must also leave the new values alone.
    columns.writeFlagColumn("flag", {true, true, false, false, true});
    const std::vector<Row> stored = rows(columns);
    for (std::size_t i = 0; i < stored.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(stored[i].value, values[i]);
        EXPECT_EQ(stored[i].count, 100 + i);
    }
    EXPECT_EQ(columns.readFlagColumn("flag"), (std::vector<bool>{true, true, false, false, true}));
}

TEST_F(DataSetTableTest, AnEmptyDataSetHasEmptyColumns) {
    ColumnTable columns = table(0);
    EXPECT_TRUE(columns.readColumn<double>("value", h5::DataType::float64()).empty());
    // An empty span is valid for a table without rows: the write must neither throw nor add a row.
    columns.writeColumn<double>("value", h5::DataType::float64(), std::span<const double>());
    columns.writeFlagColumn("flag", {});
    EXPECT_EQ(columns.rowCount(), 0u);
}

TEST_F(DataSetTableTest, CopiesShareTheDataSetAndAMovedFromTableHoldsNone) {
    ColumnTable columns = table(3);
    ColumnTable copy = columns;
    const std::vector<double> values{7, 8, 9};
    // Written through the copy and read through the original: copying a table copies its handle,
    // not the stored rows.
    copy.writeColumn<double>("value", h5::DataType::float64(), values);
    EXPECT_EQ(columns.readColumn<double>("value", h5::DataType::float64()), values);
    const ColumnTable moved = std::move(columns);
    EXPECT_TRUE(moved.dataSet().isValid());
    EXPECT_FALSE(columns.dataSet().isValid()); // NOLINT(bugprone-use-after-move)
}

} // namespace
