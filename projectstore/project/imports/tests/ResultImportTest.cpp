/*
 * Imports a fake record, held in memory, into a project file in a temporary folder and checks the
 * stored rows, data groups and progress calls. A test first changes m_record where it needs to and
 * then calls copy on m_project, since what the copy stores depends on the record as it stands
 * then. The column and list tests run from tables of cases, in which a small function reads one
 * stored number or list to compare with an expected value. The fixed ids they use hold only
 * because the project is empty before the copy. The failure tests start instead from a project
 * that already holds a record, and compare a snapshot of ids and group names taken before the
 * failing copy with one taken after it.
 */
#include "projectstore/project/tests/FakeResultReader.h"
#include "projectstore/project/tests/ResultTestProject.h"
#include "testsupport/ProgressSpy.h"
#include "testsupport/TemporaryDirectory.h"

#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace {

using resultimporttests::FakeResultReader;

constexpr std::uint64_t s_none = std::numeric_limits<std::uint64_t>::max();
// The ids of a default record imported into an empty project: the I side
// is stored first.
constexpr std::uint64_t s_i_device = 1, s_v_device = 2;
// Devices, starts and channels are numbered separately, from 1 in their own tables, so the same 1
// and 2 come back for each kind of row.
constexpr std::uint64_t s_i_start = 1, s_v_start = 2;
constexpr std::uint64_t s_i_channel = 1, s_v_channel = 2;
// The injection number that the default record's status run gives.
constexpr std::int32_t s_run_injection_number = 35;

// A project with the offset form of the import in reach.
class ImportProbe : public resulttests::ResultProbe {
public:
    using ResultProbe::ResultProbe;

    // The offsets are added to the x, y and z of the electrodes. With 10, 20, 30 an electrode at
    // the origin is stored with raw_x 10, raw_y 20 and raw_z 30, while its depth stays as
    // recorded.
    void copyWithOffsets(Result_Reader& record, double x, double y, double z,
                         ProgressCallback& callback) {
        copy(record, x, y, z, callback);
    }

    // What the project holds: the ids of every table and the names of the
    // data groups.
    struct Contents {
        // Only ids are kept, not the columns of the rows. Two equal snapshots therefore show that
        // no row was added or removed, but not that a row kept its values; tests that care about
        // values read the row itself.
        std::set<std::uint64_t> devices, statuses, electrodes, channels, results;
        std::vector<std::string> dataGroups;
        // Compares the five id sets and the group names in one go, so a test that expects a
        // difference must first make those members equal, as the test with the same record twice
        // does.
        bool operator==(const Contents&) const = default;
    };
    // Takes the state at the moment of the call. The snapshot holds copies, so it can be compared
    // after a later import has changed the project.
    Contents contents() const {
        // The values are in the order in which the members are declared. The first five members
        // have the same type, so a swapped pair would still compile and would only mix up the
        // tables.
        return {listDevices(),       listStatus(),  listElectrodes(),
                listChannels(false), listResults(), m_vector_data->memberNames()};
    }

    std::vector<Project_Electrode_t> placeholders() const {
        std::vector<Project_Electrode_t> found;
        for (const std::uint64_t id : listElectrodes())
            if (m_electrodes->getElectrode(id).raw_num == ElectrodeTable::s_placeholder_number)
                found.push_back(m_electrodes->getElectrode(id));
        return found;
    }

    // Opens the lists and texts stored for one result. They lie in a group named after the
    // result's id, so result 1 has the group "1".
    ResultDataGroup dataGroupOf(std::uint64_t resultId) const {
        return openResultDataGroup(*m_vector_data, resultId);
    }
};

// Gives every test its own folder, project and default record, so tests do not see each other's
// rows and may change the record freely.
class ResultImportTest : public testing::Test {
protected:
    // Declared before the project because the project's path is built from it. Members are
    // destroyed in reverse order, so the project goes first and the folder after it.
    testsupport::TemporaryDirectory m_folder;
    ImportProbe m_project{(m_folder.path() / "import.h5").string(), false};
    FakeResultReader m_record;

    Project_Channel_t channel(std::uint64_t id) const {
        return m_project.m_channels->getChannel(id);
    }
    Project_Electrode_t electrode(std::uint64_t id) const {
        return m_project.m_electrodes->getElectrode(id);
    }
    Project_Status_t status(std::uint64_t id) const { return m_project.m_statuses->getStatus(id); }
};

// In degrees, 1e-9 is about a tenth of a millimetre on the ground, so rounding passes but a wrong
// offset or rotation does not. The depth is not compared here; the test of the offsets checks
// raw_depth by itself.
void expectNear(const GeographicPoint& actual, const GeographicPoint& expected) {
    EXPECT_NEAR(actual.latitude(), expected.latitude(), 1e-9);
    EXPECT_NEAR(actual.longitude(), expected.longitude(), 1e-9);
    EXPECT_NEAR(actual.altitude(), expected.altitude(), 1e-9);
}

// Uses the geographic columns that the import worked out, not the raw x, y and z, so a comparison
// with it covers the choice of origin and the rotation.
GeographicPoint locationOf(const Project_Electrode_t& row) {
    return GeographicPoint(row.latitude, row.longitude, row.altitude, row.depth);
}

// Six electrodes are the four real ones, A, B, M and N, and one placeholder for each of the two
// devices. The progress range is 7 and is used up by exactly seven steps.
TEST_F(ResultImportTest, BothSidesOfTwoUnitsInAnEmptyProject) {
    testsupport::ProgressSpy spy;
    m_project.copy(m_record, spy);

    EXPECT_EQ(m_project.listDevices(), (std::set<std::uint64_t>{s_i_device, s_v_device}));
    EXPECT_EQ(m_project.listStatus(), (std::set<std::uint64_t>{s_i_start, s_v_start}));
    // Start indexes count per device: the two starts belong to different devices, so both are the
    // first one and have index 0.
    EXPECT_EQ(status(s_i_start).startIndex, 0u);
    EXPECT_EQ(status(s_v_start).startIndex, 0u);
    EXPECT_EQ(m_project.listChannels(false).size(), 2u);
    EXPECT_EQ(m_project.listElectrodes().size(), 6u);
    ASSERT_EQ(m_project.placeholders().size(), 2u);
    EXPECT_EQ(m_project.listResults().size(), 1u);
    const std::vector<std::string> expected{"SetBarText(copying data...)",
                                            "SetRange(0,7,1)",
                                            "SetPos(0)",
                                            "Step",
                                            "Step",
                                            "Step",
                                            "Step",
                                            "Step",
                                            "Step",
                                            "Step"};
    // The import also asks whether it was cancelled. Those calls are left out here, so the
    // expected list holds only what moves the bar; the cancelling test counts them.
    EXPECT_EQ(spy.callsWithout({"IsCancelled"}), expected);
    EXPECT_NO_THROW(m_project.checkIntegrity());
}

