/*
 * Checks how a start's samples get into the project file, how an import is taken back, and how a
 * status row's common columns are copied. The series tests build a StartSamples, in some cases let
 * carryOverChannels add the stored channels to it, and hand it to writeStartSeries. They then read
 * the project back and compare. Groups in the file and the set of IDs with a series have to agree
 * after success and failure alike, so both are looked at, often with checkIntegrity as the last
 * step.
 */
#include "projectstore/project/imports/ImportedRecords.h"
#include "projectstore/project/imports/StartSamples.h"
#include "projectstore/project/imports/StatusRunFields.h"
#include "projectstore/project/tests/ProjectObjectFiles.h"
#include "testsupport/ExpectMessage.h"

#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using objecttests::ProjectProbe;
using objecttests::SmallProject;

// A set makes the comparison independent of the order of names. Comparing whole sets also reveals
// a temporary group or dataset left behind by a write.
std::set<std::string> membersOf(const h5::Group& group) {
    const std::vector<std::string> names = group.memberNames();
    return {names.begin(), names.end()};
}

// A start's time series as the project reads it back.
struct ReadSeries {
    std::vector<bool> pps;
    // Keyed by channel index within the start, not by the ID of the channel row.
    std::map<std::uint64_t, std::vector<double>> samples;
    std::map<std::uint64_t, std::vector<bool>> overloads;
    std::string origFile;

    // Compares the doubles exactly, since samples must come back from the file unchanged.
    bool operator==(const ReadSeries&) const = default;
};

// The start must already have a time series. Tests that also handle starts without one check
// m_timeseries_ids before calling this.
ReadSeries readSeries(ProjectProbe& project, std::uint64_t statusId) {
    ReadSeries series;
    const auto data = project.getDataTable(statusId);
    const auto overload = project.getOverloadTable(statusId);
    data->getPPS(series.pps);
    for (const std::uint64_t channel : data->getNchannel())
        data->getChannel(channel, series.samples[channel]);
    // The overload table is asked for its own channels, so a channel present in just one of the
    // two tables shows up as a difference.
    for (const std::uint64_t channel : overload->getNchannel())
        overload->getChannel(channel, series.overloads[channel]);
    series.origFile = data->getOrigFile();
    return series;
}

// SmallProject with a second start (status 2, six samples) that has a V
// channel row for index 0 and no time series yet, and a channel row for
// index 5 on the first start, whose time series lacks it.
class StartSeriesWritingTest : public testing::Test {
protected:
    // The ID that the status added in SetUp receives, as SmallProject already holds status 1.
    static constexpr std::uint64_t s_new_start = 2;

    void SetUp() override {
        project().addStatus({.deviceID = SmallProject::s_device, .n_sample = 6});
        // The index is deduced as int from the first pair. The cast below is needed because braces
        // refuse a narrowing conversion to the unsigned field.
        for (const auto& [start, index] : {std::pair{s_new_start, 0}, {SmallProject::s_start, 5}})
            project().addChannel({.statusID = start,
                                  .channelIndex = static_cast<std::uint64_t>(index),
                                  .AID = 1,
                                  .BID = 2,
                                  .MID = 3,
                                  .NID = 4,
                                  .type = Channel_Data_t::V});
    }

    ProjectProbe& project() { return m_small.project(); }
    // A start's group is named by its ID in decimal.
    h5::Group start(std::uint64_t id) { return project().m_timeseries.group(std::to_string(id)); }

    // Six values per dataset, matching the n_sample of 6 given to the new start. The pulse and
    // overload patterns differ, so exchanging them would be noticed: samplesOf(0, 10.0) holds 10
    // to 15 for channel 0.
    static StartSamples samplesOf(std::uint64_t channel, double first) {
        return {
            .pps = {true, false, true, false, true, false},
            .samples = {{channel, {first, first + 1, first + 2, first + 3, first + 4, first + 5}}},
            .overloads = {{channel, {false, true, false, false, false, true}}}};
    }

    SmallProject m_small;
};

TEST_F(StartSeriesWritingTest, ANewStartGetsItsGroupAndCountsAmongTheStartsWithSamples) {
    project().writeStartSeries(s_new_start, 6, samplesOf(0, 10.0), "second.vmn");

    const StartSamples written = samplesOf(0, 10.0);
    EXPECT_EQ(readSeries(project(), s_new_start),
              (ReadSeries{written.pps, written.samples, written.overloads, "second.vmn"}));
    // Exactly these two names, so nothing used while writing may remain in the group.
    EXPECT_EQ(membersOf(start(s_new_start)), (std::set<std::string>{"data", "overload"}));
    EXPECT_TRUE(project().m_timeseries_ids.contains(s_new_start));
    EXPECT_NO_THROW(project().checkIntegrity());
}

