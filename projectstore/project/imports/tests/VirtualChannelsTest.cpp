/*
 * Checks how virtual channels are formed from units that recorded at the same time, first as plain
 * set logic and then on a real project file. The parameterized tests pass small id sets to
 * virtualOverlapGroups, which thins out groups of overlapping starts, and to virtualCandidateSets,
 * which narrows such groups by electrode position. The fixture tests fill a temporary project in a
 * fixed order (devices, electrodes, starts, channels, then time series), call addVirtualChannels
 * and read the result back. Tests that expect nothing to change, or a failure to be undone,
 * compare a ProjectState taken before the call with one taken after it. The fixtures build on each
 * other: an empty project, two units with matching dipoles, and a third unit that makes the call
 * fail.
 */
#include "commonkit/tests/JournalCapture.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/imports/ImportedRecords.h"
#include "projectstore/project/imports/StartSamples.h"
#include "projectstore/project/imports/VirtualCandidates.h"
#include "projectstore/project/tests/ProjectObjectFiles.h"
#include "testsupport/ExpectMessage.h"

#include <array>
#include <bit>
#include <cstdint>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using objecttests::ProjectProbe;
using Ids = std::set<std::uint64_t>;
using Groups = std::vector<Ids>;

// ---------------------------------------------------------------------------
// The candidate sets, without a file.

struct OverlapCase {
    // Doubles as the gtest case name, so it has to be unique within the table and made of letters,
    // digits and underscores.
    const char* name;
    Groups overlapGroups;
    // Maps a start id to the id of its device. Two starts with the same value here compete for one
    // place in a group.
    std::map<std::uint64_t, std::uint64_t> deviceByStatus;
    // A start missing from this set is left out before its device is counted: with {2, 3} here,
    // start 2 takes the place of device 10 that start 1 would have had.
    Ids startsWithSeries;
    Groups expected;
};

// gtest finds this through argument-dependent lookup, so it must stay in the namespace of
// OverlapCase. Without it a failure would print the struct as raw bytes.
void PrintTo(const OverlapCase& c, std::ostream* os) {
    *os << c.name;
}

class VirtualOverlapGroupsTest : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(VirtualOverlapGroupsTest, KeepsOneStartPerDeviceWithSeries) {
    const OverlapCase& c = GetParam();
    EXPECT_EQ(virtualOverlapGroups(c.overlapGroups, c.deviceByStatus, c.startsWithSeries),
              c.expected);
}

// In the first case starts 1 and 2 share device 10, so the lower id stays and {1, 2, 3} becomes
// {1, 3}. In the last case start 2 is kept in both groups, while start 3 leaves the second because
// start 2 already stands for device 20. A group that ends with fewer than two starts disappears
// from the result.
INSTANTIATE_TEST_SUITE_P(
    Cases, VirtualOverlapGroupsTest,
    ::testing::Values(
        OverlapCase{"SecondStartOfADeviceLeaves",
                    {{1, 2, 3}},
                    {{1, 10}, {2, 10}, {3, 20}},
                    {1, 2, 3},
                    {{1, 3}}},
        OverlapCase{"StartWithoutSeriesLeavesAndLeavesItsDeviceFree",
                    {{1, 2, 3}},
                    {{1, 10}, {2, 10}, {3, 20}},
                    {2, 3},
                    {{2, 3}}},
        OverlapCase{"GroupOfOneDeviceIsDropped", {{1, 2}}, {{1, 10}, {2, 10}}, {1, 2}, {}},
        OverlapCase{"GroupLeftWithOneStartIsDropped", {{1, 2}}, {{1, 10}, {2, 20}}, {1}, {}},
        OverlapCase{"GroupsAreCutOneByOne",
                    {{1, 2}, {2, 3, 4}},
                    {{1, 10}, {2, 20}, {3, 20}, {4, 30}},
                    {1, 2, 3, 4},
                    {{1, 2}, {2, 4}}}),
    [](const auto& info) { return std::string(info.param.name); });

struct CandidateCase {
    const char* name;
    // Each inner set holds the ids of electrodes that lie at one position, usually from different
    // devices.
    Groups coincidentElectrodes;
    // Maps an electrode id to the starts whose channels use it. An electrode without an entry must
    // be tolerated, as the case with electrode 300 checks.
    std::map<std::uint64_t, Ids> statusesByElectrode;
    Groups overlapGroups;
    Groups expected;
};

