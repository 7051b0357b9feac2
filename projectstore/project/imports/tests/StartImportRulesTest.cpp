/*
 * Checks the rules by which an imported start enters a project. The first half passes plain values
 * to free functions that fold an orientation, place the start from its GPS reading and turn an
 * electrode reading into a candidate row. The second half runs the steps that look up or add
 * devices and electrodes, choose an injection number and pick the frame for locating electrodes.
 * Those steps work on a project file made anew for each test. What they add is noted in an
 * ImportedRecords, so an empty record means that a stored row was reused.
 */
#include "projectstore/project/imports/StartImportRules.h"

#include "commonkit/tests/JournalCapture.h"
#include "projectstore/project/imports/ImportedRecords.h"
#include "projectstore/project/tests/ProjectObjectFiles.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// NaN compares unequal even to itself, so results are tested with std::isnan and not with
// EXPECT_EQ.
constexpr double s_nan = std::numeric_limits<double>::quiet_NaN();
constexpr double s_infinity = std::numeric_limits<double>::infinity();
// In degrees, and used for longitudes too: 1e-9 of a degree of latitude is about 0.1 mm on the
// ground, well below the distances these tests tell apart.
constexpr double s_latitude_tolerance = 1e-9;

// --- Orientation -----------------------------------------------------------

struct OrientationCase {
    // Becomes the suffix of the test's name, so it must be unique within its suite and hold just
    // letters, digits or underscores, as gtest demands. The other case structs follow the same
    // rule.
    std::string name;
    double raw;
    double stored;
};

class FoldedOrientationTest : public testing::TestWithParam<OrientationCase> {};

TEST_P(FoldedOrientationTest, KeepsSignAndFoldsBeyondAFullTurn) {
    // Exact comparison is sound here because the inputs and their remainders, such as 360.5 and
    // 0.5, are exactly representable as doubles.
    EXPECT_EQ(foldedOrientation(GetParam().raw), GetParam().stored);
}

// A full turn itself is kept, so 360 stays 360 while 720 becomes 0. Beyond it whole turns are
// dropped and the sign stays: 725 - 2 * 360 = 5, and -365 + 360 = -5, not 355.
INSTANTIATE_TEST_SUITE_P(Orientations, FoldedOrientationTest,
                         testing::Values(OrientationCase{"Zero", 0.0, 0.0},
                                         OrientationCase{"WithinATurn", 123.5, 123.5},
                                         OrientationCase{"FullTurnKept", 360.0, 360.0},
                                         OrientationCase{"NegativeFullTurnKept", -360.0, -360.0},
                                         OrientationCase{"TwoTurnsAndFive", 725.0, 5.0},
                                         OrientationCase{"NegativeTurnAndFive", -365.0, -5.0},
                                         OrientationCase{"JustBeyondATurn", 360.5, 0.5},
                                         OrientationCase{"TwoWholeTurns", 720.0, 0.0}),
                         [](const auto& info) { return info.param.name; });

TEST(FoldedOrientation, NotANumberStaysNotANumber) {
    EXPECT_TRUE(std::isnan(foldedOrientation(s_nan)));
}

// An infinite angle has no remainder by a full turn, so the result is NaN and the caller has to
// expect a value that is not finite.
TEST(FoldedOrientation, InfinityHasNoRemainder) {
    EXPECT_TRUE(std::isnan(foldedOrientation(s_infinity)));
}

// --- GPS point of a start --------------------------------------------------

struct GpsCase {
    std::string name;
    bool enabled;
    bool sexagesimal;
    // What the reader callback hands over. The NotEnabled case holds a valid position on purpose,
    // so a result of zero shows that the reading was not used.
    GpsReading reading;
    GeographicPoint expected;
};

// The meaning of x and y follows the type: latitude then longitude for LatLong, easting then
// northing for Utm. The hemisphere and zone defaults matter to Utm readings.
GpsReading reading(GeoSpec::CoordType type, double x, double y, double z, bool north = true,
                   unsigned short zone = 31) {
    return {GeoSpec(false, 0, type, north, zone), x, y, z};
}

class StartGpsPointTest : public testing::TestWithParam<GpsCase> {};