TEST_F(StartSeriesWritingTest, ReplacingAStartsSeriesLeavesOnlyTheNewDatasets) {
    StartSamples samples = samplesOf(5, 50.0);
    // Must run before the write, which replaces the whole series: samples holding channel 5 alone
    // would drop the channels already stored.
    carryOverChannels(*project().getDataTable(SmallProject::s_start),
                      *project().getOverloadTable(SmallProject::s_start), 6, samples);
    const ReadSeries before = readSeries(project(), SmallProject::s_start);

    project().writeStartSeries(SmallProject::s_start, 6, samples, "joined.vmn");

    // Starts from the old content, so the carried channels must come back unchanged, while the
    // pulses, channel 5 and the file name are those just delivered.
    ReadSeries expected = before;
    expected.pps = samples.pps;
    expected.samples[5] = samples.samples.at(5);
    expected.overloads[5] = samples.overloads.at(5);
    expected.origFile = "joined.vmn";
    EXPECT_EQ(readSeries(project(), SmallProject::s_start), expected);
    EXPECT_EQ(membersOf(start(SmallProject::s_start)), (std::set<std::string>{"data", "overload"}));
    EXPECT_NO_THROW(project().checkIntegrity());
}

// A write that fails half-way, after its "data" was made, for a start with
// a series and for one without.
class FailedSeriesWriteTest : public StartSeriesWritingTest,
                              public testing::WithParamInterface<std::uint64_t> {};

// Writing is all or nothing: the groups, the set of IDs and an existing series must be the same
// after the exception as before it.
TEST_P(FailedSeriesWriteTest, LeavesTheStartAsItWas) {
    const std::uint64_t id = GetParam();
    const bool hadSeries = project().m_timeseries_ids.contains(id);
    const ReadSeries before = hadSeries ? readSeries(project(), id) : ReadSeries{};
    const std::set<std::string> membersBefore = membersOf(project().m_timeseries);

    expectMessage<std::runtime_error>(
        [&] {
            // This overload takes a function that fills the group and is told which dataset names
            // to use. It lets the test stop at a chosen point, with the first dataset made and the
            // overload one missing.
            project().writeStartSeries(
                id, [](h5::Group& group, const std::string& dataName, const std::string&) {
                    createChannelDataTable(group, dataName, {0, 5}, 6);
                    // The caller must receive this very exception with its message, so the cleanup
                    // must neither swallow nor replace it.
                    throw std::runtime_error("disk full");
                });
        },
        "disk full");

    EXPECT_EQ(membersOf(project().m_timeseries), membersBefore);
    EXPECT_EQ(project().m_timeseries_ids.contains(id), hadSeries);
    // A start without a series has no group to read, and the unchanged member names above already
    // show that none was left.
    if (hadSeries) {
        EXPECT_EQ(readSeries(project(), id), before);
        EXPECT_EQ(membersOf(start(id)), (std::set<std::string>{"data", "overload"}));
    }
    EXPECT_NO_THROW(project().checkIntegrity());
}

// The 2 is s_new_start, which is protected in the fixture and can't be named at this point.
INSTANTIATE_TEST_SUITE_P(Starts, FailedSeriesWriteTest,
                         testing::Values(SmallProject::s_start, std::uint64_t{2}),
                         [](const testing::TestParamInfo<std::uint64_t>& info) {
                             return info.param == SmallProject::s_start ? "WithSeries"
                                                                        : "WithoutSeries";
                         });

TEST_F(StartSeriesWritingTest, SamplesOfTheWrongLengthAreRefusedAndNothingIsLeft) {
    StartSamples samples = samplesOf(0, 1.0);
    // Five pulse flags against six samples. One dataset of the wrong length is enough to refuse
    // the whole series.
    samples.pps.pop_back();

    EXPECT_THROW(project().writeStartSeries(s_new_start, 6, samples, "short.vmn"),
                 std::length_error);

    EXPECT_FALSE(project().m_timeseries.exists(std::to_string(s_new_start)));
    EXPECT_FALSE(project().m_timeseries_ids.contains(s_new_start));
}

