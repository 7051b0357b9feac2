/*
 * Exercises a ChannelTable against real HDF5 files in a temporary folder. A test appends channels,
 * may then write or delete some, and compares the maps the table gives with maps written out in
 * full. The start map cases run with the cache on and off, and they also read the stored rows and
 * the cache entries directly, so that table, cache and file must agree. Failing calls are run on a
 * reopened file and must leave the rows and the cache unchanged. The last test lets Python read
 * the file, which checks the stored member names and values without this program's own reader.
 */
#include "projectstore/storage/ChannelTable.h"

#include "StorageTestFiles.h"
#include "TableProbe.h"
#include "platform/h5/Exceptions.h"
#include "testsupport/ExpectMessage.h"
#include "testsupport/ExternalProgram.h"
#include "testsupport/TemporaryDirectory.h"

#include <array>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using storagetest::storedRows;

using ByStatus = std::map<std::uint64_t, std::map<std::uint64_t, std::uint64_t>>;
using IdToStatus = std::map<std::uint64_t, std::pair<std::uint64_t, std::uint64_t>>;
using Ids = std::set<std::uint64_t>;

// The largest 64-bit value. Stored as an electrode ID it must come back unsigned, and as a channel
// ID it lies above the known ones.
constexpr std::uint64_t s_all_ones = std::numeric_limits<std::uint64_t>::max();

// Leaves ID and the other members at their defaults. The tests expect appendChannel to number the
// rows itself, so an ID is given only in calls to writeChannel.
Project_Channel_t startChannel(std::uint64_t statusID, std::uint64_t channelIndex) {
    return {.statusID = statusID, .channelIndex = channelIndex};
}

Project_Channel_t kindChannel(std::uint64_t statusID, Channel_Data_t type) {
    return {.statusID = statusID, .type = type};
}

// The array is in the order A, B, M, N, so {7, 9, 0, 0} means AID 7, BID 9 and electrode 0 for
// both MID and NID.
Project_Channel_t electrodeChannel(std::uint64_t statusID, std::array<std::uint64_t, 4> abmn) {
    return {.statusID = statusID, .AID = abmn[0], .BID = abmn[1], .MID = abmn[2], .NID = abmn[3]};
}

// Every member of a channel, to compare records whose padding is undefined.
auto membersOf(const Project_Channel_t& c) {
    // A member left out of this tuple would go unchecked in each test that compares whole records,
    // so a new member of Project_Channel_t has to be added here too.
    return std::tuple(c.ID, c.statusID, c.channelIndex, c.AID, c.BID, c.MID, c.NID, c.type,
                      c.rsCheck, c.maxRx, c.gain, c.offset, c.gainIndex, c.ABUsed, c.MNUsed,
                      c.gapFiller);
}

// Turns cache entries into tuples of ID, statusID and channelIndex, which gtest can compare and
// print. The order is kept, so a comparison also checks which row each entry is in.
std::vector<std::tuple<std::uint64_t, std::uint64_t, std::uint64_t>>
entriesOf(const std::vector<ids_start_t>& entries) {
    std::vector<std::tuple<std::uint64_t, std::uint64_t, std::uint64_t>> triples;
    for (const ids_start_t& entry : entries)
        triples.emplace_back(entry.ID, entry.statusID, entry.channelIndex);
    return triples;
}

class ChannelTableTest : public testing::Test {
protected:
    // The order of these three members matters. The file is created inside the folder and the
    // table inside the file, and destruction runs backwards, so table and file are gone before the
    // folder is.
    testsupport::TemporaryDirectory m_folder;
    h5::File m_file =
        h5::File::create(m_folder.path() / "channels.h5", h5::FileCreationProperties());
    ChannelTable m_table = createChannelTable(m_file, "channels");

    void append(const std::vector<Project_Channel_t>& channels) {
        for (const Project_Channel_t& channel : channels)
            m_table.appendChannel(channel);
    }
};

// The start maps of a table built by appending `channels` (IDs 1, 2, ...)
// and then changing it; expected in full, whether the cache is on or off.
struct StartMapCase {
    const char* name;
    std::vector<Project_Channel_t> channels;
    // May be empty, for cases that only append. The test checks for that first, since calling an
    // empty std::function throws std::bad_function_call.
    std::function<void(ChannelTable&)> change;
    // Status ID to channel index to channel ID: {10, {{0, 1}, {5, 2}}} says that in status 10
    // index 0 is channel 1 and index 5 is channel 2.
    ByStatus byStatus;
    // Channel ID to its pair of status ID and channel index, with one entry for each row of the
    // table.
    IdToStatus idToStatus;
};