// The I channel measures on the placeholder of its own device, the V
// channel injects from the placeholder of its own.
TEST_F(ResultImportTest, ElectrodesOfTheOtherUnitArePlaceholdersOfTheChannelsDevice) {
    m_project.copy(m_record);
    const Project_Channel_t i = channel(s_i_channel);
    const Project_Channel_t v = channel(s_v_channel);

    EXPECT_EQ(electrode(i.AID).raw_x, 0.0);
    EXPECT_EQ(electrode(i.BID).raw_x, 30.0);
    EXPECT_EQ(i.MID, i.NID);
    EXPECT_EQ(electrode(i.MID).raw_num, s_none);
    EXPECT_EQ(electrode(i.MID).deviceID, s_i_device);
    EXPECT_EQ(v.AID, v.BID);
    EXPECT_EQ(electrode(v.AID).raw_num, s_none);
    EXPECT_EQ(electrode(v.AID).deviceID, s_v_device);
    EXPECT_EQ(electrode(v.MID).raw_x, 10.0);
    EXPECT_EQ(electrode(v.NID).raw_x, 20.0);
    EXPECT_EQ(electrode(v.MID).deviceID, s_v_device);
    // The other columns of a placeholder are plain zeros and it is not marked as at infinity. Only
    // its raw number tells it apart from a real electrode at the origin.
    const Project_Electrode_t placeholder = electrode(v.AID);
    EXPECT_EQ(placeholder.latitude, 0.0);
    EXPECT_EQ(placeholder.raw_x, 0.0);
    EXPECT_FALSE(placeholder.infinity);
}

// Without numbers from the record, the raw number is the electrode's slot.
TEST_F(ResultImportTest, RawNumbersAreTheSlotsWithoutElectrodeNumbers) {
    // Slots run in the order A, B, M, N, so A gives 0 and N gives 3. They are counted over the
    // whole record, which is why the V unit starts at 2 and not at 0.
    m_project.copy(m_record);
    EXPECT_EQ(electrode(channel(s_i_channel).AID).raw_num, 0u);
    EXPECT_EQ(electrode(channel(s_i_channel).BID).raw_num, 1u);
    EXPECT_EQ(electrode(channel(s_v_channel).MID).raw_num, 2u);
    EXPECT_EQ(electrode(channel(s_v_channel).NID).raw_num, 3u);
}

TEST_F(ResultImportTest, RawNumbersAreTheRecordsWithElectrodeNumbers) {
    // The flag makes the index of the electrode count instead of its slot. Slot 2 is M, so M is
    // stored with 17 where it would have had 2.
    m_record.v.hasElecNum = true;
    m_record.electrodes[2].geoSpec.setElecIndex(17);
    m_project.copy(m_record);
    EXPECT_EQ(electrode(channel(s_v_channel).MID).raw_num, 17u);
}

TEST_F(ResultImportTest, ARecordWithoutISideStoresAResultOfVAlone) {
    m_record.i.period = 0;
    m_record.i.stackData.clear();
    m_record.i.stackError.clear();
    m_record.i.stacks.push_back({6, StackPhase::Positive});
    testsupport::ProgressSpy spy;
    m_project.copy(m_record, spy);

    EXPECT_EQ(m_project.listDevices().size(), 1u);
    EXPECT_EQ(m_project.listStatus().size(), 1u);
    const std::set<std::uint64_t> channels = m_project.listChannels(false);
    ASSERT_EQ(channels.size(), 1u);
    const Project_Result_t row = m_project.m_results->getResult(1);
    EXPECT_EQ(row.IchanID, s_none);
    EXPECT_EQ(row.VchanID, *channels.begin());
    std::vector<Project_stack_sample_t> stamps;
    m_project.dataGroupOf(1).getStackSamples(stamps);
    const std::vector<Project_stack_sample_t> expected{{0, 0, StackPhase::Positive},
                                                       {4, 0, StackPhase::Negative}};
    EXPECT_EQ(stamps, expected);
    EXPECT_EQ(spy.count("Step"), 4);
    EXPECT_NO_THROW(m_project.checkIntegrity());
}

// Devices, starts, electrodes and channels are found again on the second copy, so only a result
// and its data group are added. The second result must point to the channels of the first.
TEST_F(ResultImportTest, TheSameRecordTwiceAddsOnlyASecondResult) {
    m_project.copy(m_record);
    ImportProbe::Contents once = m_project.contents();
    m_project.copy(m_record);
    ImportProbe::Contents twice = m_project.contents();

    EXPECT_EQ(twice.results, (std::set<std::uint64_t>{1, 2}));
    EXPECT_EQ(twice.dataGroups, (std::vector<std::string>{"1", "2"}));
    // The two members that may differ are made equal first. The comparison after it then covers
    // devices, starts, electrodes and channels at once.
    once.results = twice.results;
    once.dataGroups = twice.dataGroups;
    EXPECT_EQ(twice, once);
    const Project_Result_t second = m_project.m_results->getResult(2);
    EXPECT_EQ(second.VchanID, s_v_channel);
    EXPECT_EQ(second.IchanID, s_i_channel);
    EXPECT_NO_THROW(m_project.checkIntegrity());
}

