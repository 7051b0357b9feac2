/*
 * Exercises ChannelOverloadTable, whose rows hold one flag per channel and no PPS member. Tests
 * create "overload" in the start group, or build it with foreignDataSet for other stored types and
 * names, write through setChannel or setChannels, and compare with flags(), which computes the
 * expected values again from channel and row. The order test also reads the raw bytes to see where
 * each column lies. Refused calls are framed by two storedColumns() snapshots, so they must leave
 * the dataset unchanged.
 */
#include "projectstore/storage/ChannelOverloadTable.h"

#include "TimeSeriesTestFiles.h"
#include "platform/h5/Exceptions.h"
#include "projectstore/storage/TimeSeriesFiles.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace timeseriestest;

using Columns = std::map<std::uint64_t, std::vector<bool>>;

// The flags of the channels over elements [0, count).
Columns columnsOf(const std::vector<std::uint64_t>& channels, std::uint64_t count) {
    Columns columns;
    // Channels given as 5, 0, 12 are iterated as 0, 5, 12, so the writer has to find each member
    // by its name.
    for (const std::uint64_t channel : channels)
        columns[channel] = flags(channel, count);
    return columns;
}

class ChannelOverloadTableTest : public StartGroupTest<> {
protected:
    // "overload" for the channels, filled with their flags.
    ChannelOverloadTable filled(const std::vector<std::uint64_t>& channels, std::uint64_t rows) {
        // Dataset and vectors share one row count, since setChannels without bounds refuses
        // vectors shorter than the dataset.
        ChannelOverloadTable table =
            createChannelOverloadTable(m_start, "overload", channels, rows);
        table.setChannels(columnsOf(channels, rows));
        return table;
    }

    std::vector<bool> column(const ChannelOverloadTable& table, std::uint64_t channel) const {
        // Within this method the local name hides the helper function flags(), which therefore
        // cannot be called here.
        std::vector<bool> flags;
        table.getChannel(channel, flags);
        return flags;
    }
};

TEST_F(ChannelOverloadTableTest, ListsTheChannelsOfItsMembers) {
    EXPECT_EQ(createChannelOverloadTable(m_start, "overload", {0, 3}, 4).getNchannel(),
              (std::set<std::uint64_t>{0, 3}));
    // The result is a sorted set, so the order in which the members were created cannot be learned
    // from it.
    EXPECT_EQ(createChannelOverloadTable(m_start, "unordered", {12, 5, 0}, 4).getNchannel(),
              (std::set<std::uint64_t>{0, 5, 12}));
}

TEST_F(ChannelOverloadTableTest, ReadsAndWritesEachColumnByName) {
    ChannelOverloadTable table = filled({0, 1, 2}, 6);
    EXPECT_EQ(table.getNsample(), 6u);
    const std::vector<bool> written{true, true, true, false, true, false};
    // Channel 1 is stored between the other two, so a write that spilled into either neighbour
    // would show below.
    table.setChannel(1, written);
    EXPECT_EQ(column(table, 1), written);
    EXPECT_EQ(column(table, 0), flags(0, 6));
    EXPECT_EQ(column(table, 2), flags(2, 6));
}

TEST_F(ChannelOverloadTableTest, ReadingAnAbsentChannelLeavesTheOutputUntouched) {
    const ChannelOverloadTable table = filled({0, 3}, 4);
    // Three flags against four rows: neither a changed value nor a resize before the throw would
    // go unnoticed.
    std::vector<bool> output{true, false, true};
    EXPECT_EQ(thrownBy([&] { table.getChannel(1, output); }),
              std::make_pair(s_range, s_out_of_range));
    EXPECT_EQ(output, (std::vector<bool>{true, false, true}));
}

TEST_F(ChannelOverloadTableTest, RangedWriteTakesElementsFirstToLastOfEveryVector) {
    ChannelOverloadTable table = createChannelOverloadTable(m_start, "overload", {0, 1, 2}, 200);
    // Elements 100 to 299 go to rows 0 to 199; the last bound is exclusive, and 300 - 100 matches
    // the 200 rows exactly.
    table.setChannels(columnsOf({0, 1, 2}, 400), 100, 300);
    for (const std::uint64_t channel : {0, 1, 2})
        EXPECT_EQ(column(table, channel), slice(flags(channel, 400), 100, 300)) << channel;
}