// gtest finds this overload by argument-dependent lookup and prints the name for a failing case,
// not a dump of the struct's bytes.
void PrintTo(const StartMapCase& c, std::ostream* out) {
    *out << c.name;
}

// WithParamInterface is added by itself because ChannelTableTest already derives from
// testing::Test. Deriving from TestWithParam as well would bring in a second testing::Test base.
class StartMapTest : public ChannelTableTest,
                     public testing::WithParamInterface<std::tuple<StartMapCase, bool>> {};

TEST_P(StartMapTest, GivesTheStartsOfTheRowsInTheTable) {
    const auto& [table, caching] = GetParam();
    // Caching starts while the table is still empty, so each append and the change afterwards must
    // keep the cache up to date. Starting it later would only test filling it from the file.
    if (caching)
        m_table.initCaching();
    append(table.channels);
    if (table.change)
        table.change(m_table);

    EXPECT_EQ(m_table.getByStatus(), table.byStatus);
    for (const auto& [statusID, byIndex] : table.byStatus)
        EXPECT_EQ(m_table.getByStatus(statusID), byIndex) << "status " << statusID;
    // No case uses status 999. An unknown status gives an empty map and does not throw, unlike an
    // unknown channel ID in getChannel.
    EXPECT_TRUE(m_table.getByStatus(999).empty());
    EXPECT_EQ(m_table.getIdToStatusId(), table.idToStatus);

    // The map is walked in ascending ID, and the rows are expected in that same order. Appending
    // hands out growing IDs and deleting must keep the order of the rows that remain.
    std::vector<std::tuple<std::uint64_t, std::uint64_t, std::uint64_t>> rows;
    for (const auto& [id, start] : table.idToStatus)
        rows.emplace_back(id, start.first, start.second);
    const TableProbe<ChannelTable> probe(m_table);
    // Reads the dataset itself with the three-member entry type, so a cache that is right over a
    // file that is wrong still fails.
    EXPECT_EQ(entriesOf(storedRows<ids_start_t>(m_table.dataSet(), ChannelTable::cacheEntryType())),
              rows);
    if (caching) {
        EXPECT_EQ(entriesOf(probe.cacheEntries()), rows);
    }
    // The row of an ID must follow deletions: once 2 and 3 are deleted from 1 to 5, the IDs 1, 4
    // and 5 are in rows 0, 1 and 2.
    for (std::size_t row = 0; row < rows.size(); ++row)
        EXPECT_EQ(probe.getIdIndex(std::get<0>(rows[row])), row);
}

