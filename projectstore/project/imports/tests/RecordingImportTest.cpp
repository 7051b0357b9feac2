#include "commonkit/tests/JournalCapture.h"
#include "projectstore/project/imports/tests/TarkelRecordingFile.h"
#include "projectstore/project/tests/FakeRecordingReader.h"
#include "projectstore/project/tests/ProjectObjectFiles.h"
#include "testsupport/ProgressSpy.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using importtests::countingStart;
using importtests::FakeRecordingReader;
using importtests::FakeStart;
using importtests::FakeUnit;

constexpr FakeUnit s_unit{DeviceType_t::VTarkel, 301, 12};

class ImportProbe : public objecttests::ProjectProbe {
public:
    using ProjectFile::addElectrode;
    using ProjectFile::copy;
    using ProjectProbe::addElectrode;
    using ProjectProbe::ProjectProbe;
};

// Every row of the project: the counts tell what an import added.
struct RowCounts {
    std::size_t devices, statuses, electrodes, channels, timeSeries;
    bool operator==(const RowCounts&) const = default;
};

class RecordingImportTest : public testing::Test {
protected:
    ImportProbe& project() { return m_project; }

    FakeRecordingReader reader(std::vector<FakeStart> starts,
                               const std::string& name = "unit.vmn") const {
        return FakeRecordingReader((m_folder.path() / name).string(), s_unit, std::move(starts));
    }

    RowCounts counts() const {
        return {m_project.listDevices().size(), m_project.listStatus().size(),
                m_project.listElectrodes().size(), m_project.listChannels(false).size(),
                m_project.m_timeseries_ids.size()};
    }

    // The stored samples of a channel of a start, read through the project.
    std::vector<double> storedSamples(std::uint64_t statusId, std::uint64_t channelIndex) {
        return m_project.getProjectChannel(m_project.getChannelId(statusId, channelIndex))
            ->getData();
    }
    std::vector<bool> storedOverloads(std::uint64_t statusId, std::uint64_t channelIndex) {
        return m_project.getProjectChannel(m_project.getChannelId(statusId, channelIndex))
            ->getOverloads();
    }

    // The device of the fake unit.
    std::uint64_t unitDevice() const {
        return m_project.m_devices->find(s_unit.serial, s_unit.userSerial, s_unit.type);
    }
    std::uint64_t statusOf(std::uint64_t startIndex) const {
        return m_project.getStatusId(unitDevice(), startIndex);
    }

    testsupport::TemporaryDirectory m_folder;
    ImportProbe m_project{(m_folder.path() / "import.h5").string(), false};
};

// --- What one import stores ------------------------------------------------

TEST_F(RecordingImportTest, NewDeviceNumbersItsStartsByTheReadersNumbers) {
    FakeRecordingReader file =
        reader({countingStart(0, 100, 6, {0, 1}), countingStart(2, 200, 5, {3})});
    project().copy(file);
    const Project_Device_t device = project().m_devices->getDevice(unitDevice());
    EXPECT_EQ(device.type, DeviceType_t::VTarkel);
    EXPECT_EQ(device.serial, 301);
    EXPECT_EQ(device.user_serial, 12);
    EXPECT_EQ(project().m_statuses->getByDevice(unitDevice()).size(), 2u);
    EXPECT_EQ(project().m_statuses->getStatus(statusOf(0)).start_time_s, 100);
    EXPECT_EQ(project().m_statuses->getStatus(statusOf(2)).start_time_s, 200);
    EXPECT_EQ(counts(), (RowCounts{1, 2, 12, 3, 2}));
}

TEST_F(RecordingImportTest, SamplesFlagsAndPpsReadBackExactly) {
    FakeRecordingReader file =
        reader({countingStart(0, 100, 6, {0, 4}), countingStart(1, 200, 5, {2})});
    project().copy(file);
    for (const FakeStart& start : file.starts()) {
        const std::uint64_t status = statusOf(start.number);
        EXPECT_EQ(project().getProjectStatus(status)->getPPS(), start.pps);
        EXPECT_EQ(project().getOrigFile(status), file.getFileName());
        for (const auto& channel : start.channels) {
            EXPECT_EQ(storedSamples(status, channel.index), channel.samples);
            EXPECT_EQ(storedOverloads(status, channel.index), channel.overloads);
        }
    }
}