// The pulse list is empty as well, yet this is no length error: without channels there is nothing
// to store, so the call returns and leaves no empty group.
TEST_F(StartSeriesWritingTest, AStartWithoutChannelsGetsNoSeries) {
    project().writeStartSeries(s_new_start, 6, StartSamples{}, "empty.vmn");

    EXPECT_FALSE(project().m_timeseries.exists(std::to_string(s_new_start)));
    EXPECT_FALSE(project().m_timeseries_ids.contains(s_new_start));
}

// ----- Carrying over stored channels -----

struct CarryOverCase {
    std::string name;
    // The length the start is to have. Stored channels of six samples are cut to it or filled up:
    // 3 keeps the first three values, and 8 appends two samples of 0.0 with clear overload flags.
    std::uint64_t nSample;
    std::vector<double> channel1;
    std::vector<bool> overload1;
};

class CarryOverTest : public testing::TestWithParam<CarryOverCase> {};

TEST_P(CarryOverTest, StoredChannelsAreCutOrExtendedAndDeliveredOnesKept) {
    SmallProject small;
    ProjectProbe& project = small.project();
    // Channel 3 arrives with the import. Its single value fits none of the tested lengths, which
    // shows that delivered channels are neither resized nor overwritten.
    StartSamples samples{.pps = {}, .samples = {{3, {9.0}}}, .overloads = {{3, {true}}}};

    carryOverChannels(*project.getDataTable(SmallProject::s_start),
                      *project.getOverloadTable(SmallProject::s_start), GetParam().nSample,
                      samples);

    EXPECT_EQ(samples.samples.at(3), std::vector<double>{9.0});
    EXPECT_EQ(samples.overloads.at(3), std::vector<bool>{true});
    EXPECT_EQ(samples.samples.at(1), GetParam().channel1);
    EXPECT_EQ(samples.overloads.at(1), GetParam().overload1);
    // Channel 3 as delivered and channel 1 as carried over, and no further entry.
    EXPECT_EQ(samples.samples.size(), 2u);
}

// SmallProject's channel 1 holds 1.5 .. 5.5 after 1.5, flags false except
// the fifth.
INSTANTIATE_TEST_SUITE_P(
    Lengths, CarryOverTest,
    testing::Values(CarryOverCase{"Same",
                                  6,
                                  {1.5, 1.5, 2.5, 3.5, 4.5, 5.5},
                                  {false, false, false, false, true, false}},
                    CarryOverCase{"Cut", 3, {1.5, 1.5, 2.5}, {false, false, false}},
                    CarryOverCase{"Extended",
                                  8,
                                  {1.5, 1.5, 2.5, 3.5, 4.5, 5.5, 0.0, 0.0},
                                  {false, false, false, false, true, false, false, false}}),
    [](const testing::TestParamInfo<CarryOverCase>& info) { return info.param.name; });

// ----- Taking back an import -----

TEST(RemoveImportedTest, RemovesWhatTheImportListsAndNothingElse) {
    SmallProject small;
    ProjectProbe& project = small.project();
    // Added like the imported rows but not listed, so it must survive: removal goes by the records
    // and not by how recent a row is.
    const std::uint64_t unrelatedElectrode = project.addElectrode({.deviceID = 1, .raw_num = 99});
    ImportedRecords imported;
    // The rows below name device 2, status 2 and electrode 6. They rely on IDs counting on from
    // SmallProject's one device, one status and four electrodes, with the unrelated electrode
    // taking 5.
    imported.devices.insert(project.addDevice(23));
    imported.electrodes.insert(project.addElectrode({.deviceID = 2, .raw_num = 1}));
    imported.statuses.insert(project.addStatus({.deviceID = 2, .n_sample = 6}));
    imported.channels.insert(project.addChannel({.statusID = 2,
                                                 .channelIndex = 0,
                                                 .AID = 6,
                                                 .BID = 6,
                                                 .MID = 6,
                                                 .NID = 6,
                                                 .type = Channel_Data_t::V}));
    project.writeStartSeries(2, 6,
                             StartSamples{.pps = std::vector<bool>(6),
                                          .samples = {{0, std::vector<double>(6, 2.0)}},
                                          .overloads = {{0, std::vector<bool>(6)}}},
                             "");
    // The test notes the series itself, because writeStartSeries is given no records to fill.
    imported.timeSeries.insert(2);

    // The imported rows refer to one another: the channel to its status and electrode, and the
    // status to its device. Taking back part of them would leave references to rows that are gone,
    // which the integrity check at the end guards against.
    project.removeImported(imported);

    EXPECT_EQ(project.m_devices->getKnownIds(), (std::set<std::uint64_t>{1}));
    EXPECT_EQ(project.m_electrodes->getKnownIds(),
              (std::set<std::uint64_t>{1, 2, 3, 4, unrelatedElectrode}));
    EXPECT_EQ(project.m_statuses->getKnownIds(), (std::set<std::uint64_t>{1}));
    EXPECT_EQ(project.m_channels->getKnownIds(), (std::set<std::uint64_t>{1, 2}));
    EXPECT_EQ(project.m_timeseries_ids, (std::set<std::uint64_t>{1}));
    EXPECT_EQ(membersOf(project.m_timeseries), (std::set<std::string>{"1"}));
    EXPECT_NO_THROW(project.checkIntegrity());
}