// Each entry lists name, appended channels, change, byStatus and idToStatus. Where two channels
// share a status and an index, byStatus can hold just one of them: channels 1 and 2 at (10, 4)
// give {4, 1}, while idToStatus still lists both.
const StartMapCase s_start_map_cases[] = {
    {"EmptyTable", {}, {}, {}, {}},
    {"ChannelsOfTwoStarts",
     {startChannel(10, 0), startChannel(10, 1), startChannel(20, 0), startChannel(10, 2)},
     {},
     {{10, {{0, 1}, {1, 2}, {2, 4}}}, {20, {{0, 3}}}},
     {{1, {10, 0}}, {2, {10, 1}}, {3, {20, 0}}, {4, {10, 2}}}},
    {"ARepeatedIndexKeepsTheSmallerId",
     {startChannel(10, 4), startChannel(10, 4), startChannel(20, 4)},
     {},
     {{10, {{4, 1}}}, {20, {{4, 3}}}},
     {{1, {10, 4}}, {2, {10, 4}}, {3, {20, 4}}}},
    {"WriteChannelGivesAChannelAnotherIndex",
     {startChannel(10, 0), startChannel(10, 1)},
     [](ChannelTable& table) { table.writeChannel({.ID = 2, .statusID = 10, .channelIndex = 5}); },
     {{10, {{0, 1}, {5, 2}}}},
     {{1, {10, 0}}, {2, {10, 5}}}},
    {"WriteChannelMovesAChannelToAnotherStart",
     {startChannel(10, 0), startChannel(10, 1)},
     [](ChannelTable& table) { table.writeChannel({.ID = 1, .statusID = 30, .channelIndex = 1}); },
     {{10, {{1, 2}}}, {30, {{1, 1}}}},
     {{1, {30, 1}}, {2, {10, 1}}}},
    {"DeletingTwoAndThreeOfOneToFive",
     {startChannel(10, 0), startChannel(10, 1), startChannel(10, 2), startChannel(10, 3),
      startChannel(10, 4)},
     [](ChannelTable& table) {
         // Removes two neighbouring rows from the middle, so channels 4 and 5 move up two rows but
         // keep their IDs and channel indexes.
         table.deleteChannel(Ids{2, 3});
     },
     {{10, {{0, 1}, {3, 4}, {4, 5}}}},
     {{1, {10, 0}}, {4, {10, 3}}, {5, {10, 4}}}},
    {"DeletingTheFirstAndTheLastOneByOne",
     {startChannel(10, 0), startChannel(10, 1), startChannel(20, 0), startChannel(20, 1)},
     [](ChannelTable& table) {
         // The first deletion moves the others up a row, so channel 4 is in row 2 and no longer in
         // row 3 when the second one looks for it.
         table.deleteChannel(std::uint64_t{1});
         table.deleteChannel(std::uint64_t{4});
     },
     {{10, {{1, 2}}}, {20, {{0, 3}}}},
     {{2, {10, 1}}, {3, {20, 0}}}},
    {"AppendingAfterADeleteAddsTheLargestId",
     {startChannel(10, 0), startChannel(10, 1)},
     [](ChannelTable& table) {
         // The ID of a deleted channel is not handed out again: with 2 deleted and only 1 left,
         // the next append gets 3.
         table.deleteChannel(Ids{2});
         table.appendChannel(startChannel(10, 1));
     },
     {{10, {{0, 1}, {1, 3}}}},
     {{1, {10, 0}}, {3, {10, 1}}}},
    {"DeletingEveryChannel",
     {startChannel(10, 0), startChannel(20, 0), startChannel(30, 0)},
     [](ChannelTable& table) {
         // Leaves no rows at all, and must then give the same empty maps as a table that never had
         // a channel.
         table.deleteChannel(Ids{1, 2, 3});
     },
     {},
     {}},
};

// Combine pairs each case with false and true, the cache setting, so the nine cases make eighteen
// tests.
INSTANTIATE_TEST_SUITE_P(Cases, StartMapTest,
                         testing::Combine(testing::ValuesIn(s_start_map_cases), testing::Bool()),
                         [](const testing::TestParamInfo<std::tuple<StartMapCase, bool>>& info) {
                             // Gives names such as EmptyTableCacheOn. gtest needs them unique and
                             // made of letters and digits, which the names in the table must
                             // respect.
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "CacheOn" : "CacheOff");
                         });

TEST_F(ChannelTableTest, WithTheCacheOnStartMapsAreAnsweredFromMemory) {
    append({startChannel(10, 0), startChannel(10, 1)});
    // Here the cache is filled from rows already in the file, the other way round from the start
    // map cases.
    m_table.initCaching();
    // Another writer changes the index of channel 2 behind the table's back.
    const ids_start_t changed{2, 10, 7};
    // A second handle to the same dataset, so the table is not told of the write. Row 1 holds
    // channel 2, whose index goes from 1 to 7.
    h5::DataSet rows = m_file.dataSet("channels");
    rows.write<ids_start_t>(1, std::span(&changed, 1), ChannelTable::cacheEntryType());

    // The old index 1 shows that the answer came from the cache. Once caching stops, the same call
    // has to read the file and finds 7.
    EXPECT_EQ(m_table.getByStatus(10), (std::map<std::uint64_t, std::uint64_t>{{0, 1}, {1, 2}}));
    m_table.stopCaching();
    EXPECT_EQ(m_table.getByStatus(10), (std::map<std::uint64_t, std::uint64_t>{{0, 1}, {7, 2}}));
}

