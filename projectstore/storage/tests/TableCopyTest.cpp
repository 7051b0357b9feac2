/*
 * Checks what copying a status or result table does to its dataset, rows, ids and cache. Each test
 * writes a source dataset with `foreignTable`, opens it as a table, copies it, then examines both
 * the returned table object and the dataset it left in the file. A source of the current record
 * type keeps its own chunking, while one of an older type is rewritten with the current record and
 * layout.
 */
#include "StorageTestFiles.h"
#include "TableProbe.h"
#include "platform/h5/CompoundType.h"
#include "platform/h5/Group.h"
#include "projectstore/storage/ResultTable.h"
#include "projectstore/storage/StatusTable.h"
#include "testsupport/TemporaryDirectory.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

using storagetest::foreignTable;
using storagetest::storedRows;

// A status record of an older table version: some members of today's
// record, one that today's record no longer has, and the last member first.
struct OldStatus {
    std::uint64_t ID;
    bool TXused;
    std::uint64_t deviceID;
    // Has no counterpart in the current record, so a rebuild has to leave it out and still find
    // the two time members that follow it.
    double obsolete;
    std::int64_t start_time_s;
    std::int32_t start_time_ns;
};

// Rows are written straight from `OldStatus` memory through this type, so names, order and widths
// must follow the struct. Natural alignment reproduces the padding: on a usual 64-bit platform
// `TXused` is at offset 8 and `deviceID` at 16, not 9.
h5::CompoundType oldStatusType() {
    return h5::CompoundType::naturallyAligned({{"ID", h5::DataType::uint64()},
                                               {"TXused", h5::DataType::boolean()},
                                               {"deviceID", h5::DataType::uint64()},
                                               {"obsolete", h5::DataType::float64()},
                                               {"start_time_s", h5::DataType::int64()},
                                               {"start_time_ns", h5::DataType::int32()}});
}

// A result record from before the electrode disposition moved to the statuses.
struct OldResult {
    std::uint64_t ID;
    std::uint64_t VchanID;
    std::uint8_t elecDispo;
    double Sp;
};

// Must mirror `OldResult` member by member, including the gap after the one-byte `elecDispo`,
// which puts `Sp` at offset 24 rather than 17.
h5::CompoundType oldResultType() {
    return h5::CompoundType::naturallyAligned({{"ID", h5::DataType::uint64()},
                                               {"VchanID", h5::DataType::uint64()},
                                               {"elecDispo", h5::DataType::uint8()},
                                               {"Sp", h5::DataType::float64()}});
}

// Gives the kind and order of the filters but drops their parameters, so tests that care about the
// deflate level compare `parameters` separately.
std::vector<std::string> filterIds(const h5::DataSet& dataSet) {
    std::vector<std::string> ids;
    for (const h5::Filter& filter : dataSet.creationProperties().filters())
        ids.push_back(filter.id == H5Z_FILTER_SHUFFLE   ? "shuffle"
                      : filter.id == H5Z_FILTER_DEFLATE ? "deflate"
                                                        : "other");
    return ids;
}

class TableCopyTest : public testing::Test {
protected:
    // Declared before the files because their initialisers use its path; members are destroyed in
    // reverse order, so both file objects go before the folder does.
    testsupport::TemporaryDirectory m_folder;
    h5::File m_source =
        h5::File::create(m_folder.path() / "source.h5", h5::FileCreationProperties());
    h5::File m_target =
        h5::File::create(m_folder.path() / "target.h5", h5::FileCreationProperties());
};

TEST_F(TableCopyTest, ATableOfTheCurrentTypeIsCopiedAsAnObject) {
    // Chunks of 7 rows and no filters: a rebuild would give 50 rows and deflate.
    std::vector<Project_Status_t> rows(3);
    // Gives ids 1, 3 and 5 with sample counts 1000 to 1002, so an id can't be mistaken for a row
    // index.
    for (std::uint64_t k = 0; k < rows.size(); ++k) {
        rows[k].ID = 2 * k + 1;
        rows[k].n_sample = 1000 + k;
    }
    // The next id 12 is well above the highest id plus one, 6, so a copy that recomputed it from
    // the rows would be noticed.
    foreignTable<Project_Status_t>(m_source, "plain", createStatusType(), 2, 12, rows,
                                   {.chunkRows = 7, .deflateLevel = 1});
    StatusTable source = openStatusTable(m_source, "plain");
    // Has to come before the copy, which is expected to take over the caching state its source has
    // at that moment.
    source.initCaching();
    const StatusTable copy = copyStatusTable(source, m_target, "status");
    const h5::DataSet copied = m_target.dataSet("status");
    EXPECT_EQ(copied.creationProperties().chunkRows(), 7u);
    EXPECT_EQ(filterIds(copied), (std::vector<std::string>{"deflate"}));
    EXPECT_EQ(copied.creationProperties().filters()[0].parameters, (std::vector<unsigned>{1}));
    EXPECT_EQ(copy.getKnownIds(), (std::set<std::uint64_t>{1, 3, 5}));
    EXPECT_EQ(copy.viewNextId(), 12u);
    EXPECT_EQ(copy.getVersion(), 2u);
    EXPECT_TRUE(copy.isCaching());
    EXPECT_EQ(storedRows<Project_Status_t>(copied, createStatusType())[2].n_sample, 1002u);
}