TEST_P(StartGpsPointTest, ReadsThePositionAsItsTypeSays) {
    const GpsCase& gps = GetParam();
    // Discards warnings left by earlier tests, since the final check that the journal is empty
    // must concern this call alone.
    drainJournal(Journal::Severity::warning);
    const GeographicPoint point =
        startGpsPoint(gps.enabled, gps.sexagesimal, [&] { return gps.reading; });
    EXPECT_NEAR(point.latitude(), gps.expected.latitude(), s_latitude_tolerance);
    EXPECT_NEAR(point.longitude(), gps.expected.longitude(), s_latitude_tolerance);
    EXPECT_DOUBLE_EQ(point.altitude(), gps.expected.altitude());
    // A GPS reading carries x, y and z but no depth, so the point lies at depth zero whatever its
    // type.
    EXPECT_EQ(point.depth(), 0.0);
    EXPECT_TRUE(drainJournal(Journal::Severity::warning).empty());
}

// The Utm cases build their expected point with the Utm constructor of GeographicPoint, so they
// check that hemisphere, zone and coordinates arrive unchanged, not the projection itself. With
// the sexagesimal flag set, an easting of 500000 must not be split into degrees and minutes.
// Metric and Undefined readings give the default point without a warning, unlike the ambiguous
// cases further down.
INSTANTIATE_TEST_SUITE_P(
    Positions, StartGpsPointTest,
    testing::Values(GpsCase{"NotEnabled", false, false,
                            reading(GeoSpec::CoordType::LatLong, 45.0, 3.0, 9.0),
                            GeographicPoint(0.0, 0.0, 0.0, 0.0)},
                    GpsCase{"DecimalLatLong", true, false,
                            reading(GeoSpec::CoordType::LatLong, 45.5, 3.25, 120.0),
                            GeographicPoint(45.5, 3.25, 120.0, 0.0)},
                    // 4530 is 45 degrees 30 minutes, 315 is 3 degrees 15 minutes.
                    GpsCase{"SexagesimalLatLong", true, true,
                            reading(GeoSpec::CoordType::LatLong, 4530.0, 315.0, 120.0),
                            GeographicPoint(45.5, 3.25, 120.0, 0.0)},
                    GpsCase{"SexagesimalFlagIgnoredForUtm", true, true,
                            reading(GeoSpec::CoordType::Utm, 500000.0, 5000000.0, 80.0, true, 31),
                            GeographicPoint(true, 31, 500000.0, 5000000.0, 80.0, 0.0)},
                    GpsCase{"UtmSouth", true, false,
                            reading(GeoSpec::CoordType::Utm, 300000.0, 7000000.0, 5.0, false, 19),
                            GeographicPoint(false, 19, 300000.0, 7000000.0, 5.0, 0.0)},
                    GpsCase{"MetricIsTheDefaultPoint", true, false,
                            reading(GeoSpec::CoordType::Metric, 45.0, 3.0, 9.0), GeographicPoint()},
                    GpsCase{"UndefinedIsTheDefaultPoint", true, false,
                            reading(GeoSpec::CoordType::Undefined, 45.0, 3.0, 9.0),
                            GeographicPoint()}),
    [](const auto& info) { return info.param.name; });

struct AmbiguousGpsCase {
    std::string name;
    // A function and not a stored reading, because a case may fail while the position is being
    // read, and that failure has to occur inside startGpsPoint.
    std::function<GpsReading()> read;
};

class AmbiguousGpsTest : public testing::TestWithParam<AmbiguousGpsCase> {};

// A position that can't be read or converted must not stop the import: the exception stays inside
// startGpsPoint, and the start is placed at zero.
TEST_P(AmbiguousGpsTest, WarnsAndTakesTheOrigin) {
    drainJournal(Journal::Severity::warning);
    const GeographicPoint point = startGpsPoint(true, false, GetParam().read);
    EXPECT_EQ(point.latitude(), 0.0);
    EXPECT_EQ(point.longitude(), 0.0);
    EXPECT_EQ(point.altitude(), 0.0);
    EXPECT_EQ(point.depth(), 0.0);
    // Comparing the whole vector demands exactly one warning, with its line end, whichever way the
    // position failed.
    EXPECT_EQ(drainJournal(Journal::Severity::warning),
              std::vector<std::string>{"gps position is ambiguous\n"});
}