// The V unit already has a start at the record's instant: its electrodes are
// located from the stored point and not turned by the record's orientation.
TEST_F(ResultImportTest, AStoredStartOfTheSameInstantIsReused) {
    // Type, serial and user serial match those of the V unit in the default record, so the import
    // finds this device instead of adding one.
    Project_Device_t device;
    device.type = DeviceType_t::VTarkel;
    device.serial = 81;
    device.user_serial = 7;
    const std::uint64_t deviceId = m_project.m_devices->appendDevice(device);
    // Start time 1000 s and 500,000,000 ns is the instant of the default V side. Position and
    // sample count differ on purpose from the record's, 46, 4, 200 and 4 samples, so that it shows
    // which of the two was used.
    const std::uint64_t stored = m_project.addStatus({.deviceID = deviceId,
                                                      .startIndex = 4,
                                                      .gps_lat = 47.0,
                                                      .gps_long = 5.0,
                                                      .gps_alt = 300.0,
                                                      .start_time_s = 1000,
                                                      .start_time_ns = 500'000'000,
                                                      .n_sample = 99});
    m_record.v.orientation = 90.0;
    m_project.copy(m_record);

    EXPECT_EQ(m_project.listStatus().size(), 2u);
    const Project_Channel_t v = channel(s_v_channel);
    EXPECT_EQ(v.statusID, stored);
    // M lies 10 along x from the stored point. No rotation is applied to the expected point,
    // although the record asks for 90 degrees.
    const GeographicPoint origin(47.0, 5.0, 300.0, 0.0);
    expectNear(locationOf(electrode(v.MID)), GeographicPoint(origin, 10.0, 0.0, 0.0, 0.0));
    // The stored start is taken as it is: the record's count of 4 samples does not replace the 99.
    EXPECT_EQ(status(stored).n_sample, 99u);
}

TEST_F(ResultImportTest, ANewStartTurnsItsElectrodesByItsFoldedOrientation) {
    // 450 degrees is one full turn and 90 more, so the start is stored with 90 and the electrodes
    // turn by the same angle.
    m_record.v.orientation = 450.0;
    m_project.copy(m_record);

    EXPECT_EQ(status(s_v_start).raw_orientation, 90.0);
    // The position of the V side in the default record. For a new start this is both the origin of
    // the offsets and the centre of the rotation.
    const GeographicPoint origin(46.0, 4.0, 200.0, 0.0);
    GeographicPoint turned(origin, 10.0, 0.0, 0.0, 0.0);
    turned.rotate(origin, 90.0);
    expectNear(locationOf(electrode(channel(s_v_channel).MID)), turned);
}

// The grid has priority over the start. Its origin 44, 2, 50 and its angle of 30 place the
// electrode; the position of the V unit and its orientation of 90 have no part in it.
TEST_F(ResultImportTest, WithAGlobalGridElectrodesAreLocatedFromItsOrigin) {
    const GeographicPoint origin(44.0, 2.0, 50.0, 0.0);
    m_project.updateGlobal(origin, 30.0);
    m_record.v.orientation = 90.0;
    m_project.copy(m_record);

    GeographicPoint turned(origin, 10.0, 0.0, 0.0, 0.0);
    turned.rotate(origin, 30.0);
    expectNear(locationOf(electrode(channel(s_v_channel).MID)), turned);
}

TEST_F(ResultImportTest, AStoredChannelOfTheStartIsTaken) {
    m_project.copy(m_record);
    // Moves M from 10 to 12 while start and channel number stay the same. The stored channel is
    // found before its electrodes matter, so the second copy adds no electrode for the new
    // position and the counts stay at 2 and 6.
    m_record.electrodes[2].position[0] = 12.0;
    m_project.copy(m_record);
    EXPECT_EQ(m_project.listChannels(false).size(), 2u);
    EXPECT_EQ(m_project.listElectrodes().size(), 6u);
}

// The second record comes from the same two units at later instants and on other channel numbers,
// so it adds two starts and two channels. The electrodes have not moved and are found again,
// placeholders included, hence still six rows.
TEST_F(ResultImportTest, ThePlaceholderOfADeviceServesEveryLaterChannel) {
    m_project.copy(m_record);
    FakeResultReader later;
    later.i.startTime = HighPrecisionTime(2000, 0);
    later.v.startTime = HighPrecisionTime(2000, 500'000'000);
    later.i.channel = 3;
    later.v.channel = 4;
    m_project.copy(later);

    EXPECT_EQ(m_project.listStatus().size(), 4u);
    const std::vector<Project_Electrode_t> placeholders = m_project.placeholders();
    ASSERT_EQ(placeholders.size(), 2u);
    for (const std::uint64_t id : m_project.listChannels(false)) {
        const Project_Channel_t row = channel(id);
        const bool isV = row.type == Channel_Data_t::V;
        const std::uint64_t expected = isV ? placeholders[1].ID : placeholders[0].ID;
        for (const std::uint64_t used :
             isV ? std::vector{row.AID, row.BID} : std::vector{row.MID, row.NID})
            EXPECT_EQ(used, expected) << "channel " << id;
    }
    EXPECT_EQ(m_project.listElectrodes().size(), 6u);
}

TEST_F(ResultImportTest, OffsetsMoveTheElectrodesButNotTheirDepth) {
    // The fourth number is the depth. It is set in both the located and the raw position, because
    // the test checks the stored location as well as raw_depth.
    m_record.electrodes[0].position = {0.0, 0.0, 0.0, 2.0};
    m_record.electrodes[0].raw = {0.0, 0.0, 0.0, 2.0};
    testsupport::ProgressSpy spy;
    m_project.copyWithOffsets(m_record, 10.0, 20.0, 30.0, spy);
    const Project_Electrode_t a = electrode(channel(s_i_channel).AID);
    EXPECT_EQ(a.raw_x, 10.0);
    EXPECT_EQ(a.raw_y, 20.0);
    EXPECT_EQ(a.raw_z, 30.0);
    EXPECT_EQ(a.raw_depth, 2.0);
    expectNear(locationOf(a),
               GeographicPoint(GeographicPoint(45.0, 3.0, 100.0, 0.0), 10.0, 20.0, 30.0, 2.0));
}

// The callback is asked seven times, once for each step of the range, and answers that it is
// cancelled, so no step is made. Cancelling affects the progress bar only: nothing is taken back
// and the result is stored with both channels.
TEST_F(ResultImportTest, ACancellingCallbackMissesEveryStepButTheRecordIsStored) {
    testsupport::ProgressSpy spy(1);
    m_project.copy(m_record, spy);
    EXPECT_EQ(spy.count("Step"), 0);
    EXPECT_EQ(spy.count("IsCancelled"), 7);
    EXPECT_EQ(m_project.listResults().size(), 1u);
    EXPECT_EQ(m_project.listChannels(false).size(), 2u);
}

// The injection numbers of the two starts of a record whose units give a
// negative one. The I start spans 1000 s to 1000.03 s (3 samples of 10 ms).
struct InjectionCase {
    // Becomes part of the test's name. GoogleTest accepts only letters, digits and underscores
    // there and needs the names to differ within a suite.
    std::string name;
    // Negative means that the units gave no number, and the import has to work one out.
    std::int32_t recorded;
    HighPrecisionTime vStart;
    std::int32_t expectedI;
    std::int32_t expectedV;
};

