/*
 * Exercises ChannelDataTable on datasets in a test's start group: which channel a member name
 * stands for, column reads and writes, whole writes from vectors or from a container, and refused
 * calls. A test makes "data" with createChannelDataTable, or with foreignDataSet when the stored
 * layout has to differ, then writes it and reads it back. Expected values are computed again from
 * channel and row by sample(), samples() and ppsFlags(). The refusal tests take storedColumns()
 * before the call and compare it afterwards, so a throw that comes after a partial write fails
 * them too.
 */
#include "projectstore/storage/ChannelDataTable.h"

#include "TimeSeriesTestFiles.h"
#include "platform/h5/Exceptions.h"
#include "projectstore/storage/ChannelMembers.h"
#include "projectstore/storage/TimeSeriesFiles.h"
#include "signalcore/model/SignalCoreContainer.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace timeseriestest;

using Columns = std::map<std::uint64_t, std::vector<double>>;

// The samples of the channels over elements [0, count).
Columns columnsOf(const std::vector<std::uint64_t>& channels, std::uint64_t count) {
    Columns columns;
    // The map sorts by channel, so the order of the argument is lost: {12, 5, 0} is iterated as 0,
    // 5, 12. A whole write therefore cannot pair columns with stored members by position.
    for (const std::uint64_t channel : channels)
        columns[channel] = samples(channel, count);
    return columns;
}

// A container whose column k holds channel k.
SignalCoreContainer containerOf(std::uint64_t channels, std::uint64_t count) {
    // The constructor takes the sample count first, the reverse of this function's parameters.
    // Channels are numbered 0 to channels - 1 without gaps, so a container can only fill a table
    // with exactly those channels.
    SignalCoreContainer container(count, channels);
    const std::vector<bool> pps = ppsFlags(count);
    for (std::uint64_t row = 0; row < count; ++row) {
        container.setPPS(row, pps[row]);
        for (std::uint64_t channel = 0; channel < channels; ++channel)
            container.setData(row, channel, sample(channel, row));
    }
    return container;
}

// ---------------------------------------------------------------------------
// Member names

struct MemberName {
    // Becomes the suffix of the generated test's name, so it has to be unique in the suite and
    // made of characters that gtest accepts there, which excludes spaces and dashes.
    const char* name;
    std::string member;
    std::uint64_t channel; // when it parses
    std::string thrown;    // otherwise: the class and the text
    std::string message;
};

class ChannelMemberNameTest : public testing::TestWithParam<MemberName> {};

TEST_P(ChannelMemberNameTest, GivesTheChannelOrTheParseFailure) {
    const MemberName& name = GetParam();
    // An empty class name marks a row that parses. A failing row has to name its class, or its
    // message would go unused and the call would be expected to return a channel.
    if (name.thrown.empty()) {
        EXPECT_EQ(channelOfMember(name.member), name.channel);
        return;
    }
    EXPECT_EQ(thrownBy([&] { channelOfMember(name.member); }),
              std::make_pair(name.thrown, name.message));
}

