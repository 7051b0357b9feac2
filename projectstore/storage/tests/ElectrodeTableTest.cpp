/*
 * Runs the same cases on an HDF5-backed electrode table under different cache modes, and checks
 * what its readers return as well as the rows in the file itself. The main fixture makes a table
 * in a temporary folder; a test picks the mode with startTable, stores its rows, calls storingDone
 * and only then uses the readers, writers or searches. The failure tests take a snapshot before
 * the call and compare it afterwards. The geometry tests take positions and expected distances
 * from PROJ's geod, and the last test reads the file with h5py, so those expectations do not rest
 * on the table's own code.
 */
#include "projectstore/storage/ElectrodeTable.h"

#include "StorageTestFiles.h"
#include "TableProbe.h"
#include "platform/h5/Exceptions.h"
#include "testsupport/ExpectMessage.h"
#include "testsupport/ExternalProgram.h"
#include "testsupport/TemporaryDirectory.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <iomanip>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using storagetest::storedRows;

// 2^64 - 1 serves in two roles: as a raw number that automatic numbering skips, and as an ID that
// no row has. Adding 1 to it wraps to 0, so numbering that counted it as the largest would show up
// at once.
constexpr std::uint64_t s_all_ones = std::numeric_limits<std::uint64_t>::max();

// How a test's table caches its rows: not at all; filled from the file once
// the test's rows are stored; or on from the start, kept by every write.
enum class Caching { Off, FilledFromFile, KeptByWrites };

// The read-only suite lists its modes itself and leaves out KeptByWrites, because its table is
// opened only after the rows are stored and cannot be written.
const auto s_cachings =
    testing::Values(Caching::Off, Caching::FilledFromFile, Caching::KeptByWrites);

// The text becomes part of a generated test name, where gtest accepts only letters, digits and
// underscores and wants no duplicates within a suite.
std::string nameOf(Caching caching) {
    switch (caching) {
    case Caching::Off:
        return "CacheOff";
    case Caching::FilledFromFile:
        return "CacheFilledFromFile";
    case Caching::KeptByWrites:
        return "CacheKeptByWrites";
    }
    // Reached only for a value outside the enumeration. The switch has no default, so a compiler
    // can still warn when a new mode lacks its case.
    return "";
}

// Joins the case's name and the mode, for example "EveryRow_CacheOff". Case can be any struct with
// a `name` member; the suites spell it out, as in caseName<PointCase>, because there is no call
// from which it could be deduced.
template <class Case>
std::string caseName(const testing::TestParamInfo<std::tuple<Case, Caching>>& info) {
    return std::string(std::get<0>(info.param).name) + "_" + nameOf(std::get<1>(info.param));
}

// For the suites whose only parameter is the mode, so there is no tuple to unpack.
std::string cachingName(const testing::TestParamInfo<Caching>& info) {
    return nameOf(info.param);
}

// One tuple lets a single EXPECT_EQ compare and print a whole record. Doubles are compared
// exactly, so a record holding NaN differs even from itself. A column added to the record must be
// added here too, or the row comparisons will not notice it.
auto columns(const Project_Electrode_t& e) {
    return std::make_tuple(e.ID, e.deviceID, e.latitude, e.longitude, e.altitude, e.depth,
                           e.raw_num, e.raw_x, e.raw_y, e.raw_z, e.raw_depth, e.infinity);
}

void expectSameRows(const std::vector<Project_Electrode_t>& actual,
                    const std::vector<Project_Electrode_t>& expected) {
    // ASSERT_EQ leaves only this helper, and the calling test goes on. It is needed before the
    // loop, which would otherwise read past the end of a shorter `expected`.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t row = 0; row < actual.size(); ++row)
        EXPECT_EQ(columns(actual[row]), columns(expected[row])) << "row " << row;
}

// The electrodes that the reader tests store as IDs 1 .. 6 before deleting
// ID 2, so that the rows hold IDs 1, 3, 4, 5, 6. The columns of a located
// electrode all hold different values, so a swapped column shows.
const std::vector<Project_Electrode_t> s_sample{
    {1, 10, 46.5, 6.625, 412.25, 1.5, 1, 100.5, 200.25, 3.125, 0.75, false},
    {2, 10, 46.25, 6.5, 400.5, 0.25, 2, 101.5, 201.25, 4.125, 1.75, false},
    {3, 20, 0.0, 0.0, 0.0, 0.0, 1, 9000001.5, 9000002.5, 0.5, 0.25, true},
    {4, 10, 46.75, 6.375, 398.125, 2.5, 2, 102.5, 202.25, 5.125, 2.75, false},
    {5, 30, 0.0, 0.0, 0.0, 0.0, s_all_ones, 0.0, 0.0, 0.0, 0.0, false},
    {6, 20, -33.875, 151.25, 12.5, 0.125, 1, 7.5, 8.5, 9.5, 10.5, false}};

std::vector<Project_Electrode_t> sampleWithoutTwo() {
    std::vector<Project_Electrode_t> rows = s_sample;
    // Index 1 holds ID 2, since s_sample[k] has ID k + 1. The later uses of s_sample by index rely
    // on the same rule.
    rows.erase(rows.begin() + 1);
    return rows;
}

// The table with its cache and row lookups in view.
class ElectrodeProbe : public TableProbe<ElectrodeTable> {
public:
    using ElectrodeTable::getIndexId;
    using TableProbe::TableProbe;
};

// What a failing call must leave as it was.
struct TableState {
    // Read from the data set, not through the table, so a change that reached only the file shows
    // here.
    std::vector<Project_Electrode_t> rows;
    // Held apart from `rows` because a call could fail after changing the cache and before
    // changing the file.
    std::vector<Project_Electrode_t> cache;
    std::set<std::uint64_t> ids;
    // Compared as well, so that a failing call which uses up an ID is noticed even when no row has
    // changed.
    std::uint64_t nextId;
};

// A new electrodes table, caching as the test asks.
class ElectrodeTableTest : public testing::Test {
protected:
    // Must run before the first append. In KeptByWrites mode the cache is started on an empty
    // table, so its contents come from the writes that follow and not from reading stored rows.
    void startTable(Caching caching) {
        m_caching = caching;
        if (caching == Caching::KeptByWrites)
            m_table.initCaching();
    }

    // Called once the test's rows are stored.
    void storingDone() {
        // Filling the cache this late makes it read the stored rows back, a different path from
        // keeping it up to date during writes. In the other two modes there is nothing left to do.
        if (m_caching == Caching::FilledFromFile)
            m_table.initCaching();
    }

    // The table hands out the IDs itself. On a new table the six appends get 1 to 6, which are the
    // IDs written in the sample; `false` keeps the sample's raw numbers.
    void storeSample() {
        for (const Project_Electrode_t& electrode : s_sample)
            m_table.appendElectrode(electrode, false);
        // The gap makes row and ID drift apart: ID 3 now sits in row 1 and ID 6 in row 4. A lookup
        // that took ID - 1 for the row would pass on an unbroken table but fails here.
        m_table.deleteElectrode(2);
        storingDone();
    }

    // Goes to the data set directly, so rows that exist only in the table's cache cannot make a
    // test pass.
    std::vector<Project_Electrode_t> fileRows() const {
        return storedRows<Project_Electrode_t>(m_file.dataSet("electrodes"), createElectrodeType());
    }