void PrintTo(const CandidateCase& c, std::ostream* os) {
    *os << c.name;
}

class VirtualCandidateSetsTest : public ::testing::TestWithParam<CandidateCase> {};

// In the first case electrodes 100 and 200 share a position and are used by starts {1, 5} and {2},
// together {1, 2, 5}. Cut down to the overlap group {1, 2, 3} this leaves {1, 2}: start 5 does not
// overlap, and start 3 has no electrode there.
TEST_P(VirtualCandidateSetsTest, StartsOfAGroupUsingAPosition) {
    const CandidateCase& c = GetParam();
    EXPECT_EQ(virtualCandidateSets(c.coincidentElectrodes, c.statusesByElectrode, c.overlapGroups),
              c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VirtualCandidateSetsTest,
    ::testing::Values(
        CandidateCase{"UnionOverThePositionsElectrodesWithinTheGroup",
                      {{100, 200}},
                      {{100, {1, 5}}, {200, {2}}},
                      {{1, 2, 3}},
                      {{1, 2}}},
        CandidateCase{
            "OneStartIsNoCandidate", {{100, 200}}, {{100, {1}}, {200, {1}}}, {{1, 2}}, {}},
        CandidateCase{"ElectrodeThatNoChannelUsesIsSkipped",
                      {{100, 300}},
                      {{100, {1, 2}}},
                      {{1, 2}},
                      {{1, 2}}},
        CandidateCase{"EachOverlapGroupOnItsOwn",
                      {{100, 200}},
                      {{100, {1, 3}}, {200, {2, 4}}},
                      {{1, 2}, {3, 4}},
                      {{1, 2}, {3, 4}}},
        CandidateCase{"SameSetFromTwoPositionsComesOnce",
                      {{100, 200}, {300, 400}},
                      {{100, {1}}, {200, {2}}, {300, {1}}, {400, {2}}},
                      {{1, 2}},
                      {{1, 2}}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Projects of units recording at the same time along one line.

constexpr std::uint64_t s_samples = 8;
// 10 ms, given as whole seconds and nanoseconds. The eight samples of a start therefore last 80
// ms.
const HighPrecisionTime s_sample_time(0, 10'000'000);
const HighPrecisionTime s_slow_sample_time(0, 20'000'000);
constexpr std::int64_t s_survey_second = 1'700'000'000;
// Equals -1 in unsigned 64-bit arithmetic, so 0 - n is written as s_all_ones - (n - 1). Virtual
// indices count down from the top of the range this way.
constexpr std::uint64_t s_all_ones = ~std::uint64_t(0);

// Electrode positions, in steps of 0.0001 degree (about 8 m) east.
GeographicPoint positionAt(int step) {
    // The step is the only thing that varies, so two electrodes are at the same place exactly when
    // their steps are equal, whichever device they belong to.
    return GeographicPoint(45.0, 4.0 + 1e-4 * step, 200.0, 0.0);
}

// The recording of a channel: exact in binary, different for every channel.
std::vector<double> recording(double base) {
    // For base 100 the samples are 100, 102.75, 105.5, 109.75 and so on. Steps of a quarter have
    // no rounding error in a double, which lets the tests compare sums with == instead of a
    // tolerance. The i % 3 term keeps the series from being a straight line.
    std::vector<double> samples;
    for (std::uint64_t i = 0; i < s_samples; ++i)
        samples.push_back(base + 3.25 * static_cast<double>(i) - 0.5 * static_cast<double>(i % 3));
    return samples;
}

// Returns one flag per sample of a start, set at the given indices; an empty list gives all false.
// Indices must be below s_samples, since the vector is written without a bounds check. It serves
// for PPS marks as well as overloads.
std::vector<bool> flagsAt(std::initializer_list<std::uint64_t> overloaded) {
    std::vector<bool> flags(s_samples, false);
    for (const std::uint64_t i : overloaded)
        flags[i] = true;
    return flags;
}

// Everything the operation could change: the ids of every table, the names
// under /timeseries, and every column of every time series, samples as
// their bits.
struct SeriesContent {
    std::vector<bool> pps;
    // Keyed by channel number. Comparing bits rather than doubles tells 0.0 from -0.0 and lets a
    // NaN equal itself, so equality means the stored values are identical.
    std::map<std::uint64_t, std::vector<std::uint64_t>> sampleBits;
    std::map<std::uint64_t, std::vector<bool>> overloads;
    std::string origFile;
    bool operator==(const SeriesContent&) const = default;
};

struct ProjectState {
    // The ids come from the row listings, and timeseriesIds from the project's own set, while
    // groups holds the names found in the file. Keeping both shows a rollback that restores one
    // but forgets the other.
    Ids devices{}, statuses{}, electrodes{}, channels{}, timeseriesIds{};
    std::vector<std::string> groups{};
    std::map<std::uint64_t, SeriesContent> series{};
    bool operator==(const ProjectState&) const = default;
};

// Prints ids and column counts but no sample values, so two states that differ only in samples,
// flags or origin file look alike in a failure message.
void PrintTo(const ProjectState& s, std::ostream* os) {
    *os << "devices " << ::testing::PrintToString(s.devices) << ", statuses "
        << ::testing::PrintToString(s.statuses) << ", electrodes "
        << ::testing::PrintToString(s.electrodes) << ", channels "
        << ::testing::PrintToString(s.channels) << ", time series "
        << ::testing::PrintToString(s.groups);
    for (const auto& [start, content] : s.series)
        *os << ", start " << start << " columns " << content.sampleBits.size();
}

class VirtualChannelsTest : public ::testing::Test {
protected:
    VirtualChannelsTest()
        : m_project(
              std::make_unique<ProjectProbe>((m_folder.path() / "survey.h5").string(), false)) {
        // Throws away what creating the project has logged, so that a later drain returns just the
        // messages of the calls under test.
        drainJournal(Journal::Severity::debug);
    }

    ProjectProbe& project() { return *m_project; }

    // Returns the new device's id, which the helpers below take as `device`; it is not the serial.
    std::uint64_t addUnit(std::uint16_t serial, std::uint16_t userSerial,
                          DeviceType_t type = DeviceType_t::VTarkel) {
        return project().m_devices->appendDevice(
            {.type = type, .serial = serial, .user_serial = userSerial});
    }

    // Adds a row even if the same position is already stored for the device, so a unit that uses
    // an electrode in two channels has to pass the same id twice.
    std::uint64_t electrodeAt(std::uint64_t device, int step, std::uint64_t number) {
        const GeographicPoint p = positionAt(step);
        return project().addElectrode({.deviceID = device,
                                       .latitude = p.latitude(),
                                       .longitude = p.longitude(),
                                       .altitude = p.altitude(),
                                       .raw_num = number,
                                       .raw_x = 8.0 * step,
                                       .raw_y = 1.0,
                                       .raw_z = 2.0});
    }

    // A start of the device beginning `delay` samples after the survey's
    // first instant.
    std::uint64_t addStart(std::uint64_t device, std::uint64_t startIndex, std::int64_t delay,
                           double txCurrent, bool txUsed,
                           const HighPrecisionTime& sampleTime = s_sample_time) {
        // The delay is counted in steps of s_sample_time even when the start itself samples at
        // another rate: delay 1 is 10 ms for the slow unit too.
        const HighPrecisionTime start =
            HighPrecisionTime(s_survey_second, 0) + s_sample_time * delay;
        // The latitude depends on the device id, 45.01 for device 1 and 45.02 for device 2, so a
        // test can tell from a virtual start which unit's position was taken over.
        return project().addStatus({.deviceID = device,
                                    .startIndex = startIndex,
                                    .gps_lat = 45.0 + 0.01 * static_cast<double>(device),
                                    .gps_long = 4.0,
                                    .sample_time_s = sampleTime.get_timestamp(),
                                    .start_time_s = start.get_timestamp(),
                                    .sample_time_ns = sampleTime.get_nanoseconds(),
                                    .start_time_ns = start.get_nanoseconds(),
                                    .n_sample = s_samples,
                                    .tx_current = txCurrent,
                                    .TXused = txUsed});
    }

    // The electrode ids come in the order A, B, M, N. The gain of 5.0 differs from the 0.0
    // expected of a virtual channel, so a gain copied from a unit would be noticed.
    std::uint64_t addVChannel(std::uint64_t status, std::uint64_t index,
                              const ProjectFile::ElectrodeIds& electrodes) {
        return project().addChannel({.statusID = status,
                                     .channelIndex = index,
                                     .AID = electrodes[0],
                                     .BID = electrodes[1],
                                     .MID = electrodes[2],
                                     .NID = electrodes[3],
                                     .type = Channel_Data_t::V,
                                     .gain = 5.0,
                                     .MNUsed = true});
    }

    // Each vector in `samples` must hold s_samples entries, because that count is passed along as
    // the length of the start.
    void writeSeries(std::uint64_t status, const StartSamples& samples) {
        project().writeStartSeries(status, s_samples, samples, "unit.bin");
    }

    ProjectState state() {
        ProjectProbe& p = project();
        ProjectState s{.devices = p.listDevices(),
                       .statuses = p.listStatus(),
                       .electrodes = p.listElectrodes(),
                       .channels = p.listChannels(false),
                       .timeseriesIds = p.m_timeseries_ids,
                       .groups = p.m_timeseries.memberNames()};
        // Goes through the ids of the time series, not of the starts, so a start without a series
        // gets no entry in `series`.
        for (const std::uint64_t start : p.m_timeseries_ids) {
            SeriesContent& content = s.series[start];
            const auto data = p.getDataTable(start);
            const auto overload = p.getOverloadTable(start);
            data->getPPS(content.pps);
            content.origFile = data->getOrigFile();
            // The channel numbers come from the data table and are used for the overload table as
            // well, so both must hold the same channels.
            for (const std::uint64_t channel : data->getNchannel()) {
                std::vector<double> values;
                data->getChannel(channel, values);
                for (const double value : values)
                    content.sampleBits[channel].push_back(std::bit_cast<std::uint64_t>(value));
                overload->getChannel(channel, content.overloads[channel]);
            }
        }
        return s;
    }

    std::set<std::uint64_t> devicesOfType(DeviceType_t type) {
        std::set<std::uint64_t> devices;
        for (const std::uint64_t id : project().listDevices())
            if (project().m_devices->getDeviceType(id) == type)
                devices.insert(id);
        return devices;
    }

    // Must stay declared before m_project: the constructor builds the project's path from it, and
    // members are destroyed in reverse order, so the project goes before its folder.
    testsupport::TemporaryDirectory m_folder;
    std::unique_ptr<ProjectProbe> m_project;
};

// Two units whose starts overlap by five samples; both units share A (step
// 0) and B (step 10), and the V dipoles meet at step 4:
//   unit 1, start 2 (from sample 0): channel 0 from M step 3 to N step 4,
//                                    channel 1 from M step 4 to N step 8;
//   unit 2, start 5 (from sample 3): channel 1 from M step 4 to N step 5,
//                                    channel 2 from M step 6 to N step 7.
// Channel 0 and channel 1 meet with N1 = M2: V = V1 + V2, from step 3 to 5,
// index -(cantor(0, 1) = 2). Channel 1 and channel 1 meet with M1 = M2:
// V = -V1 + V2, from step 8 to 5, index -(cantor(1, 1) = 4). Channel 2 of
// unit 2 meets neither. The virtual start begins at unit 2's start and
// ends with unit 1's: five samples, unit 1's from sample 3.
class TwoUnitsTest : public VirtualChannelsTest {
protected:
    static constexpr std::uint64_t s_virtual_samples = 5;
    static constexpr std::uint64_t s_first_offset = 3;
    static constexpr std::uint64_t s_sum_index = s_all_ones - 1;        // 0 - 2
    static constexpr std::uint64_t s_difference_index = s_all_ones - 3; // 0 - 4
    // 0 - cantor(2, 5) = 0 - (7 * 8 / 2 + 5).
    static constexpr std::uint64_t s_virtual_start_index = s_all_ones - 32;

    // Each unit stores its own electrodes, also at the shared steps 0, 4, 5 and 10 where it has
    // them, so the units have no electrode id in common and their channels can be matched only by
    // position.
    TwoUnitsTest() {
        m_unit1 = addUnit(11, 3);
        const ProjectFile::ElectrodeIds first{
            electrodeAt(m_unit1, 0, 1), electrodeAt(m_unit1, 10, 2), electrodeAt(m_unit1, 3, 3),
            electrodeAt(m_unit1, 4, 4)};
        const std::uint64_t n8 = electrodeAt(m_unit1, 8, 5);
        m_unit2 = addUnit(22, 4);
        const std::uint64_t a2 = electrodeAt(m_unit2, 0, 1);
        const std::uint64_t b2 = electrodeAt(m_unit2, 10, 2);
        const std::uint64_t m2 = electrodeAt(m_unit2, 4, 3);
        const std::uint64_t n2 = electrodeAt(m_unit2, 5, 4);
        m_start1 = addStart(m_unit1, 2, 0, 2.0, true);
        m_start2 = addStart(m_unit2, 5, s_first_offset, 4.0, false);
        // The order of these four calls matters: tests further down fetch channels by row id and
        // rely on 1 being unit 1's channel 0 and 3 being unit 2's channel 1.
        addVChannel(m_start1, 0, first);
        // first[3], the electrode at step 4, is the N of channel 0 and here the M of channel 1.
        // That gives unit 2's channel 1 one partner of each kind, N1 = M2 and M1 = M2.
        addVChannel(m_start1, 1, {first[0], first[1], first[3], n8});
        addVChannel(m_start2, 1, {a2, b2, m2, n2});
        addVChannel(m_start2, 2, {a2, b2, electrodeAt(m_unit2, 6, 5), electrodeAt(m_unit2, 7, 6)});
        m_samples1 = {.pps = flagsAt({0, 3, 4, 7}),
                      .samples = {{0, recording(100.0)}, {1, recording(-40.5)}},
                      .overloads = {{0, flagsAt({4})}, {1, flagsAt({})}}};
        m_samples2 = {.pps = flagsAt({0, 2, 4}),
                      .samples = {{1, recording(7.75)}, {2, recording(1.0)}},
                      .overloads = {{1, flagsAt({3})}, {2, flagsAt({0})}}};
        writeSeries(m_start1, m_samples1);
        writeSeries(m_start2, m_samples2);
    }

    // The expected virtual samples: the signed sum of unit 1's channel from
    // sample 3 and unit 2's channel from sample 0.
    std::vector<double> expectedSamples(std::uint64_t firstChannel, double firstSign) const {
        // Unit 2's side is always its channel 1, the one that meets both channels of unit 1. For
        // the sum the first value is 109.75 + 7.75 = 117.5, for the difference -(-40.5 + 9.75) +
        // 7.75 = 38.5.
        std::vector<double> samples;
        for (std::uint64_t k = 0; k < s_virtual_samples; ++k)
            samples.push_back(firstSign * m_samples1.samples.at(firstChannel)[s_first_offset + k] +
                              m_samples2.samples.at(1)[k]);
        return samples;
    }
    // A virtual sample is overloaded if either source was. Unit 1's channel 0 is flagged at 4,
    // which is virtual sample 1, and unit 2's channel 1 at 3, so the sum has flags at 1 and 3 and
    // the difference only at 3.
    std::vector<bool> expectedOverloads(std::uint64_t firstChannel) const {
        std::vector<bool> flags;
        for (std::uint64_t k = 0; k < s_virtual_samples; ++k)
            flags.push_back(m_samples1.overloads.at(firstChannel)[s_first_offset + k] ||
                            m_samples2.overloads.at(1)[k]);
        return flags;
    }

    std::uint64_t virtualDevice() {
        // Uses EXPECT because gtest's ASSERT macros need a function returning void. Without a
        // virtual device the id is 0, and the caller carries on with that after the failure is
        // recorded.
        const std::set<std::uint64_t> devices = devicesOfType(DeviceType_t::Virtual);
        EXPECT_EQ(devices.size(), 1u);
        return devices.empty() ? 0 : *devices.begin();
    }
    std::uint64_t virtualStart() {
        const std::set<std::uint64_t> starts = project().listStatusByDevice(virtualDevice());
        EXPECT_EQ(starts.size(), 1u);
        return starts.empty() ? 0 : *starts.begin();
    }

    GeographicPoint electrodePosition(std::uint64_t id) {
        return project().m_electrodes->getLocation(id);
    }

    std::uint64_t m_unit1 = 0, m_unit2 = 0, m_start1 = 0, m_start2 = 0;
    StartSamples m_samples1, m_samples2;
};

TEST_F(TwoUnitsTest, StoresOneVirtualDeviceStartAndChannelPerCombinablePair) {
    project().addVirtualChannels();

    const std::uint64_t device = virtualDevice();
    const Project_Device_t deviceRow = project().m_devices->getDevice(device);
    EXPECT_EQ(deviceRow.type, DeviceType_t::Virtual);
    // Checks the number behind the enumerator too, so renumbering it fails here even though the
    // line above would still pass.
    EXPECT_EQ(static_cast<unsigned>(deviceRow.type), 0x8000u);
    // The negated double of unit 1's serial, wrapped to 16 bits: 65536 - 22 = 65514. The user
    // serial follows the same rule with 65536 - 6 = 65530.
    EXPECT_EQ(deviceRow.serial, 65536 - 2 * 11);
    EXPECT_EQ(deviceRow.user_serial, 65536 - 2 * 3);

    const std::uint64_t start = virtualStart();
    const Project_Status_t status = project().m_statuses->getStatus(start);
    const HighPrecisionTime begin =
        HighPrecisionTime(s_survey_second, 0) + s_sample_time * std::int64_t{3};
    EXPECT_EQ(status.startIndex, s_virtual_start_index);
    EXPECT_EQ(status.n_sample, s_virtual_samples);
    EXPECT_EQ(status.start_time_s, begin.get_timestamp());
    EXPECT_EQ(status.start_time_ns, begin.get_nanoseconds());
    EXPECT_EQ(status.sample_time_ns, 10'000'000);
    EXPECT_NEAR(status.gps_lat, 45.01, 1e-9); // the first unit's start
    EXPECT_EQ(status.tx_current, 3.0);        // the mean of 2 and 4
    EXPECT_FALSE(status.TXused);              // only the first unit used it
    EXPECT_EQ(status.raw_orientation, 0.0);

    const std::map<std::uint64_t, std::uint64_t> channels =
        project().m_channels->getByStatus(start);
    // Two, although unit 2 has a second channel: its channel 2 runs from step 6 to 7 and touches
    // no dipole of unit 1. ASSERT stops the test before the rows are looked up.
    ASSERT_EQ(channels.size(), 2u);
    struct Expected {
        std::uint64_t index;
        int m, n; // positions of the dipole
        std::uint64_t firstChannel;
        double firstSign;
    };
    // Each dipole runs between the two ends that are not shared. Steps 3 to 4 plus 4 to 5 give 3
    // to 5; turning 4 to 8 round and adding 4 to 5 gives 8 to 5.
    for (const Expected& e :
         {Expected{s_sum_index, 3, 5, 0, 1.0}, Expected{s_difference_index, 8, 5, 1, -1.0}}) {
        SCOPED_TRACE(e.index);
        ASSERT_TRUE(channels.contains(e.index));
        const Project_Channel_t row = project().m_channels->getChannel(channels.at(e.index));
        EXPECT_EQ(row.type, Channel_Data_t::V);
        EXPECT_TRUE(row.MNUsed);
        EXPECT_EQ(row.gain, 0.0);
        EXPECT_TRUE(electrodePosition(row.AID).isNear(positionAt(0), 0.001));
        EXPECT_TRUE(electrodePosition(row.BID).isNear(positionAt(10), 0.001));
        EXPECT_TRUE(electrodePosition(row.MID).isNear(positionAt(e.m), 0.001));
        EXPECT_TRUE(electrodePosition(row.NID).isNear(positionAt(e.n), 0.001));
        // The virtual device has to own its electrodes; pointing at the rows of unit 1 or 2 would
        // give the right positions but fail here.
        for (const std::uint64_t electrode : {row.AID, row.BID, row.MID, row.NID})
            EXPECT_EQ(project().m_electrodes->getElectrodeDeviceId(electrode), device);

        std::vector<double> samples;
        project().getDataTable(start)->getChannel(e.index, samples);
        EXPECT_EQ(samples, expectedSamples(e.firstChannel, e.firstSign));
        std::vector<bool> overloads;
        project().getOverloadTable(start)->getChannel(e.index, overloads);
        EXPECT_EQ(overloads, expectedOverloads(e.firstChannel));
    }
    // Positions 0, 10, 3, 5 and 8, each stored once for the virtual device.
    EXPECT_EQ(project().m_electrodes->getIdByDevice(device).size(), 5u);

    std::vector<bool> pps;
    project().getDataTable(start)->getPPS(pps);
    // Marked where both units are: unit 1 at 3, 4 and 7, unit 2 at 0, 2 and 4.
    EXPECT_EQ(pps, (std::vector<bool>{true, false, false, false, true}));
    EXPECT_EQ(project().getOrigFile(start), "");
    EXPECT_NO_THROW(project().checkIntegrity());
}

TEST_F(TwoUnitsTest, RunningTwiceChangesNothing) {
    project().addVirtualChannels();
    const ProjectState once = state();
    // Drops the messages of the first call, so the comparison below sees those of the second one
    // alone.
    drainJournal(Journal::Severity::debug);

    project().addVirtualChannels();

    EXPECT_EQ(state(), once);
    EXPECT_EQ(drainJournal(Journal::Severity::debug),
              (std::vector<std::string>{"channel data is already in file (old start index: " +
                                        std::to_string(s_virtual_start_index) + ")\n"}));
}

TEST_F(TwoUnitsTest, OnlyTheLowerStartOfADeviceTakesPart) {
    // A later start of unit 1 (sample 2 to 10), its lower id taken already,
    // whose channel would form the same dipoles with unit 2's.
    const std::uint64_t later = addStart(m_unit1, 3, 2, 1.0, true);
    // Row 1 is unit 1's channel 0. Reusing its electrodes makes the later start an equally good
    // partner for unit 2, so only the choice between starts can keep it out.
    const Project_Channel_t channel0 = project().m_channels->getChannel(1);
    addVChannel(later, 0, {channel0.AID, channel0.BID, channel0.MID, channel0.NID});
    writeSeries(
        later,
        {.pps = flagsAt({}), .samples = {{0, recording(900.0)}}, .overloads = {{0, flagsAt({})}}});

    project().addVirtualChannels();

    const Project_Status_t status = project().m_statuses->getStatus(virtualStart());
    // Had start 3 been taken instead, the index would be 0 - cantor(3, 5) = 0 - (8 * 9 / 2 + 5) =
    // -41 rather than -33.
    EXPECT_EQ(status.startIndex, s_virtual_start_index); // made of starts 2 and 5
    EXPECT_EQ(status.n_sample, s_virtual_samples);
    std::vector<double> samples;
    project().getDataTable(virtualStart())->getChannel(s_sum_index, samples);
    EXPECT_EQ(samples, expectedSamples(0, 1.0));
}

TEST_F(TwoUnitsTest, ElectrodeOfTheVirtualDeviceAtThePositionIsReused) {
    // Has the type and both serials that the call would give the virtual device of unit 1, so the
    // call must find this row instead of appending a second one.
    const std::uint64_t device = addUnit(65536 - 2 * 11, 65536 - 2 * 3, DeviceType_t::Virtual);
    const std::uint64_t stored = electrodeAt(device, 3, 77);

    project().addVirtualChannels();

    EXPECT_EQ(virtualDevice(), device);
    const Project_Channel_t row = project().m_channels->getChannel(
        project().m_channels->getByStatus(virtualStart()).at(s_sum_index));
    EXPECT_EQ(row.MID, stored);
    // Still five: a second electrode at step 3 would make it six.
    EXPECT_EQ(project().m_electrodes->getIdByDevice(device).size(), 5u);
}

TEST_F(TwoUnitsTest, StartWithoutTimeSeriesNeverTakesPart) {
    // Unit 2's start loses its time series.
    ImportedRecords series;
    // Names the time series alone, so the removal is not asked to take the start, its channels or
    // its electrodes.
    series.timeSeries = {m_start2};
    project().removeImported(series);

    project().addVirtualChannels();

    EXPECT_TRUE(devicesOfType(DeviceType_t::Virtual).empty());
    EXPECT_EQ(project().listStatus(), (Ids{m_start1})); // unit 2's start had nothing left
    EXPECT_NO_THROW(project().checkIntegrity());
}

// A third unit at twice the sample time, overlapping and sharing the
// positions: the virtual start of unit 1 and unit 3 cannot be formed, and
// fails after the pair of units 1 and 2 was written.
class FailingPairTest : public TwoUnitsTest {
protected:
    void addSlowUnit() {
        // Added after units 1 and 2, so its ids are the highest. Its start runs from 10 ms to 170
        // ms and overlaps both others, and its M at step 4 meets the dipoles there, which makes it
        // a candidate despite the different sample time.
        const std::uint64_t unit = addUnit(33, 5);
        const std::uint64_t start = addStart(unit, 0, 1, 1.0, true, s_slow_sample_time);
        addVChannel(start, 0,
                    {electrodeAt(unit, 0, 1), electrodeAt(unit, 10, 2), electrodeAt(unit, 4, 3),
                     electrodeAt(unit, 9, 4)});
        writeSeries(start, {.pps = flagsAt({}),
                            .samples = {{0, recording(3.0)}},
                            .overloads = {{0, flagsAt({})}}});
    }
};

TEST_F(FailingPairTest, FailureTakesBackWhatTheCallAppended) {
    addSlowUnit();
    // Taken with the slow unit already stored, so the comparison covers just what
    // addVirtualChannels wrote before it threw.
    const ProjectState before = state();

    expectMessage<std::runtime_error>([&] { project().addVirtualChannels(); },
                                      "bogus virtual base status");

    EXPECT_EQ(state(), before);
    EXPECT_NO_THROW(project().checkIntegrity());
}

TEST_F(FailingPairTest, FailureTakesBackTheColumnsAddedToAStoredVirtualStart) {
    // This call succeeds and stores the virtual start with its two columns. The failing call below
    // must remove what it adds to that start and leave these two as they are.
    project().addVirtualChannels();
    // Unit 2 gains channel 3, from M step 3 to N step 9: with unit 1's
    // channel 0 (M1 = M2) a new virtual channel of the stored virtual start.
    const ProjectFile::ElectrodeIds unit2 = {
        project().m_channels->getChannel(3).AID, project().m_channels->getChannel(3).BID,
        electrodeAt(m_unit2, 3, 7), electrodeAt(m_unit2, 9, 8)};
    // Together with unit 1's channel 0 this gives index -(cantor(0, 3) = 9), from step 4 to step
    // 9, a column the stored virtual start does not have yet.
    addVChannel(m_start2, 3, unit2);
    m_samples2.samples[3] = recording(55.0);
    m_samples2.overloads[3] = flagsAt({});
    writeSeries(m_start2, m_samples2);
    addSlowUnit();
    const ProjectState before = state();

    expectMessage<std::runtime_error>([&] { project().addVirtualChannels(); },
                                      "bogus virtual base status");

    EXPECT_EQ(state(), before);
    EXPECT_NO_THROW(project().checkIntegrity());
}

// Units whose dipoles share no position, or a unit alone.
class NoPairTest : public VirtualChannelsTest {};

TEST_F(NoPairTest, OneRecorderOnlyRemovesOrphans) {
    const std::uint64_t unit = addUnit(11, 3);
    const ProjectFile::ElectrodeIds electrodes{electrodeAt(unit, 0, 1), electrodeAt(unit, 10, 2),
                                               electrodeAt(unit, 3, 3), electrodeAt(unit, 4, 4)};
    // No channel uses this electrode, and the device below has no start. These are the two rows
    // the call is expected to clear away.
    const std::uint64_t unused = electrodeAt(unit, 20, 5);
    const std::uint64_t idle = addUnit(99, 9);
    const std::uint64_t start = addStart(unit, 0, 0, 1.0, true);
    addVChannel(start, 0, electrodes);
    writeSeries(
        start,
        {.pps = flagsAt({}), .samples = {{0, recording(1.0)}}, .overloads = {{0, flagsAt({})}}});
    // The expected state is the current one less the two orphans, so the test also fails if the
    // call touches the used electrodes, the start or its samples.
    ProjectState expected = state();
    expected.electrodes.erase(unused);
    expected.devices.erase(idle);

    project().addVirtualChannels();

    EXPECT_EQ(state(), expected);
}

TEST_F(NoPairTest, PairWithoutCombinableChannelsLeavesNoRowsAndNoTimeSeries) {
    // Two overlapping units sharing A and B only: their starts are a
    // candidate pair, but no V dipole meets the other.
    for (const std::uint16_t serial : {11, 22}) {
        // The units have dipoles from step 3 to 4 and from 6 to 7, with no end in common. Their
        // starts begin three samples apart and so overlap by five, and the shared A and B are
        // enough to make them candidates.
        const std::uint64_t unit = addUnit(serial, 0);
        const int m = serial == 11 ? 3 : 6;
        const std::uint64_t start = addStart(unit, 0, serial == 11 ? 0 : 3, 1.0, true);
        addVChannel(start, 0,
                    {electrodeAt(unit, 0, 1), electrodeAt(unit, 10, 2), electrodeAt(unit, m, 3),
                     electrodeAt(unit, m + 1, 4)});
        writeSeries(start, {.pps = flagsAt({}),
                            .samples = {{0, recording(serial)}},
                            .overloads = {{0, flagsAt({})}}});
    }
    const ProjectState before = state();

    project().addVirtualChannels();

    // Also fails if a virtual device, start or electrode was added for the pair and then left
    // behind without channels.
    EXPECT_EQ(state(), before);
    EXPECT_NO_THROW(project().checkIntegrity());
}

} // namespace