TEST_F(ChannelTableTest, KindsAreReportedByBothKindMaps) {
    // Channels 1 and 2 share both status and default index. The kind maps are keyed by channel ID,
    // so both must appear, where the start map would keep one.
    append({kindChannel(10, Channel_Data_t::I), kindChannel(10, Channel_Data_t::V),
            kindChannel(20, Channel_Data_t::V)});
    // Writes channel 1 again with the kind it already has, after which both maps must still show
    // it as I.
    m_table.writeChannel({.ID = 1, .statusID = 10, .type = Channel_Data_t::I});

    const std::map<std::uint64_t, Channel_Data_t> types{
        {1, Channel_Data_t::I}, {2, Channel_Data_t::V}, {3, Channel_Data_t::V}};
    EXPECT_EQ(m_table.getTypes(), types);
    EXPECT_EQ(m_table.getByStatusType(),
              (std::map<std::uint64_t, std::map<std::uint64_t, Channel_Data_t>>{
                  {10, {{1, Channel_Data_t::I}, {2, Channel_Data_t::V}}},
                  {20, {{3, Channel_Data_t::V}}}}));
}

TEST_F(ChannelTableTest, KindMapsOfAnEmptyTableAreEmpty) {
    EXPECT_TRUE(m_table.getTypes().empty());
    EXPECT_TRUE(m_table.getByStatusType().empty());
}

// Channel 1 names electrode 5 as A and B, channel 2 names electrode 0 as M
// and N; electrodes 5, 7 and 8 are used by both starts.
class ElectrodeMapTest : public ChannelTableTest {
protected:
    // Runs before each electrode test and creates channels 1 and 2 in status 10 and channel 3 in
    // status 20.
    void SetUp() override {
        append({electrodeChannel(10, {5, 5, 7, 8}), electrodeChannel(10, {7, 9, 0, 0}),
                electrodeChannel(20, {5, 6, 7, 8})});
    }
};

TEST_F(ElectrodeMapTest, UsedElectrodesAreTheFourIdsAsStored) {
    EXPECT_EQ(m_table.getUsedElectrodes(),
              (std::map<std::uint64_t, std::array<std::uint64_t, 4>>{
                  {1, {5, 5, 7, 8}}, {2, {7, 9, 0, 0}}, {3, {5, 6, 7, 8}}}));
}

TEST_F(ElectrodeMapTest, EachElectrodeListsTheChannelsThatUseItOnce) {
    // Channel 1 has electrode 5 as both A and B but is listed under it once, since the values are
    // sets. Electrode 0 is a key like the others and is not taken to mean unused.
    EXPECT_EQ(m_table.getIdByElectrode(),
              (std::map<std::uint64_t, Ids>{
                  {0, {2}}, {5, {1, 3}}, {6, {3}}, {7, {1, 2, 3}}, {8, {1, 3}}, {9, {2}}}));
}

TEST_F(ElectrodeMapTest, EachElectrodeListsTheStatusesOfItsChannels) {
    // Electrode 7 is used by channels 1 and 2 of status 10 and by channel 3 of status 20, which
    // gives {10, 20}.
    EXPECT_EQ(m_table.getStatusbyUsedElectrodes(),
              (std::map<std::uint64_t, Ids>{
                  {0, {10}}, {5, {10, 20}}, {6, {20}}, {7, {10, 20}}, {8, {10, 20}}, {9, {10}}}));
}

TEST_F(ElectrodeMapTest, ElectrodeMapsFollowADelete) {
    // Electrode 5 goes from {1, 3} to {3}. Electrode 9 was used by channel 2 alone and stays as it
    // was.
    m_table.deleteChannel(Ids{1});
    EXPECT_EQ(m_table.getIdByElectrode(),
              (std::map<std::uint64_t, Ids>{
                  {0, {2}}, {5, {3}}, {6, {3}}, {7, {2, 3}}, {8, {3}}, {9, {2}}}));
}