    TableState state() const {
        // The values fill TableState by position, so their order must follow the order of its
        // members.
        return {fileRows(), m_table.cacheEntries(), m_table.getKnownIds(), m_table.viewNextId()};
    }

    // Expects the state to equal `before`. It holds for calls that fail, not for ones that write.
    void expectState(const TableState& before) const {
        const TableState now = state();
        expectSameRows(now.rows, before.rows);
        expectSameRows(now.cache, before.cache);
        EXPECT_EQ(now.ids, before.ids);
        EXPECT_EQ(now.nextId, before.nextId);
        // A call that switched the cache off while failing could still give correct answers from
        // the file, so the mode is checked on its own.
        EXPECT_EQ(m_table.isCaching(), m_caching != Caching::Off);
    }

    // The order of these members matters. Each is built from the one before it, the file from the
    // folder's path and the table from the file, and they are destroyed in reverse, so the table
    // and file are gone before the folder object.
    testsupport::TemporaryDirectory m_folder;
    h5::File m_file =
        h5::File::create(m_folder.path() / "electrodes.h5", h5::FileCreationProperties());
    ElectrodeProbe m_table{createElectrodeTable(m_file, "electrodes")};
    Caching m_caching = Caching::Off;
};

class ElectrodeSampleTest : public ElectrodeTableTest, public testing::WithParamInterface<Caching> {
protected:
    // By the time a test body runs, the rows 1, 3, 4, 5, 6 are stored and the cache is in its
    // final mode.
    void SetUp() override {
        startTable(GetParam());
        storeSample();
    }
};

TEST_P(ElectrodeSampleTest, GetElectrodeGivesTheWholeRow) {
    for (const Project_Electrode_t& electrode : sampleWithoutTwo())
        EXPECT_EQ(columns(m_table.getElectrode(electrode.ID)), columns(electrode));
}

TEST_P(ElectrodeSampleTest, ColumnGettersGiveTheirColumns) {
    for (const Project_Electrode_t& e : sampleWithoutTwo()) {
        SCOPED_TRACE(e.ID);
        EXPECT_EQ(m_table.getElectrodeDeviceId(e.ID), e.deviceID);
        EXPECT_EQ(m_table.getInfinity(e.ID), e.infinity);
        const GeographicPoint location = m_table.getLocation(e.ID);
        EXPECT_EQ(location.latitude(), e.latitude);
        EXPECT_EQ(location.longitude(), e.longitude);
        EXPECT_EQ(location.altitude(), e.altitude);
        EXPECT_EQ(location.depth(), e.depth);
        // The location columns, not raw_x .. raw_depth.
        EXPECT_EQ(m_table.getRawLocation(e.ID),
                  (std::array<double, 4>{e.latitude, e.longitude, e.altitude, e.depth}));
    }
}

// IDs 3 and 6 share both device 20 and raw number 1. A raw number is therefore no unique key
// within a device, which is why the lookup by number gives a set and the nested map is a multimap.
TEST_P(ElectrodeSampleTest, LookupsByDeviceAndNumber) {
    using Numbers = std::multimap<std::uint64_t, std::uint64_t>;
    EXPECT_EQ(m_table.getIdByDevice(), (std::map<std::uint64_t, std::set<std::uint64_t>>{
                                           {10, {1, 4}}, {20, {3, 6}}, {30, {5}}}));
    EXPECT_EQ(m_table.getIdByDevice(20), (std::set<std::uint64_t>{3, 6}));
    // An unknown device gives an empty set, whereas an unknown electrode ID makes the getters
    // throw.
    EXPECT_EQ(m_table.getIdByDevice(99), std::set<std::uint64_t>{});
    // Multimaps compare element by element, and equal keys stay in the order of insertion. The
    // expected {1, 3}, {1, 6} therefore also requires that IDs with the same number are inserted
    // in ascending order.
    EXPECT_EQ(m_table.getIdByDeviceByNum(),
              (std::map<std::uint64_t, Numbers>{{10, Numbers{{1, 1}, {2, 4}}},
                                                {20, Numbers{{1, 3}, {1, 6}}},
                                                {30, Numbers{{s_all_ones, 5}}}}));
    EXPECT_EQ(m_table.getIdByDeviceByNum(20, 1), (std::set<std::uint64_t>{3, 6}));
    EXPECT_EQ(m_table.getIdByDeviceByNum(10, 2), (std::set<std::uint64_t>{4}));
    // The all-ones number is an ordinary key for this lookup, although automatic numbering passes
    // it over.
    EXPECT_EQ(m_table.getIdByDeviceByNum(30, s_all_ones), (std::set<std::uint64_t>{5}));
    EXPECT_EQ(m_table.getIdByDeviceByNum(10, 3), std::set<std::uint64_t>{});
    EXPECT_EQ(m_table.getIdToDeviceId(), (std::map<std::uint64_t, std::uint64_t>{
                                             {1, 10}, {3, 20}, {4, 10}, {5, 30}, {6, 20}}));
}

TEST_P(ElectrodeSampleTest, GetByDeviceGivesTheRecordsInAscendingId) {
    const std::vector<Project_Electrode_t> ofTwenty = m_table.getByDevice(20);
    // Indexes 2 and 5 are the sample's IDs 3 and 6.
    expectSameRows(ofTwenty, {s_sample[2], s_sample[5]});
    EXPECT_TRUE(m_table.getByDevice(99).empty());
}

// Rows count from 0 over what is left after the deletion, so row 1 gives ID 3, not 2.
TEST_P(ElectrodeSampleTest, GetIndexIdGivesTheIdOfTheRow) {
    const std::vector<std::uint64_t> ids{1, 3, 4, 5, 6};
    for (std::uint64_t row = 0; row < ids.size(); ++row)
        EXPECT_EQ(m_table.getIndexId(row), ids[row]) << row;
    // Five rows are left, in rows 0 to 4, so 5 is the first index past the end.
    EXPECT_THROW(m_table.getIndexId(5), std::out_of_range);
}

// Moves ID 4 from device 10 to device 20 under a new number and then deletes IDs 3 and 5. Any
// lookup kept in memory has to drop the old device and number as well as add the new ones, or it
// will disagree with the expectations below.
TEST_P(ElectrodeSampleTest, ReadersFollowWritesAndDeletes) {
    // Index 3 is ID 4. The columns not set below keep their sample values, so the comparison of
    // the whole record also shows that the write did not disturb them.
    Project_Electrode_t moved = s_sample[3];
    moved.deviceID = 20;
    moved.raw_num = 9;
    moved.infinity = true;
    m_table.writeElectrode(moved);
    m_table.deleteElectrode(std::set<std::uint64_t>{3, 5});
    EXPECT_EQ(columns(m_table.getElectrode(4)), columns(moved));
    EXPECT_TRUE(m_table.getInfinity(4));
    EXPECT_EQ(m_table.getIdToDeviceId(),
              (std::map<std::uint64_t, std::uint64_t>{{1, 10}, {4, 20}, {6, 20}}));
    EXPECT_EQ(m_table.getIdByDeviceByNum(20, 9), (std::set<std::uint64_t>{4}));
    expectSameRows(m_table.getByDevice(20), {moved, s_sample[5]});
    // The rows left are those of IDs 1, 4 and 6, so ID 4 has moved up from row 2 to row 1.
    EXPECT_EQ(m_table.getIndexId(1), 4u);
}

INSTANTIATE_TEST_SUITE_P(Readers, ElectrodeSampleTest, s_cachings, cachingName);

