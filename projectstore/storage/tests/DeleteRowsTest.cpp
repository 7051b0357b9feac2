/*
 * Deletes rows at two levels: deleteRows removes runs of row numbers from a plain dataset, and the
 * tables remove rows by ID while keeping the file, the known IDs and the cached entries in step.
 * Most results are read back from the file instead of being taken from the table. The later tests
 * make a delete or an append fail partway and check that rows and known IDs return to their
 * earlier state, although an ID used by a failed append stays used.
 */
#include "StorageTestFiles.h"
#include "TableProbe.h"
#include "platform/h5/CompoundType.h"
#include "projectstore/storage/ChannelTable.h"
#include "projectstore/storage/DeviceTable.h"
#include "projectstore/storage/StatusTable.h"
#include "projectstore/storage/TableRows.h"
#include "testsupport/TemporaryDirectory.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <numeric>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using storagetest::foreignTable;
using storagetest::storedRows;

std::vector<std::uint64_t> idsOf(const std::vector<Project_Device_t>& rows) {
    std::vector<std::uint64_t> ids;
    for (const Project_Device_t& row : rows)
        ids.push_back(row.ID);
    return ids;
}

class DeleteRowsTest : public testing::Test {
protected:
    testsupport::TemporaryDirectory m_folder;
    h5::File m_file = h5::File::create(m_folder.path() / "rows.h5", h5::FileCreationProperties());

    // A dataset of the numbers 0 .. count - 1, one per row.
    h5::DataSet numbers(std::uint64_t count) {
        std::vector<std::uint64_t> rows(count);
        std::iota(rows.begin(), rows.end(), 0);
        // Created without a row count so that it can be resized, which both appendRows and
        // deleteRows need. Chunks of four rows make the longer cases cross chunk borders.
        h5::DataSet dataSet =
            createChunkedDataSet(m_file, "numbers", h5::DataType::uint64(), {.chunkRows = 4});
        appendRows<std::uint64_t>(dataSet, h5::DataType::uint64(), rows);
        return dataSet;
    }

    // A device table holding the IDs 1 .. count.
    DeviceTable devices(std::uint64_t count) {
        DeviceTable table = createDeviceTable(m_file, "devices");
        // The table gives out the IDs itself, starting at 1, so the device with the serial 100 + k
        // gets the ID k + 1.
        for (std::uint64_t k = 0; k < count; ++k)
            table.appendDevice({.serial = static_cast<std::uint16_t>(100 + k)});
        return table;
    }

    std::vector<std::uint64_t> storedDeviceIds() {
        return idsOf(storedRows<Project_Device_t>(m_file.dataSet("devices"), createDeviceType()));
    }
};

// A run is {first row, number of rows}: {3, 2} deletes rows 3 and 4. Each row stores its own
// original index, so `remaining` names the rows that were kept and also proves their order.
struct RowDeletion {
    const char* name;
    std::uint64_t rows;
    RowRuns runs;
    std::vector<std::uint64_t> remaining;
};

class RowDeletionTest : public DeleteRowsTest, public testing::WithParamInterface<RowDeletion> {};

TEST_P(RowDeletionTest, KeepsTheOtherRowsPackedInOrder) {
    h5::DataSet dataSet = numbers(GetParam().rows);
    deleteRows<std::uint64_t>(dataSet, h5::DataType::uint64(), GetParam().runs);
    EXPECT_EQ(storedRows<std::uint64_t>(dataSet, h5::DataType::uint64()), GetParam().remaining);
}