TEST_F(ChannelTableTest, GetChannelReadsEveryMemberOfTheRowFromTheFile) {
    // The fractions are exact in binary, so plain equality works, and 1e300 would not survive a
    // narrowing to float.
    const Project_Channel_t first{.statusID = 3,
                                  .channelIndex = 2,
                                  .AID = 11,
                                  .BID = 12,
                                  .MID = 13,
                                  .NID = s_all_ones,
                                  .type = Channel_Data_t::V,
                                  .rsCheck = 1.5,
                                  .maxRx = -2.25,
                                  .gain = 1e300,
                                  .offset = -0.125,
                                  .gainIndex = 255,
                                  .ABUsed = true,
                                  .MNUsed = false,
                                  .gapFiller = true};
    // Cache entries hold only ID, statusID and channelIndex, so even with the cache on the
    // remaining members must come from the file.
    m_table.initCaching();
    append({first, startChannel(4, 0)});
    // Replaces the whole row of channel 2. Members not named here are expected back with the
    // defaults they have in this record.
    const Project_Channel_t second{
        .ID = 2, .statusID = 4, .channelIndex = 1, .gain = 0.5, .MNUsed = true};
    m_table.writeChannel(second);

    // The record was appended without an ID, so the expected one takes the ID 1 that the append
    // assigned.
    Project_Channel_t expected = first;
    expected.ID = 1;
    EXPECT_EQ(membersOf(m_table.getChannel(1)), membersOf(expected));
    EXPECT_EQ(membersOf(m_table.getChannel(2)), membersOf(second));
    expectMessage<std::out_of_range>([&] { m_table.getChannel(3); }, "unknown channel id");
}

// A failing call on a table of the channels 1 to 5, cache on, in a file
// opened read-write or read-only.
struct FailingChannelCall {
    const char* name;
    // Also selects the expected error: h5::Exception when the file refuses the write,
    // std::out_of_range when the ID is unknown.
    bool readOnly;
    std::function<void(ChannelTable&)> call;
};

void PrintTo(const FailingChannelCall& c, std::ostream* out) {
    *out << c.name;
}

class FailingChannelCallTest : public testing::TestWithParam<FailingChannelCall> {
protected:
    // Stores channels 1 to 5, where channel k + 1 has status 10 + k and index k. File and table
    // are local, so they are closed before the test opens the file again.
    void SetUp() override {
        h5::File file = h5::File::create(m_path, h5::FileCreationProperties());
        ChannelTable table = createChannelTable(file, "channels");
        for (std::uint64_t k = 0; k < 5; ++k)
            table.appendChannel(startChannel(10 + k, k));
    }

    // Declared before m_path, whose initialiser uses the folder.
    testsupport::TemporaryDirectory m_folder;
    std::filesystem::path m_path = m_folder.path() / "channels.h5";
};

TEST_P(FailingChannelCallTest, LeavesTheDatasetAndTheCacheAsTheyWere) {
    const h5::File file = h5::File::open(m_path, GetParam().readOnly ? h5::File::Access::ReadOnly
                                                                     : h5::File::Access::ReadWrite);
    ChannelTable table = openChannelTable(file, "channels");
    table.initCaching();
    const TableProbe<ChannelTable> before(table);
    // Full records taken before the call, so that a change to a member the cache does not hold
    // would show as well.
    const auto rows = storedRows<Project_Channel_t>(table.dataSet(), ChannelTable::recordType());

    if (GetParam().readOnly)
        EXPECT_THROW(GetParam().call(table), h5::Exception);
    else
        expectMessage<std::out_of_range>([&] { GetParam().call(table); }, "unknown channel id");

    const auto after = storedRows<Project_Channel_t>(table.dataSet(), ChannelTable::recordType());
    // An assertion rather than an expectation, because the loop below indexes both vectors by the
    // same row.
    ASSERT_EQ(after.size(), rows.size());
    for (std::size_t row = 0; row < rows.size(); ++row)
        EXPECT_EQ(membersOf(after[row]), membersOf(rows[row])) << "row " << row;
    EXPECT_EQ(table.getKnownIds(), (Ids{1, 2, 3, 4, 5}));
    // An append takes its ID before it writes the row, so a failed append
    // may have used ID 6 up.
    if (!GetParam().readOnly) {
        EXPECT_EQ(table.viewNextId(), 6u);
    }
    // A failed call must not switch caching off, or the comparison of the entries would have
    // nothing to compare.
    ASSERT_TRUE(table.isCaching());
    EXPECT_EQ(entriesOf(TableProbe<ChannelTable>(table).cacheEntries()),
              entriesOf(before.cacheEntries()));
    // Status 12 belongs to k = 2, so its one channel has index 2 and ID 3.
    EXPECT_EQ(table.getByStatus(12), (std::map<std::uint64_t, std::uint64_t>{{2, 3}}));
}