struct AutoNumberCase {
    const char* name;
    // (device ID, raw number) of the electrodes stored before.
    std::vector<std::pair<std::uint64_t, std::uint64_t>> stored;
    // The number the table is expected to choose, not one that is passed in.
    std::uint64_t rawNum; // of the electrode appended to device 1
};

class ElectrodeAutoNumberTest
    : public ElectrodeTableTest,
      public testing::WithParamInterface<std::tuple<AutoNumberCase, Caching>> {};

// The earlier rows are stored with `false` to keep exactly the numbers of the case; only the last
// append asks for a number. With {1, 7} and {1, 2} stored, it must get 8.
TEST_P(ElectrodeAutoNumberTest, ContinuesFromTheDevicesLargestNumber) {
    const AutoNumberCase& given = std::get<0>(GetParam());
    startTable(std::get<1>(GetParam()));
    for (const auto& [device, rawNum] : given.stored)
        m_table.appendElectrode({.deviceID = device, .raw_num = rawNum}, false);
    storingDone();
    // 1000 is none of the expected numbers, so a table that kept the caller's value instead of
    // choosing one would fail.
    const std::uint64_t id = m_table.appendElectrode({.deviceID = 1, .raw_num = 1000}, true);
    // Nothing is deleted here, so IDs run without gaps from 1 and the new one is the number of
    // earlier rows plus 1.
    EXPECT_EQ(id, given.stored.size() + 1);
    EXPECT_EQ(m_table.getElectrode(id).raw_num, given.rawNum);
    // An append adds its row at the end, so the last row in the file is the new one. Checking it
    // there shows that the chosen number was stored and not merely cached.
    EXPECT_EQ(fileRows().back().raw_num, given.rawNum);
    EXPECT_EQ(m_table.getIdByDeviceByNum(1, given.rawNum), std::set<std::uint64_t>{id});
}

// The cases rule out simpler formulas. Numbers 1, 2, 7 give 8, not the count plus 1, which is 4; 7
// then 2 gives 8, not the last plus 1, which is 3; a 9 on device 2 leaves device 1 at 4. With 5
// and all ones stored the result is 6, and with all ones alone it is 1, as for a device without
// electrodes.
INSTANTIATE_TEST_SUITE_P(
    Numbers, ElectrodeAutoNumberTest,
    testing::Combine(
        testing::Values(AutoNumberCase{"DeviceWithoutElectrodesStartsAtOne", {{2, 5}}, 1},
                        AutoNumberCase{"EmptyTableStartsAtOne", {}, 1},
                        AutoNumberCase{"OneTwoSevenGiveEight", {{1, 1}, {1, 2}, {1, 7}}, 8},
                        AutoNumberCase{"LargestNeedNotBeLast", {{1, 7}, {1, 2}}, 8},
                        AutoNumberCase{"OtherDevicesDoNotCount", {{1, 3}, {2, 9}}, 4},
                        AutoNumberCase{"AfterNumberZero", {{1, 0}}, 1},
                        AutoNumberCase{"PlaceholderNumbersNothing", {{1, 5}, {1, s_all_ones}}, 6},
                        AutoNumberCase{"OnlyAPlaceholder", {{1, s_all_ones}}, 1}),
        s_cachings),
    caseName<AutoNumberCase>);

class ElectrodeAppendTest : public ElectrodeTableTest,
                            public testing::WithParamInterface<Caching> {};

// One row is stored before storingDone and one after it, so the second append meets a cache that
// is already filled.
TEST_P(ElectrodeAppendTest, WithoutAutoNumberTheGivenNumberStays) {
    startTable(GetParam());
    m_table.appendElectrode({.deviceID = 1, .raw_num = 7}, false);
    storingDone();
    // 3 is smaller than the stored 7, so neither raising it nor continuing from 7 would pass. The
    // ID 40 passed in has no effect: the table assigns the next one, 2, and stores that in the
    // row.
    const std::uint64_t id =
        m_table.appendElectrode({.ID = 40, .deviceID = 1, .raw_num = 3}, false);
    EXPECT_EQ(id, 2u);
    EXPECT_EQ(m_table.getElectrode(id).raw_num, 3u);
    EXPECT_EQ(fileRows().back().ID, 2u);
}

INSTANTIATE_TEST_SUITE_P(Appends, ElectrodeAppendTest, s_cachings, cachingName);

// The location that the map tests give electrode `id`.
GeographicPoint newLocation(std::uint64_t id) {
    // Every result is a multiple of 1/8 and so exact in binary, which allows comparison without a
    // tolerance. ID 4 gets latitude 40.5, longitude 6, altitude 104 and depth 2. Each ID gets its
    // own values, so locations written to the wrong row show.
    const double k = static_cast<double>(id);
    return {40.0 + k / 8.0, 5.0 + k / 4.0, 100.0 + k, k / 2.0};
}

// Works on its own copy and leaves the raw columns alone, so the expected rows also prove that
// setting a location does not touch them.
Project_Electrode_t withLocation(Project_Electrode_t electrode, const GeographicPoint& point) {
    electrode.latitude = point.latitude();
    electrode.longitude = point.longitude();
    electrode.altitude = point.altitude();
    electrode.depth = point.depth();
    return electrode;
}

struct LocationCase {
    const char* name;
    // The IDs to move. They must be among the stored 1, 3, 4, 5, 6, since any other makes
    // setLocation throw.
    std::set<std::uint64_t> ids;
};

class ElectrodeSetLocationTest
    : public ElectrodeTableTest,
      public testing::WithParamInterface<std::tuple<LocationCase, Caching>> {
protected:
    void SetUp() override {
        startTable(std::get<1>(GetParam()));
        storeSample();
    }

    // The sample with the new locations of `ids`, every other column as it was.
    static std::vector<Project_Electrode_t> expectedRows(const std::set<std::uint64_t>& ids) {
        // Starts from every stored row, not just the moved ones, so a write that spilled into a
        // neighbouring row is found.
        std::vector<Project_Electrode_t> rows = sampleWithoutTwo();
        for (Project_Electrode_t& row : rows) {
            if (ids.contains(row.ID))
                row = withLocation(row, newLocation(row.ID));
        }
        return rows;
    }

    // With a cache on, the readers can answer from memory, so the file and the readers are checked
    // separately; either could be right while the other is wrong.
    void expectLocationsOf(const std::set<std::uint64_t>& ids) {
        const std::vector<Project_Electrode_t> expected = expectedRows(ids);
        {
            // The inner block ends this trace, so that failures further down are marked "readers"
            // only.
            SCOPED_TRACE("file");
            expectSameRows(fileRows(), expected);
        }
        SCOPED_TRACE("readers");
        for (const Project_Electrode_t& row : expected) {
            EXPECT_EQ(columns(m_table.getElectrode(row.ID)), columns(row));
            const std::array<double, 4> location = m_table.getRawLocation(row.ID);
            EXPECT_EQ(location, (std::array<double, 4>{row.latitude, row.longitude, row.altitude,
                                                       row.depth}));
        }
    }
};

// Uses the same cases as the map test below, so the two overloads are held to the same result.
TEST_P(ElectrodeSetLocationTest, OneByOneWritesTheFourLocationColumns) {
    for (const std::uint64_t id : std::get<0>(GetParam()).ids)
        m_table.setLocation(id, newLocation(id));
    expectLocationsOf(std::get<0>(GetParam()).ids);
}

