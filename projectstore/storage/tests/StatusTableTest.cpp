/*
 * Checks StatusTable and the overlap grouping against answers computed by hand, with the table
 * tests repeated for three ways of running the cache. StatusFile makes a table in a temporary
 * folder, and record and summary build what goes into it. A parameterised test that uses
 * StatusFile calls rowsWritten once its rows are stored, because one of the modes switches its
 * cache on only then. Other tests compare a cached table with the same table reopened during
 * random changes, check that failing calls change nothing, and read the stored columns with h5py.
 */
#include "projectstore/storage/StatusTable.h"

#include "StorageTestFiles.h"
#include "TableProbe.h"
#include "platform/chronokit/HighPrecisionTime.h"
#include "platform/h5/CompoundType.h"
#include "platform/h5/Exceptions.h"
#include "projectstore/storage/StatusOverlapGroups.h"
#include "testsupport/ExternalProgram.h"
#include "testsupport/TemporaryDirectory.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <optional>
#include <ostream>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using storagetest::foreignTable;
using storagetest::storedRows;
using Groups = std::vector<std::set<std::uint64_t>>;

// The find functions return this when no row matches. Passed in as an ID, it must be refused like
// any other ID the table does not hold.
constexpr std::uint64_t s_none = StatusTable::s_not_found;
constexpr std::uint64_t s_most_samples = std::numeric_limits<std::uint64_t>::max();

HighPrecisionTime ns(std::int64_t count) {
    return HighPrecisionTime::fromNanoseconds(count);
}
HighPrecisionTime seconds(std::int64_t count) {
    return HighPrecisionTime(count, 0);
}