TEST_F(ChannelOverloadTableTest, AnEmptyMapChangesNothing) {
    ChannelOverloadTable table = filled({0, 1}, 5);
    const auto before = storedColumns(table.dataSet());
    // Without bounds an empty map is accepted and writes nothing, even though the table has two
    // channels and five rows. The same map with the bounds 0 and 5 is refused, as the failing
    // calls below show.
    table.setChannels({});
    EXPECT_EQ(storedColumns(table.dataSet()), before);
}

TEST_F(ChannelOverloadTableTest, AStartWithoutSamplesTakesEmptyWrites) {
    ChannelOverloadTable table = createChannelOverloadTable(m_start, "overload", {0, 1}, 0);
    // Here the map is not empty: it names both channels, each with a vector of zero elements for
    // the zero rows.
    table.setChannels({{0, {}}, {1, {}}});
    table.setChannel(0, {});
    // Holds one flag beforehand, so the read has to clear the output even when there is nothing to
    // copy.
    std::vector<bool> output{true};
    table.getChannel(0, output);
    EXPECT_TRUE(output.empty());
}

// ---------------------------------------------------------------------------
// Whole-dataset writes into members stored in any order

// The rows of an "overload" of three channels as they lie in the file: the
// stored type read through itself, member j of the stored order in byte j.
struct ThreeChannelRow {
    // Each flag takes one byte and bytes need no alignment, so a row is three bytes without
    // padding and can be read directly in the stored type.
    std::uint8_t bytes[3];
};

struct ChannelOrder {
    const char* name;
    // The order in which the members are stored; three channels are needed to fill the three bytes
    // of a row.
    std::vector<std::uint64_t> created;
    bool ranged;
};

class OverloadOrderTest : public StartGroupTest<testing::TestWithParam<ChannelOrder>> {};

TEST_P(OverloadOrderTest, EachChannelLandsInTheMemberOfItsName) {
    constexpr std::uint64_t rows = 7;
    const std::vector<std::uint64_t>& channels = GetParam().created;
    ChannelOverloadTable table = createChannelOverloadTable(m_start, "overload", channels, rows);
    const std::uint64_t first = GetParam().ranged ? 2 : 0;
    // The ranged case passes 7 + 4 = 11 elements and uses [2, 9), which leaves two unused elements
    // at each end. An offset taken from the wrong side would therefore shift the flags.
    if (GetParam().ranged)
        table.setChannels(columnsOf(channels, rows + 4), first, first + rows);
    else
        table.setChannels(columnsOf(channels, rows));
    const ChannelOverloadTable reopened = openChannelOverloadTable(m_start, "overload");
    for (const std::uint64_t channel : channels) {
        std::vector<bool> stored;
        reopened.getChannel(channel, stored);
        EXPECT_EQ(stored, slice(flags(channel, first + rows), first, first + rows)) << channel;
    }
    const h5::DataSet dataSet = m_start.dataSet("overload");
    // Using the stored type in memory keeps HDF5 from rearranging members by name, so byte j is
    // the member at position j in the file.
    const std::vector<ThreeChannelRow> stored =
        dataSet.read<ThreeChannelRow>(0, rows, dataSet.storedType());
    for (std::uint64_t row = 0; row < rows; ++row) {
        // For channels created as 5, 0, 12, byte 1 must hold the flag of channel 0. The byte has
        // to be exactly 0 or 1; another nonzero value would read as true but fail here.
        for (std::size_t j = 0; j < 3; ++j)
            EXPECT_EQ(stored[row].bytes[j], flag(channels[j], first + row) ? 1 : 0)
                << "row " << row << ", member " << j;
    }
}

// {12, 5, 0} and {5, 0, 12} look the same when the mapping between columns and members is
// inverted. {2, 0, 1} does not, its inverse being {1, 2, 0}, so it catches a mapping used in the
// wrong direction.
INSTANTIATE_TEST_SUITE_P(Overload, OverloadOrderTest,
                         testing::Values(ChannelOrder{"Ascending", {0, 1, 2}, false},
                                         ChannelOrder{"AscendingRanged", {0, 1, 2}, true},
                                         ChannelOrder{"FiveZeroTwelve", {5, 0, 12}, false},
                                         ChannelOrder{"FiveZeroTwelveRanged", {5, 0, 12}, true},
                                         ChannelOrder{"Descending", {12, 5, 0}, false},
                                         ChannelOrder{"Rotated", {2, 0, 1}, true}),
                         [](const testing::TestParamInfo<ChannelOrder>& info) {
                             return std::string(info.param.name);
                         });