TEST_P(ElectrodeSetLocationTest, AMapWritesTheFourLocationColumnsOfEachElectrode) {
    // The map is ordered by ID, and rows lie in ascending ID here, so the locations are handed
    // over in row order.
    std::map<std::uint64_t, GeographicPoint> locations;
    for (const std::uint64_t id : std::get<0>(GetParam()).ids)
        locations.emplace(id, newLocation(id));
    m_table.setLocation(locations);
    expectLocationsOf(std::get<0>(GetParam()).ids);
}

// What matters is which rows lie next to each other, not which IDs. IDs 1, 3, 4 sit in rows 0, 1,
// 2 and form one unbroken run, while 1, 4, 6 sit in rows 0, 2, 4 and form three. "None" passes an
// empty map, or makes no call at all, and must leave each row as it was.
INSTANTIATE_TEST_SUITE_P(
    Electrodes, ElectrodeSetLocationTest,
    testing::Combine(testing::Values(LocationCase{"None", {}}, LocationCase{"FirstRow", {1}},
                                     LocationCase{"LastRow", {6}},
                                     LocationCase{"AdjacentRowsAcrossADeletedId", {1, 3, 4}},
                                     LocationCase{"RowsWithGaps", {1, 4, 6}},
                                     LocationCase{"EveryRow", {1, 3, 4, 5, 6}}),
                     s_cachings),
    caseName<LocationCase>);

struct FailingCall {
    const char* name;
    // Takes the base class by reference, so a call can only use the table's public interface, and
    // the same struct serves both suites of failing calls.
    std::function<void(ElectrodeTable&)> call;
};

// Does not check the IDs, so it can also build maps with IDs that have no row, which the failing
// calls need.
std::map<std::uint64_t, GeographicPoint> locationsOf(const std::set<std::uint64_t>& ids) {
    std::map<std::uint64_t, GeographicPoint> locations;
    for (const std::uint64_t id : ids)
        locations.emplace(id, newLocation(id));
    return locations;
}

class UnknownElectrodeTest : public ElectrodeTableTest,
                             public testing::WithParamInterface<std::tuple<FailingCall, Caching>> {
protected:
    void SetUp() override {
        startTable(std::get<1>(GetParam()));
        storeSample();
    }
};

TEST_P(UnknownElectrodeTest, ThrowsAndLeavesFileAndCacheAsTheyWere) {
    // Taken after the sample is stored and any cache filled, so a later difference can only come
    // from the failing call.
    const TableState before = state();
    // The message is checked along with the type, because std::out_of_range alone could also come
    // from a standard container's at().
    expectMessage<std::out_of_range>([&] { std::get<0>(GetParam()).call(m_table); },
                                     "unknown electrode id");
    expectState(before);
}

// The rows hold IDs 1, 3, 4, 5, 6; 2 was deleted. In the map whose unknown ID
// comes after a gap, the rows of 1 and 3 make a block that is complete
// before the unknown ID is reached.
INSTANTIATE_TEST_SUITE_P(
    Calls, UnknownElectrodeTest,
    testing::Combine(
        testing::Values(
            FailingCall{"GetElectrode", [](ElectrodeTable& t) { t.getElectrode(2); }},
            FailingCall{"GetElectrodeDeviceId",
                        [](ElectrodeTable& t) { t.getElectrodeDeviceId(0); }},
            FailingCall{"GetInfinity", [](ElectrodeTable& t) { t.getInfinity(7); }},
            FailingCall{"GetLocation", [](ElectrodeTable& t) { t.getLocation(2); }},
            FailingCall{"GetRawLocation", [](ElectrodeTable& t) { t.getRawLocation(s_all_ones); }},
            FailingCall{"WriteElectrode", [](ElectrodeTable& t) { t.writeElectrode(s_sample[1]); }},
            FailingCall{"DeleteElectrode", [](ElectrodeTable& t) { t.deleteElectrode(2); }},
            FailingCall{"DeleteASetOfElectrodes",
                        [](ElectrodeTable& t) {
                            // ID 1 exists and comes first in the set. Deleting it before ID 2 is
                            // looked up would leave a changed file behind the exception.
                            t.deleteElectrode(std::set<std::uint64_t>{1, 2});
                        }},
            FailingCall{"SetLocation", [](ElectrodeTable& t) { t.setLocation(2, newLocation(2)); }},
            FailingCall{"SetLocationsUnknownFirst",
                        [](ElectrodeTable& t) {
                            // 0 sorts before the known IDs, so the unknown one is met before there
                            // is anything to write.
                            t.setLocation(locationsOf({0, 1, 3}));
                        }},
            FailingCall{"SetLocationsUnknownAmongAdjacentRows",
                        [](ElectrodeTable& t) {
                            // ID 2 falls between the IDs of rows 0 and 1, which touch each other
                            // in the file, so the unknown ID turns up in the middle of a run.
                            t.setLocation(locationsOf({1, 2, 3}));
                        }},
            FailingCall{"SetLocationsUnknownAfterACompleteBlock",
                        [](ElectrodeTable& t) {
                            // IDs 1 and 3 are rows 0 and 1, and ID 5 is row 3. Code that wrote the
                            // first run as soon as row 3 broke it would have changed the file
                            // before finding that 9 is unknown.
                            t.setLocation(locationsOf({1, 3, 5, 9}));
                        }},
            FailingCall{"SetLocationsUnknownLast",
                        [](ElectrodeTable& t) {
                            // All five stored rows form one run and are valid; only the last ID
                            // has no row. 7 is also the ID that the next append would get, so it
                            // tests the edge of the known range.
                            t.setLocation(locationsOf({1, 3, 4, 5, 6, 7}));
                        }}),
        s_cachings),
    caseName<FailingCall>);

// The sample stored, then the file opened again read-only: every write fails
// in the HDF5 layer.
class ElectrodeReadOnlyFileTest : public testing::TestWithParam<std::tuple<FailingCall, Caching>> {
protected:
    // The inner block lets the writable file and its table go out of scope before the file is
    // opened again, since HDF5 does not let one process hold a file open with conflicting access
    // modes. Nothing is deleted here, so all of IDs 1 to 6 exist.
    void SetUp() override {
        {
            h5::File file = h5::File::create(m_path, h5::FileCreationProperties());
            ElectrodeTable table = createElectrodeTable(file, "electrodes");
            for (const Project_Electrode_t& electrode : s_sample)
                table.appendElectrode(electrode, false);
        }
        m_file = h5::File::open(m_path, h5::File::Access::ReadOnly);
        // The table needs an open file, which exists only from this point in SetUp on, hence the
        // std::optional member filled here.
        m_table.emplace(openElectrodeTable(m_file, "electrodes"));
        // Filling the cache only reads, so it also works on a read-only file.
        if (std::get<1>(GetParam()) != Caching::Off)
            m_table->initCaching();
    }

    std::vector<Project_Electrode_t> fileRows() const {
        return storedRows<Project_Electrode_t>(m_file.dataSet("electrodes"), createElectrodeType());
    }

    // Destroyed in reverse order: the table goes before the file it was opened from, and both go
    // before the folder object.
    testsupport::TemporaryDirectory m_folder;
    std::filesystem::path m_path = m_folder.path() / "electrodes.h5";
    h5::File m_file;
    std::optional<ElectrodeProbe> m_table;
};