// The failures come from different stages: the reader itself, a latitude above 90, coordinates far
// off their zone, and a zone number above 60. The throwing lambda needs its explicit return type,
// because it would otherwise deduce void and not convert to a function returning GpsReading.
INSTANTIATE_TEST_SUITE_P(
    Failures, AmbiguousGpsTest,
    testing::Values(
        AmbiguousGpsCase{"ReaderThrows",
                         []() -> GpsReading { throw std::runtime_error("no gps block"); }},
        AmbiguousGpsCase{"LatitudeBeyondThePole",
                         [] { return reading(GeoSpec::CoordType::LatLong, 95.0, 3.0, 0.0); }},
        AmbiguousGpsCase{"UtmFarOutsideItsZone",
                         [] { return reading(GeoSpec::CoordType::Utm, 1e9, 1e9, 0.0); }},
        AmbiguousGpsCase{
            "UtmZoneBeyondSixty",
            [] { return reading(GeoSpec::CoordType::Utm, 500000.0, 5000000.0, 0.0, true, 75); }}),
    [](const auto& info) { return info.param.name; });

// --- Candidate electrode ---------------------------------------------------

const GeographicPoint s_origin(45.0, 3.0, 100.0, 0.0);

// The second group of values is offset from the position, so a mix-up of the two shows: x = 10 and
// y = 20 give the raw values 17 and 28. The last value, 12, is the electrode's raw number.
ElectrodeReading metricReading(double x, double y) {
    return {GeoSpec(GeoSpec::CoordType::Metric, true), {x, y, 2.0, 0.5}, {x + 7, y + 8, 9, 10}, 12};
}

TEST(CandidateElectrode, TakesTheRecordedValuesAndTheDevice) {
    const Project_Electrode_t electrode =
        candidateElectrode(4, metricReading(10.0, 20.0), s_origin, 0.0);
    EXPECT_EQ(electrode.deviceID, 4u);
    EXPECT_EQ(electrode.raw_num, 12u);
    // 10 + 7, the recorded raw value. The position's own x of 10 goes into the location instead.
    EXPECT_EQ(electrode.raw_x, 17.0);
    EXPECT_EQ(electrode.raw_y, 28.0);
    EXPECT_EQ(electrode.raw_z, 9.0);
    EXPECT_EQ(electrode.raw_depth, 10.0);
    EXPECT_FALSE(electrode.infinity);
}

TEST(CandidateElectrode, LocatesFromThePositionAboutTheOrigin) {
    const Project_Electrode_t electrode =
        candidateElectrode(4, metricReading(10.0, 20.0), s_origin, 0.0);
    // 10 m east, 20 m north and 2 m up of the origin, 0.5 m deep.
    const GeographicPoint expected(s_origin, 10.0, 20.0, 2.0, 0.5);
    EXPECT_NEAR(electrode.latitude, expected.latitude(), s_latitude_tolerance);
    EXPECT_NEAR(electrode.longitude, expected.longitude(), s_latitude_tolerance);
    EXPECT_NEAR(electrode.altitude, expected.altitude(), 1e-6);
    EXPECT_DOUBLE_EQ(electrode.depth, 0.5);
}

TEST(CandidateElectrode, TurnsTheLocationClockwiseAboutTheOrigin) {
    // 100 m east of the origin, turned a quarter turn clockwise: 100 m south.
    const Project_Electrode_t electrode =
        candidateElectrode(4, metricReading(100.0, 0.0), s_origin, 90.0);
    const GeographicPoint south(s_origin, 0.0, -100.0, 0.0, 0.0);
    // A wrong direction can't pass: 100 m is about 9e-4 degrees of latitude, thousands of times
    // the tolerance of 1e-7.
    EXPECT_NEAR(electrode.latitude, south.latitude(), 1e-7);
    EXPECT_NEAR(electrode.longitude, s_origin.longitude(), 1e-7);
}