// The first five characters are skipped whatever they are, and the number is read from the rest.
// "chan" has four characters and fails on the position, while "chan_" has an empty rest and fails
// on the number. A sign or a space is refused, although std::stoull alone would take both. The
// largest accepted channel is 2^64 - 1; one more is out of range.
INSTANTIATE_TEST_SUITE_P(
    Data, ChannelMemberNameTest,
    testing::Values(MemberName{"Zero", "chan_0", 0, "", ""},
                    MemberName{"Twelve", "chan_12", 12, "", ""},
                    MemberName{"LeadingZeros", "chan_007", 7, "", ""},
                    MemberName{"TrailingTextIgnored", "chan_5abc", 5, "", ""},
                    MemberName{"AnyFivePrefixCharacters", "xxxx_9", 9, "", ""},
                    MemberName{"LargestChannel", "chan_18446744073709551615",
                               std::numeric_limits<std::uint64_t>::max(), "", ""},
                    MemberName{"ShortName", "chan", 0, s_range, "invalid string position"},
                    MemberName{"EmptyName", "", 0, s_range, "invalid string position"},
                    MemberName{"PrefixOnly", "chan_", 0, s_argument, "invalid stoull argument"},
                    MemberName{"NoNumber", "chan_x", 0, s_argument, "invalid stoull argument"},
                    MemberName{"NegativeNumber", "chan_-1", 0, s_argument,
                               "invalid stoull argument"},
                    MemberName{"LeadingSpace", "chan_ 1", 0, s_argument, "invalid stoull argument"},
                    MemberName{"BeyondSixtyFourBits", "chan_18446744073709551616", 0, s_range,
                               "stoull argument out of range"},
                    MemberName{"FarBeyondSixtyFourBits", "chan_99999999999999999999999", 0, s_range,
                               "stoull argument out of range"}),
    [](const testing::TestParamInfo<MemberName>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Columns of a dataset created by the library

class ChannelDataTableTest : public StartGroupTest<> {
protected:
    // "data" for the channels, filled with their samples and the PPS flags.
    ChannelDataTable filled(const std::vector<std::uint64_t>& channels, std::uint64_t rows) {
        // The same row count sizes the dataset and the vectors, because a whole write whose
        // vectors hold fewer elements than the dataset has rows is refused.
        ChannelDataTable table = createChannelDataTable(m_start, "data", channels, rows);
        table.setData(ppsFlags(rows), columnsOf(channels, rows));
        return table;
    }
};

TEST_F(ChannelDataTableTest, ListsTheChannelsOfItsMembers) {
    // "pps" must not be parsed as a channel: with three characters it would fail like any name
    // shorter than the prefix. The set comes back ascending, so members created as 12, 5, 0 are
    // listed as 0, 5, 12.
    EXPECT_EQ(createChannelDataTable(m_start, "data", {0, 3}, 4).getNchannel(),
              (std::set<std::uint64_t>{0, 3}));
    EXPECT_EQ(createChannelDataTable(m_start, "unordered", {12, 5, 0}, 4).getNchannel(),
              (std::set<std::uint64_t>{0, 5, 12}));
    EXPECT_TRUE(createChannelDataTable(m_start, "none", {}, 4).getNchannel().empty());
}

TEST_F(ChannelDataTableTest, ReadsEachColumnByName) {
    // Channel 3 is the second channel member here, so a lookup that used the channel number as a
    // position would miss it.
    const ChannelDataTable table = filled({0, 3}, 6);
    EXPECT_EQ(table.getNsample(), 6u);
    std::vector<double> column;
    table.getChannel(3, column);
    EXPECT_EQ(column, samples(3, 6));
    // The vector still holds the six values of channel 3, so the read has to replace the contents,
    // not append to them.
    table.getChannel(0, column);
    EXPECT_EQ(column, samples(0, 6));
    std::vector<bool> pps;
    table.getPPS(pps);
    EXPECT_EQ(pps, ppsFlags(6));
}

TEST_F(ChannelDataTableTest, WritingAColumnKeepsTheOtherColumns) {
    ChannelDataTable table = filled({0, 1, 2}, 5);
    const std::vector<double> written{-1.5, -2.5, -3.5, -4.5, -5.5};
    // The middle channel is written so that a neighbour on either side can show a stray write. The
    // PPS write follows before anything is read back, which puts it under the same check.
    table.setChannel(1, written);
    const std::vector<bool> pps{true, true, false, false, true};
    table.setPPS(pps);
    std::vector<double> column;
    table.getChannel(1, column);
    EXPECT_EQ(column, written);
    table.getChannel(0, column);
    EXPECT_EQ(column, samples(0, 5));
    table.getChannel(2, column);
    EXPECT_EQ(column, samples(2, 5));
    std::vector<bool> stored;
    table.getPPS(stored);
    EXPECT_EQ(stored, pps);
}

TEST_F(ChannelDataTableTest, ReadingAnAbsentChannelLeavesTheOutputUntouched) {
    const ChannelDataTable table = filled({0, 3}, 4);
    // Channel 1 lies between the stored 0 and 3, so a lookup that settled for the nearest channel
    // would return data. The two values differ in number from the four rows, so even a resize
    // before the throw would show.
    std::vector<double> output{42.0, 43.0};
    EXPECT_EQ(thrownBy([&] { table.getChannel(1, output); }),
              std::make_pair(s_range, std::string("out of range channel")));
    EXPECT_EQ(output, (std::vector<double>{42.0, 43.0}));
}

TEST_F(ChannelDataTableTest, RangedWriteTakesElementsFirstToLastOfEveryVector) {
    ChannelDataTable table = createChannelDataTable(m_start, "data", {0, 1, 2}, 200);
    // The last bound is exclusive: 300 - 100 gives the 200 rows of the dataset. Row 0 takes
    // element 100 and row 199 takes element 299; the elements outside the range are ignored.
    table.setData(ppsFlags(400), columnsOf({0, 1, 2}, 400), 100, 300);
    for (const std::uint64_t channel : {0, 1, 2}) {
        SCOPED_TRACE(channel);
        std::vector<double> column;
        table.getChannel(channel, column);
        EXPECT_EQ(column, slice(samples(channel, 400), 100, 300));
    }
    std::vector<bool> pps;
    table.getPPS(pps);
    EXPECT_EQ(pps, slice(ppsFlags(400), 100, 300));
}

TEST_F(ChannelDataTableTest, AStartWithoutSamplesTakesEmptyWrites) {
    ChannelDataTable table = createChannelDataTable(m_start, "data", {0, 1}, 0);
    // Empty vectors do not excuse an incomplete map: both stored channels are still named.
    table.setData({}, {{0, {}}, {1, {}}});
    table.setData(SignalCoreContainer(0, 2));
    table.setChannel(1, {});
    // Starts with one value so that the read has to clear it; a read that returned early on zero
    // rows would leave 1.0 behind.
    std::vector<double> column{1.0};
    table.getChannel(1, column);
    EXPECT_TRUE(column.empty());
    EXPECT_EQ(table.getNsample(), 0u);
}

TEST_F(ChannelDataTableTest, AStartWithoutChannelsStoresItsPps) {
    ChannelDataTable table = createChannelDataTable(m_start, "data", {}, 5);
    table.setData(ppsFlags(5), {});
    std::vector<bool> pps;
    table.getPPS(pps);
    EXPECT_EQ(pps, ppsFlags(5));
    // A container without channels still has five samples with their PPS flags, so the row count
    // cannot be derived from a data column.
    table.setData(containerOf(0, 5));
    table.getPPS(pps);
    EXPECT_EQ(pps, ppsFlags(5));
}

TEST_F(ChannelDataTableTest, TheOriginalFileIsCreatedEmptyAndKeepsItsText) {
    ChannelDataTable table = createChannelDataTable(m_start, "data", {0}, 2);
    EXPECT_EQ(table.getOrigFile(), "");
    // The attribute is created empty and must then take a longer text with a character outside
    // ASCII. Reading through a newly opened table shows that the text went to the file and is not
    // merely kept in the object.
    table.setOrigFile("D:/relevés/ligne 12.bin");
    EXPECT_EQ(openChannelDataTable(m_start, "data").getOrigFile(), "D:/relevés/ligne 12.bin");
}

TEST_F(ChannelDataTableTest, WithoutTheOriginalFileItsReadAndWriteFail) {
    // This dataset has no "OriginalFile". It still opens, and the setter throws like the getter:
    // it updates an existing attribute and does not create one.
    foreignDataSet(m_start, "data", {{"pps", h5::DataType::boolean()}}, 2);
    ChannelDataTable table = openChannelDataTable(m_start, "data");
    EXPECT_THROW(table.getOrigFile(), h5::AttributeException);
    EXPECT_THROW(table.setOrigFile("a.bin"), h5::AttributeException);
}

TEST_F(ChannelDataTableTest, CopiesShareTheDataSetAndAMovedFromTableHoldsNone) {
    ChannelDataTable table = filled({4, 9}, 3);
    ChannelDataTable copy = table;
    // Written through the copy and read through the original: both refer to one dataset, so a copy
    // of the table is no snapshot of its data.
    copy.setData(ppsFlags(3), {{4, {1.0, 2.0, 3.0}}, {9, {4.0, 5.0, 6.0}}});
    std::vector<double> column;
    table.getChannel(9, column);
    EXPECT_EQ(column, (std::vector<double>{4.0, 5.0, 6.0}));
    const ChannelDataTable moved = std::move(table);
    EXPECT_EQ(moved.getNchannel(), (std::set<std::uint64_t>{4, 9}));
    EXPECT_FALSE(table.dataSet().isValid()); // NOLINT(bugprone-use-after-move)
}

// ---------------------------------------------------------------------------
// Whole-dataset writes into members stored in any order

// The rows of a "data" of three channels as they lie in the file: the
// stored type read through itself, member j of the stored order in cell j.
struct ThreeChannelRow {
    // One byte, then doubles: with eight-byte alignment the cells start at offset 8 and a row
    // takes 32 bytes. This has to agree with the natural alignment that createChannelDataTable
    // stores, since the rows are read without conversion.
    std::uint8_t pps;
    double cells[3];
};

// Selects the setData overload under test. Container goes only with lists that are a permutation
// of 0, 1, 2, because a container cannot express other channel numbers.
enum class WholeWrite { Vectors, Ranged, Container };

struct ChannelOrder {
    const char* name;
    // Channels in the order their members are stored. There must be three, to match the cells of
    // ThreeChannelRow.
    std::vector<std::uint64_t> created;
    WholeWrite write;
};

class ChannelOrderTest : public StartGroupTest<testing::TestWithParam<ChannelOrder>> {
protected:
    static constexpr std::uint64_t s_rows = 7;
    static constexpr std::uint64_t s_first = 3;

    void write(ChannelDataTable& table) const {
        const std::vector<std::uint64_t>& channels = GetParam().created;
        switch (GetParam().write) {
        case WholeWrite::Vectors:
            table.setData(ppsFlags(s_rows), columnsOf(channels, s_rows));
            break;
        case WholeWrite::Ranged:
            // The vectors have 3 + 7 + 2 = 12 elements and the range is [3, 10), so unused
            // elements lie on both sides. Starting at element 0 or running to the end of a vector
            // would both give wrong rows.
            table.setData(ppsFlags(s_first + s_rows + 2), columnsOf(channels, s_first + s_rows + 2),
                          s_first, s_first + s_rows);
            break;
        case WholeWrite::Container:
            table.setData(containerOf(channels.size(), s_rows));
            break;
        }
    }

    // The source element that row 0 of the dataset receives. The checks add it to the row number,
    // which lets one test body serve ranged and unranged writes.
    std::uint64_t firstElement() const {
        return GetParam().write == WholeWrite::Ranged ? s_first : 0;
    }
};

TEST_P(ChannelOrderTest, EachChannelLandsInTheMemberOfItsName) {
    const std::vector<std::uint64_t>& channels = GetParam().created;
    ChannelDataTable table = createChannelDataTable(m_start, "data", channels, s_rows);
    write(table);
    const std::uint64_t first = firstElement();
    for (const std::uint64_t channel : channels) {
        SCOPED_TRACE(channel);
        std::vector<double> column;
        // Opened again for each channel, so the members are found from what the file holds and not
        // from the table that wrote them.
        openChannelDataTable(m_start, "data").getChannel(channel, column);
        EXPECT_EQ(column, slice(samples(channel, first + s_rows), first, first + s_rows));
    }
    std::vector<bool> pps;
    table.getPPS(pps);
    EXPECT_EQ(pps, slice(ppsFlags(first + s_rows), first, first + s_rows));
    const h5::DataSet stored = m_start.dataSet("data");
    // With the stored type as the memory type HDF5 matches no differing layouts, so the cells show
    // the order in the file. Reads by name alone would not tell where a column really lies.
    const std::vector<ThreeChannelRow> rows =
        stored.read<ThreeChannelRow>(0, s_rows, stored.storedType());
    for (std::uint64_t row = 0; row < s_rows; ++row) {
        // For channels created as 5, 0, 12, cell 0 must hold channel 5 and cell 1 channel 0.
        // Writing the columns in ascending order would put channel 0 in cell 0.
        for (std::size_t j = 0; j < 3; ++j)
            EXPECT_EQ(rows[row].cells[j], sample(channels[j], first + row))
                << "row " << row << ", member " << j;
    }
}

// The rotation {2, 0, 1} matters beside the other orders: reversing or swapping two members is its
// own inverse, so a writer that mixed up "member of a column" with "column of a member" would pass
// those. The inverse of the rotation is {1, 2, 0}, which gives different cells.
INSTANTIATE_TEST_SUITE_P(
    Data, ChannelOrderTest,
    testing::Values(ChannelOrder{"AscendingFromVectors", {0, 1, 2}, WholeWrite::Vectors},
                    ChannelOrder{"AscendingRanged", {0, 1, 2}, WholeWrite::Ranged},
                    ChannelOrder{"AscendingFromContainer", {0, 1, 2}, WholeWrite::Container},
                    ChannelOrder{"FiveZeroTwelveFromVectors", {5, 0, 12}, WholeWrite::Vectors},
                    ChannelOrder{"FiveZeroTwelveRanged", {5, 0, 12}, WholeWrite::Ranged},
                    ChannelOrder{"DescendingFromVectors", {12, 5, 0}, WholeWrite::Vectors},
                    ChannelOrder{"RotatedFromVectors", {2, 0, 1}, WholeWrite::Vectors},
                    ChannelOrder{"RotatedRanged", {2, 0, 1}, WholeWrite::Ranged},
                    ChannelOrder{"RotatedFromContainer", {2, 0, 1}, WholeWrite::Container}),
    [](const testing::TestParamInfo<ChannelOrder>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Failing calls

struct FailingCall {
    const char* name;
    std::vector<std::uint64_t> channels;
    std::uint64_t rows;
    // Runs on a table already filled with samples and has to throw; anything it writes before that
    // shows in the comparison.
    std::function<void(ChannelDataTable&)> call;
    std::string thrown;
    std::string message;
};

class ChannelDataFailureTest : public StartGroupTest<testing::TestWithParam<FailingCall>> {};

TEST_P(ChannelDataFailureTest, ThrowsBeforeChangingTheDataSet) {
    const FailingCall& failing = GetParam();
    ChannelDataTable table =
        createChannelDataTable(m_start, "data", failing.channels, failing.rows);
    // Filling comes before the snapshot, so that the comparison covers real samples and not just
    // the initial contents of a new dataset.
    table.setData(ppsFlags(failing.rows), columnsOf(failing.channels, failing.rows));
    const auto before = storedColumns(table.dataSet());
    EXPECT_EQ(thrownBy([&] { failing.call(table); }),
              std::make_pair(failing.thrown, failing.message));
    EXPECT_EQ(storedColumns(table.dataSet()), before);
}

std::vector<double> filledWith(std::uint64_t count) {
    return std::vector<double>(count, -9.0);
}

// Wrong lengths and ranges give s_length, a wrong set of channels s_range. A container counts as
// channels 0 to n - 1: with two columns on a table of channels 0 and 2, its column 1 has no
// member. More columns than members are refused as well, not cut off.
INSTANTIATE_TEST_SUITE_P(
    Data, ChannelDataFailureTest,
    testing::Values(
        FailingCall{"ColumnOneShort",
                    {0, 1},
                    5,
                    [](ChannelDataTable& t) { t.setChannel(1, filledWith(4)); },
                    s_length,
                    "incorrect channel data length"},
        FailingCall{"ColumnOneLong",
                    {0, 1},
                    5,
                    [](ChannelDataTable& t) { t.setChannel(0, filledWith(6)); },
                    s_length,
                    "incorrect channel data length"},
        FailingCall{"ColumnOfAnAbsentChannel",
                    {0, 1},
                    5,
                    [](ChannelDataTable& t) { t.setChannel(2, filledWith(5)); },
                    s_range,
                    s_out_of_range},
        FailingCall{"PpsOneShort",
                    {0},
                    5,
                    [](ChannelDataTable& t) { t.setPPS(std::vector<bool>(4, true)); },
                    s_length,
                    "incorrect pps data length"},
        FailingCall{"PpsOneLong",
                    {0},
                    5,
                    [](ChannelDataTable& t) { t.setPPS(std::vector<bool>(6, true)); },
                    s_length,
                    "incorrect pps data length"},
        FailingCall{"FirstAfterLast",
                    {0},
                    0,
                    [](ChannelDataTable& t) {
                        // The table has 0 rows, so a reversed range treated as empty would fit it.
                        // The refusal has to come from comparing the bounds themselves.
                        t.setData(ppsFlags(10), {{0, filledWith(10)}}, 6, 5);
                    },
                    s_length,
                    s_incorrect},
        FailingCall{"PpsShorterThanLast",
                    {0},
                    5,
                    [](ChannelDataTable& t) {
                        // The range [5, 10) gives the right five rows and the channel reaches
                        // element 9; only the PPS flags end one element early.
                        t.setData(ppsFlags(9), {{0, filledWith(10)}}, 5, 10);
                    },
                    s_length,
                    s_incorrect},
        FailingCall{"RangeOneRowLonger",
                    {0, 1},
                    199,
                    [](ChannelDataTable& t) {
                        // All vectors cover the range, but 300 - 100 = 200 rows do not fit the 199
                        // of the dataset, which a write does not extend.
                        t.setData(ppsFlags(300), columnsOf({0, 1}, 300), 100, 300);
                    },
                    s_length,
                    s_incorrect},
        FailingCall{"WholeVectorsOneShort",
                    {0, 1},
                    5,
                    [](ChannelDataTable& t) {
                        // The vectors agree with each other at four elements, so only the
                        // comparison with the five stored rows can refuse them.
                        t.setData(ppsFlags(4), columnsOf({0, 1}, 4));
                    },
                    s_length,
                    s_incorrect},
        FailingCall{"AChannelMissing",
                    {0, 1},
                    5,
                    [](ChannelDataTable& t) { t.setData(ppsFlags(5), columnsOf({0}, 5)); },
                    s_range,
                    s_out_of_range},
        FailingCall{"AChannelTooMany",
                    {0, 1},
                    5,
                    [](ChannelDataTable& t) {
                        // Both stored channels are present; the surplus channel 2 is refused and
                        // not silently dropped.
                        t.setData(ppsFlags(5), columnsOf({0, 1, 2}, 5));
                    },
                    s_range,
                    s_out_of_range},
        FailingCall{"AnotherChannel",
                    {0, 1},
                    5,
                    [](ChannelDataTable& t) {
                        // Two columns for two members: comparing the counts is not enough, the
                        // numbers have to match too.
                        t.setData(ppsFlags(5), columnsOf({0, 2}, 5));
                    },
                    s_range,
                    s_out_of_range},
        FailingCall{"AChannelShorterThanLast",
                    {0, 1},
                    5,
                    [](ChannelDataTable& t) {
                        // PPS and channel 0 have five elements and would fit; the short channel 1
                        // must be found before any row is written.
                        t.setData(ppsFlags(5), {{0, filledWith(5)}, {1, filledWith(4)}});
                    },
                    s_length,
                    s_incorrect},
        FailingCall{"TheFirstFailureInAscendingIndexWins",
                    {0, 3},
                    5,
                    [](ChannelDataTable& t) {
                        // Channel 0 is too short and channel 7 is not stored. Index 0 is examined
                        // first, so the length error wins; checking all channel numbers before any
                        // length would report s_range.
                        t.setData(ppsFlags(5), {{0, filledWith(4)}, {7, filledWith(5)}});
                    },
                    s_length,
                    s_incorrect},
        FailingCall{"ContainerOneSampleShort",
                    {0, 1},
                    5,
                    [](ChannelDataTable& t) { t.setData(containerOf(2, 4)); },
                    s_length,
                    s_incorrect},
        FailingCall{"ContainerOfTwoOnChannelsZeroAndTwo",
                    {0, 2},
                    5,
                    [](ChannelDataTable& t) { t.setData(containerOf(2, 5)); },
                    s_range,
                    s_out_of_range},
        FailingCall{"ContainerOfThreeOnChannelsFiveZeroTwelve",
                    {5, 0, 12},
                    5,
                    [](ChannelDataTable& t) { t.setData(containerOf(3, 5)); },
                    s_range,
                    s_out_of_range},
        FailingCall{"ContainerOfOneChannelTooMany",
                    {0, 1},
                    5,
                    [](ChannelDataTable& t) { t.setData(containerOf(3, 5)); },
                    s_range,
                    s_out_of_range}),
    [](const testing::TestParamInfo<FailingCall>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Datasets written by other writers

class HostileDataNameTest : public StartGroupTest<testing::TestWithParam<HostileName>> {};

TEST_P(HostileDataNameTest, EveryChannelOperationFailsAndNothingChanges) {
    // Only the third member has an unusable name. Calls that concern just "chan_0" are expected to
    // fail with it, so one such member blocks channel access to the whole table.
    foreignDataSet(m_start, "data",
                   {{"pps", h5::DataType::boolean()},
                    {"chan_0", h5::DataType::float64()},
                    {GetParam().member, h5::DataType::float64()}},
                   3);
    ChannelDataTable table = openChannelDataTable(m_start, "data");
    const auto before = storedColumns(table.dataSet());
    const std::pair<std::string, std::string> expected{GetParam().thrown, GetParam().message};
    std::vector<double> output{1.0};
    const std::vector<std::function<void()>> calls{
        [&] { table.getNchannel(); }, [&] { table.getChannel(0, output); },
        [&] { table.setChannel(0, filledWith(3)); },
        [&] {
            // Two channels for the two channel members, so that the count gives no reason of its
            // own to refuse the write.
            table.setData(ppsFlags(3), {{0, filledWith(3)}, {1, filledWith(3)}});
        },
        [&] { table.setData(containerOf(2, 3)); }};
    for (std::size_t k = 0; k < calls.size(); ++k)
        EXPECT_EQ(thrownBy(calls[k]), expected) << "call " << k;
    EXPECT_EQ(output, std::vector<double>{1.0});
    EXPECT_EQ(storedColumns(table.dataSet()), before);
}

// The classes and texts equal those of the same names in ChannelMemberNameTest: the parse failure
// reaches the caller of a table operation unchanged.
INSTANTIATE_TEST_SUITE_P(
    Data, HostileDataNameTest,
    testing::Values(HostileName{"ShortName", "chan", s_range, "invalid string position"},
                    HostileName{"NoNumber", "chan_x", s_argument, "invalid stoull argument"},
                    HostileName{"BeyondSixtyFourBits", "chan_18446744073709551616", s_range,
                                "stoull argument out of range"}),
    [](const testing::TestParamInfo<HostileName>& info) { return std::string(info.param.name); });

// A "data" stored with other member types (packed closer than the row
// type): reads and writes convert by name.
h5::DataType float32() {
    // A predefined HDF5 type cannot be closed by its user, so the wrapper is given a copy with an
    // id of its own.
    return h5::DataType(H5Tcopy(H5T_NATIVE_FLOAT));
}

struct ForeignLayout {
    const char* name;
    std::vector<std::pair<std::string, h5::DataType>> members;
};

class ForeignDataLayoutTest : public StartGroupTest<testing::TestWithParam<ForeignLayout>> {};

TEST_P(ForeignDataLayoutTest, WholeWritesConvertEachMemberByName) {
    foreignDataSet(m_start, "data", GetParam().members, 6);
    ChannelDataTable table = openChannelDataTable(m_start, "data");
    // The doubles pass through 32-bit members on the way and are compared exactly below. That
    // works only while sample() gives values a float can hold without rounding.
    table.setData(ppsFlags(6), columnsOf({0, 1}, 6));
    for (const std::uint64_t channel : {0, 1}) {
        SCOPED_TRACE(channel);
        std::vector<double> column;
        table.getChannel(channel, column);
        EXPECT_EQ(column, samples(channel, 6));
    }
    table.setData(containerOf(2, 6));
    std::vector<bool> pps;
    table.getPPS(pps);
    EXPECT_EQ(pps, ppsFlags(6));
}

// The second layout stores "chan_1" before "chan_0" and with a different size, so copying by
// position or by fixed offsets would mix up the channels.
INSTANTIATE_TEST_SUITE_P(Data, ForeignDataLayoutTest,
                         testing::Values(ForeignLayout{"FloatsInAscendingOrder",
                                                       {{"pps", h5::DataType::uint8()},
                                                        {"chan_0", float32()},
                                                        {"chan_1", float32()}}},
                                         ForeignLayout{"MixedInDescendingOrder",
                                                       {{"pps", h5::DataType::uint32()},
                                                        {"chan_1", float32()},
                                                        {"chan_0", h5::DataType::float64()}}}),
                         [](const testing::TestParamInfo<ForeignLayout>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(ChannelDataTableTest, TwoMembersOfOneChannelRefuseWholeWrites) {
    foreignDataSet(m_start, "data",
                   {{"pps", h5::DataType::boolean()},
                    {"chan_1", h5::DataType::float64()},
                    {"chan_01", h5::DataType::float64()}},
                   3);
    ChannelDataTable table = openChannelDataTable(m_start, "data");
    // "chan_1" and "chan_01" both parse to channel 1, and the set merges them into one entry.
    EXPECT_EQ(table.getNchannel(), (std::set<std::uint64_t>{1}));
    const auto before = storedColumns(table.dataSet());
    // The map fits the channel set, yet its single column would have to serve two members. The
    // write is refused by type, not by length or range, and leaves the rows as they were.
    EXPECT_THROW(table.setData(ppsFlags(3), {{1, filledWith(3)}}), h5::DataTypeException);
    EXPECT_EQ(storedColumns(table.dataSet()), before);
}

} // namespace