TEST_P(ElectrodeReadOnlyFileTest, AFailedWriteLeavesFileAndCacheAsTheyWere) {
    const std::vector<Project_Electrode_t> cache = m_table->cacheEntries();
    // The IDs used exist, so the calls get past the lookup that throws std::out_of_range, and the
    // error comes from the write itself.
    EXPECT_THROW(std::get<0>(GetParam()).call(*m_table), h5::Exception);
    expectSameRows(fileRows(), s_sample);
    // Would fail if a writer changed the cache first and the file second, without undoing the
    // change when the file refuses it.
    expectSameRows(m_table->cacheEntries(), cache);
    EXPECT_EQ(m_table->isCaching(), std::get<1>(GetParam()) != Caching::Off);
    EXPECT_EQ(m_table->getKnownIds(), (std::set<std::uint64_t>{1, 2, 3, 4, 5, 6}));
    // The readers are asked too, because with a cache on they would pass on new values that never
    // reached the file.
    for (const Project_Electrode_t& electrode : s_sample)
        EXPECT_EQ(columns(m_table->getElectrode(electrode.ID)), columns(electrode));
}

// The map {1, 2, 5} covers rows 0, 1 and 4, so it needs more than one run of rows. The append asks
// for an automatic number, so it also goes through the search for the largest one before it fails.
INSTANTIATE_TEST_SUITE_P(
    Writes, ElectrodeReadOnlyFileTest,
    testing::Combine(
        testing::Values(
            FailingCall{"SetLocation", [](ElectrodeTable& t) { t.setLocation(4, newLocation(4)); }},
            FailingCall{"SetLocations",
                        [](ElectrodeTable& t) {
                            t.setLocation(locationsOf({1, 2, 5}));
                        }},
            FailingCall{"WriteElectrode", [](ElectrodeTable& t) { t.writeElectrode(s_sample[0]); }},
            FailingCall{"AppendElectrode",
                        [](ElectrodeTable& t) { t.appendElectrode(s_sample[0], true); }}),
        testing::Values(Caching::Off, Caching::FilledFromFile)),
    caseName<FailingCall>);

// Positions as offsets from a base point: `metres` along the geodesic that
// leaves it at `azimuth` degrees, then `up` metres higher.
struct Offset {
    // Clockwise from north, as geod counts it: 0 is north, 90 east, 180 south and 270 west. {90,
    // 0.0007} is thus 0.7 mm to the east, and {0, 0, 0.0004} is 0.4 mm straight up.
    double azimuth = 0.0;
    double metres = 0.0;
    double up = 0.0;
};

struct Place {
    double latitude;
    double longitude;
    // Metres above the base point, copied from the offset; geod works on the ellipsoid's surface
    // and takes no part in it.
    double up;
};

constexpr double s_base_latitude = 45.5;
constexpr double s_base_longitude = 7.25;

// 17 significant digits bring a double back unchanged from text. With the stream's default of 6,
// latitude 45.500001 would be printed as 45.5 and lose about 0.1 m, far more than the millimetres
// tested here.
std::string decimal(double value) {
    std::ostringstream text;
    text << std::setprecision(17) << value;
    return text.str();
}

// The numbers that PROJ's geod prints for the lines of `input`, `perLine` a line.
std::vector<double> geod(const std::vector<std::string>& options, const std::string& input,
                         std::size_t lines, std::size_t perLine) {
    // -f and -F set the formats of angles and of distances. With %.17g, angles come as plain
    // decimal degrees in full precision and not as degrees, minutes and seconds.
    std::vector<std::string> argv{"geod", "+ellps=WGS84", "-f", "%.17g", "-F", "%.17g"};
    argv.insert(argv.end(), options.begin(), options.end());
    const testsupport::ProgramOutput output = testsupport::runProgram(argv, input);
    EXPECT_EQ(output.exitCode, 0) << output.err;
    std::vector<double> numbers = testsupport::parseNumbers(output.out);
    // These are EXPECTs because ASSERT cannot be used in a function that returns a value.
    EXPECT_EQ(numbers.size(), lines * perLine) << output.out;
    // Runs even if the count was wrong: missing numbers become 0.0 and extra ones are dropped, so
    // callers can index every line without leaving the vector. The test has already been marked as
    // failed.
    numbers.resize(lines * perLine);
    return numbers;
}

// The places of the offsets, by geod's solution of the direct geodesic problem on WGS84.
std::vector<Place> placed(const std::vector<Offset>& offsets) {
    std::string input;
    for (const Offset& offset : offsets)
        input += decimal(s_base_latitude) + " " + decimal(s_base_longitude) + " " +
                 decimal(offset.azimuth) + " " + decimal(offset.metres) + "\n";
    // For the direct problem geod prints latitude, longitude and back azimuth, hence three numbers
    // a line. The second offset's position is numbers 3 and 4, and number 5 is not used.
    const std::vector<double> numbers = geod({}, input, offsets.size(), 3);
    std::vector<Place> places;
    for (std::size_t k = 0; k < offsets.size(); ++k)
        places.push_back({numbers[3 * k], numbers[3 * k + 1], offsets[k].up});
    return places;
}

// The distances of the pairs: geod's geodesic distance (the inverse
// problem) combined with the difference in height.
std::vector<double> distances(const std::vector<std::pair<Place, Place>>& pairs) {
    std::string input;
    for (const auto& [a, b] : pairs)
        input += decimal(a.latitude) + " " + decimal(a.longitude) + " " + decimal(b.latitude) +
                 " " + decimal(b.longitude) + "\n";
    // With -I each line gives the forward azimuth, the back azimuth and the distance, so the
    // distance is the third number: index 2 for the first pair, 5 for the second.
    const std::vector<double> numbers = geod({"-I"}, input, pairs.size(), 3);
    std::vector<double> result;
    // Treats ground distance and height difference as the sides of a right angle: 3 mm along the
    // ground and 4 mm in height make 5 mm.
    for (std::size_t k = 0; k < pairs.size(); ++k)
        result.push_back(std::hypot(numbers[3 * k + 2], pairs[k].first.up - pairs[k].second.up));
    return result;
}

// An electrode of a geometry case.
struct Stored {
    std::uint64_t device;
    // Relative to the base point; an empty {} puts the electrode exactly there.
    Offset at;
    bool infinity = false;
    std::uint64_t rawNum = 0;
};

// The values are given by position. The ID is 0 because the table assigns its own, and the height
// goes into the altitude while the depth stays 0, so the altitude column alone carries vertical
// distance.
Project_Electrode_t recordAt(const Stored& stored, const Place& place) {
    return {
        0,   stored.device, place.latitude, place.longitude, place.up, 0.0, stored.rawNum, 0.0, 0.0,
        0.0, 0.0,           stored.infinity};
}

// In metres, so one millimetre.
constexpr double s_tolerance = 0.001;
constexpr double s_infinite = std::numeric_limits<double>::infinity();
// An empty optional, used in a case's `found` list where a query must find nothing.
const std::optional<std::size_t> s_no_match;