TEST_F(RecordingImportTest, RepeatedChannelIndexIsStoredOnce) {
    FakeStart start = countingStart(0, 100, 4, {2});
    start.channels.push_back(start.channels[0]);
    FakeRecordingReader file = reader({start});
    project().copy(file);
    EXPECT_EQ(counts(), (RowCounts{1, 1, 4, 1, 1}));
    EXPECT_EQ(storedSamples(statusOf(0), 2), start.channels[0].samples);
    EXPECT_NO_THROW(project().checkIntegrity());
}

TEST_F(RecordingImportTest, RepeatedStartIsStoredOnce) {
    FakeRecordingReader file =
        reader({countingStart(0, 100, 4, {1}), countingStart(0, 100, 4, {1})});
    project().copy(file);
    EXPECT_EQ(counts(), (RowCounts{1, 1, 4, 1, 1}));
    EXPECT_NO_THROW(project().checkIntegrity());
}

TEST_F(RecordingImportTest, ChannelRowTakesTheChannelGetters) {
    FakeStart start = countingStart(0, 100, 4, {5});
    start.channels[0].isV = false;
    start.channels[0].settings = {.rsCheck = 1.5,
                                  .maxRx = 2.5,
                                  .gain = 3.5,
                                  .offset = 4.5,
                                  .gainIndex = 6,
                                  .ABUsed = true,
                                  .MNUsed = false,
                                  .gapFiller = true};
    FakeRecordingReader file = reader({start});
    project().copy(file);
    const Project_Channel_t row =
        project().m_channels->getChannel(project().getChannelId(statusOf(0), 5));
    EXPECT_EQ(row.type, Channel_Data_t::I);
    EXPECT_EQ(row.rsCheck, 1.5);
    EXPECT_EQ(row.maxRx, 2.5);
    EXPECT_EQ(row.gain, 3.5);
    EXPECT_EQ(row.offset, 4.5);
    EXPECT_EQ(row.gainIndex, 6);
    EXPECT_TRUE(row.ABUsed);
    EXPECT_FALSE(row.MNUsed);
    EXPECT_TRUE(row.gapFiller);
    // Electrode M of channel 5 without electrode numbers: 2 + 5.
    EXPECT_EQ(project().m_electrodes->getElectrode(row.MID).raw_num, 7u);
    EXPECT_EQ(project().m_electrodes->getElectrode(row.BID).raw_num, 1u);
}