TEST_F(TableCopyTest, AnOlderStatusTypeIsRebuiltWithTheCurrentRecord) {
    // The second row has a negative start second and a false flag, so sign and both boolean values
    // pass through the conversion.
    const std::vector<OldStatus> rows{{3, true, 40, 1.5, 1'600'000'000, 999'999'999},
                                      {8, false, 41, 2.5, -5, 7}};
    foreignTable<OldStatus>(m_source, "status", oldStatusType(), 1, 20, rows,
                            {.chunkRows = 10, .deflateLevel = 9, .shuffle = true});
    const StatusTable source = openStatusTable(m_source, "status");
    const StatusTable copy = copyStatusTable(source, m_target, "status");
    const h5::DataSet rebuilt = m_target.dataSet("status");
    EXPECT_TRUE(rebuilt.storedType() == createStatusType());
    // The source has chunks of 10 rows, so 50 shows that the layout was made anew. The deflate
    // level 9 is carried over, yet shuffle is not.
    EXPECT_EQ(rebuilt.creationProperties().chunkRows(), 50u);
    EXPECT_EQ(filterIds(rebuilt), (std::vector<std::string>{"deflate"}));
    EXPECT_EQ(rebuilt.creationProperties().filters()[0].parameters, (std::vector<unsigned>{9}));
    EXPECT_EQ(rebuilt.maximumRows(), h5::DataSpace::s_unlimited);
    // Raised from the 1 stored in the source, whereas the next id 20 is kept although the highest
    // id is 8.
    EXPECT_EQ(copy.getVersion(), 2u);
    EXPECT_EQ(copy.viewNextId(), 20u);
    EXPECT_EQ(copy.getKnownIds(), (std::set<std::uint64_t>{3, 8}));
    EXPECT_FALSE(copy.isCaching());
    const std::vector<Project_Status_t> stored =
        storedRows<Project_Status_t>(rebuilt, createStatusType());
    // Stops the test on a wrong row count, since the lines below index into the vector.
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].ID, 3u);
    EXPECT_EQ(stored[0].deviceID, 40u);
    EXPECT_TRUE(stored[0].TXused);
    EXPECT_EQ(stored[0].start_time_s, 1'600'000'000);
    EXPECT_EQ(stored[0].start_time_ns, 999'999'999);
    EXPECT_EQ(stored[1].start_time_s, -5);
    EXPECT_EQ(stored[1].n_sample, 0u); // not in the older record
    EXPECT_EQ(stored[1].rx_temp, 0.0);
    // Opens the table again from the file, which shows that the ids are in the stored rows and not
    // just in the returned object.
    EXPECT_EQ(openStatusTable(m_target, "status").getKnownIds(), copy.getKnownIds());
}

TEST_F(TableCopyTest, ARebuiltCopyCachesWhenTheSourceDoes) {
    const std::vector<OldStatus> rows{{4, true, 40, 0, 10, 20}};
    foreignTable<OldStatus>(m_source, "status", oldStatusType(), 0, 5, rows, {.chunkRows = 10});
    StatusTable source = openStatusTable(m_source, "status");
    source.initCaching();
    // The copy is wrapped in the probe because the test looks at the cached entries themselves and
    // not only at the caching flag.
    const TableProbe<StatusTable> copy(copyStatusTable(source, m_target, "status"));
    ASSERT_TRUE(copy.isCaching());
    ASSERT_EQ(copy.cacheEntries().size(), 1u);
    EXPECT_EQ(copy.cacheEntries()[0].start_time_ns, 20);
    // The only row has id 4 and index 0, so a lookup that returned the id would fail.
    EXPECT_EQ(copy.getIdIndex(4), 0u);
}

TEST_F(TableCopyTest, AnOlderResultTypeIsRebuiltKeepingIdsOrderAndNextId) {
    // Ids 2, 5 and 6 leave gaps, and `VchanID` 11 occurs twice; the rebuilt table must keep the
    // rows in this order without renumbering or merging them.
    const std::vector<OldResult> rows{{2, 11, 6, -0.25}, {5, 12, 3, 0.5}, {6, 11, 6, 1.0}};
    h5::Group oldResults = m_source.createGroup("results");
    foreignTable<OldResult>(oldResults, "old_results", oldResultType(), 0, 9, rows,
                            {.chunkRows = 50});
    const ResultTable source = openResultTable(oldResults, "old_results");
    // Source and copy share one group here, so the copy needs a name other than "old_results", and
    // the source dataset stays beside it.
    const ResultTable copy = copyResultTable(source, oldResults, "results");
    // The source was written with version 0, so 1 comes from the rebuild, while the next id 9 is
    // the source's own.
    EXPECT_EQ(copy.getVersion(), 1u);
    EXPECT_EQ(copy.viewNextId(), 9u);
    EXPECT_EQ(copy.getKnownIds(), (std::set<std::uint64_t>{2, 5, 6}));
    const std::vector<Project_Result_t> stored =
        storedRows<Project_Result_t>(oldResults.dataSet("results"), createResultType());
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_EQ(stored[1].VchanID, 12u);
    EXPECT_EQ(stored[1].Sp, 0.5);
    EXPECT_EQ(stored[2].ID, 6u);
    EXPECT_EQ(filterIds(oldResults.dataSet("results")), (std::vector<std::string>{"deflate"}));
}

} // namespace