// Stores the electrodes of a case at their places; the case's electrode k
// gets ID k + 1.
template <class Case>
class GeometryTest : public ElectrodeTableTest,
                     public testing::WithParamInterface<std::tuple<Case, Caching>> {
protected:
    // `this->` is required because GetParam comes from a base class that depends on the template
    // parameter.
    const Case& given() const { return std::get<0>(this->GetParam()); }

    // Stores the electrodes and returns the places of `queries`.
    std::vector<Place> storeElectrodesAndPlace(const std::vector<Offset>& queries) {
        // Electrodes and queries go through geod in a single run, electrodes first, and the result
        // is split afterwards. With two electrodes and three queries, places 0 and 1 are stored
        // and places 2 to 4 are returned.
        startTable(std::get<1>(this->GetParam()));
        std::vector<Offset> offsets;
        for (const Stored& stored : given().stored)
            offsets.push_back(stored.at);
        offsets.insert(offsets.end(), queries.begin(), queries.end());
        const std::vector<Place> places = placed(offsets);
        // Appends in the order of the case, which on a new table makes the ID of electrode k equal
        // to k + 1. The expectations rely on this.
        for (std::size_t k = 0; k < given().stored.size(); ++k)
            m_table.appendElectrode(recordAt(given().stored[k], places[k]), false);
        storingDone();
        // expectMatches needs these places later to work out the expected distances, so it can
        // only be called after this method.
        m_electrode_places.assign(places.begin(), places.begin() + given().stored.size());
        return {places.begin() + given().stored.size(), places.end()};
    }

    // Each query's match is the expected electrode at the distance that geod
    // gives, or none at the tolerance. geod reads its input to about 1e-16
    // degrees (1e-11 m); a nanometre is far below every offset of the cases.
    void expectMatches(const std::vector<ElectrodeMatch>& matches,
                       const std::vector<Place>& queries) {
        const std::vector<std::optional<std::size_t>>& expected = given().found;
        // Must stop here when the sizes differ, because the loop below indexes `matches` by the
        // positions in `expected`.
        ASSERT_EQ(matches.size(), expected.size());
        std::vector<std::pair<Place, Place>> pairs;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            if (expected[i])
                pairs.emplace_back(m_electrode_places[*expected[i]], queries[i]);
        }
        const std::vector<double> distance = distances(pairs);
        // Counts only the queries with an expected match, as only those were added to `pairs`. If
        // query 0 has none and query 1 has one, query 1 uses distance[0].
        std::size_t pair = 0;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE("query " + std::to_string(i));
            if (!expected[i]) {
                EXPECT_EQ(matches[i].first, s_no_electrode);
                // Without a match the second value is the tolerance that was passed in, unchanged.
                EXPECT_EQ(matches[i].second, given().tolerance);
                continue;
            }
            EXPECT_EQ(matches[i].first, *expected[i] + 1);
            const double expectedDistance = distance[pair++];
            // One nanometre plus a relative part for long distances: at 3000 m the allowed error
            // is 1 nm + 3 nm = 4 nm.
            EXPECT_NEAR(matches[i].second, expectedDistance, 1e-9 + 1e-12 * expectedDistance);
        }
    }

    std::vector<Place> m_electrode_places;
};

struct PointCase {
    const char* name;
    std::vector<Stored> stored;
    std::vector<std::pair<Offset, bool>> points; // with their at-infinity flags
    std::uint64_t device;
    double tolerance;
    // Indexes into `stored`, counted from 0, not IDs.
    std::vector<std::optional<std::size_t>> found; // the stored electrode of each point
};

using ElectrodePointSearchTest = GeometryTest<PointCase>;

// In EachPointItsNearest the first point lies 0.3 mm east, 0.1 mm from electrode 0 and 0.5 mm from
// electrode 1. Both are within 1 mm and the nearer one wins. The third point lies 5 m north and
// gets no match.
TEST_P(ElectrodePointSearchTest, FindsTheNearestElectrodeOfTheDeviceStrictlyWithinTheTolerance) {
    std::vector<Offset> offsets;
    for (const auto& point : given().points)
        offsets.push_back(point.first);
    const std::vector<Place> places = storeElectrodesAndPlace(offsets);
    std::vector<ElectrodePoint> points;
    for (std::size_t i = 0; i < places.size(); ++i)
        points.emplace_back(
            GeographicPoint(places[i].latitude, places[i].longitude, places[i].up, 0.0),
            given().points[i].second);
    expectMatches(m_table.getEquivalentElectrodes(points, given().device, given().tolerance),
                  places);
}

// The most common query: a single point on the base itself that is not at infinity.
const std::vector<std::pair<Offset, bool>> s_at_base{{{}, false}};

// Exact ties and the exact limit are built from pure height or a shared place, because there the
// distance has no rounding from the geodesic: 0.001 up is exactly the tolerance and is refused, as
// the comparison is strict. For the same reason a zero tolerance refuses even the same place.
// Cases along the ground stay 0.01 mm away from the limit instead. The infinity flags must agree,
// so the electrode 0.5 mm away wins over the nearer one that is not at infinity.
INSTANTIATE_TEST_SUITE_P(
    Cases, ElectrodePointSearchTest,
    testing::Combine(
        testing::Values(
            PointCase{"NearerOfTwoFartherFirst",
                      {{1, {90, 0.0007}}, {1, {270, 0.0003}}},
                      s_at_base,
                      1,
                      s_tolerance,
                      {1}},
            PointCase{"NearerOfTwoNearerFirst",
                      {{1, {90, 0.0003}}, {1, {270, 0.0007}}},
                      s_at_base,
                      1,
                      s_tolerance,
                      {0}},
            PointCase{"TieAtOnePlaceGoesToTheSmallerId",
                      {{1, {90, 0.0005}}, {1, {90, 0.0005}}},
                      s_at_base,
                      1,
                      s_tolerance,
                      {0}},
            PointCase{"TieAboveAndBelowGoesToTheSmallerId",
                      {{1, {0, 0, 0.0004}}, {1, {0, 0, -0.0004}}},
                      s_at_base,
                      1,
                      s_tolerance,
                      {0}},
            PointCase{"TieBelowAndAboveGoesToTheSmallerId",
                      {{1, {0, 0, -0.0004}}, {1, {0, 0, 0.0004}}},
                      s_at_base,
                      1,
                      s_tolerance,
                      {0}},
            PointCase{"ExactlyAtTheToleranceIsRefused",
                      {{1, {0, 0, 0.001}}},
                      s_at_base,
                      1,
                      s_tolerance,
                      {s_no_match}},
            PointCase{"JustInsideTheToleranceIsTaken",
                      {{1, {0, 0, 0.00099}}},
                      s_at_base,
                      1,
                      s_tolerance,
                      {0}},
            PointCase{
                "AlongTheGroundJustInside", {{1, {90, 0.00099}}}, s_at_base, 1, s_tolerance, {0}},
            PointCase{"AlongTheGroundJustOutside",
                      {{1, {90, 0.00101}}},
                      s_at_base,
                      1,
                      s_tolerance,
                      {s_no_match}},
            PointCase{
                "ZeroToleranceRefusesTheSamePlace", {{1, {}}}, s_at_base, 1, 0.0, {s_no_match}},
            PointCase{"AtInfinityIsNotEquivalentToAPointThatIsNot",
                      {{1, {}, true}},
                      s_at_base,
                      1,
                      s_tolerance,
                      {s_no_match}},
            PointCase{"APointAtInfinityTakesOnlyElectrodesAtInfinity",
                      {{1, {90, 0.0002}}, {1, {90, 0.0005}, true}},
                      {{{}, true}},
                      1,
                      s_tolerance,
                      {1}},
            PointCase{"OnlyTheDevicesElectrodes",
                      {{2, {}}, {1, {90, 0.0008}}},
                      s_at_base,
                      1,
                      s_tolerance,
                      {1}},
            PointCase{"NoElectrodeOfTheDevice", {{2, {}}}, s_at_base, 1, s_tolerance, {s_no_match}},
            PointCase{"EachPointItsNearest",
                      {{1, {90, 0.0002}}, {1, {270, 0.0002}}},
                      {{{90, 0.0003}, false}, {{270, 0.0003}, false}, {{0, 5.0}, false}},
                      1,
                      s_tolerance,
                      {0, 1, s_no_match}},
            PointCase{"InfiniteToleranceTakesTheNearest",
                      {{1, {0, 5000.0}}, {1, {180, 3000.0}}},
                      s_at_base,
                      1,
                      s_infinite,
                      {1}},
            PointCase{"NoPoints", {{1, {}}}, {}, 1, s_tolerance, {}}),
        s_cachings),
    caseName<PointCase>);