// For a remote electrode the offset is not applied to the origin. The flag is set and the location
// becomes 0, 0, although s_origin lies at latitude 45.
TEST(CandidateElectrode, RemotePositionIsAtInfinity) {
    const Project_Electrode_t electrode =
        candidateElectrode(4, metricReading(9000001.0, 0.0), s_origin, 0.0);
    EXPECT_TRUE(electrode.infinity);
    EXPECT_NEAR(electrode.latitude, 0.0, s_latitude_tolerance);
    EXPECT_NEAR(electrode.longitude, 0.0, s_latitude_tolerance);
}

// --- Steps that read and write the project ---------------------------------

class StepsProbe : public objecttests::ProjectProbe {
public:
    using ProjectFile::electrodeFrame;
    using ProjectFile::importDevice;
    using ProjectFile::importElectrode;
    using ProjectFile::injectionNumberFor;
    using ProjectFile::m_global_orientation;
    using ProjectFile::m_global_origin;
    using ProjectFile::m_has_global;
    using ProjectProbe::ProjectProbe;
};

// Each test gets its own project and records. StepsProbe's using declarations make the import
// steps and the global grid fields callable from here, so a single step can be run without a whole
// import.
class ImportStepsTest : public testing::Test {
protected:
    StepsProbe& project() { return m_project; }

    // The sampling interval is one second, so nSample is also the length in seconds: startSecond
    // 100 with 10 samples covers 100 up to 110.
    std::uint64_t addStart(std::uint64_t device, std::uint64_t startIndex, std::int64_t startSecond,
                           std::uint64_t nSample, std::int32_t injection) {
        return m_project.addStatus({.deviceID = device,
                                    .startIndex = startIndex,
                                    .sample_time_s = 1,
                                    .start_time_s = startSecond,
                                    .n_sample = nSample,
                                    .injectionN = injection});
    }

    // Declared before the project, whose file lies in it: members are built in this order and
    // destroyed in reverse, so the folder outlives the project.
    testsupport::TemporaryDirectory m_folder;
    StepsProbe m_project{(m_folder.path() / "steps.h5").string(), false};
    ImportedRecords m_records;
};

TEST_F(ImportStepsTest, NewDeviceIsAppendedAndNoted) {
    const auto device = project().importDevice(11, 22, DeviceType_t::Samrel, m_records);
    EXPECT_FALSE(device.hasStarts);
    EXPECT_EQ(device.nextStartIndex, 0u);
    const Project_Device_t row = project().m_devices->getDevice(device.id);
    EXPECT_EQ(row.serial, 11);
    EXPECT_EQ(row.user_serial, 22);
    EXPECT_EQ(row.type, DeviceType_t::Samrel);
    // The new ID must be noted, because removing an import later goes by these records.
    EXPECT_EQ(m_records.devices, std::set<std::uint64_t>{device.id});
}

// The next index is the largest stored one plus one. With 0, 5 and 2 added in that order it is 6,
// not 3, which either the count of starts or the last one added would give.
TEST_F(ImportStepsTest, StoredDeviceContinuesAfterItsLastStart) {
    const std::uint64_t stored = project().m_devices->appendDevice(
        {.type = DeviceType_t::Samrel, .serial = 11, .user_serial = 22});
    addStart(stored, 0, 0, 1, 0);
    addStart(stored, 5, 10, 1, 0);
    addStart(stored, 2, 20, 1, 0);
    const auto device = project().importDevice(11, 22, DeviceType_t::Samrel, m_records);
    EXPECT_EQ(device.id, stored);
    EXPECT_TRUE(device.hasStarts);
    EXPECT_EQ(device.nextStartIndex, 6u);
    EXPECT_TRUE(m_records.empty());
}

// A device can be known and still have no starts. hasStarts then stays false, and numbering begins
// at 0 as for a new device.
TEST_F(ImportStepsTest, StoredDeviceWithoutStartsBeginsAtZero) {
    const std::uint64_t stored = project().m_devices->appendDevice(
        {.type = DeviceType_t::Samrel, .serial = 11, .user_serial = 22});
    const auto device = project().importDevice(11, 22, DeviceType_t::Samrel, m_records);
    EXPECT_EQ(device.id, stored);
    EXPECT_FALSE(device.hasStarts);
    EXPECT_EQ(device.nextStartIndex, 0u);
    EXPECT_TRUE(m_records.empty());
}

