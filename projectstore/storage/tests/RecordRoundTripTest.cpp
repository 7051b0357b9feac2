/*
 * Writes records to a fresh HDF5 file and reads them back, to show that storage changes neither
 * times nor text. One test appends status rows through a StatusTable, the other writes filter rows
 * straight into a chunked dataset. Both compare what returns with the values they began with.
 */
#include "StorageTestFiles.h"
#include "platform/chronokit/HighPrecisionTime.h"
#include "platform/h5/Group.h"
#include "projectstore/storage/ProjectFileLayout.h"
#include "projectstore/storage/ResultDataRecords.h"
#include "projectstore/storage/StatusTable.h"
#include "testsupport/TemporaryDirectory.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using storagetest::storedRows;

class RecordRoundTripTest : public testing::Test {
protected:
    testsupport::TemporaryDirectory m_folder;
    h5::File m_file = h5::File::create(m_folder.path() / "r.h5", h5::FileCreationProperties());
};

TEST_F(RecordRoundTripTest, StartAndSampleTimesComeBackToTheNanosecond) {
    // The list takes counts on both sides of zero and the largest one: INT64_MAX nanoseconds is
    // 9,223,372,036 s and 854,775,807 ns.
    const std::vector<HighPrecisionTime> times{
        HighPrecisionTime(1'700'000'000, 123'456'789), HighPrecisionTime::fromNanoseconds(-1),
        HighPrecisionTime(-86'400, 999'999'999), HighPrecisionTime::fromNanoseconds(1),
        HighPrecisionTime::fromNanoseconds(INT64_MAX)};
    StatusTable table = createStatusTable(m_file, "status");
    for (const HighPrecisionTime& time : times) {
        // Value-initialised, so the fields that the test does not set are stored as zeros.
        Project_Status_t status{};
        status.start_time_s = time.get_timestamp();
        status.start_time_ns = time.get_nanoseconds();
        status.sample_time_s = time.get_timestamp();
        status.sample_time_ns = time.get_nanoseconds();
        table.appendStatus(status);
    }
    const std::vector<Project_Status_t> stored =
        storedRows<Project_Status_t>(m_file.dataSet("status"), createStatusType());
    // Must stop the test on a mismatch, since the loop indexes `stored` by the positions of
    // `times`.
    ASSERT_EQ(stored.size(), times.size());
    for (std::size_t k = 0; k < times.size(); ++k) {
        EXPECT_EQ(HighPrecisionTime(stored[k].start_time_s, stored[k].start_time_ns), times[k]);
        EXPECT_EQ(HighPrecisionTime(stored[k].sample_time_s, stored[k].sample_time_ns), times[k]);
    }
}

// The file's 32-byte filter record: the name is a variable-length string.
struct StoredFilter {
    std::uint64_t scale;
    // Points to the caller's text on a write, and to memory that HDF5 allocated on a read.
    const char* name;
    // Brings the row to 32 bytes: 8 for the scale, 8 for the pointer and 16 here.
    char padding[16];
};

TEST_F(RecordRoundTripTest, AFilterNameInUtf8ComesBackUnchanged) {
    h5::Group global = m_file.createGroup("global");
    // Has to come before the dataset, which looks up "filterType" in this group.
    commitResultDataTypes(global);
    // Holds UTF-8 sequences of two, three and four bytes.
    const std::string name = "Hampel \xc3\xa9t\xc3\xa9 \xe2\x88\x86t \xf0\x9f\x8c\x8a";
    const std::vector<StoredFilter> rows{{5, name.c_str(), {}}, {0, "", {}}};
    h5::DataSet filters =
        createChunkedDataSet(m_file, "filters", global.committedType("filterType"),
                             {.chunkRows = 2, .rows = 2, .shuffle = true});
    filters.write<StoredFilter>(0, rows, createFilterType());
    m_file.flush();
    std::vector<StoredFilter> read = filters.read<StoredFilter>(0, 2, createFilterType());
    EXPECT_EQ(read[0].scale, 5u);
    EXPECT_EQ(std::string(read[0].name), name);
    EXPECT_EQ(std::string(read[1].name), "");
    const h5::DataSpace space = h5::DataSpace::fixedRows(2);
    // Frees the strings that the read allocated; the comparisons above must be done by then.
    H5Dvlen_reclaim(createFilterType().id(), space.id(), H5P_DEFAULT, read.data());
}

} // namespace