struct RecordCase {
    const char* name;
    std::vector<Stored> stored;
    std::vector<Stored> records; // searched for
    double tolerance;
    // Whether the raw number must agree as well as the device and the infinity flag.
    bool sameRawNumber;
    std::vector<std::optional<std::size_t>> found; // the stored electrode of each record
};

using ElectrodeRecordSearchTest = GeometryTest<RecordCase>;

// Each record brings its own device and infinity flag, whereas the search by points takes one
// device for the whole call.
TEST_P(ElectrodeRecordSearchTest,
       FindsTheNearestElectrodeOfTheRecordsDeviceStrictlyWithinTheTolerance) {
    std::vector<Offset> offsets;
    for (const Stored& record : given().records)
        offsets.push_back(record.at);
    const std::vector<Place> places = storeElectrodesAndPlace(offsets);
    std::vector<Project_Electrode_t> records;
    // The record's number and flag come from the case and its position from geod; its ID is 0, so
    // a match cannot come from comparing IDs.
    for (std::size_t i = 0; i < places.size(); ++i)
        records.push_back(recordAt(given().records[i], places[i]));
    expectMatches(
        m_table.getEquivalentElectrodes(records, given().tolerance, given().sameRawNumber), places);
}

// In SameRawNumberTakesTheFartherOneOfThatNumber, electrode 0 lies exactly at the record but has
// number 4, so electrode 1, 0.5 mm away with number 3, is the match. In EachRecordItsDevice
// everything lies at one place, so the device alone decides: records of devices 2, 1 and 3 get
// electrodes 1, 0 and none.
INSTANTIATE_TEST_SUITE_P(
    Cases, ElectrodeRecordSearchTest,
    testing::Combine(testing::Values(RecordCase{"SameRawNumberRefusesAnotherNumber",
                                                {{1, {}, false, 3}},
                                                {{1, {}, false, 4}},
                                                s_tolerance,
                                                true,
                                                {s_no_match}},
                                     RecordCase{"AnyNumberWithoutSameRawNumber",
                                                {{1, {}, false, 3}},
                                                {{1, {}, false, 4}},
                                                s_tolerance,
                                                false,
                                                {0}},
                                     RecordCase{"SameRawNumberTakesTheFartherOneOfThatNumber",
                                                {{1, {}, false, 4}, {1, {90, 0.0005}, false, 3}},
                                                {{1, {}, false, 3}},
                                                s_tolerance,
                                                true,
                                                {1}},
                                     RecordCase{"DeviceMustAgree",
                                                {{2, {}}, {1, {90, 0.0006}}},
                                                {{1, {}}},
                                                s_tolerance,
                                                false,
                                                {1}},
                                     RecordCase{"AtInfinityIsNotEquivalentToARecordThatIsNot",
                                                {{1, {}, true}},
                                                {{1, {}}},
                                                s_tolerance,
                                                false,
                                                {s_no_match}},
                                     RecordCase{"ARecordAtInfinityTakesOnlyElectrodesAtInfinity",
                                                {{1, {90, 0.0002}}, {1, {90, 0.0005}, true}},
                                                {{1, {}, true}},
                                                s_tolerance,
                                                false,
                                                {1}},
                                     RecordCase{"TieGoesToTheSmallerId",
                                                {{1, {0, 0, 0.0004}}, {1, {0, 0, -0.0004}}},
                                                {{1, {}}},
                                                s_tolerance,
                                                false,
                                                {0}},
                                     RecordCase{"ExactlyAtTheToleranceIsRefused",
                                                {{1, {0, 0, -0.001}}},
                                                {{1, {}}},
                                                s_tolerance,
                                                false,
                                                {s_no_match}},
                                     RecordCase{"NearerOfTwoFartherFirst",
                                                {{1, {0, 0.0008}}, {1, {180, 0.0004}}},
                                                {{1, {}}},
                                                s_tolerance,
                                                false,
                                                {1}},
                                     RecordCase{"EachRecordItsDevice",
                                                {{1, {}}, {2, {}}},
                                                {{2, {}}, {1, {}}, {3, {}}},
                                                s_tolerance,
                                                false,
                                                {1, 0, s_no_match}}),
                     s_cachings),
    caseName<RecordCase>);

struct CoincidenceCase {
    const char* name;
    std::vector<Stored> stored;
    double tolerance;
    // Holds indexes into `stored`, counted from 0. The order of the groups counts, the order
    // within a group does not.
    std::vector<std::set<std::uint64_t>> groups; // of stored electrodes
};

using ElectrodeCoincidenceTest = GeometryTest<CoincidenceCase>;

TEST_P(ElectrodeCoincidenceTest, GroupsElectrodesOfOtherDevicesNearTheFirstOfTheGroup) {
    // There is nothing to search for, so the returned list of places is empty and is ignored.
    storeElectrodesAndPlace({});
    std::vector<std::set<std::uint64_t>> expected;
    for (const std::set<std::uint64_t>& group : given().groups) {
        std::set<std::uint64_t> ids;
        // Electrode k was stored with ID k + 1, so the case's group {0, 3} is expected as IDs {1,
        // 4}.
        for (const std::uint64_t k : group)
            ids.insert(k + 1);
        expected.push_back(ids);
    }
    EXPECT_EQ(m_table.getCoincidentElectrodes(given().tolerance), expected);
}

// Nearness is measured from a group's first electrode and is not passed on along a chain. At 0,
// 0.6 and 1.2 mm the first two group, but the third is 1.2 mm from the first and stays alone,
// although only 0.6 mm from the second. A group takes one electrode per device, so devices 1, 2, 2
// at one place give {0, 1} and {2}. An electrode without a partner forms a group of its own.
INSTANTIATE_TEST_SUITE_P(
    Cases, ElectrodeCoincidenceTest,
    testing::Combine(
        testing::Values(
            CoincidenceCase{"NoElectrodeNoGroup", {}, s_tolerance, {}},
            CoincidenceCase{"OneElectrodeNoGroup", {{1, {}}}, s_tolerance, {}},
            CoincidenceCase{
                "TwoFarApartTwoGroups", {{1, {}}, {2, {90, 5.0}}}, s_tolerance, {{0}, {1}}},
            CoincidenceCase{"TwoNearOneGroup", {{1, {}}, {2, {90, 0.0009}}}, s_tolerance, {{0, 1}}},
            CoincidenceCase{"ExactlyAtTheDistanceIsApart",
                            {{1, {}}, {2, {0, 0, 0.001}}},
                            s_tolerance,
                            {{0}, {1}}},
            CoincidenceCase{
                "SameDeviceSamePlaceNeverGrouped", {{1, {}}, {1, {}}}, s_tolerance, {{0}, {1}}},
            CoincidenceCase{"ThreeInALine",
                            {{1, {}}, {2, {90, 0.0006}}, {3, {90, 0.0012}}},
                            s_tolerance,
                            {{0, 1}, {2}}},
            CoincidenceCase{"ThreeInALineFromTheOtherEnd",
                            {{3, {90, 0.0012}}, {2, {90, 0.0006}}, {1, {}}},
                            s_tolerance,
                            {{0, 1}, {2}}},
            CoincidenceCase{
                "OneElectrodePerDevice", {{1, {}}, {1, {}}, {2, {}}}, s_tolerance, {{0, 2}, {1}}},
            CoincidenceCase{"ALaterMembersDeviceIsTaken",
                            {{1, {}}, {2, {}}, {2, {}}},
                            s_tolerance,
                            {{0, 1}, {2}}},
            CoincidenceCase{"GroupsInTheOrderOfTheirFirstElectrodes",
                            {{1, {}}, {1, {90, 10.0}}, {2, {90, 10.0}}, {2, {}}},
                            s_tolerance,
                            {{0, 3}, {1, 2}}}),
        s_cachings),
    caseName<CoincidenceCase>);