// Both serial numbers match, but the type is part of a device's identity. The new device therefore
// takes nothing from the stored one, whose start index 4 does not count for it.
TEST_F(ImportStepsTest, AnotherTypeIsAnotherDevice) {
    const std::uint64_t stored = project().m_devices->appendDevice(
        {.type = DeviceType_t::Samrel, .serial = 11, .user_serial = 22});
    addStart(stored, 4, 0, 1, 0);
    const auto device = project().importDevice(11, 22, DeviceType_t::Velst, m_records);
    EXPECT_NE(device.id, stored);
    EXPECT_FALSE(device.hasStarts);
    EXPECT_EQ(m_records.devices, std::set<std::uint64_t>{device.id});
}

// An electrode `east` metres east of the origin.
Project_Electrode_t electrodeEastOf(double east, std::uint64_t rawNumber) {
    // Built from an offset in metres, so the cases can state distances directly. The rows name
    // device 1, which the tests add first.
    const GeographicPoint location(s_origin, east, 0.0, 0.0, 0.0);
    return {.deviceID = 1,
            .latitude = location.latitude(),
            .longitude = location.longitude(),
            .altitude = location.altitude(),
            .raw_num = rawNumber};
}

struct EquivalenceCase {
    std::string name;
    double east;
    std::uint64_t rawNumber;
    // Whether a differing raw number rules out reuse. When false, the place decides even though
    // the numbers differ.
    bool compareRawNumbers;
    bool reused;
};

class ImportElectrodeTest : public ImportStepsTest,
                            public testing::WithParamInterface<EquivalenceCase> {};

// Reuse means three things together: the stored ID is returned, nothing is recorded, and the
// project still has one electrode. Otherwise a new row with the candidate's number is added and
// noted.
TEST_P(ImportElectrodeTest, ReusesOnlyAnEquivalentElectrode) {
    project().addDevice(1);
    const std::uint64_t stored = project().addElectrode(electrodeEastOf(0.0, 3));
    const EquivalenceCase& test = GetParam();
    const std::uint64_t id = project().importElectrode(electrodeEastOf(test.east, test.rawNumber),
                                                       test.compareRawNumbers, m_records);
    if (test.reused) {
        EXPECT_EQ(id, stored);
        EXPECT_TRUE(m_records.empty());
        EXPECT_EQ(project().listElectrodes().size(), 1u);
    } else {
        EXPECT_NE(id, stored);
        EXPECT_EQ(m_records.electrodes, std::set<std::uint64_t>{id});
        EXPECT_EQ(project().m_electrodes->getElectrode(id).raw_num, test.rawNumber);
    }
}

// The stored electrode is number 3 at distance 0. Half a millimetre still counts as the same place
// and two millimetres do not. In the last case number 4 is given the electrode stored as number 3.
INSTANTIATE_TEST_SUITE_P(
    Equivalence, ImportElectrodeTest,
    testing::Values(EquivalenceCase{"SamePlace", 0.0, 3, true, true},
                    EquivalenceCase{"HalfAMillimetreAway", 0.0005, 3, true, true},
                    EquivalenceCase{"TwoMillimetresAway", 0.002, 3, true, false},
                    EquivalenceCase{"OtherNumberCompared", 0.0, 4, true, false},
                    EquivalenceCase{"OtherNumberNotCompared", 0.0, 4, false, true}),
    [](const auto& info) { return info.param.name; });

// Place and raw number agree, so the device alone keeps the two electrodes apart.
TEST_F(ImportStepsTest, ElectrodeOfAnotherDeviceIsNotReused) {
    project().addDevice(1);
    project().addDevice(2);
    const std::uint64_t stored = project().addElectrode(electrodeEastOf(0.0, 3));
    Project_Electrode_t candidate = electrodeEastOf(0.0, 3);
    candidate.deviceID = 2;
    EXPECT_NE(project().importElectrode(candidate, true, m_records), stored);
}

struct InjectionCase {
    std::string name;
    // (start second, injection number) of each stored start of 10 samples of 1 s.
    std::vector<std::pair<std::int64_t, std::int32_t>> stored;
    std::int64_t newStart;
    std::int32_t expected;
};