void PrintTo(const InjectionCase& c, std::ostream* os) {
    *os << c.name;
}

// The fixture already derives from testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class ResultInjectionNumberTest : public ResultImportTest,
                                  public testing::WithParamInterface<InjectionCase> {};

TEST_P(ResultInjectionNumberTest, IsTheRecordsOrFollowsTheOverlapRule) {
    m_record.status.getNInjection = GetParam().recorded;
    m_record.v.startTime = GetParam().vStart;
    m_project.copy(m_record);
    EXPECT_EQ(status(s_i_start).injectionN, GetParam().expectedI);
    EXPECT_EQ(status(s_v_start).injectionN, GetParam().expectedV);
}

const std::vector<InjectionCase> s_injection_cases{
    {"Recorded", s_run_injection_number, HighPrecisionTime(1000, 10'000'000),
     s_run_injection_number, s_run_injection_number},
    {"NegativeOverlapping", -1, HighPrecisionTime(1000, 10'000'000), 1, 1},
    {"NegativeApart", -1, HighPrecisionTime(1000, 500'000'000), 1, 2},
};

INSTANTIATE_TEST_SUITE_P(Starts, ResultInjectionNumberTest, testing::ValuesIn(s_injection_cases),
                         [](const auto& info) { return info.param.name; });

// One stored number of the result row, the new starts or the new channels,
// and what it holds after the default record was imported.
struct ColumnCase {
    std::string name;
    // Ids, flags and enums are returned as double as well, so that one table can hold every
    // column. The small whole numbers used here are exact in a double and can be compared for
    // equality.
    std::function<double(const Project_Result_t&)> read;
    double expected;
};

void PrintTo(const ColumnCase& c, std::ostream* os) {
    *os << c.name;
}

// Builds 32 cases from four phases and eight columns. The expected number is the base of the phase
// plus the position of the column, so every cell has its own value: NegDesc_colecole_c is column 4
// of the last phase, 4000 + 4 = 4004.
std::vector<ColumnCase> phaseColumnCases() {
    struct Phase {
        std::string name;
        // Points to the ascending or descending half inside a polarity. Which polarity it is
        // applied to is decided by the flag below.
        Project_Result_Phase_t Project_Result_Polarity_t::*phase;
        bool positive;
        double base;
    };
    const std::vector<Phase> phases{{"PosAsc", &Project_Result_Polarity_t::asc, true, 1000},
                                    {"PosDesc", &Project_Result_Polarity_t::desc, true, 2000},
                                    {"NegAsc", &Project_Result_Polarity_t::asc, false, 3000},
                                    {"NegDesc", &Project_Result_Polarity_t::desc, false, 4000}};
    const std::vector<std::pair<std::string, double Project_Result_Phase_t::*>> members{
        {"M", &Project_Result_Phase_t::M},
        {"stderr_M", &Project_Result_Phase_t::stderr_M},
        {"colecole_M", &Project_Result_Phase_t::colecole_M},
        {"stderr_colecole_M", &Project_Result_Phase_t::stderr_colecole_M},
        {"colecole_c", &Project_Result_Phase_t::colecole_c},
        {"stderr_colecole_c", &Project_Result_Phase_t::stderr_colecole_c},
        {"colecole_tau", &Project_Result_Phase_t::colecole_tau},
        {"stderr_colecole_tau", &Project_Result_Phase_t::stderr_colecole_tau}};
    std::vector<ColumnCase> cases;
    for (const Phase& phase : phases)
        for (std::size_t k = 0; k < members.size(); ++k) {
            // The functions are called long after this one has returned. They capture copies of
            // the two member pointers and the flag, not the local tables.
            const auto member = members[k].second;
            const auto part = phase.phase;
            const bool positive = phase.positive;
            cases.push_back({phase.name + "_" + members[k].first,
                             [=](const Project_Result_t& row) {
                                 // Reads from left to right: first the polarity, then its
                                 // ascending or descending phase, then the column in that phase.
                                 return (positive ? row.pos : row.neg).*part.*member;
                             },
                             phase.base + static_cast<double>(k)});
        }
    return cases;
}

std::vector<ColumnCase> resultColumnCases() {
    using R = const Project_Result_t&;
    // Where the type of a column allows it, the values differ, for example 16.5 for Sp and 17.5
    // for its error, so a column stored in the place of another shows up. The negative polarity
    // keeps its sign, with Vp -201 and In -203, while its errors are positive. The ids are
    // constants, which is why the braces accept them as double.
    std::vector<ColumnCase> cases{
        {"VchanID", [](R r) { return r.VchanID; }, s_v_channel},
        {"IchanID", [](R r) { return r.IchanID; }, s_i_channel},
        {"Sp", [](R r) { return r.Sp; }, 16.5},
        {"stderr_Sp", [](R r) { return r.stderr_Sp; }, 17.5},
        {"Vdelay", [](R r) { return r.Vdelay; }, 60},
        {"Vend", [](R r) { return r.Vend; }, 61},
        {"Mdelay", [](R r) { return r.Mdelay; }, 20},
        {"PPSdesync", [](R r) { return r.PPSdesync; }, -22},
        {"polarizationType", [](R r) { return static_cast<double>(r.polarizationType); }, 3},
        {"computationType", [](R r) { return static_cast<double>(r.computationType); }, 2},
        {"noisy", [](R r) { return r.noisy; }, 1},
        {"useIpos", [](R r) { return r.useIpos; }, 1},
        {"lostPPS", [](R r) { return r.lostPPS; }, 1},
        {"ignore", [](R r) { return r.ignore; }, 0},
        {"ignoreM", [](R r) { return r.ignoreM; }, 1},
        {"RXOnly", [](R r) { return r.RXOnly; }, 0},
        {"Voverload", [](R r) { return r.Voverload; }, 44},
        {"Ioverload", [](R r) { return r.Ioverload; }, 14},
        {"statFunction", [](R r) { return static_cast<double>(r.statFunction); }, 1},
        {"injType", [](R r) { return static_cast<double>(r.injType); }, 1},
        {"WaterDepth", [](R r) { return r.WaterDepth; }, 18.5},
        {"WaterResistivity", [](R r) { return r.WaterResistivity; }, 19.5},
        {"SamrelNumber", [](R r) { return r.SamrelNumber; }, 23},
        {"TrigSyncChannel", [](R r) { return r.TrigSyncChannel; }, 24},
        {"Spacing10cm", [](R r) { return r.Spacing10cm; }, 25},
        {"SounderOffset", [](R r) { return r.SounderOffset; }, 26},
        {"DelayBeforeAcq", [](R r) { return r.DelayBeforeAcq; }, 27},
        {"pos_Vp", [](R r) { return r.pos.Vp; }, 101},
        {"pos_stderr_Vp", [](R r) { return r.pos.stderr_Vp; }, 102},
        {"pos_In", [](R r) { return r.pos.In; }, 103},
        {"pos_stderr_In", [](R r) { return r.pos.stderr_In; }, 104},
        {"neg_Vp", [](R r) { return r.neg.Vp; }, -201},
        {"neg_stderr_Vp", [](R r) { return r.neg.stderr_Vp; }, 202},
        {"neg_In", [](R r) { return r.neg.In; }, -203},
        {"neg_stderr_In", [](R r) { return r.neg.stderr_In; }, 204},
    };
    // The returned list is a temporary that lives until the loop ends, so its cases can be moved
    // out instead of copied.
    for (ColumnCase& phase : phaseColumnCases())
        cases.push_back(std::move(phase));
    return cases;
}