// A start whose every status getter gives a value of its own.
FakeStart distinctStart() {
    FakeStart start = countingStart(0, 1'700'000'000, 3, {0});
    start.startTime = HighPrecisionTime(1'700'000'000, 250'000'000);
    start.sampleTime = HighPrecisionTime(0, 2'500'000);
    Project_Status_t& s = start.status;
    s.gmt_offset = 3600, s.multi_tx = 7, s.rx_bat = 12.5, s.rx_temp = 31.5, s.tx_bat = 24.5;
    s.tx_temp = 41.5, s.local_x = 10.25, s.local_y = -3.75, s.tx_current = 0.125;
    s.raw_orientation = 33.0, s.VAB = 101.0, s.VABMaxTx = 102.0, s.spacing = 5.0;
    s.trigSynchro = 11, s.trigOffset = 12, s.stackMin = 13, s.stackMax = 14;
    s.crenErrorRho = 15.5, s.crenErrorM = 16.5, s.quadMeasured = 17, s.quadN = 18;
    s.remoteQuadN = 19, s.gapFillerN = 20, s.injectionMinN = 21, s.skippedQuadN = 22;
    s.skippedElecN = 23, s.firstQuadId = 24, s.lastQuadId = 25, s.elecN = 26;
    s.firstElecId = 27, s.lastElecId = 28, s.injectionN = 29, s.samrelN = 30;
    s.switchFirstElecId = 31, s.switchLastElecId = 32, s.TXVersion = 33, s.RXVersion = 34;
    s.continuousSurveyMarker = 35, s.computeFilter = 36, s.VMNRequest = 37, s.VABRequest = 38;
    s.TXRegType = 39, s.timeSet = 40, s.timeMode = 41, s.switchType = 42, s.startSynchro = 43;
    s.sequenceType = 44, s.remoteType = 45, s.scriptCmdIndex = 46, s.waitRSCheck = 47;
    s.continuousSurvey = 48, s.continuousSurveyGps = 49, s.copyOrMoveUsb = 50;
    s.typeOfSyncMultiSeq = 51, s.statRegC = 52, s.statRegI = 53, s.statRegP = 54;
    s.emergency = true, s.overCurrent = false, s.openLine = true, s.overHeat = false;
    s.lowBat = true, s.gainAuto = false, s.alarm = true, s.shutdownRS = false, s.com0 = true;
    s.com1 = false, s.RS485 = true, s.wifi = false, s.gps = false, s.lastDataStored = true;
    s.RSCheckStored = false, s.RSCheckSaved = true, s.TXInAsked = false, s.monitoring = true;
    s.batExt = false, s.switchError = true, s.switchQuosh = false, s.TXBatExt = true;
    s.elecDispo = static_cast<ElectrodeDisposition>(2), s.TXused = true;
    return start;
}

struct ColumnCase {
    std::string name;
    std::function<double(const Project_Status_t&)> column;
};

class RecordingStatusColumnTest : public RecordingImportTest,
                                  public testing::WithParamInterface<ColumnCase> {};

TEST_P(RecordingStatusColumnTest, StoresTheValueOfItsGetter) {
    const FakeStart start = distinctStart();
    FakeRecordingReader file = reader({start});
    project().copy(file);
    const Project_Status_t stored = project().m_statuses->getStatus(statusOf(0));
    EXPECT_EQ(GetParam().column(stored), GetParam().column(start.status));
}

#define COLUMN(field)                                                                              \
    ColumnCase {                                                                                   \
#field, [](const Project_Status_t& s) { return double(s.field); }                          \
    }
INSTANTIATE_TEST_SUITE_P(
    Columns, RecordingStatusColumnTest,
    testing::Values(
        COLUMN(gmt_offset), COLUMN(multi_tx), COLUMN(rx_bat), COLUMN(rx_temp), COLUMN(tx_bat),
        COLUMN(tx_temp), COLUMN(local_x), COLUMN(local_y), COLUMN(tx_current),
        COLUMN(raw_orientation), COLUMN(VAB), COLUMN(VABMaxTx), COLUMN(spacing),
        COLUMN(trigSynchro), COLUMN(trigOffset), COLUMN(stackMin), COLUMN(stackMax),
        COLUMN(crenErrorRho), COLUMN(crenErrorM), COLUMN(quadMeasured), COLUMN(quadN),
        COLUMN(remoteQuadN), COLUMN(gapFillerN), COLUMN(injectionMinN), COLUMN(skippedQuadN),
        COLUMN(skippedElecN), COLUMN(firstQuadId), COLUMN(lastQuadId), COLUMN(elecN),
        COLUMN(firstElecId), COLUMN(lastElecId), COLUMN(injectionN), COLUMN(samrelN),
        COLUMN(switchFirstElecId), COLUMN(switchLastElecId), COLUMN(TXVersion), COLUMN(RXVersion),
        COLUMN(continuousSurveyMarker), COLUMN(computeFilter), COLUMN(VMNRequest),
        COLUMN(VABRequest), COLUMN(TXRegType), COLUMN(timeSet), COLUMN(timeMode),
        COLUMN(switchType), COLUMN(startSynchro), COLUMN(sequenceType), COLUMN(remoteType),
        COLUMN(scriptCmdIndex), COLUMN(waitRSCheck), COLUMN(continuousSurvey),
        COLUMN(continuousSurveyGps), COLUMN(copyOrMoveUsb), COLUMN(typeOfSyncMultiSeq),
        COLUMN(statRegC), COLUMN(statRegI), COLUMN(statRegP), COLUMN(emergency),
        COLUMN(overCurrent), COLUMN(openLine), COLUMN(overHeat), COLUMN(lowBat), COLUMN(gainAuto),
        COLUMN(alarm), COLUMN(shutdownRS), COLUMN(com0), COLUMN(com1), COLUMN(RS485), COLUMN(wifi),
        COLUMN(gps), COLUMN(lastDataStored), COLUMN(RSCheckStored), COLUMN(RSCheckSaved),
        COLUMN(TXInAsked), COLUMN(monitoring), COLUMN(batExt), COLUMN(switchError),
        COLUMN(switchQuosh), COLUMN(TXBatExt), COLUMN(elecDispo), COLUMN(TXused)),
    [](const auto& info) { return info.param.name; });
#undef COLUMN

TEST_F(RecordingImportTest, TimesAndSampleCountAreSplitIntoSecondsAndNanoseconds) {
    FakeRecordingReader file = reader({distinctStart()});
    project().copy(file);
    const Project_Status_t stored = project().m_statuses->getStatus(statusOf(0));
    EXPECT_EQ(stored.start_time_s, 1'700'000'000);
    EXPECT_EQ(stored.start_time_ns, 250'000'000);
    EXPECT_EQ(stored.sample_time_s, 0);
    EXPECT_EQ(stored.sample_time_ns, 2'500'000);
    EXPECT_EQ(stored.n_sample, 3u);
}

struct OrientationCase {
    std::string name;
    double recorded;
    double stored;
};

class ImportedOrientationTest : public RecordingImportTest,
                                public testing::WithParamInterface<OrientationCase> {};

TEST_P(ImportedOrientationTest, IsFoldedBeyondAFullTurn) {
    FakeStart start = countingStart(0, 100, 2, {0});
    start.status.raw_orientation = GetParam().recorded;
    FakeRecordingReader file = reader({start});
    project().copy(file);
    EXPECT_EQ(project().m_statuses->getStatus(statusOf(0)).raw_orientation, GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(Orientations, ImportedOrientationTest,
                         testing::Values(OrientationCase{"TwoTurnsAndFive", 725.0, 5.0},
                                         OrientationCase{"NegativeTurnAndFive", -365.0, -5.0},
                                         OrientationCase{"FullTurnKept", 360.0, 360.0}),
                         [](const auto& info) { return info.param.name; });

// --- Injection numbers -----------------------------------------------------

struct InjectionCase {
    std::string name;
    // Start seconds and injection numbers of the starts of an earlier file.
    std::vector<std::pair<std::int64_t, int>> stored;
    std::int64_t newStart;
    std::int32_t expected;
};

class ImportedInjectionTest : public RecordingImportTest,
                              public testing::WithParamInterface<InjectionCase> {};

TEST_P(ImportedInjectionTest, NegativeNumberFollowsTheRule) {
    std::vector<FakeStart> earlier;
    for (const auto& [second, injection] : GetParam().stored) {
        earlier.push_back(countingStart(earlier.size(), second, 100, {0}));
        earlier.back().status.injectionN = injection;
    }
    if (!earlier.empty()) {
        FakeRecordingReader first = reader(earlier, "first.vmn");
        project().copy(first);
    }
    // 100 samples of 10 ms: 1 s from the start second.
    FakeStart start = countingStart(0, GetParam().newStart, 100, {0});
    start.status.injectionN = -1;
    FakeRecordingReader second((m_folder.path() / "second.iab").string(),
                               {DeviceType_t::ITarkel, 9, 9}, {start});
    project().copy(second);
    const std::uint64_t device = project().m_devices->find(9, 9, DeviceType_t::ITarkel);
    EXPECT_EQ(project().m_statuses->getStatus(project().getStatusId(device, 0)).injectionN,
              GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Injections, ImportedInjectionTest,
    testing::Values(InjectionCase{"OverlapsStartNumberedSeven", {{0, 2}, {100, 7}}, 100, 7},
                    InjectionCase{"OverlapsNothing", {{0, 1}, {10, 2}, {20, 3}, {30, 4}}, 50, 5},
                    InjectionCase{"EmptyProject", {}, 50, 1}),
    [](const auto& info) { return info.param.name; });

// --- Imports on a project that holds the recording -------------------------

TEST_F(RecordingImportTest, SameRecordingTwiceAddsNothing) {
    FakeRecordingReader file =
        reader({countingStart(0, 100, 6, {0, 1}), countingStart(3, 200, 5, {2})});
    project().copy(file);
    const RowCounts before = counts();
    drainJournal(Journal::Severity::debug);
    project().copy(file);
    EXPECT_EQ(counts(), before);
    EXPECT_EQ(drainJournal(Journal::Severity::debug),
              (std::vector<std::string>{"channel data is already in file (old start index: 0)\n",
                                        "channel data is already in file (old start index: 3)\n"}));
}

TEST_F(RecordingImportTest, SecondFileOfTheDeviceContinuesItsStartNumbers) {
    FakeRecordingReader first =
        reader({countingStart(0, 100, 6, {0}), countingStart(4, 200, 6, {0})}, "a.vmn");
    FakeRecordingReader second =
        reader({countingStart(0, 300, 6, {0}), countingStart(1, 400, 6, {0})}, "b.vmn");
    project().copy(first);
    project().copy(second);
    const auto starts = project().m_statuses->getByDevice(unitDevice());
    std::vector<std::pair<std::uint64_t, std::int64_t>> indexAndTime;
    for (const auto& [index, id] : starts)
        indexAndTime.emplace_back(index, project().m_statuses->getStatus(id).start_time_s);
    EXPECT_EQ(indexAndTime, (std::vector<std::pair<std::uint64_t, std::int64_t>>{
                                {0, 100}, {4, 200}, {5, 300}, {6, 400}}));
}

TEST_F(RecordingImportTest, OtherSampleCountIsAnotherStart) {
    FakeRecordingReader first = reader({countingStart(0, 100, 6, {0})}, "a.vmn");
    FakeRecordingReader second = reader({countingStart(0, 100, 7, {0})}, "b.vmn");
    project().copy(first);
    project().copy(second);
    EXPECT_EQ(project().m_statuses->getStatus(statusOf(1)).n_sample, 7u);
    EXPECT_EQ(counts().statuses, 2u);
}

// The bytes of a column, so that equal means bit-identical.
std::vector<unsigned char> bytesOf(const std::vector<double>& values) {
    std::vector<unsigned char> bytes(values.size() * sizeof(double));
    std::memcpy(bytes.data(), values.data(), bytes.size());
    return bytes;
}

TEST_F(RecordingImportTest, OtherChannelsOfAStoredStartJoinItsTimeSeries) {
    FakeStart earlier = countingStart(0, 100, 6, {0, 2});
    earlier.channels[0].samples[1] = -0.0;
    earlier.channels[0].samples[2] = std::nan("");
    FakeRecordingReader first = reader({earlier}, "a.vmn");
    FakeRecordingReader second = reader({countingStart(0, 100, 6, {1, 3})}, "b.vmn");
    project().copy(first);
    const std::uint64_t status = statusOf(0);
    const std::uint64_t channel0 = project().getChannelId(status, 0);
    project().copy(second);

    EXPECT_EQ(counts(), (RowCounts{1, 1, 16, 4, 1}));
    EXPECT_EQ(project().getChannelId(status, 0), channel0);
    EXPECT_EQ(project().getDataTable(status)->getNchannel(), (std::set<std::uint64_t>{0, 1, 2, 3}));
    EXPECT_EQ(bytesOf(storedSamples(status, 0)), bytesOf(earlier.channels[0].samples));
    EXPECT_EQ(bytesOf(storedSamples(status, 2)), bytesOf(earlier.channels[1].samples));
    EXPECT_EQ(storedOverloads(status, 2), earlier.channels[1].overloads);
    EXPECT_EQ(storedSamples(status, 3), second.starts()[0].channels[1].samples);
    EXPECT_EQ(project().getOrigFile(status), second.getFileName());
    EXPECT_NO_THROW(project().checkIntegrity());
}

TEST_F(RecordingImportTest, SharedElectrodePositionIsOneElectrode) {
    FakeStart start = countingStart(0, 100, 4, {0, 1});
    // Electrode A of channel 1 half a millimetre from that of channel 0.
    start.channels[1].electrodes[0].position = {0.0005, 0.0, 0.0, 0.0};
    FakeRecordingReader file = reader({start});
    project().copy(file);
    const std::uint64_t status = statusOf(0);
    const Project_Channel_t channel0 =
        project().m_channels->getChannel(project().getChannelId(status, 0));
    const Project_Channel_t channel1 =
        project().m_channels->getChannel(project().getChannelId(status, 1));
    EXPECT_EQ(channel0.AID, channel1.AID);
    EXPECT_NE(channel0.MID, channel1.MID);
    EXPECT_EQ(counts().electrodes, 7u);
}

TEST_F(RecordingImportTest, ElectrodesTwoMillimetresApartStayTwo) {
    FakeStart start = countingStart(0, 100, 4, {0, 1});
    start.channels[1].electrodes[0].position = {0.002, 0.0, 0.0, 0.0};
    FakeRecordingReader file = reader({start});
    project().copy(file);
    EXPECT_EQ(counts().electrodes, 8u);
}

// --- GPS ---------------------------------------------------------------------

TEST_F(RecordingImportTest, AmbiguousGpsWarnsAndStillImports) {
    FakeStart start = countingStart(0, 100, 4, {0});
    start.status.gps = true;
    start.gpsSpec = GeoSpec(false, 0, GeoSpec::CoordType::Utm, true, 31);
    start.gpsX = 1e9;
    start.gpsY = 1e9;
    FakeRecordingReader file = reader({start});
    drainJournal(Journal::Severity::warning);
    project().copy(file);
    EXPECT_EQ(drainJournal(Journal::Severity::warning),
              std::vector<std::string>{"gps position is ambiguous\n"});
    EXPECT_EQ(counts(), (RowCounts{1, 1, 4, 1, 1}));
    const Project_Status_t stored = project().m_statuses->getStatus(statusOf(0));
    EXPECT_EQ(stored.gps_lat, 0.0);
    EXPECT_EQ(stored.gps_long, 0.0);
}

TEST_F(RecordingImportTest, NewStartLocatesItsElectrodesFromItsGpsPointTurned) {
    FakeStart start = countingStart(0, 100, 4, {0});
    start.status.gps = true;
    start.status.raw_orientation = 90.0;
    start.gpsSpec = GeoSpec(false, 0, GeoSpec::CoordType::LatLong, true, 31);
    start.gpsX = 45.0;
    start.gpsY = 3.0;
    start.gpsZ = 200.0;
    // Electrode B 100 m east of the recorder.
    start.channels[0].electrodes[1].position = {100.0, 0.0, 0.0, 0.0};
    FakeRecordingReader file = reader({start});
    project().copy(file);
    const Project_Status_t stored = project().m_statuses->getStatus(statusOf(0));
    EXPECT_EQ(stored.gps_lat, 45.0);
    EXPECT_EQ(stored.gps_long, 3.0);
    EXPECT_EQ(stored.gps_alt, 200.0);
    const Project_Channel_t channel =
        project().m_channels->getChannel(project().getChannelId(statusOf(0), 0));
    // A quarter turn clockwise: 100 m south of the recorder.
    const GeographicPoint gps(45.0, 3.0, 200.0, 0.0);
    const GeographicPoint south(gps, 0.0, -100.0, 0.0, 0.0);
    const Project_Electrode_t b = project().m_electrodes->getElectrode(channel.BID);
    EXPECT_NEAR(b.latitude, south.latitude(), 1e-7);
    EXPECT_NEAR(b.longitude, 3.0, 1e-7);
}

TEST_F(RecordingImportTest, StoredStartLocatesNewElectrodesFromItsStoredPointUnturned) {
    FakeStart start = countingStart(0, 100, 4, {0});
    start.status.gps = true;
    start.status.raw_orientation = 90.0;
    start.gpsSpec = GeoSpec(false, 0, GeoSpec::CoordType::LatLong, true, 31);
    start.gpsX = 45.0;
    start.gpsY = 3.0;
    FakeRecordingReader first = reader({start}, "a.vmn");
    project().copy(first);
    FakeStart more = start;
    more.channels[0].index = 1;
    more.channels[0].electrodes[1].position = {100.0, 0.0, 0.0, 0.0};
    more.gpsX = 10.0;
    FakeRecordingReader second = reader({more}, "b.vmn");
    project().copy(second);
    const Project_Channel_t channel =
        project().m_channels->getChannel(project().getChannelId(statusOf(0), 1));
    const GeographicPoint east(GeographicPoint(45.0, 3.0, 0.0, 0.0), 100.0, 0.0, 0.0, 0.0);
    const Project_Electrode_t b = project().m_electrodes->getElectrode(channel.BID);
    EXPECT_NEAR(b.latitude, east.latitude(), 1e-7);
    EXPECT_NEAR(b.longitude, east.longitude(), 1e-7);
}

TEST_F(RecordingImportTest, OffsetsShiftTheRawPositionButNotTheDepth) {
    FakeStart start = countingStart(0, 100, 4, {0});
    start.channels[0].electrodes[0].position = {1.0, 2.0, 3.0, 4.0};
    start.channels[0].electrodes[0].recorded = {5.0, 6.0, 7.0, 8.0};
    FakeRecordingReader file = reader({start});
    testsupport::ProgressSpy spy;
    project().copy(file, 10.0, 20.0, 30.0, spy);
    const Project_Channel_t channel =
        project().m_channels->getChannel(project().getChannelId(statusOf(0), 0));
    const Project_Electrode_t a = project().m_electrodes->getElectrode(channel.AID);
    EXPECT_EQ(a.raw_x, 15.0);
    EXPECT_EQ(a.raw_y, 26.0);
    EXPECT_EQ(a.raw_z, 37.0);
    EXPECT_EQ(a.raw_depth, 8.0);
    const GeographicPoint expected(GeographicPoint(), 11.0, 22.0, 33.0, 4.0);
    EXPECT_NEAR(a.latitude, expected.latitude(), 1e-9);
    EXPECT_NEAR(a.longitude, expected.longitude(), 1e-9);
    EXPECT_NEAR(a.depth, 4.0, 1e-9);
}

// --- Progress and cancellation ---------------------------------------------

TEST_F(RecordingImportTest, ProgressRangeCountsDeviceStartsChannelsAndSamples) {
    FakeRecordingReader file =
        reader({countingStart(0, 100, 4, {0, 1, 2}), countingStart(1, 200, 4, {0, 1, 2, 3})});
    testsupport::ProgressSpy spy;
    project().copy(file, spy);
    EXPECT_EQ(
        spy.callsWithout({"Step", "IsCancelled"}),
        (std::vector<std::string>{"SetBarText(copying data...)", "SetRange(0,12,1)", "SetPos(0)"}));
    EXPECT_EQ(spy.count("Step"), 12);
}

TEST_F(RecordingImportTest, CancellationStopsBetweenStartsKeepingTheCompleteOnes) {
    FakeRecordingReader file =
        reader({countingStart(0, 100, 4, {0, 1, 2}), countingStart(1, 200, 4, {0, 1, 2, 3})});
    testsupport::ProgressSpy spy(1);
    project().copy(file, spy);
    EXPECT_EQ(counts(), (RowCounts{1, 1, 12, 3, 1}));
    EXPECT_EQ(storedSamples(statusOf(0), 2), file.starts()[0].channels[2].samples);
    EXPECT_EQ(spy.count("IsCancelled"), 1);
    EXPECT_EQ(spy.count("Step"), 6);
    EXPECT_NO_THROW(project().checkIntegrity());
}

// --- Failures ----------------------------------------------------------------

const std::string s_failure_message = "error while copying data (damaged samples), file cleaned.";

std::string failureOf(const std::function<void()>& import) {
    try {
        import();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "no failure";
}

TEST_F(RecordingImportTest, FailingStartIsTakenBackAndEarlierStartsStay) {
    const std::uint64_t orphan = project().addElectrode(project().addDevice(77))->getID();
    FakeStart failing = countingStart(1, 200, 4, {5, 6});
    failing.failsSamples = true;
    FakeRecordingReader file = reader({countingStart(0, 100, 4, {0}), failing});
    EXPECT_EQ(failureOf([&] { project().copy(file); }), s_failure_message);
    EXPECT_EQ(counts(), (RowCounts{2, 1, 5, 1, 1}));
    EXPECT_TRUE(project().listElectrodes().contains(orphan));
    EXPECT_EQ(storedSamples(statusOf(0), 0), file.starts()[0].channels[0].samples);
    EXPECT_NO_THROW(project().checkIntegrity());
}

TEST_F(RecordingImportTest, FailingFirstStartTakesBackTheNewDevice) {
    const std::uint64_t otherDevice = project().addDevice(77);
    const std::uint64_t orphan = project().addElectrode(otherDevice)->getID();
    FakeStart failing = countingStart(0, 100, 4, {0, 1});
    failing.failsSamples = true;
    FakeRecordingReader file = reader({failing});
    EXPECT_EQ(failureOf([&] { project().copy(file); }), s_failure_message);
    EXPECT_EQ(project().listDevices(), std::set<std::uint64_t>{otherDevice});
    EXPECT_EQ(project().listElectrodes(), std::set<std::uint64_t>{orphan});
    EXPECT_EQ(counts(), (RowCounts{1, 0, 1, 0, 0}));
    EXPECT_NO_THROW(project().checkIntegrity());
}

TEST_F(RecordingImportTest, FailureOnAStoredStartKeepsItsSeriesAndChannels) {
    FakeRecordingReader first = reader({countingStart(0, 100, 4, {0})}, "a.vmn");
    project().copy(first);
    const RowCounts before = counts();
    FakeStart more = countingStart(0, 100, 4, {1});
    more.failsSamples = true;
    FakeRecordingReader second = reader({more}, "b.vmn");
    EXPECT_EQ(failureOf([&] { project().copy(second); }), s_failure_message);
    EXPECT_EQ(counts(), before);
    EXPECT_EQ(storedSamples(statusOf(0), 0), first.starts()[0].channels[0].samples);
    EXPECT_EQ(project().getDataTable(statusOf(0))->getNchannel(), std::set<std::uint64_t>{0});
    EXPECT_NO_THROW(project().checkIntegrity());
}

TEST_F(RecordingImportTest, SamplesOfTheWrongLengthAreRefusedAndTakenBack) {
    FakeStart start = countingStart(0, 100, 4, {0});
    start.channels[0].samples.pop_back();
    FakeRecordingReader file = reader({start});
    const std::string message = failureOf([&] { project().copy(file); });
    EXPECT_EQ(message.rfind("error while copying data (", 0), 0u) << message;
    EXPECT_EQ(counts(), (RowCounts{0, 0, 0, 0, 0}));
    EXPECT_NO_THROW(project().checkIntegrity());
}

// --- A recorder file ----------------------------------------------------------

TEST_F(RecordingImportTest, TarkelRecordingReadsBackSampleExact) {
    const importtests::TarkelVoltageFile recording;
    const std::string path = (m_folder.path() / "vp12-3456@231114_221320.vmn").string();
    recording.write(path);
    const std::unique_ptr<IV_File_Reader> reader(IV_File_Reader::buildFileReader(path));
    ASSERT_NE(reader, nullptr);
    project().copy(*reader);
    const std::uint64_t device = project().m_devices->find(3456, 12, DeviceType_t::VTarkel);
    ASSERT_NE(device, DeviceTable::s_no_device);
    const std::uint64_t status = project().getStatusId(device, 0);
    const Project_Status_t row = project().m_statuses->getStatus(status);
    EXPECT_EQ(row.start_time_s, 1'700'000'000);
    EXPECT_EQ(row.n_sample, 400u);
    EXPECT_EQ(project().getProjectStatus(status)->getPPS(), recording.survey.voltagePps);
    EXPECT_EQ(project().getOrigFile(status), path);
    for (std::size_t channel = 0; channel < 3; ++channel)
        EXPECT_EQ(storedSamples(status, channel), recording.recordedSamples(channel))
            << "channel " << channel;

    const RowCounts once = counts();
    project().copy(*reader);
    EXPECT_EQ(counts(), once);
    EXPECT_NO_THROW(project().checkIntegrity());
}

} // namespace