class InjectionNumberTest : public ImportStepsTest,
                            public testing::WithParamInterface<InjectionCase> {};

// The new start also has 10 samples of 1 s, so it covers newStart up to newStart + 10. The stored
// starts are added in the order listed, with start indices counted up from 0.
TEST_P(InjectionNumberTest, FollowsTheOverlappedStartOrCountsOn) {
    project().addDevice(1);
    std::uint64_t index = 0;
    for (const auto& [second, injection] : GetParam().stored)
        addStart(1, index++, second, 10, injection);
    EXPECT_EQ(project().injectionNumberFor(HighPrecisionTime(GetParam().newStart, 0),
                                           HighPrecisionTime::s_second, 10),
              GetParam().expected);
}

// Spans exclude their end: 105 to 115 overlaps 100 to 110 and takes 7, while 110 to 120 and 90 to
// 100 merely touch it and get 7 + 1 = 8. If the overlapped start has a negative number, counting
// goes on from the largest number before it, so 3 + 1 = 4 and the later 9 is ignored. A start from
// 8 to 18 overlaps two and takes the earlier one's 4. The largest int32 is returned again, because
// adding one would overflow.
INSTANTIATE_TEST_SUITE_P(
    Injections, InjectionNumberTest,
    testing::Values(
        InjectionCase{"EmptyProjectGivesOne", {}, 0, 1},
        InjectionCase{"OverlapTakesItsNumber", {{0, 2}, {100, 7}, {200, 9}}, 105, 7},
        InjectionCase{"NoOverlapCountsOn", {{0, 1}, {100, 2}, {200, 3}, {300, 4}}, 1000, 5},
        InjectionCase{"TouchingIsNoOverlap", {{0, 1}, {100, 7}}, 110, 8},
        InjectionCase{"EndingAtItsStartIsNoOverlap", {{0, 1}, {100, 7}}, 90, 8},
        InjectionCase{
            "NegativeOverlapCountsOnFromTheLargestSoFar", {{0, 3}, {100, -1}, {200, 9}}, 100, 4},
        InjectionCase{"FirstOverlapWins", {{0, 4}, {5, 6}}, 8, 4},
        InjectionCase{"LargestNumberStaysLargest",
                      {{0, std::numeric_limits<std::int32_t>::max()}},
                      50,
                      std::numeric_limits<std::int32_t>::max()}),
    [](const auto& info) { return info.param.name; });

// The end of such a stored start can't be represented as a time. The search throws instead of
// comparing with a wrapped end, which could give a wrong overlap.
TEST_F(ImportStepsTest, StoredSpanBeyondTimeIsRefused) {
    project().addDevice(1);
    addStart(1, 0, 0, std::numeric_limits<std::uint64_t>::max(), 1);
    EXPECT_THROW(
        project().injectionNumberFor(HighPrecisionTime(5, 0), HighPrecisionTime::s_second, 1),
        std::overflow_error);
}

TEST_F(ImportStepsTest, FrameIsTheStartsWithoutGlobalGrid) {
    const GeographicPoint start(44.0, 2.0, 10.0, 0.0);
    const auto [origin, angle] = project().electrodeFrame(start, 33.0);
    EXPECT_EQ(origin.latitude(), 44.0);
    EXPECT_EQ(origin.longitude(), 2.0);
    EXPECT_EQ(angle, 33.0);
}

// The global grid replaces the start's frame and is not combined with it: the angle is -12, not 33
// - 12 = 21, and the start's own position is ignored.
TEST_F(ImportStepsTest, FrameIsTheGlobalGridWhenThereIsOne) {
    project().m_has_global = true;
    project().m_global_origin = GeographicPoint(46.0, 5.0, 0.0, 0.0);
    project().m_global_orientation = -12.0;
    const auto [origin, angle] =
        project().electrodeFrame(GeographicPoint(44.0, 2.0, 10.0, 0.0), 33.0);
    EXPECT_EQ(origin.latitude(), 46.0);
    EXPECT_EQ(origin.longitude(), 5.0);
    EXPECT_EQ(angle, -12.0);
}

} // namespace