// In the overlapping case {0, 10} covers rows 0 to 9, {2, 3} lies inside it and {7, 5} covers rows
// 7 to 11. Together they delete rows 0 to 11 once each, leaving 12, 13 and 14; adding up the run
// lengths would give 18, more than the 15 rows there are. A run of 10 starting at row 3 of 5
// deletes only rows 3 and 4.
INSTANTIATE_TEST_SUITE_P(
    Runs, RowDeletionTest,
    testing::Values(
        RowDeletion{"NoRun", 3, {}, {0, 1, 2}}, RowDeletion{"FirstRows", 5, {{0, 3}}, {3, 4}},
        RowDeletion{"LastRunReachesTheEnd", 5, {{1, 1}, {3, 2}}, {0, 2}},
        RowDeletion{
            "OverlappingRunsDeleteEachRowOnce", 15, {{0, 10}, {2, 3}, {7, 5}}, {12, 13, 14}},
        RowDeletion{"ARunPastTheLastRowStopsThere", 5, {{3, 10}}, {0, 1, 2}},
        RowDeletion{"EveryRow", 4, {{0, 4}}, {}},
        RowDeletion{"RowsKeptBetweenAndAfter", 9, {{1, 2}, {5, 1}}, {0, 3, 4, 6, 7, 8}}),
    [](const testing::TestParamInfo<RowDeletion>& info) { return std::string(info.param.name); });

struct IdDeletion {
    const char* name;
    std::set<std::uint64_t> ids;
    std::vector<std::uint64_t> remaining;
};

class IdDeletionTest : public DeleteRowsTest, public testing::WithParamInterface<IdDeletion> {};

TEST_P(IdDeletionTest, RemovesTheRowsAndTheIdsTogether) {
    DeviceTable table = devices(5);
    table.deleteDevice(GetParam().ids);
    EXPECT_EQ(storedDeviceIds(), GetParam().remaining);
    const std::set<std::uint64_t> known(GetParam().remaining.begin(), GetParam().remaining.end());
    EXPECT_EQ(table.getKnownIds(), known);
    // The next ID stays 6 even when every row is gone: a deleted ID is not handed out again.
    EXPECT_EQ(table.viewNextId(), 6u);
}