const HighPrecisionTime s_t0 = seconds(1'700'000'000);
const HighPrecisionTime s_ms = ns(1'000'000);
// The earliest second that the time type rebuilds from (seconds, nanoseconds).
const HighPrecisionTime s_first_second = seconds(-9'223'372'036);
// About 9'223'372'036.85 s. An interval whose computed end would lie later is expected to end
// exactly here.
const HighPrecisionTime s_last_instant = ns(std::numeric_limits<std::int64_t>::max());

// The columns that tell the test statuses apart.
struct StatusOf {
    std::uint64_t deviceID = 0;
    std::uint64_t startIndex = 0;
    HighPrecisionTime start;
    // The length of one sample. A status lasts from start to start + sampleTime x nSample, both
    // ends included: 1 ms x 5000 ends 5 s after the start.
    HighPrecisionTime sampleTime;
    std::uint64_t nSample = 0;
};

// Value-initialises the record first, so callers need to set only the further columns they care
// about. The ID is not set here: appendStatus assigns it, or the caller does so before
// writeStatus.
Project_Status_t record(const StatusOf& of) {
    Project_Status_t status{};
    status.deviceID = of.deviceID;
    status.startIndex = of.startIndex;
    status.start_time_s = of.start.get_timestamp();
    status.start_time_ns = of.start.get_nanoseconds();
    status.sample_time_s = of.sampleTime.get_timestamp();
    status.sample_time_ns = of.sampleTime.get_nanoseconds();
    status.n_sample = of.nSample;
    return status;
}

// A summary as the overlap grouping sees it.
ids_time_t summary(std::uint64_t id, HighPrecisionTime start, HighPrecisionTime sampleTime,
                   std::uint64_t nSample) {
    // Goes through cacheEntryOf, so the grouping cases work on the same kind of entry that the
    // cache holds. Device and start index stay 0 because the cases differ only in ID and interval.
    Project_Status_t status = record({0, 0, start, sampleTime, nSample});
    status.ID = id;
    return StatusTable::cacheEntryOf(status);
}

// Copies the columns into a tuple, which gives == and leaves any padding out of the comparison. A
// column added to ids_time_t has to be added here too, or tests will not notice a difference in
// it.
auto fieldsOf(const ids_time_t& s) {
    return std::tuple(s.ID, s.deviceID, s.startIndex, s.gps_lat, s.gps_long, s.gps_alt,
                      s.start_time_s, s.start_time_ns, s.sample_time_s, s.sample_time_ns,
                      s.n_sample, s.continuousSurvey);
}

// Stricter than comparing columns: any padding counts, and 0.0 differs from -0.0. It suits records
// that are expected to come back exactly as they were handed over.
template <class Record> bool sameBytes(const Record& a, const Record& b) {
    return std::memcmp(&a, &b, sizeof(Record)) == 0;
}

// The cache switched off; switched on before the rows were written, so that
// every append, write and delete keeps it; or filled from the file after.
enum class CacheMode { Off, KeptByWrites, FilledFromFile };

std::string nameOf(CacheMode mode) {
    switch (mode) {
    case CacheMode::Off:
        return "CacheOff";
    case CacheMode::KeptByWrites:
        return "CacheKeptByWrites";
    case CacheMode::FilledFromFile:
        return "CacheFilledFromFile";
    }
    // Reached only for a value that is none of the three enumerators.
    return "";
}

// Shared by StatusReaderTest and StatusTableTest, so a mode added here runs in both. It needs a
// name of its own in nameOf, since the names end up in the test names.
const auto s_cache_modes =
    testing::Values(CacheMode::Off, CacheMode::KeptByWrites, CacheMode::FilledFromFile);

// A status table in a new file.
class StatusFile {
public:
    explicit StatusFile(CacheMode mode) : m_mode(mode) {
        if (m_mode == CacheMode::KeptByWrites)
            m_table.initCaching();
    }

    // Switches the cache on after the rows were written, when the mode asks.
    void rowsWritten() {
        // Does nothing in the other two modes, so a test can call it without looking at its mode.
        // Until this call a FilledFromFile table answers without a cache.
        if (m_mode == CacheMode::FilledFromFile)
            m_table.initCaching();
    }

    // appendStatus writes the new ID into its argument, hence the local record. A caller that
    // needs the completed record calls table().appendStatus itself.
    std::uint64_t append(const StatusOf& of) {
        Project_Status_t status = record(of);
        return m_table.appendStatus(status);
    }

    h5::File& file() { return m_file; }
    StatusTable& table() { return m_table; }

private:
    // The declaration order matters: the file is created inside the folder and the table inside
    // the file. Destruction runs the other way, so the table and the file are gone before the
    // folder is.
    testsupport::TemporaryDirectory m_folder;
    h5::File m_file = h5::File::create(m_folder.path() / "status.h5", h5::FileCreationProperties());
    StatusTable m_table = createStatusTable(m_file, "status");
    CacheMode m_mode;
};

// ---------------------------------------------------------------------------
// Every reader over one table, with the cache off and on.
//
// Rows in order (ID: device, start index, start, sample time x count):
//   1: 10, 0, t0,         1 ms x 5000   [t0, t0 + 5 s]
//   2: 10, 1, t0,         1 ms x 4000   [t0, t0 + 4 s]
//   3: 10, 1, t0 + 1 ns,  1 ms x 5000   [t0 + 1 ns, t0 + 5 s + 1 ns]
//   (4: 20, 9, t0 + 2 s: deleted)
//   5: 20, 7, t0 + 10 s,  2 ms x 1000   [t0 + 10 s, t0 + 12 s]
//   6: 20, 3, t0 + 10 s,  2 ms x 1000   (first written as another status)
//   7: 30, 0, t0 + 100 s, 1 ms x 10
//   8: 10, 0, t0 - 5 s,   1 ms x 5000   [t0 - 5 s, t0]: touches 1 and 2
// ---------------------------------------------------------------------------

struct ExtraColumns {
    // Latitude, longitude and altitude, in the order in which getStatusGps returns them.
    std::array<double, 3> gps;
    std::uint8_t continuousSurvey;
    std::int32_t rxVersion;
    bool txUsed;
};

// Writes the rows listed above and keeps a copy of the records, so that a check can ask for the
// expected record by ID. Checks get the table as const and so cannot change the rows they are
// judged by.
class StatusReaderFixture {
public:
    explicit StatusReaderFixture(CacheMode mode) : m_statuses(mode) {
        add({10, 0, s_t0, s_ms, 5000}, {{45.5, 6.25, 310.0}, 1, 3, true});
        add({10, 1, s_t0, s_ms, 4000}, {{45.75, 6.5, 305.5}, 0, 4, false});
        add({10, 1, s_t0 + ns(1), s_ms, 5000}, {{46.0, 6.75, 300.25}, 2, 5, true});
        add({20, 9, s_t0 + seconds(2), s_ms, 100}, {{1.0, 2.0, 3.0}, 0, 9, true});
        add({20, 7, s_t0 + seconds(10), 2 * s_ms, 1000}, {{-12.5, 130.125, 0.5}, 4, -1, false});
        // Becomes ID 6 and is overwritten below. Device 99 and start index 42 occur nowhere else,
        // so an answer that mentions them comes from a stale entry.
        add({99, 42, s_t0 + seconds(50), s_ms, 7}, {{9.0, 9.0, 9.0}, 9, 9, false});
        add({30, 0, s_t0 + seconds(100), s_ms, 10}, {{0.0, -0.0, 1e9}, 0, 2, false});
        add({10, 0, s_t0 - seconds(5), s_ms, 5000}, {{-90.0, -180.0, -1.5}, 255, 6, true});
        // Deleted before ID 6 is written: the rows are then 1, 2, 3, 5, 6, 7, 8, and ID 6 stands
        // at position 4, counted from 0, instead of 5. The write has to find its row by ID, not
        // work the position out from it.
        m_statuses.table().deleteStatus(4);
        Project_Status_t sixth = with(record({20, 3, s_t0 + seconds(10), 2 * s_ms, 1000}),
                                      {{-12.75, 130.25, 1.25}, 5, 0, true});
        sixth.ID = 6;
        m_statuses.table().writeStatus(sixth);
        // Replaces the copy made when the row was appended, so that written(6) gives the record as
        // overwritten.
        m_written[6] = sixth;
        m_statuses.rowsWritten();
    }

    const StatusTable& table() { return m_statuses.table(); }
    // Throws for an ID that was never appended. ID 4 is still found here although its row was
    // deleted, so an entry does not mean that the table holds the row.
    const Project_Status_t& written(std::uint64_t id) const { return m_written.at(id); }

private:
    static Project_Status_t with(Project_Status_t status, const ExtraColumns& extra) {
        status.gps_lat = extra.gps[0];
        status.gps_long = extra.gps[1];
        status.gps_alt = extra.gps[2];
        status.continuousSurvey = extra.continuousSurvey;
        status.RXVersion = extra.rxVersion;
        status.TXused = extra.txUsed;
        return status;
    }

    void add(const StatusOf& of, const ExtraColumns& extra) {
        Project_Status_t status = with(record(of), extra);
        // The copy below is taken after this call because appendStatus puts the ID into the
        // record. A copy taken earlier would lack it, and the byte comparison with getStatus would
        // fail.
        const std::uint64_t id = m_statuses.table().appendStatus(status);
        m_written[id] = status;
    }

    StatusFile m_statuses;
    std::map<std::uint64_t, Project_Status_t> m_written;
};

// One question to the tables of StatusReaderFixture. The check runs once for each cache mode, on a
// fixture built for that run, and has to give the same answers in all of them.
struct ReaderCase {
    const char* name;
    std::function<void(StatusReaderFixture&)> check;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name in its
// messages instead of the bytes of the struct.
void PrintTo(const ReaderCase& c, std::ostream* out) {
    *out << c.name;
}

// The IDs and expected values below refer to the rows listed above StatusReaderFixture, so a
// change to a row there means working these answers out again.
const std::vector<ReaderCase> s_reader_cases{
    {"GetStatusGivesTheWholeRecord",
     [](StatusReaderFixture& f) {
         // Row 3 starts off the whole second, row 6 was overwritten, and row 8 moved up when row 4
         // was deleted.
         for (const std::uint64_t id : {1u, 3u, 6u, 8u}) {
             EXPECT_TRUE(sameBytes(f.table().getStatus(id), f.written(id))) << id;
         }
     }},
    {"TrimmedSummaryOfAStatus",
     [](StatusReaderFixture& f) {
         // The values follow the order of fieldsOf. The start t0 + 10 s gives 1'700'000'010 s and
         // 0 ns, and the sample time of 2 ms gives 0 s and 2'000'000 ns.
         EXPECT_EQ(fieldsOf(f.table().getStatusTrimmed(6)),
                   std::tuple(6u, 20u, 3u, -12.75, 130.25, 1.25, 1'700'000'010, 0, 0, 2'000'000,
                              1000u, 5));
         EXPECT_EQ(
             fieldsOf(f.table().getStatusTrimmed(3)),
             std::tuple(3u, 10u, 1u, 46.0, 6.75, 300.25, 1'700'000'000, 1, 0, 1'000'000, 5000u, 2));
     }},
    {"GpsOfAStatus",
     [](StatusReaderFixture& f) {
         EXPECT_EQ(f.table().getStatusGps(2), (std::array<double, 3>{45.75, 6.5, 305.5}));
         EXPECT_EQ(f.table().getStatusGps(8), (std::array<double, 3>{-90.0, -180.0, -1.5}));
     }},
    {"DeviceAndStartIndexOfAStatus",
     [](StatusReaderFixture& f) {
         EXPECT_EQ(f.table().getDevice(6), 20u);
         EXPECT_EQ(f.table().getStartIndex(6), 3u);
         EXPECT_EQ(f.table().getDevice(8), 10u);
         EXPECT_EQ(f.table().getStartIndex(5), 7u);
         EXPECT_EQ(f.table().getStartIndex(7), 0u);
     }},
    {"OneStatusReadersRefuseIdsTheTableDoesNotHold",
     [](StatusReaderFixture& f) {
         // IDs start at 1, so 0 is never given out; 4 was deleted; 9 is the one the next append
         // would get; s_none is what a failed search returns. A reader must throw for them and not
         // answer from a neighbouring row.
         for (const std::uint64_t id :
              {std::uint64_t{0}, std::uint64_t{4}, std::uint64_t{9}, s_none}) {
             SCOPED_TRACE(id);
             EXPECT_THROW(f.table().getStatus(id), std::out_of_range);
             EXPECT_THROW(f.table().getStatusTrimmed(id), std::out_of_range);
             EXPECT_THROW(f.table().getStatusGps(id), std::out_of_range);
             EXPECT_THROW(f.table().getDevice(id), std::out_of_range);
             EXPECT_THROW(f.table().getStartIndex(id), std::out_of_range);
         }
     }},
    {"StatusesOfADeviceTheFirstOfAStartIndexWins",
     [](StatusReaderFixture& f) {
         // The map leads from start index to ID. Device 10 has start index 0 in rows 1 and 8 and
         // start index 1 in rows 2 and 3, and the row stored earlier is kept in both cases.
         EXPECT_EQ(f.table().getByDevice(10),
                   (std::map<std::uint64_t, std::uint64_t>{{0, 1}, {1, 2}}));
         EXPECT_EQ(f.table().getByDevice(20),
                   (std::map<std::uint64_t, std::uint64_t>{{3, 6}, {7, 5}}));
         // No row has device 0, and device 99 was in row 6 only until it was overwritten. Both
         // give an empty map, not an exception.
         EXPECT_TRUE(f.table().getByDevice(0).empty());
         EXPECT_TRUE(f.table().getByDevice(99).empty());
     }},
    {"StatusesOfEveryDevice",
     [](StatusReaderFixture& f) {
         EXPECT_EQ(f.table().getByDevice(),
                   (std::map<std::uint64_t, std::map<std::uint64_t, std::uint64_t>>{
                       {10, {{0, 1}, {1, 2}}}, {20, {{3, 6}, {7, 5}}}, {30, {{0, 7}}}}));
     }},
    {"DeviceOfEveryStatus",
     [](StatusReaderFixture& f) {
         EXPECT_EQ(f.table().getDeviceByStatus(),
                   (std::map<std::uint64_t, std::uint64_t>{
                       {1, 10}, {2, 10}, {3, 10}, {5, 20}, {6, 20}, {7, 30}, {8, 10}}));
     }},
    {"DeviceAndSampleCountOfEveryStatus",
     [](StatusReaderFixture& f) {
         using P = std::pair<std::uint64_t, std::uint64_t>;
         EXPECT_EQ(f.table().getDeviceNsampleByStatus(),
                   (std::map<std::uint64_t, P>{{1, P{10, 5000}},
                                               {2, P{10, 4000}},
                                               {3, P{10, 5000}},
                                               {5, P{20, 1000}},
                                               {6, P{20, 1000}},
                                               {7, P{30, 10}},
                                               {8, P{10, 5000}}}));
     }},
    {"RxVersionAndTxUsedOfEveryStatus",
     [](StatusReaderFixture& f) {
         using P = std::pair<int, bool>;
         // Row 5 has version -1 and row 6 version 0, so a reader that took the column as unsigned,
         // or 0 as absent, would differ here.
         EXPECT_EQ(f.table().getRxVersionTxUsed(), (std::map<std::uint64_t, P>{{1, P{3, true}},
                                                                               {2, P{4, false}},
                                                                               {3, P{5, true}},
                                                                               {5, P{-1, false}},
                                                                               {6, P{0, true}},
                                                                               {7, P{2, false}},
                                                                               {8, P{6, true}}}));
     }},
    {"LastStartIndexIsTheLargestNotTheLast",
     [](StatusReaderFixture& f) {
         using P = std::pair<bool, std::uint64_t>;
         // The start indices of device 10 are 0, 1, 1, 0 in row order, so the last one is 0 but
         // the largest is 1. Device 20 has 7 and then 3.
         EXPECT_EQ(f.table().getLastStartIndex(10), (P{true, 1}));
         EXPECT_EQ(f.table().getLastStartIndex(20), (P{true, 7}));
         // The flag tells a device whose largest start index is 0 from one without any status; the
         // number is 0 in both cases.
         EXPECT_EQ(f.table().getLastStartIndex(30), (P{true, 0}));
         EXPECT_EQ(f.table().getLastStartIndex(0), (P{false, 0}));
         EXPECT_EQ(f.table().getLastStartIndex(99), (P{false, 0}));
     }},
    {"FindByStartTimeTheFirstStoredWins",
     [](StatusReaderFixture& f) {
         // Rows 1 and 2 both start at t0, and rows 5 and 6 both at t0 + 10 s.
         EXPECT_EQ(f.table().findByStartTime(10, s_t0), 1u);
         EXPECT_EQ(f.table().findByStartTime(20, s_t0 + seconds(10)), 5u);
         EXPECT_EQ(f.table().findByStartTime(10, s_t0 - seconds(5)), 8u);
     }},
    {"FindByStartTimeOneNanosecondOffIsAnotherTime",
     [](StatusReaderFixture& f) {
         // Row 3 starts 1 ns after rows 1 and 2. A comparison by whole seconds, or through a
         // double, would return row 1 here.
         EXPECT_EQ(f.table().findByStartTime(10, s_t0 + ns(1)), 3u);
         EXPECT_EQ(f.table().findByStartTime(10, s_t0 - ns(1)), s_none);
         EXPECT_EQ(f.table().findByStartTime(10, s_t0 + ns(2)), s_none);
         EXPECT_EQ(f.table().findByStartTime(20, s_t0 + seconds(10) + ns(1)), s_none);
     }},
    {"FindByStartTimeKeepsToTheDeviceAndTheRowsHeld",
     [](StatusReaderFixture& f) {
         EXPECT_EQ(f.table().findByStartTime(20, s_t0), s_none);
         EXPECT_EQ(f.table().findByStartTime(20, s_t0 + seconds(2)), s_none);  // the deleted row
         EXPECT_EQ(f.table().findByStartTime(99, s_t0 + seconds(50)), s_none); // overwritten
     }},
    {"FindByNsampleStartTimeNeedsBothToMatch",
     [](StatusReaderFixture& f) {
         // Row 1 has the same device and start but 5000 samples, so the search must go on past it
         // to row 2.
         EXPECT_EQ(f.table().findByNsampleStartTime(10, 4000, s_t0), 2u);
         EXPECT_EQ(f.table().findByNsampleStartTime(10, 5000, s_t0), 1u);
         EXPECT_EQ(f.table().findByNsampleStartTime(10, 5000, s_t0 + ns(1)), 3u);
         EXPECT_EQ(f.table().findByNsampleStartTime(10, 4000, s_t0 + ns(1)), s_none);
         EXPECT_EQ(f.table().findByNsampleStartTime(10, 4001, s_t0), s_none);
         // Row 5 has this start and this count, but it belongs to device 20.
         EXPECT_EQ(f.table().findByNsampleStartTime(30, 1000, s_t0 + seconds(10)), s_none);
     }},
    {"OverlapGroups",
     [](StatusReaderFixture& f) {
         // Rows 1, 2 and 3 share the time from t0 + 1 ns to t0 + 4 s. Row 8 ends at t0, 1 ns
         // before row 3 starts, so it meets only rows 1 and 2, at that single instant. Groups is a
         // vector, so the order of the groups counts too: {1, 2, 8} comes last, as row 8 does.
         EXPECT_EQ(f.table().getOverlappingStatus(), (Groups{{1, 2, 3}, {5, 6}, {7}, {1, 2, 8}}));
     }},
};

class StatusReaderTest : public testing::TestWithParam<std::tuple<ReaderCase, CacheMode>> {};

TEST_P(StatusReaderTest, AnswersAsComputedByHand) {
    StatusReaderFixture fixture(std::get<1>(GetParam()));
    std::get<0>(GetParam()).check(fixture);
}

INSTANTIATE_TEST_SUITE_P(Readers, StatusReaderTest,
                         testing::Combine(testing::ValuesIn(s_reader_cases), s_cache_modes),
                         [](const testing::TestParamInfo<std::tuple<ReaderCase, CacheMode>>& info) {
                             // The mode has to be part of the name, since a case appears once for
                             // each mode and test names in a suite must differ.
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    nameOf(std::get<1>(info.param));
                         });

// ---------------------------------------------------------------------------
// The overlap grouping over summaries.
// ---------------------------------------------------------------------------

struct OverlapCase {
    const char* name;
    std::vector<ids_time_t> statuses;
    // The expected sets of IDs. The order of the groups is compared, while the order of IDs inside
    // a group has no meaning.
    Groups groups;
};

void PrintTo(const OverlapCase& c, std::ostream* out) {
    *out << c.name;
}

// A group shares an instant as a whole; overlapping in pairs is not enough. In seconds from t0,
// TheNarrowedWindowLeavesCOut has 1 at [0, 20], 2 at [0, 5] and 3 at [10, 15]. Taking 2 into the
// group of 1 narrows the shared window to [0, 5], which leaves 3 out, and 3 then forms {1, 3}. In
// EqualGroupsAreKeptOnce the intervals [0, 10], [2, 12] and [9, 10] share [9, 10], so the same
// group arises from more than one status and appears once.
const std::vector<OverlapCase> s_overlap_cases{
    {"NoStatusNoGroup", {}, {}},
    {"AnIsolatedStatusIsAGroupOfItsOwn",
     {summary(1, s_t0, s_ms, 1000), summary(2, s_t0 + seconds(2), s_ms, 1000)},
     {{1}, {2}}},
    {"TouchingIntervalsOverlap",
     {summary(1, s_t0, s_ms, 10'000), summary(2, s_t0 + seconds(10), s_ms, 5)},
     {{1, 2}}},
    {"OneNanosecondAfterTheEndIsApart",
     {summary(1, s_t0, s_ms, 10'000), summary(2, s_t0 + seconds(10) + ns(1), s_ms, 5)},
     {{1}, {2}}},
    {"TheNarrowedWindowLeavesCOut",
     {summary(1, s_t0, seconds(1), 20), summary(2, s_t0, seconds(1), 5),
      summary(3, s_t0 + seconds(10), seconds(1), 5)},
     {{1, 2}, {1, 3}}},
    {"EqualGroupsAreKeptOnce",
     {summary(1, s_t0, seconds(1), 10), summary(2, s_t0 + seconds(2), seconds(1), 10),
      summary(3, s_t0 + seconds(9), seconds(1), 1)},
     {{1, 2, 3}}},
    {"AStatusOfNoSampleIsAnInstant",
     {summary(1, s_t0, seconds(1), 10), summary(2, s_t0 + seconds(5), seconds(1), 0),
      summary(3, s_t0 + seconds(11), seconds(1), 0)},
     {{1, 2}, {3}}},
    // Near 1.7e9 s a double cannot tell nanoseconds apart.
    {"TheEndIsExactToTheNanosecond",
     {summary(1, s_t0, ns(1), 3), summary(2, s_t0 + ns(4), ns(1), 0),
      summary(3, s_t0 + ns(3), ns(1), 0)},
     {{1, 3}, {2}}},
    // 0.5 s + 9 x 0.333333333 s = 3.499999997 s.
    {"TheEndCarriesNanosecondsIntoSeconds",
     {summary(1, s_t0 + ns(500'000'000), ns(333'333'333), 9),
      summary(2, s_t0 + ns(3'499'999'997), seconds(0), 0),
      summary(3, s_t0 + ns(3'499'999'998), seconds(0), 0)},
     {{1, 2}, {3}}},
    // UINT64_MAX x 1 s would wrap to -1 s.
    {"ASampleCountPastTheTimeTypeReachesItsLastInstant",
     {summary(1, s_t0, seconds(1), s_most_samples), summary(2, s_last_instant, seconds(0), 0)},
     {{1, 2}}},
    // The product fits, the sum does not.
    {"AnEndPastTheTimeTypeBySumReachesItsLastInstant",
     {summary(1, seconds(9'000'000'000), ns(1), std::numeric_limits<std::int64_t>::max()),
      summary(2, s_last_instant, seconds(0), 0),
      summary(3, seconds(9'000'000'000) - ns(1), ns(1), 0)},
     {{1, 2}, {3}}},
    {"EndsPastTheTimeTypeNarrowLikeExactOnes",
     {summary(1, s_t0, seconds(1), s_most_samples),
      summary(2, s_t0 + seconds(1), seconds(3), s_most_samples / 2),
      summary(3, s_last_instant, seconds(0), 0), summary(4, s_t0, ns(1), 0)},
     {{1, 2, 3}, {1, 4}}},
    // Only a damaged row has a negative sample time: the interval runs back.
    {"ANegativeSampleTimeRunsBackFromTheStart",
     {summary(1, s_t0 + seconds(100), -seconds(1), 50), summary(2, s_t0 + seconds(60), s_ms, 0),
      summary(3, s_t0 + seconds(100) + ns(1), s_ms, 0)},
     {{1, 2}, {3}}},
    // UINT64_MAX x -1 s would wrap to +1 s.
    {"ANegativeEndPastTheTimeTypeReachesItsFirstInstant",
     {summary(1, s_t0, -seconds(1), s_most_samples), summary(2, s_first_second, seconds(0), 0),
      summary(3, s_t0 + ns(1), seconds(0), 0)},
     {{1, 2}, {3}}},
};

class StatusOverlapGroupsTest : public testing::TestWithParam<OverlapCase> {};

// Calls the grouping directly on summaries, without a table or a file. This allows starts, sample
// times and counts that no ordinary recording would have.
TEST_P(StatusOverlapGroupsTest, GroupsShareAnInstant) {
    EXPECT_EQ(statusOverlapGroups(GetParam().statuses), GetParam().groups);
}

INSTANTIATE_TEST_SUITE_P(Intervals, StatusOverlapGroupsTest, testing::ValuesIn(s_overlap_cases),
                         [](const testing::TestParamInfo<OverlapCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(StatusOverlapGroupsFailureTest, AStartBeyondTheTimeTypeIsOutOfRange) {
    // The start is overwritten in the column afterwards because record takes a HighPrecisionTime,
    // which cannot hold a start this late.
    ids_time_t damaged = summary(2, s_t0, s_ms, 10);
    damaged.start_time_s = std::numeric_limits<std::int64_t>::max();
    // Status 1 is in order, yet the call throws as a whole and returns no partial list of groups.
    EXPECT_THROW(statusOverlapGroups({summary(1, s_t0, s_ms, 10), damaged}), std::out_of_range);
}

// ---------------------------------------------------------------------------
// Tables in one state, each with the cache off and on.
// ---------------------------------------------------------------------------

class StatusTableTest : public testing::TestWithParam<CacheMode> {};

INSTANTIATE_TEST_SUITE_P(Caches, StatusTableTest, s_cache_modes,
                         [](const testing::TestParamInfo<CacheMode>& info) {
                             return nameOf(info.param);
                         });

TEST_P(StatusTableTest, TheFirstAppendGetsIdOneAndWritesItIntoTheRecord) {
    StatusFile statuses(GetParam());
    Project_Status_t status = record({10, 0, s_t0, s_ms, 5});
    // Shows that the ID in the record passed in has no influence. The second append hands in the
    // same record, now with ID 1, and gets 2.
    status.ID = 77;
    EXPECT_EQ(statuses.table().appendStatus(status), 1u);
    EXPECT_EQ(status.ID, 1u);
    EXPECT_EQ(statuses.table().appendStatus(status), 2u);
    EXPECT_EQ(status.ID, 2u);
    statuses.rowsWritten();
    EXPECT_EQ(statuses.table().viewNextId(), 3u);
    EXPECT_EQ(statuses.table().getDeviceByStatus(),
              (std::map<std::uint64_t, std::uint64_t>{{1, 10}, {2, 10}}));
}

// An unknown ID is an error, but a question about a device, a time or the whole table has an empty
// answer.
TEST_P(StatusTableTest, AnEmptyTableAnswersNothing) {
    StatusFile statuses(GetParam());
    statuses.rowsWritten();
    const StatusTable& table = statuses.table();
    EXPECT_THROW(table.getStatus(1), std::out_of_range);
    EXPECT_THROW(table.getStatusTrimmed(1), std::out_of_range);
    EXPECT_THROW(table.getStatusGps(1), std::out_of_range);
    EXPECT_THROW(table.getDevice(1), std::out_of_range);
    EXPECT_THROW(table.getStartIndex(1), std::out_of_range);
    EXPECT_TRUE(table.getByDevice().empty());
    EXPECT_TRUE(table.getByDevice(0).empty());
    EXPECT_TRUE(table.getDeviceByStatus().empty());
    EXPECT_TRUE(table.getDeviceNsampleByStatus().empty());
    EXPECT_TRUE(table.getRxVersionTxUsed().empty());
    // Device 0, like the sample count 0 below, is what a value-initialised record holds, so an
    // answer taken from such a record instead of a stored row would show here.
    EXPECT_EQ(table.getLastStartIndex(0), (std::pair<bool, std::uint64_t>{false, 0}));
    EXPECT_EQ(table.findByStartTime(0, HighPrecisionTime()), s_none);
    EXPECT_EQ(table.findByNsampleStartTime(0, 0, HighPrecisionTime()), s_none);
    EXPECT_TRUE(table.getOverlappingStatus().empty());
}

// Statuses 1 .. 6: status k of device 10 k, start index k, from t0 + k s to
// t0 + (k + 1) s, so each touches the next.
TEST_P(StatusTableTest, DeletingTwoThreeAndFiveOfOneToSixLeavesOneFourSix) {
    StatusFile statuses(GetParam());
    for (std::uint64_t k = 1; k <= 6; ++k)
        statuses.append({10 * k, k, s_t0 + seconds(static_cast<std::int64_t>(k)), s_ms, 1000});
    // Asked before rowsWritten, so FilledFromFile still answers from the file here. Status 2 meets
    // 1 at t0 + 2 s and 3 at t0 + 3 s; no instant belongs to all three, so the groups stay pairs.
    EXPECT_EQ(statuses.table().getOverlappingStatus(),
              (Groups{{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}}));
    // Rows 2 and 3 are neighbours and row 5 stands alone, so the deletion has to remove a stretch
    // of two rows and a separate single one, and close both gaps.
    statuses.table().deleteStatus(std::set<std::uint64_t>{2, 3, 5});
    statuses.rowsWritten();
    const StatusTable& table = statuses.table();

    // Takes the rows from the dataset itself, so that the file is checked independently of the
    // table's own readers.
    const std::vector<Project_Status_t> rows =
        storedRows<Project_Status_t>(table.dataSet(), createStatusType());
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].ID, 1u);
    EXPECT_EQ(rows[1].ID, 4u);
    EXPECT_EQ(rows[2].ID, 6u);
    EXPECT_EQ(rows[1].deviceID, 40u);
    EXPECT_EQ(table.getKnownIds(), (std::set<std::uint64_t>{1, 4, 6}));
    // With the cache off there are no entries to compare.
    if (GetParam() != CacheMode::Off) {
        const TableProbe<StatusTable> probe(table);
        ASSERT_EQ(probe.cacheEntries().size(), 3u);
        // Entry n of the cache has to describe row n of the file. After a deletion both must have
        // moved up in the same way, or a lookup by row would return another status.
        for (std::size_t row = 0; row < 3; ++row)
            EXPECT_EQ(fieldsOf(probe.cacheEntries()[row]),
                      fieldsOf(StatusTable::cacheEntryOf(rows[row])))
                << row;
    }

    EXPECT_EQ(table.getDeviceByStatus(),
              (std::map<std::uint64_t, std::uint64_t>{{1, 10}, {4, 40}, {6, 60}}));
    EXPECT_EQ(table.getStatusTrimmed(4).start_time_s, 1'700'000'004);
    EXPECT_EQ(table.getStartIndex(6), 6u);
    EXPECT_THROW(table.getDevice(5), std::out_of_range);
    // Status 3 was the only one of device 30, and it is deleted.
    EXPECT_EQ(table.findByStartTime(30, s_t0 + seconds(3)), s_none);
    EXPECT_EQ(table.findByStartTime(60, s_t0 + seconds(6)), 6u);
    // The remaining intervals start at 1 s, 4 s and 6 s after t0 and last 1 s, so none touches
    // another.
    EXPECT_EQ(table.getOverlappingStatus(), (Groups{{1}, {4}, {6}}));
}

// A row whose start lies beyond the time type (a damaged file) starts at no
// time that can be asked for; the overlap check cannot place it.
TEST_P(StatusTableTest, ARowBeyondTheTimeTypeMatchesNoStartTime) {
    StatusFile statuses(GetParam());
    Project_Status_t damaged = record({10, 0, s_t0, s_ms, 10});
    damaged.start_time_s = std::numeric_limits<std::int64_t>::max();
    statuses.table().appendStatus(damaged);
    // The same device as the damaged row, with a start that can be found. The searches below must
    // get past row 1 without throwing to reach it.
    statuses.append({10, 1, s_t0, s_ms, 10});
    statuses.rowsWritten();
    EXPECT_EQ(statuses.table().findByStartTime(10, s_t0), 2u);
    EXPECT_EQ(statuses.table().findByNsampleStartTime(10, 10, s_t0), 2u);
    // Unlike the searches, the grouping needs an interval for the damaged row, so the whole call
    // fails.
    EXPECT_THROW(statuses.table().getOverlappingStatus(), std::out_of_range);
}

// A stored time whose nanoseconds lie outside the second is the same time as
// its carried form.
TEST_P(StatusTableTest, AStartTimeIsComparedAsATime) {
    StatusFile statuses(GetParam());
    Project_Status_t carried = record({10, 0, s_t0, s_ms, 10});
    // 1'699'999'999 s + 1.5 s is t0 + 0.5 s, the time searched for below.
    carried.start_time_s = 1'699'999'999;
    carried.start_time_ns = 1'500'000'000;
    statuses.table().appendStatus(carried);
    statuses.rowsWritten();
    EXPECT_EQ(statuses.table().findByStartTime(10, s_t0 + ns(500'000'000)), 1u);
    // This equals the stored seconds column but not the stored time, so a search that compared the
    // seconds alone would wrongly find the row.
    EXPECT_EQ(statuses.table().findByStartTime(10, seconds(1'699'999'999)), s_none);
}

// The TXused byte of a row written by another program may hold any value:
// anything but 0 is true.
TEST_P(StatusTableTest, AnyTxUsedByteButZeroIsTrue) {
    StatusFile statuses(GetParam());
    // Two different versions let the result show which row a flag came from.
    for (const std::int32_t rxVersion : {7, 8}) {
        Project_Status_t status = record({10, 0, s_t0, s_ms, 10});
        status.RXVersion = rxVersion;
        statuses.table().appendStatus(status);
    }
    // The byte 2 cannot be set through the bool member of the record, so the column is written as
    // plain bytes.
    const std::vector<std::uint8_t> bytes{2, 0};
    h5::DataSet rows = statuses.file().dataSet("status");
    // HDF5 matches compound members by name. A memory type with TXused alone, one byte long,
    // changes that column in rows 0 and 1 and leaves the others as they are. In KeptByWrites mode
    // the cache is already on and is not told of this write, yet the answer below is right because
    // getRxVersionTxUsed reads the file in that mode too.
    rows.write<std::uint8_t>(0, bytes, h5::CompoundType({{"TXused", h5::DataType::uint8(), 0}}, 1));
    statuses.rowsWritten();
    using P = std::pair<int, bool>;
    EXPECT_EQ(statuses.table().getRxVersionTxUsed(),
              (std::map<std::uint64_t, P>{{1, P{7, true}}, {2, P{8, false}}}));
}

// ---------------------------------------------------------------------------
// With the cache on the readers do not read the file, except getStatus and
// getRxVersionTxUsed: the file is changed behind the table's back.
// ---------------------------------------------------------------------------

TEST(StatusCacheTest, TheCachedReadersAnswerFromMemory) {
    StatusFile statuses(CacheMode::KeptByWrites);
    statuses.append({10, 0, s_t0, s_ms, 5000});
    statuses.append({20, 1, s_t0 + seconds(1), s_ms, 5000});
    StatusTable& table = statuses.table();
    std::vector<Project_Status_t> rows =
        storedRows<Project_Status_t>(table.dataSet(), createStatusType());
    for (Project_Status_t& row : rows) {
        // Saved before the row is replaced, because record gives a row without its ID. With the
        // IDs kept, the table still finds both rows, and only the other columns tell memory from
        // file.
        const std::uint64_t id = row.ID;
        row = record({77, 5, seconds(5), seconds(1), 1});
        row.ID = id;
        row.gps_lat = 1.5;
        row.RXVersion = 99;
    }
    // Writes through a dataset handle of its own, so the table has no chance to update its cache.
    // From here on the file says device 77 for both rows while the cache still says 10 and 20.
    h5::DataSet behind = statuses.file().dataSet("status");
    behind.write<Project_Status_t>(0, rows, createStatusType());

    EXPECT_EQ(table.getDevice(1), 10u);
    EXPECT_EQ(table.getStartIndex(2), 1u);
    // The file now has latitude 1.5 here.
    EXPECT_EQ(table.getStatusGps(1)[0], 0.0);
    EXPECT_EQ(table.getStatusTrimmed(2).n_sample, 5000u);
    EXPECT_EQ(table.getByDevice(20), (std::map<std::uint64_t, std::uint64_t>{{1, 2}}));
    // The cache knows two devices; the file has only device 77.
    EXPECT_EQ(table.getByDevice().size(), 2u);
    EXPECT_EQ(table.getDeviceByStatus().at(1), 10u);
    EXPECT_EQ(table.getDeviceNsampleByStatus().at(2).second, 5000u);
    EXPECT_EQ(table.getLastStartIndex(20), (std::pair<bool, std::uint64_t>{true, 1}));
    EXPECT_EQ(table.findByStartTime(10, s_t0), 1u);
    EXPECT_EQ(table.findByNsampleStartTime(20, 5000, s_t0 + seconds(1)), 2u);
    EXPECT_EQ(table.getOverlappingStatus(), (Groups{{1, 2}}));

    // These two go to the file even while the cache is on, so they show the new values.
    EXPECT_EQ(table.getStatus(1).deviceID, 77u);
    EXPECT_EQ(table.getRxVersionTxUsed().at(2).first, 99);

    // Without the cache the same questions are answered from the file, which shows that the
    // answers above did come from memory.
    table.stopCaching();
    EXPECT_EQ(table.getDevice(1), 77u);
    // Both rows now start at 5 s, and the first stored is returned.
    EXPECT_EQ(table.findByStartTime(77, seconds(5)), 1u);
    // The group has the same members as before but for another reason: both rows now cover 5 s to
    // 6 s.
    EXPECT_EQ(table.getOverlappingStatus(), (Groups{{1, 2}}));
}

// ---------------------------------------------------------------------------
// A seeded run of appends, overwrites and deletes: after every step a table
// with the cache kept by its writes answers every question as the same
// table opened afresh, which reads the file.
// ---------------------------------------------------------------------------

class ReaderComparison {
public:
    ReaderComparison(const StatusTable& cached, const StatusTable& uncached)
        : m_cached(cached), m_uncached(uncached) {}

    // Compares the whole-table answers in full and the others on drawn samples. The generator is
    // the one that drives the steps of the test, so a draw added or removed here changes all that
    // follows for a given seed.
    void compareAll(std::mt19937_64& random) {
        EXPECT_EQ(m_cached.getByDevice(), m_uncached.getByDevice());
        EXPECT_EQ(m_cached.getDeviceByStatus(), m_uncached.getDeviceByStatus());
        EXPECT_EQ(m_cached.getDeviceNsampleByStatus(), m_uncached.getDeviceNsampleByStatus());
        EXPECT_EQ(m_cached.getOverlappingStatus(), m_uncached.getOverlappingStatus());
        for (std::uint64_t device = 0; device < s_devices; ++device) {
            EXPECT_EQ(m_cached.getByDevice(device), m_uncached.getByDevice(device));
            EXPECT_EQ(m_cached.getLastStartIndex(device), m_uncached.getLastStartIndex(device));
        }
        // Copied into a vector because a set cannot be indexed by a random number.
        const std::vector<std::uint64_t> ids(m_uncached.getKnownIds().begin(),
                                             m_uncached.getKnownIds().end());
        // The emptiness check also prevents a remainder by zero in the index below.
        for (int probe = 0; probe < 3 && !ids.empty(); ++probe)
            compareStatus(ids[random() % ids.size()]);
        // These questions are drawn without looking at the rows, so they may well match nothing;
        // both tables must then agree on that too.
        for (int probe = 0; probe < 4; ++probe) {
            const std::uint64_t device = random() % s_devices;
            const HighPrecisionTime start = randomStart(random);
            const std::uint64_t nSample = randomSampleCount(random);
            EXPECT_EQ(m_cached.findByStartTime(device, start),
                      m_uncached.findByStartTime(device, start));
            EXPECT_EQ(m_cached.findByNsampleStartTime(device, nSample, start),
                      m_uncached.findByNsampleStartTime(device, nSample, start));
        }
    }

    // Kept small, like the ranges below, so that rows often share a device, a start index or a
    // start time. The rule that the first stored wins matters only then.
    static constexpr std::uint64_t s_devices = 3;

    static HighPrecisionTime randomStart(std::mt19937_64& random) {
        // One of 16 times: a whole second from 0 to 7 after t0, either exact or 1 ns later. Equal
        // starts and starts that differ by a single nanosecond both come up.
        return s_t0 + seconds(static_cast<std::int64_t>(random() % 8)) +
               ns(static_cast<std::int64_t>(random() % 2));
    }
    // Gives 0, 500, 1000 or 1500. At the 1 ms of randomStatus a status lasts from 0 to 1.5 s, so
    // with starts about a second apart some overlap, some just touch and some stay apart.
    static std::uint64_t randomSampleCount(std::mt19937_64& random) { return random() % 4 * 500; }

private:
    void compareStatus(std::uint64_t id) {
        SCOPED_TRACE(id);
        EXPECT_EQ(fieldsOf(m_cached.getStatusTrimmed(id)),
                  fieldsOf(m_uncached.getStatusTrimmed(id)));
        EXPECT_EQ(m_cached.getStatusGps(id), m_uncached.getStatusGps(id));
        EXPECT_EQ(m_cached.getDevice(id), m_uncached.getDevice(id));
        EXPECT_EQ(m_cached.getStartIndex(id), m_uncached.getStartIndex(id));
        // Searches for the start of a row that exists, so there is a match, unlike in the random
        // questions of compareAll. The result can still be another ID, when an earlier row has the
        // same device and start.
        const ids_time_t status = m_uncached.getStatusTrimmed(id);
        const HighPrecisionTime start(status.start_time_s, status.start_time_ns);
        EXPECT_EQ(m_cached.findByStartTime(status.deviceID, start),
                  m_uncached.findByStartTime(status.deviceID, start));
        EXPECT_EQ(m_cached.findByNsampleStartTime(status.deviceID, status.n_sample, start),
                  m_uncached.findByNsampleStartTime(status.deviceID, status.n_sample, start));
    }

    // Only references are kept, so both tables must outlive the comparison. The test uses it as a
    // temporary within one statement.
    const StatusTable& m_cached;
    const StatusTable& m_uncached;
};

Project_Status_t randomStatus(std::mt19937_64& random) {
    Project_Status_t status = record({random() % ReaderComparison::s_devices, random() % 4,
                                      ReaderComparison::randomStart(random), s_ms,
                                      ReaderComparison::randomSampleCount(random)});
    // Steps of a quarter, from 0 to 24.75, which a double holds exactly.
    status.gps_alt = static_cast<double>(random() % 100) / 4.0;
    status.continuousSurvey = static_cast<std::uint8_t>(random());
    return status;
}

TEST(StatusReadersAgreeTest, TheCacheAnswersAsTheFileThroughAppendsWritesAndDeletes) {
    // Fixed seeds make a failure repeatable, and the trace below names the seed that led to it.
    for (const std::uint64_t seed : {3u, 2025u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937_64 random(seed);
        StatusFile statuses(CacheMode::KeptByWrites);
        StatusTable& table = statuses.table();
        // Stops at the first difference, since later steps would mostly repeat it. HasFailure
        // stays true for the rest of the test, so after a failure under the first seed the second
        // takes no step.
        for (int step = 0; step < 40 && !testing::Test::HasFailure(); ++step) {
            const std::vector<std::uint64_t> ids(table.getKnownIds().begin(),
                                                 table.getKnownIds().end());
            // Of the ten values, 0 to 4 append, 5 and 6 overwrite, 7 and 8 delete a set, and 9
            // deletes a single row. An empty table is always appended to, because the other
            // branches need an ID to pick.
            const auto choice = random() % 10;
            if (ids.empty() || choice < 5) {
                Project_Status_t status = randomStatus(random);
                table.appendStatus(status);
            } else if (choice < 7) {
                Project_Status_t status = randomStatus(random);
                status.ID = ids[random() % ids.size()];
                table.writeStatus(status);
            } else if (choice < 9) {
                // Both draws may give the same ID; the set then holds one, and the call deletes
                // one row.
                table.deleteStatus(std::set<std::uint64_t>{ids[random() % ids.size()],
                                                           ids[random() % ids.size()]});
            } else {
                table.deleteStatus(ids[random() % ids.size()]);
            }
            // Opened again after the step and never told to cache, so it has seen none of the
            // changes that the first table made to its own cache.
            const StatusTable fromFile = openStatusTable(statuses.file(), "status");
            ReaderComparison(table, fromFile).compareAll(random);
        }
    }
}

// ---------------------------------------------------------------------------
// Every failing call leaves the rows, the known IDs, the cache and the
// caller's record as they were.
// ---------------------------------------------------------------------------

// Growable: the table as created. FixedSize: rows written by another program
// without chunks, so the dataset can neither grow nor shrink. ReadOnly: the
// table as created, in a file opened read-only.
enum class Storage { Growable, FixedSize, ReadOnly };

struct FailingCall {
    const char* name;
    // Decides how SetUp lays out and opens the file before the call is made.
    Storage storage;
    // The ID of the record given to the call.
    std::uint64_t recordId;
    std::function<void(StatusTable&, Project_Status_t&)> call;
    // True if the call must throw std::out_of_range because of the ID, false if it must throw
    // h5::Exception because the file does not allow the change.
    bool unknownId;
};

void PrintTo(const FailingCall& c, std::ostream* out) {
    *out << c.name;
}

// A function of this shape can be named directly in the cases below, where append and write are
// each used more than once.
void append(StatusTable& table, Project_Status_t& status) {
    table.appendStatus(status);
}
void write(StatusTable& table, Project_Status_t& status) {
    table.writeStatus(status);
}

// The table holds IDs 1 to 3. The set {1, 2, 7} mixes known IDs with an unknown one, and rows 1
// and 2 must survive the refusal. The appends carry the ID 42 so that a record whose ID was
// changed before the failure gives itself away.
const std::vector<FailingCall> s_failing_calls{
    {"WriteOfAnUnknownId", Storage::Growable, 4, write, true},
    {"DeleteOfASetWithAnUnknownId", Storage::Growable, 0,
     [](StatusTable& t, Project_Status_t&) {
         t.deleteStatus(std::set<std::uint64_t>{1, 2, 7});
     },
     true},
    {"DeleteOfAnUnknownId", Storage::Growable, 0,
     [](StatusTable& t, Project_Status_t&) { t.deleteStatus(0); }, true},
    {"AppendToATableThatCannotGrow", Storage::FixedSize, 42, append, false},
    {"DeleteOfASetFromATableThatCannotShrink", Storage::FixedSize, 0,
     [](StatusTable& t, Project_Status_t&) {
         t.deleteStatus(std::set<std::uint64_t>{1, 2});
     },
     false},
    {"DeleteOfOneFromATableThatCannotShrink", Storage::FixedSize, 0,
     [](StatusTable& t, Project_Status_t&) { t.deleteStatus(1); }, false},
    {"WriteToAReadOnlyFile", Storage::ReadOnly, 2, write, false},
    {"AppendToAReadOnlyFile", Storage::ReadOnly, 42, append, false},
    {"DeleteFromAReadOnlyFile", Storage::ReadOnly, 0,
     [](StatusTable& t, Project_Status_t&) { t.deleteStatus(std::set<std::uint64_t>{2}); }, false},
};

// What a failing call must leave as it was.
struct TableState {
    std::vector<Project_Status_t> rows;
    std::set<std::uint64_t> knownIds;
    bool caching;
    std::vector<ids_time_t> cache;

    // Takes the rows from the dataset and the entries from the cache separately, so a failure that
    // changed only one of the two is noticed. Everything is copied, so later changes to the table
    // do not reach a state already taken.
    explicit TableState(const StatusTable& table)
        : rows(storedRows<Project_Status_t>(table.dataSet(), createStatusType())),
          knownIds(table.getKnownIds()), caching(table.isCaching()),
          cache(TableProbe<StatusTable>(table).cacheEntries()) {}

    void expectSame(const TableState& before) const {
        // The sizes are asserted before the loops because these index both vectors. A failed
        // assertion leaves only this function, and the test goes on with its remaining checks.
        ASSERT_EQ(rows.size(), before.rows.size());
        for (std::size_t row = 0; row < rows.size(); ++row)
            EXPECT_TRUE(sameBytes(rows[row], before.rows[row])) << "row " << row;
        EXPECT_EQ(knownIds, before.knownIds);
        EXPECT_EQ(caching, before.caching);
        ASSERT_EQ(cache.size(), before.cache.size());
        for (std::size_t row = 0; row < cache.size(); ++row)
            EXPECT_EQ(fieldsOf(cache[row]), fieldsOf(before.cache[row])) << "cache entry " << row;
    }
};

// Statuses 1, 2, 3 of the devices 1, 2, 3.
class FailingStatusCallTest : public testing::TestWithParam<std::tuple<FailingCall, bool>> {
protected:
    void SetUp() override {
        const Storage storage = std::get<0>(GetParam()).storage;
        std::vector<Project_Status_t> rows;
        for (std::uint64_t id = 1; id <= 3; ++id) {
            rows.push_back(
                record({id, id, s_t0 + seconds(static_cast<std::int64_t>(id)), s_ms, 100 * id}));
            // Set by hand because these rows do not pass through appendStatus.
            rows.back().ID = id;
        }
        {
            // The inner block closes the file before it is opened again below, so that the access
            // mode asked for there is the one that applies.
            h5::File file = h5::File::create(m_path, h5::FileCreationProperties());
            // Writes the rows without StatusTable, which makes the chunk size selectable. With 0
            // the dataset has no chunks, and HDF5 can change the size of chunked datasets only.
            foreignTable<Project_Status_t>(file, "status", createStatusType(), 2, 4, rows,
                                           {.chunkRows = storage == Storage::FixedSize ? 0u : 50u});
        }
        m_file = h5::File::open(m_path, storage == Storage::ReadOnly ? h5::File::Access::ReadOnly
                                                                     : h5::File::Access::ReadWrite);
    }

    testsupport::TemporaryDirectory m_folder;
    std::filesystem::path m_path = m_folder.path() / "status.h5";
    // Optional because the file can be opened only after SetUp has written it. It is declared
    // after the folder and therefore closed before the folder is destroyed.
    std::optional<h5::File> m_file;
};

TEST_P(FailingStatusCallTest, LeavesTableAndFileAsTheyWere) {
    const auto& [failing, caching] = GetParam();
    StatusTable table = openStatusTable(*m_file, "status");
    if (caching)
        table.initCaching();
    Project_Status_t status = record({8, 8, s_t0 + seconds(8), s_ms, 800});
    status.ID = failing.recordId;
    // Copied after the ID is set, so that the comparison at the end covers an ID changed by the
    // failing call.
    const Project_Status_t given = status;
    // Taken after the cache was switched on, so the state to be kept includes a filled cache.
    const TableState before(table);

    if (failing.unknownId)
        EXPECT_THROW(failing.call(table, status), std::out_of_range);
    else
        EXPECT_THROW(failing.call(table, status), h5::Exception);

    // Reads rows, known IDs and cache once more after the failure and compares them with the state
    // from before the call.
    TableState(table).expectSame(before);
    EXPECT_TRUE(sameBytes(status, given));
    // A table opened anew takes its IDs from the file, so this checks that the file and the
    // surviving table still agree.
    EXPECT_EQ(openStatusTable(*m_file, "status").getKnownIds(), before.knownIds);
    // The table must still be usable after the exception, with the cache on or off.
    EXPECT_EQ(table.getDeviceByStatus(),
              (std::map<std::uint64_t, std::uint64_t>{{1, 1}, {2, 2}, {3, 3}}));
}

INSTANTIATE_TEST_SUITE_P(Calls, FailingStatusCallTest,
                         testing::Combine(testing::ValuesIn(s_failing_calls), testing::Bool()),
                         [](const testing::TestParamInfo<std::tuple<FailingCall, bool>>& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "_CacheOn" : "_CacheOff");
                         });

// ---------------------------------------------------------------------------
// An outside client reads what appendStatus and writeStatus stored.
// ---------------------------------------------------------------------------

TEST(StatusOutsideClientTest, H5pyReadsTheWrittenValuesByMemberName) {
    testsupport::TemporaryDirectory folder;
    const std::string path = (folder.path() / "status.h5").string();
    {
        h5::File file = h5::File::create(path, h5::FileCreationProperties());
        StatusTable table = createStatusTable(file, "status");
        table.initCaching();
        // Only its ID matters in the end: the overwrite below replaces the other values, and a
        // leftover 1 in the output would show a column that writeStatus missed.
        Project_Status_t first = record({1, 1, s_t0, s_ms, 1});
        first.RXVersion = 1;
        table.appendStatus(first);

        Project_Status_t second =
            record({5, 0, HighPrecisionTime(-86'400, 1), HighPrecisionTime(1, 5), 0});
        second.gps_alt = 1234.75;
        // The largest value of a signed 32-bit column, and below the largest of an unsigned byte.
        // A column stored too narrow or with the wrong sign would print another number.
        second.RXVersion = std::numeric_limits<std::int32_t>::max();
        second.continuousSurvey = 255;
        second.tx_temp = 21.5;
        table.appendStatus(second);

        Project_Status_t overwrite =
            record({4'000'000'000'123, 17, HighPrecisionTime(1'712'345'678, 999'999'999),
                    ns(250'000), 7'200'000});
        // writeStatus finds its row by this ID, which appendStatus put into the first record.
        overwrite.ID = first.ID;
        overwrite.gps_alt = -12.5;
        overwrite.RXVersion = -7;
        overwrite.continuousSurvey = 3;
        overwrite.emergency = true;
        overwrite.elecDispo = ElectrodeDisposition::DipoleDipole;
        overwrite.TXused = true;
        overwrite.tx_temp = -300.0;
        table.writeStatus(overwrite);
    }
    // Addresses the columns by name, so the check depends on the stored member names and types and
    // not on the C++ layout. tolist turns the values into plain Python numbers, which repr prints
    // without any array formatting.
    const testsupport::ProgramOutput values = testsupport::runProgram(
        {"/usr/bin/python3", "-c",
         "import h5py, sys\n"
         "s = h5py.File(sys.argv[1], 'r')['status']\n"
         "for name in ['ID', 'deviceID', 'startIndex', 'tx_temp', 'gps_alt', 'sample_time_s',\n"
         "             'start_time_s', 'sample_time_ns', 'start_time_ns', 'n_sample',\n"
         "             'RXVersion', 'continuousSurvey', 'emergency', 'elecDispo', 'TXused']:\n"
         "    print(name, *[repr(v) for v in s[name].tolist()])\n",
         path});
    // A failing script, for example where h5py is not installed, stops the test here and shows the
    // error output.
    ASSERT_EQ(values.exitCode, 0) << values.err;
    // After the name come the values of rows 1 and 2. Row 2 must appear as appended, untouched by
    // the overwrite of row 1. The bool columns print as 1 and 0, and the sample time of 250'000 ns
    // appears as 0 s and 250000 ns.
    EXPECT_EQ(values.out, "ID 1 2\n"
                          "deviceID 4000000000123 5\n"
                          "startIndex 17 0\n"
                          "tx_temp -300.0 21.5\n"
                          "gps_alt -12.5 1234.75\n"
                          "sample_time_s 0 1\n"
                          "start_time_s 1712345678 -86400\n"
                          "sample_time_ns 250000 5\n"
                          "start_time_ns 999999999 1\n"
                          "n_sample 7200000 0\n"
                          "RXVersion -7 2147483647\n"
                          "continuousSurvey 3 255\n"
                          "emergency 1 0\n"
                          "elecDispo 10 0\n"
                          "TXused 1 0\n");
}

} // namespace