INSTANTIATE_TEST_SUITE_P(
    Calls, FailingChannelCallTest,
    testing::Values(
        FailingChannelCall{"WriteOfAnUnknownId", false,
                           [](ChannelTable& t) { t.writeChannel(startChannel(99, 0)); }},
        FailingChannelCall{"DeleteOfASetWithAnUnknownId", false,
                           [](ChannelTable& t) {
                               // IDs 2 and 3 exist and 6 does not. The whole set must be refused,
                               // with 2 and 3 still there afterwards.
                               t.deleteChannel(Ids{2, 3, 6});
                           }},
        FailingChannelCall{"DeleteOfAnIdBelowTheKnownOnes", false,
                           [](ChannelTable& t) { t.deleteChannel(std::uint64_t{0}); }},
        FailingChannelCall{"DeleteOfAnIdAboveTheKnownOnes", false,
                           [](ChannelTable& t) { t.deleteChannel(s_all_ones); }},
        FailingChannelCall{"GetOfAnUnknownId", false, [](ChannelTable& t) { t.getChannel(6); }},
        FailingChannelCall{"AppendInAReadOnlyFile", true,
                           [](ChannelTable& t) { t.appendChannel(startChannel(10, 9)); }},
        FailingChannelCall{
            "WriteInAReadOnlyFile", true,
            [](ChannelTable& t) { t.writeChannel({.ID = 3, .statusID = 10, .channelIndex = 9}); }},
        FailingChannelCall{"DeleteOfASetInAReadOnlyFile", true,
                           [](ChannelTable& t) {
                               // Both IDs are known, so the failure can only come from the file
                               // being read-only, not from the ID check.
                               t.deleteChannel(Ids{1, 3});
                           }},
        FailingChannelCall{"DeleteOfOneInAReadOnlyFile", true,
                           [](ChannelTable& t) { t.deleteChannel(std::uint64_t{2}); }}),
    [](const testing::TestParamInfo<FailingChannelCall>& info) {
        return std::string(info.param.name);
    });

// Reads the dataset with h5py, which finds members by name, so a renamed member or a changed
// stored type shows up here even if this program's own reads and writes still agree.
TEST(ChannelTableOutsideClientTest, H5pyReadsTheWrittenValuesByMemberName) {
    testsupport::TemporaryDirectory folder;
    const std::string path = (folder.path() / "channels.h5").string();
    {
        // The inner block closes table and file before Python starts, so that the data is on disk
        // and the file is not held open for writing.
        h5::File file = h5::File::create(path, h5::FileCreationProperties());
        ChannelTable table = createChannelTable(file, "channels");
        table.appendChannel({.statusID = 7,
                             .channelIndex = 3,
                             .NID = s_all_ones,
                             .type = Channel_Data_t::V,
                             .rsCheck = 1.5,
                             .offset = -2.25,
                             .gainIndex = 255,
                             .ABUsed = true,
                             .gapFiller = true});
        table.appendChannel(startChannel(1, 1));
        // Overwrites the row appended just before, so the second value printed for each name comes
        // from writeChannel and the first from appendChannel.
        table.writeChannel({.ID = 2,
                            .statusID = 8,
                            .channelIndex = 0,
                            .NID = 2,
                            .type = Channel_Data_t::I,
                            .rsCheck = 1e300,
                            .offset = 0.125,
                            .gainIndex = 9,
                            .MNUsed = true});
    }
    const testsupport::ProgramOutput values = testsupport::runProgram(
        {"/usr/bin/python3", "-c",
         "import h5py, sys\n"
         "c = h5py.File(sys.argv[1], 'r')['channels']\n"
         "for name in ['ID', 'statusID', 'channelIndex', 'NID', 'type', 'rsCheck', 'offset',\n"
         "             'gainIndex', 'ABUsed', 'MNUsed', 'gapFiller']:\n"
         "    print(name, *[repr(v.item()) for v in c[name]])\n",
         path});
    ASSERT_EQ(values.exitCode, 0) << values.err;
    EXPECT_EQ(values.out, "ID 1 2\n"
                          "statusID 7 8\n"
                          "channelIndex 3 0\n"
                          "NID 18446744073709551615 2\n"
                          "type 1 0\n"
                          "rsCheck 1.5 1e+300\n"
                          "offset -2.25 0.125\n"
                          "gainIndex 255 9\n"
                          "ABUsed 1 0\n"
                          "MNUsed 0 1\n"
                          "gapFiller 1 0\n");
}

} // namespace