// In a fresh table the ID n sits in row n - 1, so the IDs 2, 4 and 5 are row 1 and the adjacent
// rows 3 and 4.
INSTANTIATE_TEST_SUITE_P(Sets, IdDeletionTest,
                         testing::Values(IdDeletion{"EmptySetChangesNothing", {}, {1, 2, 3, 4, 5}},
                                         IdDeletion{"RowsZeroToTwo", {1, 2, 3}, {4, 5}},
                                         IdDeletion{"RowsOneThreeAndFour", {2, 4, 5}, {1, 3}},
                                         IdDeletion{"EveryRow", {1, 2, 3, 4, 5}, {}}),
                         [](const testing::TestParamInfo<IdDeletion>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(DeleteRowsTest, AnUnknownIdInTheSetChangesNothing) {
    DeviceTable table = devices(5);
    // The IDs 2 and 3 exist and 8 does not. The whole set has to be checked before any row is
    // removed, or the two valid devices would be lost when the call throws.
    EXPECT_THROW(table.deleteDevice(std::set<std::uint64_t>{2, 3, 8}), std::out_of_range);
    EXPECT_THROW(table.deleteDevice(0), std::out_of_range);
    EXPECT_EQ(storedDeviceIds(), (std::vector<std::uint64_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(table.getKnownIds().size(), 5u);
}

TEST_F(DeleteRowsTest, CachedEntriesFollowTheirRows) {
    StatusTable statuses = createStatusTable(m_file, "status");
    // Caching starts before the appends, so the cache has to take in each new status as well as
    // follow the deletion.
    statuses.initCaching();
    for (std::int64_t start = 1; start <= 6; ++start) {
        Project_Status_t status{};
        status.start_time_s = start * 100;
        statuses.appendStatus(status);
    }
    // The IDs 1, 4 and 6 remain, in rows 0, 1 and 2. The ID 6 thus moves from row 5 to row 2, and
    // its start time of 600 must move with it.
    statuses.deleteStatus(std::set<std::uint64_t>{2, 3, 5});
    // The probe takes the table over; `statuses` must not be used after this line.
    TableProbe<StatusTable> probe(std::move(statuses));
    ASSERT_EQ(probe.cacheEntries().size(), 3u);
    EXPECT_EQ(probe.cacheEntries()[1].ID, 4u);
    EXPECT_EQ(probe.cacheEntries()[2].start_time_s, 600);
    EXPECT_EQ(probe.getIdIndex(6), 2u);
    probe.stopCaching();
    // Asked again without the cache: the row found for an ID must not depend on caching.
    EXPECT_EQ(probe.getIdIndex(6), 2u);
}

// A devices table written by another program without chunks: rows can be
// written but the dataset cannot change its size, so every delete fails
// after the rows were moved.
class UnresizableTableTest : public DeleteRowsTest {
protected:
    void SetUp() override {
        std::vector<Project_Device_t> rows;
        for (std::uint64_t id = 1; id <= 5; ++id)
            rows.push_back({.ID = id, .serial = static_cast<std::uint16_t>(10 * id)});
        foreignTable<Project_Device_t>(m_file, "devices", createDeviceType(), 0, 6, rows,
                                       {.chunkRows = 0});
        // Read back from the file, so the later comparison is between two reads of the same
        // dataset.
        m_original = storedRows<Project_Device_t>(m_file.dataSet("devices"), createDeviceType());
    }

    void expectUnchanged(const DeviceTable& table) {
        const std::vector<Project_Device_t> now =
            storedRows<Project_Device_t>(m_file.dataSet("devices"), createDeviceType());
        // Stops here on a size mismatch, because the loop indexes both vectors by the same k.
        ASSERT_EQ(now.size(), m_original.size());
        for (std::size_t k = 0; k < now.size(); ++k) {
            EXPECT_EQ(now[k].ID, m_original[k].ID) << k;
            EXPECT_EQ(now[k].serial, m_original[k].serial) << k;
        }
        EXPECT_EQ(table.getKnownIds(), (std::set<std::uint64_t>{1, 2, 3, 4, 5}));
        // Opening the table afresh takes its IDs from the file, which shows that the undo reached
        // the stored rows and not only the table in memory.
        EXPECT_EQ(openDeviceTable(m_file, "devices").getKnownIds(), table.getKnownIds());
    }

    std::vector<Project_Device_t> m_original;
};

TEST_F(UnresizableTableTest, AFailedDeleteOfASetLeavesTableAndFileAsTheyWere) {
    DeviceTable table = openDeviceTable(m_file, "devices");
    // Dropping rows 0 and 2 packs the IDs 2, 4 and 5 into the first three rows before the resize
    // fails, so the undo has to restore overwritten rows.
    EXPECT_THROW(table.deleteDevice(std::set<std::uint64_t>{1, 3}), h5::DataSetException);
    expectUnchanged(table);
}

TEST_F(UnresizableTableTest, AFailedDeleteOfOneIdLeavesTableAndFileAsTheyWere) {
    DeviceTable table = openDeviceTable(m_file, "devices");
    EXPECT_THROW(table.deleteDevice(2), h5::DataSetException);
    expectUnchanged(table);
}

// A device table over its dataset as it is, without the checks of opening.
class UncheckedDeviceTable : public DeviceTable {
public:
    explicit UncheckedDeviceTable(h5::DataSet dataSet) : DeviceTable(std::move(dataSet)) {}
};

TEST_F(DeleteRowsTest, AFailedAppendShrinksTheDataSetBack) {
    // The stored "serial" is a string: a record's number cannot be converted
    // to it. Opening refuses such a table; the table is made over it here so
    // that the write fails after the dataset has grown.
    const h5::CompoundType foreign(
        {{"ID", h5::DataType::uint64(), 0}, {"serial", h5::DataType::utf8String(), 8}}, 16);
    UncheckedDeviceTable table(
        foreignTable<Project_Device_t>(m_file, "devices", foreign, 0, 1, {}, {.chunkRows = 50}));
    // The append takes the ID 1 and grows the dataset by a row, then fails to write it. The new
    // row must be taken away again, or the file would keep a row that no append completed.
    EXPECT_THROW(table.appendDevice({}), h5::DataSetException);
    EXPECT_EQ(m_file.dataSet("devices").rows(), 0u);
    EXPECT_TRUE(table.getKnownIds().empty());
    EXPECT_EQ(table.viewNextId(), 2u); // the id of the failed append is not given again
}

} // namespace