// ---------------------------------------------------------------------------
// Failing calls

struct FailingCall {
    const char* name;
    // The table always has channels 0 and 1; only its row count varies between the cases.
    std::uint64_t rows;
    std::function<void(ChannelOverloadTable&)> call;
    std::string thrown;
    std::string message;
};

class ChannelOverloadFailureTest : public StartGroupTest<testing::TestWithParam<FailingCall>> {};

TEST_P(ChannelOverloadFailureTest, ThrowsBeforeChangingTheDataSet) {
    const FailingCall& failing = GetParam();
    ChannelOverloadTable table =
        createChannelOverloadTable(m_start, "overload", {0, 1}, failing.rows);
    // The bounds are spelled out to cover the whole dataset. In the case with 0 rows this is the
    // range [0, 0) with two empty vectors, which is a valid write.
    table.setChannels(columnsOf({0, 1}, failing.rows), 0, failing.rows);
    const auto before = storedColumns(table.dataSet());
    EXPECT_EQ(thrownBy([&] { failing.call(table); }),
              std::make_pair(failing.thrown, failing.message));
    EXPECT_EQ(storedColumns(table.dataSet()), before);
}

// Length and range errors give s_length, a map whose channels differ from the stored ones gives
// s_range. An empty map over explicit bounds belongs to the second group: channels 0 and 1 are
// missing from it.
INSTANTIATE_TEST_SUITE_P(
    Overload, ChannelOverloadFailureTest,
    testing::Values(
        FailingCall{"ColumnOneShort", 5,
                    [](ChannelOverloadTable& t) { t.setChannel(1, std::vector<bool>(4, true)); },
                    s_length, "incorrect channel data length"},
        FailingCall{"ColumnOneLong", 5,
                    [](ChannelOverloadTable& t) { t.setChannel(0, std::vector<bool>(6, true)); },
                    s_length, "incorrect channel data length"},
        FailingCall{"ColumnOfAnAbsentChannel", 5,
                    [](ChannelOverloadTable& t) { t.setChannel(2, std::vector<bool>(5, true)); },
                    s_range, s_out_of_range},
        FailingCall{"FirstAfterLast", 0,
                    [](ChannelOverloadTable& t) {
                        // A reversed range taken as empty would fit the 0 rows, so the bounds
                        // themselves have to be compared.
                        t.setChannels(columnsOf({0, 1}, 9), 6, 5);
                    },
                    s_length, s_incorrect},
        FailingCall{"RangeOneRowLonger", 199,
                    [](ChannelOverloadTable& t) {
                        // The vectors are long enough; it is the 200 rows of the range that exceed
                        // the 199 stored ones.
                        t.setChannels(columnsOf({0, 1}, 300), 100, 300);
                    },
                    s_length, s_incorrect},
        FailingCall{"WholeVectorsOneShort", 5,
                    [](ChannelOverloadTable& t) {
                        // Both vectors have the same length, so the mismatch shows only against
                        // the five rows of the dataset.
                        t.setChannels(columnsOf({0, 1}, 4));
                    },
                    s_length, s_incorrect},
        FailingCall{"AChannelMissing", 5,
                    [](ChannelOverloadTable& t) { t.setChannels(columnsOf({1}, 5)); }, s_range,
                    s_out_of_range},
        FailingCall{"AChannelTooMany", 5,
                    [](ChannelOverloadTable& t) {
                        // The map covers both stored channels, yet the extra one makes the call
                        // fail instead of being skipped.
                        t.setChannels(columnsOf({0, 1, 2}, 5));
                    },
                    s_range, s_out_of_range},
        FailingCall{"AnotherChannel", 5,
                    [](ChannelOverloadTable& t) {
                        // The number of channels is right and channel 0 exists, so only looking up
                        // channel 4 by name reveals the mismatch.
                        t.setChannels(columnsOf({0, 4}, 5));
                    },
                    s_range, s_out_of_range},
        FailingCall{"AnEmptyMapOverARange", 5,
                    [](ChannelOverloadTable& t) { t.setChannels({}, 0, 5); }, s_range,
                    s_out_of_range},
        FailingCall{"ASecondChannelShorterThanLast", 5,
                    [](ChannelOverloadTable& t) {
                        // Channel 0 fits and comes first. Every column has to be checked before
                        // the first row is written, or its flags would already be in the dataset
                        // when channel 1 fails.
                        t.setChannels({{0, flags(0, 5)}, {1, flags(1, 4)}});
                    },
                    s_length, s_incorrect}),
    [](const testing::TestParamInfo<FailingCall>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Datasets written by other writers

class HostileOverloadNameTest : public StartGroupTest<testing::TestWithParam<HostileName>> {};

TEST_P(HostileOverloadNameTest, EveryChannelOperationFailsAndNothingChanges) {
    // "chan_0" is a usable member, and the calls on channel 0 are still expected to fail because
    // of the name next to it.
    foreignDataSet(
        m_start, "overload",
        {{"chan_0", h5::DataType::boolean()}, {GetParam().member, h5::DataType::boolean()}}, 3);
    ChannelOverloadTable table = openChannelOverloadTable(m_start, "overload");
    const auto before = storedColumns(table.dataSet());
    const std::pair<std::string, std::string> expected{GetParam().thrown, GetParam().message};
    std::vector<bool> output{true};
    const std::vector<std::function<void()>> calls{
        [&] { table.getNchannel(); }, [&] { table.getChannel(0, output); },
        [&] { table.setChannel(0, std::vector<bool>(3, true)); },
        [&] {
            // As many channels as members, so the refusal cannot come from a differing count.
            table.setChannels({{0, flags(0, 3)}, {1, flags(1, 3)}});
        }};
    for (std::size_t k = 0; k < calls.size(); ++k)
        EXPECT_EQ(thrownBy(calls[k]), expected) << "call " << k;
    EXPECT_EQ(output, std::vector<bool>{true});
    EXPECT_EQ(storedColumns(table.dataSet()), before);
}

// These rows repeat the failures that channelOfMember gives for the same names, so the table must
// pass them on without rewording.
INSTANTIATE_TEST_SUITE_P(
    Overload, HostileOverloadNameTest,
    testing::Values(HostileName{"ShortName", "chan", s_range, "invalid string position"},
                    HostileName{"NoNumber", "chan_x", s_argument, "invalid stoull argument"},
                    HostileName{"BeyondSixtyFourBits", "chan_18446744073709551616", s_range,
                                "stoull argument out of range"}),
    [](const testing::TestParamInfo<HostileName>& info) { return std::string(info.param.name); });

TEST_F(ChannelOverloadTableTest, WideStoredMembersTakeTheFlagsByName) {
    // The members are wider than a flag, differ in size and are stored with channel 3 first, while
    // the map gives channel 1 first. Only a conversion that matches members by name puts both
    // columns right.
    foreignDataSet(m_start, "overload",
                   {{"chan_3", h5::DataType::uint64()}, {"chan_1", h5::DataType::uint32()}}, 5);
    ChannelOverloadTable table = openChannelOverloadTable(m_start, "overload");
    table.setChannels(columnsOf({1, 3}, 5));
    EXPECT_EQ(column(table, 1), flags(1, 5));
    EXPECT_EQ(column(table, 3), flags(3, 5));
}

TEST_F(ChannelOverloadTableTest, TwoMembersOfOneChannelRefuseWholeWrites) {
    foreignDataSet(m_start, "overload",
                   {{"chan_1", h5::DataType::boolean()}, {"chan_01", h5::DataType::boolean()}}, 3);
    ChannelOverloadTable table = openChannelOverloadTable(m_start, "overload");
    // Both names parse to channel 1, so two members appear as a single channel.
    EXPECT_EQ(table.getNchannel(), (std::set<std::uint64_t>{1}));
    const auto before = storedColumns(table.dataSet());
    // The map names exactly the listed channel with the right length, but one column cannot be
    // assigned to two members. The type is refused before any flag changes.
    EXPECT_THROW(table.setChannels({{1, flags(1, 3)}}), h5::DataTypeException);
    EXPECT_EQ(storedColumns(table.dataSet()), before);
}

} // namespace