class ElectrodeHostileLocationTest : public ElectrodeTableTest,
                                     public testing::WithParamInterface<Caching> {
protected:
    void SetUp() override {
        startTable(GetParam());
        const double nan = std::numeric_limits<double>::quiet_NaN();
        // These become IDs 1 to 5: NaN latitude, NaN altitude, two ordinary electrodes of devices
        // 2 and 3 at the same place, and an infinite latitude. Device 1 therefore has no electrode
        // with a finite position.
        for (const Project_Electrode_t& electrode : std::vector<Project_Electrode_t>{
                 {.deviceID = 1, .latitude = nan, .longitude = 7.25},
                 {.deviceID = 1, .latitude = 45.5, .longitude = 7.25, .altitude = nan},
                 {.deviceID = 2, .latitude = 45.5, .longitude = 7.25},
                 {.deviceID = 3, .latitude = 45.5, .longitude = 7.25},
                 {.deviceID = 1, .latitude = s_infinite, .longitude = 7.25}})
            m_table.appendElectrode(electrode, false);
        storingDone();
    }
};

TEST_P(ElectrodeHostileLocationTest, NaNAndInfiniteCoordinatesAreNearNothing) {
    // Rows with NaN or infinity are not left out but stand alone in their groups. IDs 3 and 4
    // still find each other, so the odd rows before them do not spoil the grouping of the others.
    EXPECT_EQ(m_table.getCoincidentElectrodes(s_tolerance),
              (std::vector<std::set<std::uint64_t>>{{1}, {2}, {3, 4}, {5}}));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<ElectrodeMatch> matches =
        m_table.getEquivalentElectrodes({{.deviceID = 1, .latitude = 45.5, .longitude = 7.25},
                                         {.deviceID = 2, .latitude = nan, .longitude = 7.25}},
                                        s_infinite, false);
    // The returned distance is the infinite tolerance itself. Infinity equals infinity, so plain
    // equality works here, as it would not for NaN.
    EXPECT_EQ(matches, (std::vector<ElectrodeMatch>{{s_no_electrode, s_infinite},
                                                    {s_no_electrode, s_infinite}}));
}

INSTANTIATE_TEST_SUITE_P(Rows, ElectrodeHostileLocationTest, s_cachings, cachingName);

class ElectrodeOutsideReaderTest : public testing::TestWithParam<Caching> {};

TEST_P(ElectrodeOutsideReaderTest, H5pyReadsTheWrittenValuesByMemberName) {
    testsupport::TemporaryDirectory folder;
    const std::string path = (folder.path() / "electrodes.h5").string();
    {
        // The block ends the life of the file and table before Python opens the same file.
        h5::File file = h5::File::create(path, h5::FileCreationProperties());
        ElectrodeTable table = createElectrodeTable(file, "electrodes");
        // This test has no table fixture, so it switches the cache on itself at the same two
        // points: here before the first write, or below after the last append.
        if (GetParam() == Caching::KeptByWrites)
            table.initCaching();
        table.appendElectrode(
            {0, 3, 46.5, 6.625, 412.25, 1.5, 4, 100.5, 200.25, 3.125, 0.75, false}, false);
        // Asks for an automatic number: device 3 already has 4, so 5 is stored instead of 99.
        table.appendElectrode({0, 3, 46.25, 6.5, 400.5, 0.25, 99, 101.5, 201.25, 4.125, 1.75, true},
                              true);
        table.appendElectrode(
            {0, 8, 46.75, 6.375, 398.125, 2.5, 1, 102.5, 202.25, 5.125, 2.75, false}, false);
        if (GetParam() == Caching::FilledFromFile)
            table.initCaching();
        // Replaces the whole row of ID 3, including its device, number and raw columns. It comes
        // before the map below, which then overwrites only the location, so the file ends with
        // latitude -34.5 from the map but raw_x 7.5 from this record.
        table.writeElectrode({3, 9, -33.875, 151.25, 12.5, 0.125, 6, 7.5, 8.5, 9.5, 10.5, true});
        table.setLocation(1, GeographicPoint(47.125, 8.5, 350.75, 3.25));
        table.setLocation({{2, GeographicPoint(45.5, 7.25, 300.5, 0.5)},
                           {3, GeographicPoint(-34.5, 150.75, 20.25, 1.75)}});
    }
    // With -c, Python puts the code's marker in sys.argv[0], so the path arrives as sys.argv[1].
    // Reading each column by its member name ties the test to the names stored in the file, not to
    // the order or offsets of the members.
    const testsupport::ProgramOutput values = testsupport::runProgram(
        {"/usr/bin/python3", "-c",
         "import h5py, sys\n"
         "e = h5py.File(sys.argv[1], 'r')['electrodes']\n"
         "for name in ('ID', 'deviceID', 'latitude', 'longitude', 'altitude', 'depth',\n"
         "             'raw_num', 'raw_x', 'raw_y', 'raw_z', 'raw_depth', 'infinity'):\n"
         "    print(name, e[name].tolist())\n"
         "print('next_id', int(e.attrs['next_id']))\n",
         path});
    // Stops here if Python failed, for instance because h5py is not installed, and shows its error
    // output instead of a long text difference.
    ASSERT_EQ(values.exitCode, 0) << values.err;
    // The same text is expected in all three modes, so caching must not change what is stored. The
    // infinity flags arrive as the integers 0 and 1, and next_id is 4 after three appends.
    EXPECT_EQ(values.out, "ID [1, 2, 3]\n"
                          "deviceID [3, 3, 9]\n"
                          "latitude [47.125, 45.5, -34.5]\n"
                          "longitude [8.5, 7.25, 150.75]\n"
                          "altitude [350.75, 300.5, 20.25]\n"
                          "depth [3.25, 0.5, 1.75]\n"
                          "raw_num [4, 5, 6]\n"
                          "raw_x [100.5, 101.5, 7.5]\n"
                          "raw_y [200.25, 201.25, 8.5]\n"
                          "raw_z [3.125, 4.125, 9.5]\n"
                          "raw_depth [0.75, 1.75, 10.5]\n"
                          "infinity [0, 1, 1]\n"
                          "next_id 4\n");
}

INSTANTIATE_TEST_SUITE_P(Writers, ElectrodeOutsideReaderTest, s_cachings, cachingName);

} // namespace