// ----- The status columns every source fills alike -----

// Columns outside the run that fillStatusRun fills: each source sets them
// its own way.
const std::set<std::string> s_outside_run = {
    "ID",       "deviceID",   "startIndex",      "gmt_offset",     "multi_tx",     "rx_bat",
    "rx_temp",  "tx_bat",     "tx_temp",         "gps_lat",        "gps_long",     "gps_alt",
    "local_x",  "local_y",    "sample_time_s",   "sample_time_ns", "start_time_s", "start_time_ns",
    "n_sample", "tx_current", "raw_orientation", "TXused"};

// Every member of the row its own value: integers and doubles counted up
// from `seed` by member, booleans alternating from `firstFlag`.
Project_Status_t distinctRow(std::uint64_t seed, bool firstFlag) {
    // Members are reached through the offsets of the table's record type, so a column added there
    // gets a value without a change here.
    Project_Status_t row{};
    auto* bytes = reinterpret_cast<unsigned char*>(&row);
    bool flag = firstFlag;
    std::uint64_t value = seed;
    for (const h5::CompoundMember& member : StatusTable::recordType().members()) {
        unsigned char* at = bytes + member.offset;
        // Counts on for booleans too, so the numbers stay distinct but may have gaps. With seed 40
        // the first member uses up 41.
        ++value;
        if (member.type == h5::DataType::boolean()) {
            *at = flag;
            flag = !flag;
        } else if (member.type.typeClass() == h5::TypeClass::Float) {
            // A quarter is exact in binary, so the value survives storage bit for bit, as the
            // later memcmp requires.
            const double number = static_cast<double>(value) + 0.25;
            std::memcpy(at, &number, sizeof number);
        } else {
            // Copies the low-order bytes of the 64-bit value, which relies on little-endian
            // storage and on members of at most eight bytes. The values are small enough to fit
            // narrow integers.
            std::memcpy(at, &value, member.type.size());
        }
    }
    return row;
}

class StatusRunTest : public testing::TestWithParam<bool> {};

// Distinct values reveal two columns filled from each other's getter. Booleans have just two
// values, so the test runs with both starting flags, and each boolean column is seen set and
// clear.
TEST_P(StatusRunTest, EveryColumnOfTheRunComesFromItsOwnGetter) {
    SmallProject small;
    ProjectProbe& project = small.project();
    Project_Status_t stored = distinctRow(40, GetParam());
    // Replaces the counted-up number by a device that exists in the project.
    stored.deviceID = SmallProject::s_device;
    const std::uint64_t id = project.addStatus(stored);
    stored.ID = id;

    // Starts at zero so that a forgotten column shows: numbers in the stored row are above 40, and
    // a forgotten boolean fails in the run where it is set.
    Project_Status_t filled{};
    fillStatusRun(filled, *project.getProjectBareStatus(id));

    const auto* expected = reinterpret_cast<const unsigned char*>(&stored);
    const auto* actual = reinterpret_cast<const unsigned char*>(&filled);
    // Going member by member leaves out the padding between fields, whose bytes carry no meaning.
    // A column new to the record type is compared as well unless it is listed in s_outside_run.
    for (const h5::CompoundMember& member : StatusTable::recordType().members()) {
        if (s_outside_run.contains(member.name))
            continue;
        EXPECT_EQ(std::memcmp(expected + member.offset, actual + member.offset, member.type.size()),
                  0)
            << member.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Flags, StatusRunTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "FirstFlagSet" : "FirstFlagClear";
                         });

} // namespace