class ResultColumnTest : public ResultImportTest, public testing::WithParamInterface<ColumnCase> {};

// Makes one import per column, so a wrong column fails under its own name and does not hide the
// others. Row 1 is the first result of the empty project.
TEST_P(ResultColumnTest, HoldsTheRecordsValue) {
    m_project.copy(m_record);
    EXPECT_EQ(GetParam().read(m_project.m_results->getResult(1)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Row, ResultColumnTest, testing::ValuesIn(resultColumnCases()),
                         [](const auto& info) { return info.param.name; });

// One column of a new start or channel of one side.
struct SideColumnCase {
    std::string name;
    // Chooses which of the two starts and channels the reader is given.
    bool isV;
    // Gets the start and the channel of the side together, so one table can cover both kinds of
    // row; a case reads one of the two.
    std::function<double(const Project_Status_t&, const Project_Channel_t&)> read;
    double expected;
};

void PrintTo(const SideColumnCase& c, std::ostream* os) {
    *os << c.name;
}

std::vector<SideColumnCase> sideColumnCases() {
    using S = const Project_Status_t&;
    using C = const Project_Channel_t&;
    return {
        {"I_deviceID", false, [](S s, C) { return s.deviceID; }, s_i_device},
        {"V_deviceID", true, [](S s, C) { return s.deviceID; }, s_v_device},
        {"I_gmt_offset", false, [](S s, C) { return s.gmt_offset; }, 1},
        {"V_gmt_offset", true, [](S s, C) { return s.gmt_offset; }, 31},
        {"V_multi_tx", true, [](S s, C) { return s.multi_tx; }, 32},
        {"V_rx_bat", true, [](S s, C) { return s.rx_bat; }, 33.5},
        {"V_rx_temp", true, [](S s, C) { return s.rx_temp; }, 34.5},
        {"V_tx_bat", true, [](S s, C) { return s.tx_bat; }, 35.5},
        {"V_tx_temp", true, [](S s, C) { return s.tx_temp; }, 36.5},
        {"I_gps_lat", false, [](S s, C) { return s.gps_lat; }, 45.0},
        {"V_gps_lat", true, [](S s, C) { return s.gps_lat; }, 46.0},
        {"V_gps_long", true, [](S s, C) { return s.gps_long; }, 4.0},
        {"V_gps_alt", true, [](S s, C) { return s.gps_alt; }, 200.0},
        {"V_local_x", true, [](S s, C) { return s.local_x; }, 41.5},
        {"V_local_y", true, [](S s, C) { return s.local_y; }, 42.5},
        {"V_sample_time_s", true, [](S s, C) { return s.sample_time_s; }, 0},
        {"V_sample_time_ns", true, [](S s, C) { return s.sample_time_ns; }, 5'000'000},
        {"V_start_time_s", true, [](S s, C) { return s.start_time_s; }, 1000},
        {"V_start_time_ns", true, [](S s, C) { return s.start_time_ns; }, 500'000'000},
        {"I_n_sample", false, [](S s, C) { return s.n_sample; }, 3},
        {"V_n_sample", true, [](S s, C) { return s.n_sample; }, 4},
        {"V_tx_current", true, [](S s, C) { return s.tx_current; }, 37.5},
        {"V_TXused", true, [](S s, C) { return s.TXused; }, 1},
        {"V_injectionN", true, [](S s, C) { return s.injectionN; }, s_run_injection_number},
        {"V_VAB", true, [](S s, C) { return s.VAB; }, 1},
        {"V_RXVersion", true, [](S s, C) { return s.RXVersion; }, 64},
        {"V_statRegP", true, [](S s, C) { return s.statRegP; }, 53},
        {"V_trigOffset", true, [](S s, C) { return s.trigOffset; }, 55},
        {"V_elecDispo", true, [](S s, C) { return static_cast<double>(s.elecDispo); },
         static_cast<double>(ElectrodeDisposition::Wenner)},
        {"I_channelIndex", false, [](S, C c) { return c.channelIndex; }, 0},
        {"V_channelIndex", true, [](S, C c) { return c.channelIndex; }, 1},
        {"I_type", false, [](S, C c) { return static_cast<double>(c.type); }, 0},
        {"V_type", true, [](S, C c) { return static_cast<double>(c.type); }, 1},
        {"I_rsCheck", false, [](S, C c) { return c.rsCheck; }, 0.0},
        {"V_rsCheck", true, [](S, C c) { return c.rsCheck; }, 15.5},
        {"I_maxRx", false, [](S, C c) { return c.maxRx; }, 8.5},
        {"V_maxRx", true, [](S, C c) { return c.maxRx; }, 38.5},
        {"V_gain", true, [](S, C c) { return c.gain; }, 39.5},
        {"V_offset", true, [](S, C c) { return c.offset; }, 40.5},
        {"V_gainIndex", true, [](S, C c) { return c.gainIndex; }, 43},
        {"I_ABUsed", false, [](S, C c) { return c.ABUsed; }, 1},
        {"V_ABUsed", true, [](S, C c) { return c.ABUsed; }, 0},
        {"V_MNUsed", true, [](S, C c) { return c.MNUsed; }, 1},
        {"I_gapFiller", false, [](S, C c) { return c.gapFiller; }, 1},
        {"V_gapFiller", true, [](S, C c) { return c.gapFiller; }, 0},
    };
}

class ResultSideColumnTest : public ResultImportTest,
                             public testing::WithParamInterface<SideColumnCase> {};

TEST_P(ResultSideColumnTest, HoldsTheValueOfItsSide) {
    m_project.copy(m_record);
    const bool isV = GetParam().isV;
    EXPECT_EQ(GetParam().read(status(isV ? s_v_start : s_i_start),
                              channel(isV ? s_v_channel : s_i_channel)),
              GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Sides, ResultSideColumnTest, testing::ValuesIn(sideColumnCases()),
                         [](const auto& info) { return info.param.name; });

// One list of the data group, as numbers, after the default record was
// imported.
struct ListCase {
    std::string name;
    std::function<std::vector<double>(const ResultDataGroup&, const h5::Group&)> read;
    std::vector<double> expected;
};

void PrintTo(const ListCase& c, std::ostream* os) {
    *os << c.name;
}

// Builds an evenly spaced list: counting(-1.5, 6, -1.0) gives -1.5, -2.5 and so on down to -6.5.
// Each value is worked out from the first one, not from the one before, so rounding does not add
// up, and steps such as 0.0625 stay exact.
std::vector<double> counting(double first, std::size_t count, double step = 1.0) {
    std::vector<double> values;
    for (std::size_t k = 0; k < count; ++k)
        values.push_back(first + step * static_cast<double>(k));
    return values;
}

// Works for any row type, but only for members that are double. Columns of another type need their
// own loop with a conversion, as the window times and the stamps have.
template <class Row>
std::vector<double> columnOf(const std::vector<Row>& rows, double Row::*member) {
    std::vector<double> column;
    for (const Row& row : rows)
        column.push_back(row.*member);
    return column;
}

// One case for each of the eight curve columns, in pairs of a value and its error for the four
// phases.
std::vector<ListCase> curveCases() {
    const std::vector<std::pair<std::string, double Project_Curve_t::*>> columns{
        {"pos_asc", &Project_Curve_t::pos_asc},
        {"stderr_pos_asc", &Project_Curve_t::stderr_pos_asc},
        {"pos_desc", &Project_Curve_t::pos_desc},
        {"stderr_pos_desc", &Project_Curve_t::stderr_pos_desc},
        {"neg_asc", &Project_Curve_t::neg_asc},
        {"stderr_neg_asc", &Project_Curve_t::stderr_neg_asc},
        {"neg_desc", &Project_Curve_t::neg_desc},
        {"stderr_neg_desc", &Project_Curve_t::stderr_neg_desc}};
    std::vector<ListCase> cases;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const auto member = columns[c].second;
        // The pair number gives the thousands and the place in the pair the hundreds. Column 5,
        // stderr_neg_asc, has c / 2 + 1 = 3 and is odd, so its curve starts at 3200 and runs to
        // 3208. The nine samples are the span of the windows, from 20 to 29.
        const double first = 1000.0 * static_cast<double>(c / 2 + 1) + (c % 2 == 0 ? 100 : 200);
        cases.push_back({"curves_" + columns[c].first,
                         [member](const ResultDataGroup& group, const h5::Group&) {
                             std::vector<Project_Curve_t> rows;
                             group.getCurves(rows);
                             return columnOf(rows, member);
                         },
                         counting(first, 9)});
    }
    return cases;
}

std::vector<ListCase> polarizationCases() {
    const std::vector<std::pair<std::string, double Project_Polarization_t::*>> columns{
        {"pos_asc", &Project_Polarization_t::pos_asc},
        {"stderr_pos_asc", &Project_Polarization_t::stderr_pos_asc},
        {"pos_desc", &Project_Polarization_t::pos_desc},
        {"stderr_pos_desc", &Project_Polarization_t::stderr_pos_desc},
        {"neg_asc", &Project_Polarization_t::neg_asc},
        {"stderr_neg_asc", &Project_Polarization_t::stderr_neg_asc},
        {"neg_desc", &Project_Polarization_t::neg_desc},
        {"stderr_neg_desc", &Project_Polarization_t::stderr_neg_desc}};
    // The stored times are the ends of the three windows, 22, 25 and 29. The start of the first
    // window, 20, is not in this list; it is the Mdelay of the result row.
    std::vector<ListCase> cases{{"polarization_time",
                                 [](const ResultDataGroup& group, const h5::Group&) {
                                     std::vector<Project_Polarization_t> rows;
                                     group.getPolarization(rows);
                                     std::vector<double> times;
                                     for (const Project_Polarization_t& row : rows)
                                         times.push_back(static_cast<double>(row.time));
                                     return times;
                                 },
                                 {22, 25, 29}}};
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const auto member = columns[c].second;
        // Same scheme as for the curves but with 300 and 400, so window values cannot pass for
        // curve samples. Column 7, stderr_neg_desc, holds 4400, 4401 and 4402, one per window.
        const double first = 1000.0 * static_cast<double>(c / 2 + 1) + (c % 2 == 0 ? 300 : 400);
        cases.push_back({"polarization_" + columns[c].first,
                         [member](const ResultDataGroup& group, const h5::Group&) {
                             std::vector<Project_Polarization_t> rows;
                             group.getPolarization(rows);
                             return columnOf(rows, member);
                         },
                         counting(first, 3)});
    }
    return cases;
}

// V selects the side, true for V and false for I, and the member pointer selects the values or
// their errors.
std::vector<double> stackColumn(const ResultDataGroup& group, bool V,
                                double Project_Stack_t::*member) {
    std::vector<Project_Stack_t> rows;
    group.getStack(V, rows);
    return columnOf(rows, member);
}

std::vector<double> stampColumn(const ResultDataGroup& group, int column) {
    std::vector<Project_stack_sample_t> stamps;
    group.getStackSamples(stamps);
    std::vector<double> values;
    for (const Project_stack_sample_t& stamp : stamps)
        values.push_back(column == 0   ? static_cast<double>(stamp.Vstack)
                         : column == 1 ? static_cast<double>(stamp.Istack)
                                       : static_cast<double>(stamp.phase));
    return values;
}

// Returns the scales only, in stored order. The names of the filters are checked together with the
// other texts of the data group.
std::vector<double> filterScales(const ResultDataGroup& group, bool post) {
    FilterList filters;
    post ? group.getPostFilters(filters) : group.getFilters(filters);
    std::vector<double> scales;
    for (const auto& [name, scale] : filters)
        scales.push_back(static_cast<double>(scale));
    return scales;
}

std::vector<ListCase> listCases() {
    using G = const ResultDataGroup&;
    using H = const h5::Group&;
    std::vector<ListCase> cases{
        {"Vstack_value", [](G g, H) { return stackColumn(g, true, &Project_Stack_t::value); },
         counting(1.5, 8)},
        {"Vstack_error", [](G g, H) { return stackColumn(g, true, &Project_Stack_t::error); },
         counting(0.0625, 8, 0.0625)},
        {"Istack_value", [](G g, H) { return stackColumn(g, false, &Project_Stack_t::value); },
         counting(-1.5, 6, -1.0)},
        {"Istack_error", [](G g, H) { return stackColumn(g, false, &Project_Stack_t::error); },
         counting(0.125, 6, 0.125)},
        {"stamps_Vstack", [](G g, H) { return stampColumn(g, 0); }, {0, 4}},
        {"stamps_Istack", [](G g, H) { return stampColumn(g, 1); }, {0, 3}},
        {"stamps_phase", [](G g, H) { return stampColumn(g, 2); }, {1, 2}},
        {"filters_scale", [](G g, H) { return filterScales(g, false); }, {3, 50}},
        {"postFilters_scale", [](G g, H) { return filterScales(g, true); }, {7}},
        {"StackNSampleV",
         [](G g, H) { return std::vector<double>{double(g.getStackNsample(true))}; },
         {8}},
        {"StackNSampleI",
         [](G g, H) { return std::vector<double>{double(g.getStackNsample(false))}; },
         {6}},
        {"NStackPos", [](G g, H) { return std::vector<double>{double(g.getNStackPhase(1))}; }, {1}},
        {"NStackNeg", [](G g, H) { return std::vector<double>{double(g.getNStackPhase(2))}; }, {1}},
    };
    // The elements of a braced list are constant, so each list is copied into the loop variable
    // first. Its cases can then be moved.
    for (std::vector<ListCase> more : {curveCases(), polarizationCases()})
        for (ListCase& c : more)
            cases.push_back(std::move(c));
    return cases;
}

class ResultDataGroupListTest : public ResultImportTest,
                                public testing::WithParamInterface<ListCase> {};

// The result and its data group share the number 1, so both ways of opening the group lead to the
// same stored data.
TEST_P(ResultDataGroupListTest, HoldsTheRecordsValues) {
    m_project.copy(m_record);
    EXPECT_EQ(GetParam().read(m_project.dataGroupOf(1), m_project.dataGroup(1)),
              GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(DataGroup, ResultDataGroupListTest, testing::ValuesIn(listCases()),
                         [](const auto& info) { return info.param.name; });

TEST_F(ResultImportTest, TheDataGroupHoldsTheRecordsTexts) {
    m_project.copy(m_record);
    const ResultDataGroup group = m_project.dataGroupOf(1);
    EXPECT_EQ(group.getPSExtractor(), "alternating");
    EXPECT_EQ(group.getFrontDetector(), "edge");
    EXPECT_EQ(group.getOrigFile(), "survey.binx");
    EXPECT_EQ(group.getSeqFile(), "sequence.seq");
    FilterList filters;
    group.getFilters(filters);
    EXPECT_EQ(filters, (FilterList{{"lowpass", 3}, {"notch", 50}}));
    // The list is passed in again while it still holds the two filters from above. The single
    // entry expected afterwards shows that the call replaces the content and does not append to
    // it.
    group.getPostFilters(filters);
    EXPECT_EQ(filters, (FilterList{{"median", 7}}));
}

// Missing stack errors and window values read as 0; without curves nothing
// is written for them.
TEST_F(ResultImportTest, ShortListsAreCompletedWithZeros) {
    // Leaves five errors for eight stack values. The three missing ones are expected as 0, after
    // the five that the record gives.
    m_record.v.stackError.resize(5);
    // Phase 3 is the negative descending one. It keeps the error of its first window, 4400, and
    // the other two windows must read 0.
    m_record.phases[3].windowErrors.resize(1);
    // The curves have to go from all four phases. A record that has them in some phases only is
    // refused, as the failure cases show.
    for (auto& phase : m_record.phases) {
        phase.curve.clear();
        phase.curveError.clear();
    }
    m_project.copy(m_record);
    const ResultDataGroup group = m_project.dataGroupOf(1);
    EXPECT_EQ(stackColumn(group, true, &Project_Stack_t::error),
              (std::vector<double>{0.0625, 0.125, 0.1875, 0.25, 0.3125, 0.0, 0.0, 0.0}));
    std::vector<Project_Polarization_t> windows;
    group.getPolarization(windows);
    EXPECT_EQ(columnOf(windows, &Project_Polarization_t::stderr_neg_desc),
              (std::vector<double>{4400, 0, 0}));
    // No curves means a count of 0 and no "curves" entry in the group at all, rather than an empty
    // one.
    EXPECT_EQ(group.getCurvesNsample(), 0u);
    EXPECT_FALSE(m_project.dataGroup(1).exists("curves"));
}

// A record that cannot be stored, and the text of its failure.
struct FailureCase {
    std::string name;
    // Changes the default record in place so that it can no longer be stored. The change is made
    // before the copy, on a record that belongs to this test alone.
    std::function<void(FakeResultReader&)> breakRecord;
    // Only the inner reason; expectFailure puts the fixed text of the import around it.
    std::string reason;
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

// Covers checks on the record itself, readers that throw and conflicts with rows already stored.
// Where a case could break two rules at once, it is set up so that the intended one is reported.
const std::vector<FailureCase> s_failures{
    {"StackCountsDiffer",
     [](FakeResultReader& r) {
         r.i.stacks.push_back({6, StackPhase::Positive});
     },
     "need to have same number of stacks for I and V"},
    {"StackPhasesDiffer", [](FakeResultReader& r) { r.i.stacks[1].second = StackPhase::Positive; },
     "need to have same phase for I and V"},
    {"VStackNotOnePeriod", [](FakeResultReader& r) { r.v.stackData.push_back(9.5); },
     "incorrect stack data length"},
    {"IStackNotOnePeriod", [](FakeResultReader& r) { r.i.period = 5; },
     "incorrect stack data length"},
    {"FewerStampsThanStacks", [](FakeResultReader& r) { r.positiveStacks = 2; },
     "incorrect stack data length"},
    {"StackCountsOverflow",
     [](FakeResultReader& r) { r.positiveStacks = std::numeric_limits<std::uint64_t>::max(); },
     "result record with more stacks than can be counted"},
    {"StartSamplesOverflow",
     [](FakeResultReader& r) {
         r.i.stacks.clear();
         r.v.stacks.clear();
         r.positiveStacks = std::uint64_t{1} << 62;
     },
     "result record with more stacks than can be counted"},
    {"NoWindowBoundaries", [](FakeResultReader& r) { r.tm.clear(); },
     "result record without IP-window boundaries"},
    {"CurveShorterThanSpan", [](FakeResultReader& r) { r.phases[2].curveError.pop_back(); },
     "result record with curves of another length than its windows span"},
    {"CurvesWithoutPositiveAscending",
     [](FakeResultReader& r) {
         // Only phase 0 loses its curve and errors while the other three keep theirs. The curves
         // must be there for all phases or for none.
         r.phases[0].curve.clear();
         r.phases[0].curveError.clear();
     },
     "result record with curves of another length than its windows span"},
    {"CurvesOverDescendingWindows",
     [](FakeResultReader& r) {
         // The usual boundaries in reverse order. The last minus the first is then no longer the 9
         // samples that the curves hold.
         r.tm = {29, 25, 22, 20};
     },
     "result record with curves of another length than its windows span"},
    {"MoreWindowValuesThanWindows",
     [](FakeResultReader& r) { r.phases[1].windowValues.push_back(1); },
     "result record with more IP-window values than windows"},
    {"MoreStackErrorsThanValues", [](FakeResultReader& r) { r.i.stackError.push_back(1); },
     "result record with more stack errors than stack values"},
    {"NoVSide", [](FakeResultReader& r) { r.v.period = 0; }, "result record without V side"},
    {"OneChannelForBothSides",
     [](FakeResultReader& r) {
         r.v.serial = r.i.serial;
         r.v.userSerial = r.i.userSerial;
         r.v.type = r.i.type;
         r.v.startTime = r.i.startTime;
         r.v.channel = r.i.channel;
     },
     "result record with a channel stored as the other kind"},
    {"ReaderThrowsFirst", [](FakeResultReader& r) { r.brokenFilters = true; }, "broken record"},
    {"ReaderThrowsInTheISide", [](FakeResultReader& r) { r.electrodes[1].broken = true; },
     "broken electrode"},
    {"ReaderThrowsInTheVSide", [](FakeResultReader& r) { r.electrodes[3].broken = true; },
     "broken electrode"},
};

// A project that already holds a record of the I unit (another start, and
// V unit 99) and an electrode that no channel uses.
class FailedResultImportTest : public ResultImportTest {
protected:
    void SetUp() override {
        FakeResultReader earlier;
        earlier.i.startTime = HighPrecisionTime(500, 0);
        earlier.v.startTime = HighPrecisionTime(500, 500'000'000);
        earlier.v.serial = 99;
        m_project.copy(earlier);
        // An electrode without a channel tells two ways of cleaning up apart: removing what the
        // record added leaves it in place, while removing every unused electrode would delete it
        // too.
        m_orphan = m_project.addElectrode(s_i_device)->getID();
        // Taken last, so that the snapshot includes the extra electrode.
        m_before = m_project.contents();
    }

    // Expects the whole message, the reason within its fixed frame. Only a std::runtime_error is
    // caught; an exception of another type leaves this function and fails the test.
    void expectFailure(const std::string& reason) {
        try {
            m_project.copy(m_record);
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(error.what(), "error while copying result (" + reason + "), file cleaned.");
        }
    }

    // The snapshot covers ids and group names, and the integrity check adds the references between
    // the rows. The extra electrode is asked for by itself, so that its loss is reported plainly.
    void expectProjectAsBefore() {
        EXPECT_EQ(m_project.contents(), m_before);
        EXPECT_TRUE(m_project.listElectrodes().contains(m_orphan));
        EXPECT_NO_THROW(m_project.checkIntegrity());
    }

    std::uint64_t m_orphan = 0;
    ImportProbe::Contents m_before;
};

class FailingResultRecordTest : public FailedResultImportTest,
                                public testing::WithParamInterface<FailureCase> {};

TEST_P(FailingResultRecordTest, IsReportedAndTakesBackAllOfTheRecord) {
    GetParam().breakRecord(m_record);
    expectFailure(GetParam().reason);
    expectProjectAsBefore();
}

INSTANTIATE_TEST_SUITE_P(Records, FailingResultRecordTest, testing::ValuesIn(s_failures),
                         [](const auto& info) { return info.param.name; });

// The data group of the new result cannot be made: the row goes again, with
// everything else of the record.
TEST_F(FailedResultImportTest, ADataGroupThatCannotBeMadeTakesBackTheRow) {
    // The earlier record is result 1, so the next one gets number 2 and finds its group name
    // taken. The snapshot dates from before this line, so the final comparison also needs the
    // group "2" to be gone.
    m_project.m_vector_data->createGroup("2");
    try {
        m_project.copy(m_record);
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& error) {
        // The reason comes from the failed creation of the group and is not fixed here, so only
        // the text around it is checked. A search limited to position 0 tests how the message
        // begins.
        const std::string text = error.what();
        EXPECT_EQ(text.rfind("error while copying result (", 0), 0u) << text;
        EXPECT_TRUE(text.ends_with("), file cleaned.")) << text;
    }
    expectProjectAsBefore();
}

// The record of a later import succeeds on the project left by a failure.
TEST_F(FailedResultImportTest, TheProjectTakesTheRecordOnceMended) {
    // The failure comes late, in the V side, so rows have been added and taken back by the time
    // the same record is copied again. Leftovers such as a start or a data group could get in the
    // way of the second copy.
    m_record.electrodes[3].broken = true;
    expectFailure("broken electrode");
    m_record.electrodes[3].broken = false;
    m_project.copy(m_record);
    // The record stored by SetUp and the mended one; the failed attempt has left no result.
    EXPECT_EQ(m_project.listResults().size(), 2u);
    EXPECT_NO_THROW(m_project.checkIntegrity());
}

} // namespace
