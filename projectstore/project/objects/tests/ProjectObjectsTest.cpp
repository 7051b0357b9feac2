/*
 * Writes rows into small temporary projects, asks the project for the objects standing for those
 * rows, and compares their answers with the values written. Getter tests run from tables that pair
 * a getter with its column, so a getter reading the wrong column meets a value that is not its
 * own. Save tests edit an object in memory, call save and read the row back, or destroy the
 * project first and expect an exception. Cache tests depend on object lifetime: while someone
 * holds an object, a request for its id gives that same object, and after the last holder lets go
 * the next request reads the row again. Rows must therefore exist before objects are requested,
 * and a full status also needs its time series written first.
 */
#include "projectstore/project/tests/ProjectObjectFiles.h"
#include "testsupport/ExpectMessage.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using objecttests::ProjectProbe;
using objecttests::SmallProject;
using objecttests::StartSeries;

// A time series of two samples, enough for a full status.
StartSeries twoSamples() {
    // The two pps entries differ, so a reversed or constant answer shows when getPPS is compared
    // with them.
    return {.pps = {false, true}, .channels = {0}};
}

// ----- Devices and electrodes -----

// A getter of an object and the value its column holds in the test's row.
template <class Object> struct Getter {
    // Becomes part of the test's name, so it must be a valid identifier and unique within its
    // suite.
    std::string name;
    // Answers are converted to double so that one table can hold getters of different return
    // types.
    std::function<double(const Object&)> read;
    // Compared with EXPECT_EQ, so pick a number a double holds exactly, such as 45.25 or an
    // integer below 2^53.
    double expected;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of the type. Without it a failing test would print the raw bytes of the struct, std::function
// included.
template <class Object> void PrintTo(const Getter<Object>& value, std::ostream* out) {
    *out << value.name;
}

// Passed as the name generator of the suites below, which must spell out the object type because a
// template cannot be passed on without it.
template <class Object> std::string getterName(const testing::TestParamInfo<Getter<Object>>& info) {
    return info.param.name;
}

// The device row: the second of the table, so that its id is 2.
class DeviceGetterTest : public testing::TestWithParam<Getter<ProjectDevice>> {
protected:
    // Runs before each parameter's test, so every getter reads a project of its own.
    void SetUp() override {
        // Goes straight to the table because the project's addDevice is given a single number
        // here, while this row needs a type and two serial numbers. The type takes more than one
        // byte: cut to 8 bits, 0x0A0B (2571) would come back as 0x0B (11).
        m_files.project().m_devices->appendDevice(
            {.type = static_cast<DeviceType_t>(0x0A0B), .serial = 2345, .user_serial = 6789});
    }
    SmallProject m_files;
};

TEST_P(DeviceGetterTest, AnswersItsColumn) {
    const std::shared_ptr<ProjectDevice> device = m_files.project().getProjectDevice(2);
    // The comparison is exact, without a tolerance, so a value that passed through a narrower type
    // on its way fails.
    EXPECT_EQ(GetParam().read(*device), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Columns, DeviceGetterTest,
    testing::Values(
        Getter<ProjectDevice>{"getId", [](const auto& d) { return d.getId(); }, 2},
        Getter<ProjectDevice>{
            "getType", [](const auto& d) { return static_cast<double>(d.getType()); }, 0x0A0B},
        Getter<ProjectDevice>{"getSerialNumber", [](const auto& d) { return d.getSerialNumber(); },
                              2345},
        Getter<ProjectDevice>{"getUserSerialNumber",
                              [](const auto& d) { return d.getUserSerialNumber(); }, 6789}),
    getterName<ProjectDevice>);

// The name pads both numbers with zeros to five digits and puts the user serial first: 6789 and
// 2345 give 06789-02345. Four-digit serials are used so that the padding is visible.
TEST(ProjectDeviceTest, NameIsUserSerialThenSerial) {
    SmallProject files;
    files.project().m_devices->appendDevice({.serial = 2345, .user_serial = 6789});
    EXPECT_EQ(files.project().getProjectDevice(2)->getName(), "06789-02345");
}

// The electrode row: the fifth of the table (id 5), on the second device.
// raw_num has bits above the low 32.
class ElectrodeGetterTest : public testing::TestWithParam<Getter<ProjectElectrode>> {
protected:
    // The device is added first and takes id 2, the id the electrode row refers to. The raw_num
    // 0x1'0000'0007 is 4'294'967'303; its low 32 bits are 7, which is what getNum has to answer.
    void SetUp() override {
        m_files.project().addDevice(18);
        m_files.project().addElectrode({.deviceID = 2,
                                        .latitude = 45.25,
                                        .longitude = 5.5,
                                        .altitude = 210.75,
                                        .depth = 1.5,
                                        .raw_num = 0x1'0000'0007,
                                        .raw_x = 11.5,
                                        .raw_y = -12.25,
                                        .raw_z = 13.75,
                                        .raw_depth = 0.5,
                                        .infinity = true});
    }
    SmallProject m_files;
};

TEST_P(ElectrodeGetterTest, AnswersItsColumn) {
    const std::shared_ptr<ProjectElectrode> electrode = m_files.project().getProjectElectrode(5);
    EXPECT_EQ(GetParam().read(*electrode), GetParam().expected);
}

// A bool converts to 1 or 0, so isAtInfinity fits the same table. The last two entries reach the
// electrode's device through two different accessors and check it by different columns: id 2 and
// serial number 18.
INSTANTIATE_TEST_SUITE_P(
    Columns, ElectrodeGetterTest,
    testing::Values(
        Getter<ProjectElectrode>{"getID", [](const auto& e) { return e.getID(); }, 5},
        Getter<ProjectElectrode>{"latitude",
                                 [](const auto& e) { return e.getLocation().latitude(); }, 45.25},
        Getter<ProjectElectrode>{"longitude",
                                 [](const auto& e) { return e.getLocation().longitude(); }, 5.5},
        Getter<ProjectElectrode>{"altitude",
                                 [](const auto& e) { return e.getLocation().altitude(); }, 210.75},
        Getter<ProjectElectrode>{"depth", [](const auto& e) { return e.getLocation().depth(); },
                                 1.5},
        Getter<ProjectElectrode>{"getNumIsTheLow32Bits", [](const auto& e) { return e.getNum(); },
                                 7},
        Getter<ProjectElectrode>{"getRawPositionX",
                                 [](const auto& e) { return e.getRawPositionX(); }, 11.5},
        Getter<ProjectElectrode>{"getRawPositionY",
                                 [](const auto& e) { return e.getRawPositionY(); }, -12.25},
        Getter<ProjectElectrode>{"getRawPositionZ",
                                 [](const auto& e) { return e.getRawPositionZ(); }, 13.75},
        Getter<ProjectElectrode>{"getRawPositionDepth",
                                 [](const auto& e) { return e.getRawPositionDepth(); }, 0.5},
        Getter<ProjectElectrode>{"isAtInfinity", [](const auto& e) { return e.isAtInfinity(); }, 1},
        Getter<ProjectElectrode>{"getProjectDevice",
                                 [](const auto& e) { return e.getProjectDevice()->getId(); }, 2},
        Getter<ProjectElectrode>{
            "getDevice", [](const auto& e) { return e.getDevice()->getSerialNumber(); }, 18}),
    getterName<ProjectElectrode>);

// The getter table has only a row with the flag set; this row lacks it, so a getter that answered
// true for everything would fail here.
TEST(ProjectElectrodeTest, ElectrodeOffTheGroundIsNotAtInfinity) {
    SmallProject files;
    EXPECT_FALSE(files.project().getProjectElectrode(1)->isAtInfinity());
}

TEST(ProjectElectrodeTest, ElectrodesOfOneDeviceShareTheCachedDevice) {
    SmallProject files;
    ProjectProbe& project = files.project();
    const auto first = project.getProjectElectrode(1);
    // Comparing shared pointers compares addresses, so these checks ask for one and the same
    // object, not for two devices with equal contents.
    EXPECT_EQ(first->getProjectDevice(), project.getProjectElectrode(2)->getProjectDevice());
    EXPECT_EQ(first->getProjectDevice(), project.getProjectDevice(SmallProject::s_device));
}

TEST(ProjectElectrodeTest, SaveWritesTheWorkingCopyIntoItsRowOnly) {
    SmallProject files;
    ProjectProbe& project = files.project();
    const auto electrode = project.getProjectElectrode(2);
    // The setters change the object in memory; the row in the table changes with save.
    electrode->setNum(7);
    electrode->setRawPositionX(12.5);
    electrode->setRawPositionDepth(3.25);
    // getLocation gives a reference that can be assigned to, so the whole point is replaced at
    // once. The arguments are latitude, longitude, altitude and depth, in that order.
    electrode->getLocation() = GeographicPoint(44.0, 3.0, 100.0, 2.0);
    electrode->setInfinity(true);
    electrode->save();

    const Project_Electrode_t row = project.m_electrodes->getElectrode(2);
    EXPECT_EQ(row.ID, 2u);
    EXPECT_EQ(row.deviceID, SmallProject::s_device);
    EXPECT_EQ(row.raw_num, 7u);
    EXPECT_EQ(row.raw_x, 12.5);
    // raw_y was not edited, so save must write it back with the value it was read with.
    EXPECT_EQ(row.raw_y, 0.0);
    EXPECT_EQ(row.raw_depth, 3.25);
    // Latitude and longitude may differ by a few units in the last place after passing through the
    // point, whereas altitude and depth must come back exactly.
    EXPECT_DOUBLE_EQ(row.latitude, 44.0);
    EXPECT_DOUBLE_EQ(row.longitude, 3.0);
    EXPECT_EQ(row.altitude, 100.0);
    EXPECT_EQ(row.depth, 2.0);
    EXPECT_TRUE(row.infinity);
    // The neighbouring row must keep its number: a save that used the wrong row position would
    // leave 7 here.
    EXPECT_EQ(project.m_electrodes->getElectrode(1).raw_num, 1u);
}

// The placeholder electrode of a device has raw_num all ones, of which the
// electrode number holds the low 32 bits: saving it must keep it one.
TEST(ProjectElectrodeTest, SavedPlaceholderStaysAPlaceholder) {
    SmallProject files;
    ProjectProbe& project = files.project();
    // The number is written through the probe because setNum could not produce it: the electrode
    // number has only 32 bits.
    const std::uint64_t id = project.addElectrode(
        {.deviceID = SmallProject::s_device, .raw_num = ElectrodeTable::s_placeholder_number});
    const auto placeholder = project.getProjectElectrode(id);
    // Changes another field, so the check of raw_x below proves that the save really wrote the row
    // and did not simply leave it alone.
    placeholder->setRawPositionX(4.0);
    placeholder->save();
    // Writing back the 32-bit number alone would store 0xFFFFFFFF with the upper bits zero, and
    // the row would no longer match the placeholder number.
    EXPECT_EQ(project.m_electrodes->getElectrode(id).raw_num, ElectrodeTable::s_placeholder_number);
    EXPECT_EQ(project.m_electrodes->getElectrode(id).raw_x, 4.0);
}

// ----- Statuses -----

// A getter of a status and the column it answers, with the value that the
// column holds in the test's row (every value its own).
struct StatusColumn {
    // Used as the test's name, so it must be unique in the table.
    std::string getter;
    // Puts value into the column of a row that is about to be added.
    std::function<void(Project_Status_t&)> store;
    // Takes the base type, so the same function reads the bare and the full view.
    std::function<double(const BareDeviceStatus&)> read;
    // Stored through a cast to the column's type and expected back as a double, so it must survive
    // both conversions unchanged. Fractions are binary ones such as 0.375, which a float column
    // would hold exactly too.
    double value;
};

void PrintTo(const StatusColumn& value, std::ostream* out) {
    *out << value.getter;
}

// Builds an entry from a pointer to the column and a pointer to its getter. Stored and Answer are
// deduced separately, so a getter may return another type than its column has.
template <class Stored, class Answer>
StatusColumn column(std::string getter, Stored Project_Status_t::*member,
                    Answer (BareDeviceStatus::*read)() const, double value) {
    // The lambdas capture the member pointers and the value by copy, so the entry stays valid
    // after this function returns.
    return {
        std::move(getter),
        [member, value](Project_Status_t& row) { row.*member = static_cast<Stored>(value); },
        [read](const BareDeviceStatus& status) { return static_cast<double>((status.*read)()); },
        value};
}

using S = Project_Status_t;
using B = BareDeviceStatus;

// Built on the first call and then shared, so StatusRows stores exactly the values that the tests
// later expect. Several values are chosen for their range: negative ones need a signed type,
// 4'000'000'000 does not fit a signed 32-bit integer, and 5'000'000'017 cut to 32 bits would read
// 705'032'721. A new entry needs a value that no other entry uses, or a mix-up of the two columns
// would pass.
const std::vector<StatusColumn>& statusColumns() {
    static const std::vector<StatusColumn> s_columns = {
        column("getGmtOffset", &S::gmt_offset, &B::getGmtOffset, -7),
        column("getRxBat", &S::rx_bat, &B::getRxBat, 12.5),
        column("getRxTemp", &S::rx_temp, &B::getRxTemp, 31.25),
        column("getTxBat", &S::tx_bat, &B::getTxBat, 24.75),
        column("getTxTemp", &S::tx_temp, &B::getTxTemp, 41.5),
        column("getMultiTxKey", &S::multi_tx, &B::getMultiTxKey, 48),
        column("getLocalX", &S::local_x, &B::getLocalX, 101.5),
        column("getLocalY", &S::local_y, &B::getLocalY, -202.25),
        column("getStart", &S::startIndex, &B::getStart, 4'000'000'000'123.0),
        column("getNsample", &S::n_sample, &B::getNsample, 5'000'000'017.0),
        column("getTxCurrent", &S::tx_current, &B::getTxCurrent, 1.125),
        column("getRawOrientation", &S::raw_orientation, &B::getRawOrientation, 33.5),
        column("getTrigOffset", &S::trigOffset, &B::getTrigOffset, 3'000'000'001.0),
        column("getTrigSynchro", &S::trigSynchro, &B::getTrigSynchro, 3'000'000'002.0),
        column("getVAB", &S::VAB, &B::getVAB, 401.5),
        column("getContinousSurveyMarker", &S::continuousSurveyMarker, &B::getContinousSurveyMarker,
               201),
        column("getVABMaxTx", &S::VABMaxTx, &B::getVABMaxTx, 802.25),
        column("getStackMin", &S::stackMin, &B::getStackMin, 49),
        column("getStackMax", &S::stackMax, &B::getStackMax, 4'000'000'000.0),
        column("getCrenErrorRho", &S::crenErrorRho, &B::getCrenErrorRho, 0.375),
        column("getCrenErrorM", &S::crenErrorM, &B::getCrenErrorM, 0.625),
        column("getComputeFilter", &S::computeFilter, &B::getComputeFilter, 12),
        column("getVMNRequest", &S::VMNRequest, &B::getVMNRequest, 13),
        column("getVABRequest", &S::VABRequest, &B::getVABRequest, 14),
        column("getTypeOfTxRegulation", &S::TXRegType, &B::getTypeOfTxRegulation, 15),
        column("getTimeSet", &S::timeSet, &B::getTimeSet, 16),
        column("getTimeMode", &S::timeMode, &B::getTimeMode, 17),
        column("getTypeOfSwitch", &S::switchType, &B::getTypeOfSwitch, 18),
        column("getStartSynchro", &S::startSynchro, &B::getStartSynchro, 19),
        column("getTypeOfSequence", &S::sequenceType, &B::getTypeOfSequence, 20),
        column("getQuadripoleMeasured", &S::quadMeasured, &B::getQuadripoleMeasured, -31),
        column("getNQuadripole", &S::quadN, &B::getNQuadripole, 32),
        column("getNRemoteQuadripole", &S::remoteQuadN, &B::getNRemoteQuadripole, 33),
        column("getNGapFiller", &S::gapFillerN, &B::getNGapFiller, 34),
        column("getNInjectionMin", &S::injectionMinN, &B::getNInjectionMin, 35),
        column("getNSkippedQuadripole", &S::skippedQuadN, &B::getNSkippedQuadripole, 36),
        column("getNSkippedElectrode", &S::skippedElecN, &B::getNSkippedElectrode, 37),
        column("getFirstQuadripoleId", &S::firstQuadId, &B::getFirstQuadripoleId, 38),
        column("getLastQuadripoleId", &S::lastQuadId, &B::getLastQuadripoleId, 39),
        column("getNElectrode", &S::elecN, &B::getNElectrode, 40),
        column("getFirstElectrodeId", &S::firstElecId, &B::getFirstElectrodeId, 41),
        column("getLastElectrodeId", &S::lastElecId, &B::getLastElectrodeId, 42),
        column("getNInjection", &S::injectionN, &B::getNInjection, 43),
        column("getSpacing", &S::spacing, &B::getSpacing, 2.5),
        column("getTypeOfRemote", &S::remoteType, &B::getTypeOfRemote, 21),
        column("getScriptCmdIndex", &S::scriptCmdIndex, &B::getScriptCmdIndex, 22),
        column("getWaitRsCheck", &S::waitRSCheck, &B::getWaitRsCheck, 23),
        column("getContinuousSurvey", &S::continuousSurvey, &B::getContinuousSurvey, 24),
        column("getContinuousSurveyGps", &S::continuousSurveyGps, &B::getContinuousSurveyGps, 25),
        column("getCopyOrMoveOnUsb", &S::copyOrMoveUsb, &B::getCopyOrMoveOnUsb, 26),
        column("getNumberOfSamrel", &S::samrelN, &B::getNumberOfSamrel, 50),
        column("getTypeOfSyncMultiSeq", &S::typeOfSyncMultiSeq, &B::getTypeOfSyncMultiSeq, 27),
        column("getSwitchFirstElectrodeId", &S::switchFirstElecId, &B::getSwitchFirstElectrodeId,
               44),
        column("getSwitchLastElectrodeId", &S::switchLastElecId, &B::getSwitchLastElectrodeId, 45),
        column("getTxVersion", &S::TXVersion, &B::getTxVersion, 46),
        column("getRxVersion", &S::RXVersion, &B::getRxVersion, 47),
        column("statRegC", &S::statRegC, &B::statRegC, 28),
        column("statRegI", &S::statRegI, &B::statRegI, 29),
        column("statRegP", &S::statRegP, &B::statRegP, 30),
    };
    return s_columns;
}

// A flag of a status and the boolean column it answers.
struct StatusFlag {
    std::string getter;
    // Column and getter are both plain bool, so member pointers suffice and no conversion to
    // double is needed.
    bool Project_Status_t::*member;
    bool (BareDeviceStatus::*read)() const;
};

// The position in this list is the flag's identity: StatusRows adds one status per entry in this
// order, and the tests address a flag by its index. Adding or removing an entry also means
// changing the 23 in the suite's range and in StatusFlagTableTest.
const std::vector<StatusFlag>& statusFlags() {
    static const std::vector<StatusFlag> s_flags = {
        {"hasEmergency", &S::emergency, &B::hasEmergency},
        {"hasOverCurrent", &S::overCurrent, &B::hasOverCurrent},
        {"hasOpenLine", &S::openLine, &B::hasOpenLine},
        {"hasOverHeat", &S::overHeat, &B::hasOverHeat},
        {"hasLowBat", &S::lowBat, &B::hasLowBat},
        {"hasGainAuto", &S::gainAuto, &B::hasGainAuto},
        {"hasAlarm", &S::alarm, &B::hasAlarm},
        {"isShutdownRs", &S::shutdownRS, &B::isShutdownRs},
        {"isCom0Enabled", &S::com0, &B::isCom0Enabled},
        {"isCom1Enabled", &S::com1, &B::isCom1Enabled},
        {"isRS485Enabled", &S::RS485, &B::isRS485Enabled},
        {"isWifiEnabled", &S::wifi, &B::isWifiEnabled},
        {"isGpsEnabled", &S::gps, &B::isGpsEnabled},
        {"isLastDataStored", &S::lastDataStored, &B::isLastDataStored},
        {"isRsCheckStored", &S::RSCheckStored, &B::isRsCheckStored},
        {"isRsCheckSaved", &S::RSCheckSaved, &B::isRsCheckSaved},
        {"isTxInAsked", &S::TXInAsked, &B::isTxInAsked},
        {"isMonitoring", &S::monitoring, &B::isMonitoring},
        {"hasExternalBat", &S::batExt, &B::hasExternalBat},
        {"hasSwitchError", &S::switchError, &B::hasSwitchError},
        {"isSwitchQuoshOn", &S::switchQuosh, &B::isSwitchQuoshOn},
        {"hasExternalTxBat", &S::TXBatExt, &B::hasExternalTxBat},
        {"isTxUsed", &S::TXused, &B::isTxUsed},
    };
    return s_flags;
}

// One project for the status getter tables: status 1 holds every value of
// statusColumns() and the times, position and disposition below; status k + 2 holds only
// flag k of statusFlags(). Every status has a time series.
class StatusRows {
public:
    // Ids start at 1, so this is the first status the constructor adds.
    static constexpr std::uint64_t s_values = 1;
    static constexpr std::int64_t s_start_s = 1'700'000'123;
    static constexpr std::int32_t s_start_ns = 456'789'012;
    // 2.5 ms in nanoseconds, below one second, so the seconds column of the sample time can stay
    // zero.
    static constexpr std::int32_t s_sample_ns = 2'500'000;
    static constexpr double s_latitude = 45.5, s_longitude = 6.25, s_altitude = 812.5;
    // Differs from Unknown, the disposition read from a status that never had one set, so a getter
    // that ignored the column would be noticed.
    static constexpr ElectrodeDisposition s_disposition = ElectrodeDisposition::PoleDipole;

    // Flag 0 is in status 2 and flag 22 in status 24, because ids start at 1 and the row of values
    // takes the first.
    static std::uint64_t flagStatus(std::size_t flag) { return flag + 2; }

    // The order of the additions is what makes the ids predictable: the row of values comes first,
    // then the flags in list order.
    StatusRows() : m_project(std::make_unique<ProjectProbe>(path(), false)) {
        // The first device of a new project gets id 1, which the rows below use as deviceID.
        m_project->addDevice(17);
        Project_Status_t values{.deviceID = 1};
        for (const StatusColumn& column : statusColumns())
            column.store(values);
        // These fields stay out of statusColumns() because their getters answer a time, a point or
        // an enumeration instead of one number. StatusCompositeTest checks them.
        values.start_time_s = s_start_s;
        values.start_time_ns = s_start_ns;
        values.sample_time_ns = s_sample_ns;
        values.gps_lat = s_latitude;
        values.gps_long = s_longitude;
        values.gps_alt = s_altitude;
        values.elecDispo = s_disposition;
        addStatusWithSeries(values);
        for (const StatusFlag& flag : statusFlags()) {
            Project_Status_t flagged{.deviceID = 1};
            // Parsed as flagged.*(flag.member), since the dot binds tighter than the
            // pointer-to-member operator. The remaining flags keep their defaults, which the tests
            // expect to be false.
            flagged.*flag.member = true;
            addStatusWithSeries(flagged);
        }
    }

    // The probe lives as long as this object, so the reference must not be kept beyond dropRows.
    ProjectProbe& project() { return *m_project; }

private:
    std::string path() const { return (m_folder.path() / "statuses.h5").string(); }
    void addStatusWithSeries(const Project_Status_t& status) {
        // The status has to be added first, because the series is written under the id that
        // addStatus returns. Without a series getProjectStatus would throw, and the full view
        // could not be tested.
        m_project->writeSeries(m_project->addStatus(status), twoSamples());
    }

    // Must stay declared before m_project: members are built in this order, and the constructor
    // needs the folder for path(). Destruction runs the other way, so the project is gone before
    // its folder is removed.
    testsupport::TemporaryDirectory m_folder;
    std::unique_ptr<ProjectProbe> m_project;
};

// The bare and the full view of one status, which must answer alike.
struct StatusViews {
    std::shared_ptr<ProjectBareDeviceStatus> bare;
    std::shared_ptr<ProjectDeviceStatus> full;
};

// The pointers do not own anything, so the StatusViews passed in must outlive the vector. Callers
// therefore keep it in a local variable: a temporary written inside the range of the loop could be
// destroyed before the loop body runs.
std::vector<const BareDeviceStatus*> bothViews(const StatusViews& status) {
    return {status.bare.get(), status.full.get()};
}

// The statuses' project, shared by the tests of one suite.
class StoredStatusTest {
protected:
    // Called once per suite, not once per test: a project with 24 statuses and their series would
    // otherwise be built again for each column and flag.
    static void makeRows() { s_rows = std::make_unique<StatusRows>(); }
    // Destroys the project and its folder at the end of the suite, so that the next suite starts
    // from rows of its own.
    static void dropRows() { s_rows.reset(); }
    // Valid only between makeRows and dropRows, as s_rows is null outside them. The result keeps
    // both objects alive.
    static StatusViews views(std::uint64_t id) {
        return {s_rows->project().getProjectBareStatus(id), s_rows->project().getProjectStatus(id)};
    }

    // One pointer serves all the derived suites, which works because GoogleTest runs suites one
    // after another. Tests should only read through it, since the project is common to the whole
    // suite.
    static inline std::unique_ptr<StatusRows> s_rows;
};

class StatusColumnTest : public StoredStatusTest, public testing::TestWithParam<StatusColumn> {
protected:
    // GoogleTest looks for this name in the fixture. StoredStatusTest is not a testing::Test, so
    // each fixture passes the call on itself.
    static void SetUpTestSuite() { makeRows(); }
    static void TearDownTestSuite() { dropRows(); }
};

// The bare view shows that the column is read; the full view shows that the same getter also works
// on the larger object.
TEST_P(StatusColumnTest, BothViewsAnswerTheColumn) {
    const StatusViews status = views(StatusRows::s_values);
    EXPECT_EQ(GetParam().read(*status.bare), GetParam().value) << "bare status";
    EXPECT_EQ(GetParam().read(*status.full), GetParam().value) << "full status";
}

INSTANTIATE_TEST_SUITE_P(Columns, StatusColumnTest, testing::ValuesIn(statusColumns()),
                         [](const auto& info) { return info.param.getter; });

class StatusFlagTest : public StoredStatusTest, public testing::TestWithParam<std::size_t> {
protected:
    static void SetUpTestSuite() { makeRows(); }
    static void TearDownTestSuite() { dropRows(); }
};

// Reads all 23 getters on a status that holds a single flag, so it catches a getter bound to
// another flag's column as well as one that never answers true.
TEST_P(StatusFlagTest, OnlyItsOwnColumnRaisesIt) {
    const StatusViews status = views(StatusRows::flagStatus(GetParam()));
    for (std::size_t other = 0; other < statusFlags().size(); ++other) {
        const StatusFlag& flag = statusFlags()[other];
        // For parameter 3 the status is number 5, where overHeat alone is set: hasOverHeat must
        // answer true and the other 22 getters false.
        const bool raised = other == GetParam();
        // The parentheses around the member access are needed, since a call binds tighter than the
        // pointer-to-member operator.
        EXPECT_EQ(((*status.bare).*flag.read)(), raised) << "bare status, " << flag.getter;
        EXPECT_EQ(((*status.full).*flag.read)(), raised) << "full status, " << flag.getter;
    }
}

// The end of the range is excluded, so the indexes run from 0 to 22. The name generator uses them
// to index statusFlags(), so the range must not be longer than the list.
INSTANTIATE_TEST_SUITE_P(Flags, StatusFlagTest, testing::Range<std::size_t>(0, 23),
                         [](const auto& info) { return statusFlags()[info.param].getter; });

// Ties the list to the fixed range above: an entry added to the list alone makes this fail instead
// of going without a test of its own.
TEST(StatusFlagTableTest, CoversEveryFlagOfTheRecord) {
    EXPECT_EQ(statusFlags().size(), 23u);
}

class StatusCompositeTest : public StoredStatusTest, public testing::Test {
protected:
    static void SetUpTestSuite() { makeRows(); }
    static void TearDownTestSuite() { dropRows(); }
};

TEST_F(StatusCompositeTest, TimesAreBuiltFromTheirTwoColumns) {
    const HighPrecisionTime start(StatusRows::s_start_s, StatusRows::s_start_ns);
    const HighPrecisionTime sampleTime(0, StatusRows::s_sample_ns);
    const StatusViews status = views(StatusRows::s_values);
    for (const BareDeviceStatus* view : bothViews(status)) {
        EXPECT_EQ(view->getStartTime(), start);
        EXPECT_EQ(view->getSampleTime(), sampleTime);
        // Two sample intervals of 2.5 ms put sample 2 at 5 ms after the start: the seconds stay
        // the same and the nanoseconds go from 456'789'012 to 461'789'012.
        EXPECT_EQ(view->getTime(2), start + sampleTime * 2);
    }
}

TEST_F(StatusCompositeTest, GpsPointHasTheRowsPositionAndDepthZero) {
    const StatusViews status = views(StatusRows::s_values);
    for (const BareDeviceStatus* view : bothViews(status)) {
        EXPECT_DOUBLE_EQ(view->getGps().latitude(), StatusRows::s_latitude);
        EXPECT_DOUBLE_EQ(view->getGps().longitude(), StatusRows::s_longitude);
        EXPECT_EQ(view->getGps().altitude(), StatusRows::s_altitude);
        // The row supplies latitude, longitude and altitude, but no depth.
        EXPECT_EQ(view->getGps().depth(), 0.0);
    }
}

TEST_F(StatusCompositeTest, DeviceDispositionAndSourceFile) {
    const StatusViews status = views(StatusRows::s_values);
    const std::shared_ptr<ProjectDevice> device = s_rows->project().getProjectDevice(1);
    for (const BareDeviceStatus* view : bothViews(status)) {
        // Compares addresses: both views must lead to the device object that the project's cache
        // holds.
        EXPECT_EQ(view->getDevice(), device);
        EXPECT_EQ(view->getElectrodeDisposition(), StatusRows::s_disposition);
        // twoSamples() names no file, so this is the name that the shared helpers supply.
        EXPECT_EQ(view->getOrigFile(), "recording.bin");
    }
    // The loop above works on the common base type, so the pulses and the id are asked of the full
    // status itself.
    EXPECT_EQ(status.full->getPPS(), twoSamples().pps);
    EXPECT_EQ(status.full->getID(), StatusRows::s_values);
}

// A temperature of -300 marks a missing receiver or transmitter.
struct Temperature {
    // Test names may not contain a minus sign or a dot, hence spellings such as Minus299_9.
    std::string name;
    double value;
    bool present;
};

void PrintTo(const Temperature& value, std::ostream* out) {
    *out << value.name;
}

class StatusPresenceTest : public testing::TestWithParam<Temperature> {};

TEST_P(StatusPresenceTest, TemperatureTellsWhetherTheUnitIsThere) {
    SmallProject files;
    ProjectProbe& project = files.project();
    const double t = GetParam().value;
    // Each of the two statuses varies one side and keeps the other at 20.0, so a mix-up of
    // receiver and transmitter would give a wrong answer. Neither has a series, because only bare
    // statuses are requested.
    const std::uint64_t rx = project.addStatus({.deviceID = 1, .rx_temp = t, .tx_temp = 20.0});
    const std::uint64_t tx = project.addStatus({.deviceID = 1, .rx_temp = 20.0, .tx_temp = t});
    EXPECT_EQ(project.getProjectBareStatus(rx)->hasRx(), GetParam().present);
    EXPECT_TRUE(project.getProjectBareStatus(rx)->hasTx());
    EXPECT_TRUE(project.getProjectBareStatus(tx)->hasRx());
    EXPECT_EQ(project.getProjectBareStatus(tx)->hasTx(), GetParam().present);
}

// The value -299.9 shows that being close to the marker is not enough. NaN counts as present,
// which a check written as t > -300 would get wrong, since ordered comparisons with NaN are false.
INSTANTIATE_TEST_SUITE_P(Temperatures, StatusPresenceTest,
                         testing::Values(Temperature{"Minus300", -300.0, false},
                                         Temperature{"Minus299_9", -299.9, true},
                                         Temperature{"Zero", 0.0, true},
                                         Temperature{"NaN", std::nan(""), true}),
                         [](const auto& info) { return info.param.name; });

// setStartTime, save, and a fresh object once the first was released.
class StartTimeRoundTripTest : public testing::TestWithParam<HighPrecisionTime> {};

TEST_P(StartTimeRoundTripTest, SavedStartTimeComesBackToTheNanosecond) {
    SmallProject files;
    ProjectProbe& project = files.project();
    const HighPrecisionTime t = GetParam();
    {
        // The inner scope is essential: it releases the only holder, so the request after it
        // builds a new object from the row. With the status still held, the cache would return the
        // edited object and nothing would be proved about the save.
        const auto status = project.getProjectBareStatus(SmallProject::s_start);
        status->setStartTime(t);
        // setStartTime updates both stored fields at once, split in the same way as the time
        // itself.
        EXPECT_EQ(status->start_time_s, t.get_timestamp());
        EXPECT_EQ(status->start_time_ns, t.get_nanoseconds());
        status->save();
    }
    EXPECT_EQ(project.getProjectBareStatus(SmallProject::s_start)->getStartTime(), t);
    const Project_Status_t row = project.m_statuses->getStatus(SmallProject::s_start);
    // Compares the total, which does not depend on how a negative time is split: -1 ns is the same
    // as -1 s plus 999'999'999 ns.
    EXPECT_EQ(row.start_time_s * 1'000'000'000 + row.start_time_ns, t.toNanoseconds());
}

// Two of the times lie before the epoch, where sign and carry between the two columns matter: -5 s
// plus 999'999'999 ns is -4'000'000'001 ns in total.
INSTANTIATE_TEST_SUITE_P(Times, StartTimeRoundTripTest,
                         testing::Values(HighPrecisionTime(1'700'000'000, 123'456'789),
                                         HighPrecisionTime::fromNanoseconds(-1),
                                         HighPrecisionTime(-5, 999'999'999)));

// Edits go in through the full status and are read through the bare one it holds, so both must
// work on the same data.
TEST(ProjectStatusTest, SettersChangeBothViewsButNotTheFile) {
    SmallProject files;
    ProjectProbe& project = files.project();
    const HighPrecisionTime later(1'800'000'000, 5);
    {
        const auto full = project.getProjectStatus(SmallProject::s_start);
        full->setGmtOffset(5);
        full->setTxCurrent(2.5);
        full->setElectrodeDisposition(ElectrodeDisposition::Wenner);
        full->setStartTime(later);
        const auto& bare = *full->getBare();
        EXPECT_EQ(bare.getGmtOffset(), 5);
        EXPECT_EQ(bare.getTxCurrent(), 2.5);
        EXPECT_EQ(bare.getElectrodeDisposition(), ElectrodeDisposition::Wenner);
        EXPECT_EQ(bare.getStartTime(), later);
        // The stop time is computed from the start, so it moves along. This row's duration is
        // zero, which makes the two equal.
        EXPECT_EQ(full->getStopTime(), later);
        EXPECT_EQ(bare.getDuration(), HighPrecisionTime());
    }
    // The edited objects were released with the scope above and never saved, so this one is read
    // from the row and shows its old values.
    const auto fresh = project.getProjectBareStatus(SmallProject::s_start);
    EXPECT_EQ(fresh->getGmtOffset(), 0);
    EXPECT_EQ(fresh->getTxCurrent(), 0.0);
    EXPECT_EQ(fresh->getElectrodeDisposition(), ElectrodeDisposition::Unknown);
    EXPECT_EQ(fresh->getStartTime(), HighPrecisionTime());
}

TEST(ProjectStatusTest, SavedSettersReachTheRow) {
    SmallProject files;
    ProjectProbe& project = files.project();
    const auto full = project.getProjectStatus(SmallProject::s_start);
    full->setGmtOffset(-3);
    full->setTxCurrent(7.75);
    full->setElectrodeDisposition(ElectrodeDisposition::DipoleDipole);
    full->save();
    // Reads the table directly, so the result does not come from the edited object, which is still
    // held here.
    const Project_Status_t row = project.m_statuses->getStatus(SmallProject::s_start);
    EXPECT_EQ(row.gmt_offset, -3);
    EXPECT_EQ(row.tx_current, 7.75);
    EXPECT_EQ(row.elecDispo, ElectrodeDisposition::DipoleDipole);
    // Save writes the sample count back too; it was not edited and must be unchanged.
    EXPECT_EQ(row.n_sample, SmallProject::s_samples);
}

TEST(ProjectStatusTest, StartWithoutTimeSeriesHasOnlyABareStatus) {
    SmallProject files;
    ProjectProbe& project = files.project();
    const std::uint64_t id = project.addStatus({.deviceID = 1});
    // The bare status can be built without a series and reports that as text, whereas the full
    // status refuses to be built.
    EXPECT_EQ(project.getProjectBareStatus(id)->getOrigFile(), "no timeseries");
    expectMessage<std::range_error>([&] { project.getProjectStatus(id); }, "unknown data table id");
}

// ----- Start spans -----

// A start's times as its status row stores them.
struct SpanRow {
    std::string name;
    std::int64_t startSeconds;
    std::int32_t startNanoseconds;
    // Held in 64 bits so that the product with the sample count is computed without overflow in
    // the test. addRow casts it to 32 bits, so it must stay below 2'147'483'648.
    std::int64_t sampleNanoseconds;
    std::uint64_t samples;
};

void PrintTo(const SpanRow& row, std::ostream* out) {
    *out << row.name;
}

class StartSpanTest : public testing::TestWithParam<SpanRow> {
protected:
    std::uint64_t addRow() {
        const SpanRow& row = GetParam();
        // Designated initializers must follow the declaration order of the record, which is why
        // the fields of the two times are interleaved.
        return m_files.project().addStatus({.deviceID = SmallProject::s_device,
                                            .sample_time_s = 0,
                                            .start_time_s = row.startSeconds,
                                            .sample_time_ns = static_cast<std::int32_t>(
                                                row.sampleNanoseconds),
                                            .start_time_ns = row.startNanoseconds,
                                            .n_sample = row.samples});
    }
    SmallProject m_files;
};

// The span read from the table's cache is the one a status object built
// afterwards gives, and what the row's times make.
TEST_P(StartSpanTest, TheTableGivesTheSpanOfTheStatusObject) {
    const SpanRow& row = GetParam();
    ProjectProbe& project = m_files.project();
    const std::uint64_t id = addRow();
    // With a live status object the span could come from that object, and the comparison below
    // would prove nothing about the table. That is also why the span is taken before the status is
    // requested.
    ASSERT_FALSE(project.m_bare_status_cache.alive(id));
    const auto [start, stop] = project.getStartSpan(id);
    const std::int64_t startNs = row.startSeconds * 1'000'000'000 + row.startNanoseconds;
    EXPECT_EQ(start.toNanoseconds(), startNs);
    // The sample count is unsigned; without the cast the whole sum would be computed as unsigned
    // and a negative start would turn into a huge number.
    EXPECT_EQ(stop.toNanoseconds(),
              startNs + row.sampleNanoseconds * static_cast<std::int64_t>(row.samples));
    const std::shared_ptr<ProjectBareDeviceStatus> status = project.getProjectBareStatus(id);
    EXPECT_EQ(start, status->getStartTime());
    EXPECT_EQ(stop, status->getStopTime());
}

// In the first row 360'000 samples of 10 ms make 3'600 s. Without samples the stop equals the
// start. The third row starts 86'399.5 s before the epoch and lasts 86'400 s, so it ends at plus
// 500'000'000 ns and crosses zero.
INSTANTIATE_TEST_SUITE_P(
    Rows, StartSpanTest,
    testing::Values(SpanRow{"HourAt100Hz", 1'700'000'000, 250'000'000, 10'000'000, 360'000},
                    SpanRow{"NoSample", 1'700'000'000, 999'999'999, 1'000'000, 0},
                    SpanRow{"BeforeTheEpoch", -86'400, 500'000'000, 1'000'000, 86'400'000},
                    SpanRow{"OneKiloHertzDay", 0, 0, 1'000'000, 86'400'000}),
    [](const auto& info) { return info.param.name; });

TEST(StartSpanOverflowTest, ASpanBeyondTheNanosecondCountThrowsAsTheStatusDoes) {
    SmallProject files;
    ProjectProbe& project = files.project();
    // 2^62 samples of one second are about 4.6e18 s, while a signed 64-bit count of nanoseconds
    // ends near 9.2e9 s.
    const std::uint64_t id = project.addStatus(
        {.deviceID = SmallProject::s_device, .sample_time_s = 1, .n_sample = 1ull << 62});
    // Asked first, while no status object exists, so this takes the span from the table. The
    // second call goes through the object, and both must fail with the same type and message.
    expectMessage<std::overflow_error>([&] { project.getStartSpan(id); },
                                       "time of sample out of range");
    expectMessage<std::overflow_error>([&] { project.getProjectBareStatus(id)->getStopTime(); },
                                       "time of sample out of range");
}

// A held status whose start time moved without a save gives its own span;
// once no one holds it, the saved row does again.
TEST(StartSpanHeldTest, AHeldStatusGivesItsMovedStartTime) {
    SmallProject files;
    ProjectProbe& project = files.project();
    // Taken before anyone holds the status, so it is the start stored in the row.
    const HighPrecisionTime saved = project.getStartSpan(SmallProject::s_start).first;
    std::shared_ptr<ProjectBareDeviceStatus> held =
        project.getProjectBareStatus(SmallProject::s_start);
    const HighPrecisionTime moved = saved + HighPrecisionTime::fromNanoseconds(2'500'000);
    held->setStartTime(moved);
    EXPECT_EQ(project.getStartSpan(SmallProject::s_start),
              std::make_pair(moved, held->getStopTime()));
    // Drops the only holder; the unsaved start time goes with it.
    held.reset();
    EXPECT_EQ(project.getStartSpan(SmallProject::s_start).first, saved);
}

TEST(StartSpanUnknownTest, AnUnknownStartIsRefused) {
    SmallProject files;
    // An id without a row gives out_of_range, unlike the range_error for a start that exists but
    // has no time series.
    EXPECT_THROW(files.project().getStartSpan(99), std::out_of_range);
}

// ----- Saving once the project is gone -----

// An object saved after its project was destroyed: the edit cannot reach
// the file, and the caller must learn it.
struct OrphanSave {
    std::string name;
    // Takes an object from the project and returns its save.
    std::function<std::function<void()>(ProjectProbe&)> take;
    // The text that the exception thrown by the save must carry.
    std::string message;
};

void PrintTo(const OrphanSave& value, std::ostream* out) {
    *out << value.name;
}

class OrphanSaveTest : public testing::TestWithParam<OrphanSave> {};

TEST_P(OrphanSaveTest, SaveWithoutItsTableThrows) {
    SmallProject files;
    // The object has to be taken while the project still exists. The returned function owns it
    // through a shared pointer, so it survives the release on the next line.
    const std::function<void()> save = GetParam().take(files.project());
    files.release();
    expectMessage<std::runtime_error>(save, GetParam().message);
}

// Each lambda moves the shared pointer into the function it returns, and that copy is what keeps
// the object alive. The full status and channel are expected to fail with the same messages as
// their bare objects.
INSTANTIATE_TEST_SUITE_P(
    Objects, OrphanSaveTest,
    testing::Values(
        OrphanSave{"Electrode",
                   [](ProjectProbe& project) {
                       return [electrode = project.getProjectElectrode(1)] { electrode->save(); };
                   },
                   "could not overwrite electrode in file"},
        OrphanSave{"BareStatus",
                   [](ProjectProbe& project) {
                       return [status = project.getProjectBareStatus(1)] { status->save(); };
                   },
                   "could not overwrite device status"},
        OrphanSave{"Status",
                   [](ProjectProbe& project) {
                       return [status = project.getProjectStatus(1)] { status->save(); };
                   },
                   "could not overwrite device status"},
        OrphanSave{"BareChannel",
                   [](ProjectProbe& project) {
                       return [channel = project.getProjectBareChannel(1)] { channel->save(); };
                   },
                   "could not overwrite channel in file"},
        OrphanSave{"Channel",
                   [](ProjectProbe& project) {
                       return [channel = project.getProjectChannel(1)] { channel->save(); };
                   },
                   "could not overwrite channel in file"}),
    [](const auto& info) { return info.param.name; });

// The counterpart of the failing saves: reading needs no table, as long as the object holds its
// values and the objects it refers to. The last check goes through the status that the channel
// keeps alive.
TEST(OrphanObjectTest, GettersStillAnswerFromMemory) {
    SmallProject files;
    const auto channel = files.project().getProjectChannel(SmallProject::s_channel3);
    files.release();
    EXPECT_EQ(channel->getChannel(), 3u);
    EXPECT_EQ(channel->getData().size(), SmallProject::s_samples);
    EXPECT_EQ(channel->getProjectBareDeviceStatus()->getNsample(), SmallProject::s_samples);
}

// ----- Caches -----

// One get-or-create operation of the project, its objects seen untyped,
// with an edit in memory that tells one object from a fresh one.
struct CacheKind {
    std::string name;
    // A shared_ptr<void> still shares ownership and destroys the object correctly, so objects of
    // unrelated types can go through the same tests.
    std::function<std::shared_ptr<void>(ProjectProbe&, std::uint64_t)> get;
    // Makes sure that id 2 exists; does nothing where SmallProject already has such a row.
    std::function<void(ProjectProbe&)> addSecondRow;
    // Changes the object in memory without saving, so the edit disappears with the object.
    std::function<void(const std::shared_ptr<void>&)> mark;
    std::function<bool(const std::shared_ptr<void>&)> marked;
};

void PrintTo(const CacheKind& value, std::ostream* out) {
    *out << value.name;
}

// Object is given explicitly by the callers, because a lambda is not deduced as a std::function
// argument. The getter is a member of ProjectFile and is called on the probe derived from it.
template <class Object>
CacheKind cacheKind(std::string name, std::shared_ptr<Object> (ProjectFile::*get)(std::uint64_t),
                    std::function<void(ProjectProbe&)> addSecondRow,
                    std::function<void(Object&)> mark, std::function<bool(const Object&)> marked) {
    return {std::move(name),
            [get](ProjectProbe& project, std::uint64_t id) {
                return std::shared_ptr<void>((project.*get)(id));
            },
            std::move(addSecondRow),
            [mark](const std::shared_ptr<void>& object) {
                // The cast is correct only for an object made by the same entry's get. Using one
                // Object for all the functions of an entry ensures that.
                mark(*std::static_pointer_cast<Object>(object));
            },
            [marked](const std::shared_ptr<void>& object) {
                return marked(*std::static_pointer_cast<const Object>(object));
            }};
}

class ObjectCacheTest : public testing::TestWithParam<CacheKind> {
protected:
    // Returns a new owner each time; a caller that does not keep the result releases it at the end
    // of the statement.
    std::shared_ptr<void> get(std::uint64_t id) { return GetParam().get(m_files.project(), id); }
    SmallProject m_files;
};

TEST_P(ObjectCacheTest, HoldersOfAnIdShareOneObject) {
    const std::shared_ptr<void> first = get(1);
    // Marking before the second request means that the second pointer can show the mark only if it
    // is the same object.
    GetParam().mark(first);
    const std::shared_ptr<void> second = get(1);
    EXPECT_EQ(second, first);
    EXPECT_TRUE(GetParam().marked(second));
}

TEST_P(ObjectCacheTest, ReleasedObjectIsReadAgain) {
    // The temporary pointer dies at the end of this statement, leaving the cache an expired entry.
    // A cache that owned its objects would still return the marked one on the next line.
    GetParam().mark(get(1));
    EXPECT_FALSE(GetParam().marked(get(1)));
}

TEST_P(ObjectCacheTest, EachIdHasItsOwnObject) {
    GetParam().addSecondRow(m_files.project());
    // Held until the end, so the marked object is still in the cache while id 2 is requested.
    const std::shared_ptr<void> first = get(1);
    GetParam().mark(first);
    EXPECT_FALSE(GetParam().marked(get(2)));
}

// For electrodes and channels, where SmallProject already provides a row with id 2.
void noRow(ProjectProbe&) {}

// The mark 99 must differ from what the rows store, or a fresh object would look marked. The
// second full status needs a series as well as a row. The full channel is marked through its bare
// channel, whose gain it answers.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ObjectCacheTest,
    testing::Values(
        cacheKind<ProjectDevice>(
            "Device", &ProjectFile::getProjectDevice, [](ProjectProbe& p) { p.addDevice(17); },
            [](ProjectDevice& d) { d.serial = 99; },
            [](const ProjectDevice& d) { return d.getSerialNumber() == 99; }),
        cacheKind<ProjectElectrode>(
            "Electrode", &ProjectFile::getProjectElectrode, noRow,
            [](ProjectElectrode& e) { e.setRawPositionX(99.0); },
            [](const ProjectElectrode& e) { return e.getRawPositionX() == 99.0; }),
        cacheKind<ProjectBareDeviceStatus>(
            "BareStatus", &ProjectFile::getProjectBareStatus,
            [](ProjectProbe& p) { p.addStatus({.deviceID = 1}); },
            [](ProjectBareDeviceStatus& s) { s.setGmtOffset(99); },
            [](const ProjectBareDeviceStatus& s) { return s.getGmtOffset() == 99; }),
        cacheKind<ProjectDeviceStatus>(
            "Status", &ProjectFile::getProjectStatus,
            [](ProjectProbe& p) { p.writeSeries(p.addStatus({.deviceID = 1}), twoSamples()); },
            [](ProjectDeviceStatus& s) { s.setGmtOffset(99); },
            [](const ProjectDeviceStatus& s) { return s.getGmtOffset() == 99; }),
        cacheKind<ProjectBareIV_Channel>(
            "BareChannel", &ProjectFile::getProjectBareChannel, noRow,
            [](ProjectBareIV_Channel& c) { c.gain = 99.0; },
            [](const ProjectBareIV_Channel& c) { return c.getGain() == 99.0; }),
        cacheKind<ProjectIV_Channel>(
            "Channel", &ProjectFile::getProjectChannel, noRow,
            [](ProjectIV_Channel& c) { c.getBare()->gain = 99.0; },
            [](const ProjectIV_Channel& c) { return c.getGain() == 99.0; })),
    [](const auto& info) { return info.param.name; });

TEST(CompositeCacheTest, StatusHoldsTheCachedBareStatus) {
    SmallProject files;
    ProjectProbe& project = files.project();
    const auto status = project.getProjectStatus(SmallProject::s_start);
    // The bare status was never requested directly: building the full one put it into the cache,
    // and the full one keeps it alive.
    EXPECT_EQ(project.getProjectBareStatus(SmallProject::s_start), status->getBare());
}

TEST(CompositeCacheTest, ChannelHoldsTheCachedBareChannelStatusAndElectrodes) {
    SmallProject files;
    ProjectProbe& project = files.project();
    const auto channel = project.getProjectChannel(SmallProject::s_channel1);
    // The channel is the only holder here, so each equality also shows that it keeps its parts
    // alive in their caches.
    EXPECT_EQ(project.getProjectBareChannel(SmallProject::s_channel1), channel->getBare());
    EXPECT_EQ(project.getProjectStatus(SmallProject::s_start), channel->getProjectDeviceStatus());
    EXPECT_EQ(project.getProjectBareStatus(SmallProject::s_start),
              channel->getProjectBareDeviceStatus());
    // The conversion brings the project's electrode to the pointer type that the quadrupole holds.
    // Electrode 3 is the M electrode of this channel.
    EXPECT_EQ(std::shared_ptr<const Electrode>(project.getProjectElectrode(3)),
              channel->getQuadrupole().getM());
}

TEST(CompositeCacheTest, UnknownIdThrowsAndAddsNoEntry) {
    SmallProject files;
    ProjectProbe& project = files.project();
    expectMessage<std::out_of_range>([&] { project.getProjectDevice(9); }, "unknown device id");
    expectMessage<std::out_of_range>([&] { project.getProjectBareChannel(9); },
                                     "unknown channel id");
    // The lookup must fail before the map gets an entry; otherwise each unknown id asked for would
    // leave an empty one behind.
    EXPECT_EQ(project.m_device_cache.size(), 0u);
    EXPECT_EQ(project.m_bare_channel_cache.size(), 0u);
}

// A pruned cache: the operation that fills it, the size of its map, the
// size from which it drops its expired entries, and the rows it needs.
struct PrunedCache {
    std::string name;
    // Called with the threshold, so that every id from 1 up to it has a row.
    std::function<void(ProjectProbe&, std::uint64_t)> addRows;
    std::function<std::shared_ptr<void>(ProjectProbe&, std::uint64_t)> get;
    // Counts the entries of the map, expired ones included.
    std::function<std::size_t(const ProjectProbe&)> size;
    // Must equal the limit that the project uses for this cache: if the limit changes, the number
    // in the suite below has to follow.
    std::size_t threshold;
};

void PrintTo(const PrunedCache& value, std::ostream* out) {
    *out << value.name;
}

class CachePruningTest : public testing::TestWithParam<PrunedCache> {};

// threshold - 1 expired entries are kept; the request that brings the map
// to the threshold removes every expired entry, and only those.
TEST_P(CachePruningTest, ExpiredEntriesGoOnceTheMapReachesItsThreshold) {
    const PrunedCache& cache = GetParam();
    SmallProject files;
    ProjectProbe& project = files.project();
    cache.addRows(project, cache.threshold);
    // The results are dropped at once, so for a threshold of 100 this leaves 99 entries, all
    // expired.
    for (std::uint64_t id = 1; id < cache.threshold; ++id)
        cache.get(project, id);
    EXPECT_EQ(cache.size(project), cache.threshold - 1);

    // Id 1 already has an entry, so it is filled again and the size stays at 99. Holding the
    // object makes it the one old entry that must survive.
    const std::shared_ptr<void> reused = cache.get(project, 1);
    EXPECT_EQ(cache.size(project), cache.threshold - 1);

    // With a threshold of 100 this adds the hundredth entry and triggers the clean-up: ids 2 to 99
    // have expired and go, while 1 and 100 are held and stay.
    const std::shared_ptr<void> last = cache.get(project, cache.threshold);
    EXPECT_EQ(cache.size(project), 2u);
    // The survivors must be the same objects, not ones rebuilt after their entries were lost.
    EXPECT_EQ(cache.get(project, 1), reused);
    EXPECT_EQ(cache.get(project, cache.threshold), last);
}

// Rows up to `count` of each kind; SmallProject already has some.
void addDevices(ProjectProbe& project, std::uint64_t count) {
    // Counts the rows already there, so the loop adds just the missing ones and the ids run up to
    // count.
    while (project.m_devices->getKnownIds().size() < count)
        project.addDevice(1);
}

void addElectrodes(ProjectProbe& project, std::uint64_t count) {
    while (project.m_electrodes->getKnownIds().size() < count)
        project.addElectrode({.deviceID = 1});
}

void addStarts(ProjectProbe& project, std::uint64_t count) {
    // Serves both status caches. The bare one would do without a series, but a full status cannot
    // be built without it.
    while (project.m_statuses->getKnownIds().size() < count)
        project.writeSeries(project.addStatus({.deviceID = 1}), twoSamples());
}

// Electrodes have a limit of 400, the other three caches 100. The channel caches are left to
// ChannelCacheTest, as they are not pruned at these sizes.
INSTANTIATE_TEST_SUITE_P(
    Caches, CachePruningTest,
    testing::Values(PrunedCache{"Devices", addDevices,
                                [](ProjectProbe& p, std::uint64_t id) {
                                    return std::shared_ptr<void>(p.getProjectDevice(id));
                                },
                                [](const ProjectProbe& p) { return p.m_device_cache.size(); }, 100},
                    PrunedCache{"BareStatuses", addStarts,
                                [](ProjectProbe& p, std::uint64_t id) {
                                    return std::shared_ptr<void>(p.getProjectBareStatus(id));
                                },
                                [](const ProjectProbe& p) { return p.m_bare_status_cache.size(); },
                                100},
                    PrunedCache{"Statuses", addStarts,
                                [](ProjectProbe& p, std::uint64_t id) {
                                    return std::shared_ptr<void>(p.getProjectStatus(id));
                                },
                                [](const ProjectProbe& p) { return p.m_status_cache.size(); }, 100},
                    PrunedCache{"Electrodes", addElectrodes,
                                [](ProjectProbe& p, std::uint64_t id) {
                                    return std::shared_ptr<void>(p.getProjectElectrode(id));
                                },
                                [](const ProjectProbe& p) { return p.m_electrode_cache.size(); },
                                400}),
    [](const auto& info) { return info.param.name; });

// Goes to 120 channels, beyond the limit of 100 at which the device and status caches drop expired
// entries, and expects nothing to be dropped.
TEST(ChannelCacheTest, KeepsItsExpiredEntries) {
    SmallProject files;
    ProjectProbe& project = files.project();
    while (project.m_channels->getKnownIds().size() < 120)
        project.addChannel(
            {.statusID = 1, .channelIndex = 3, .AID = 1, .BID = 2, .MID = 3, .NID = 4});
    // Nothing holds the results, so the entries expire at once. Building a full channel also
    // requests its bare channel, which is why both maps reach 120.
    for (std::uint64_t id = 1; id <= 120; ++id)
        project.getProjectChannel(id);
    EXPECT_EQ(project.m_channel_cache.size(), 120u);
    EXPECT_EQ(project.m_bare_channel_cache.size(), 120u);
}

// ----- Time series by start -----

TEST(StartSeriesTest, StartWithoutTimeSeriesHasNoDatasets) {
    SmallProject files;
    ProjectProbe& project = files.project();
    const std::uint64_t id = project.addStatus({.deviceID = 1});
    // Both datasets are refused with the same error, whereas the name of the source file is
    // answered with a fixed text, so callers can ask for it without a series.
    expectMessage<std::range_error>([&] { project.getDataTable(id); }, "unknown data table id");
    expectMessage<std::range_error>([&] { project.getOverloadTable(id); }, "unknown data table id");
    EXPECT_EQ(project.getOrigFile(id), "no timeseries");
}

TEST(StartSeriesTest, DatasetsOfAStartAreOpenedByItsId) {
    SmallProject files;
    ProjectProbe& project = files.project();
    // Despite its name, getNchannel gives the set of channel numbers, here 1 and 3, and not how
    // many there are.
    EXPECT_EQ(project.getDataTable(SmallProject::s_start)->getNchannel(),
              (std::set<std::uint64_t>{1, 3}));
    EXPECT_EQ(project.getOverloadTable(SmallProject::s_start)->getNsample(),
              SmallProject::s_samples);
    EXPECT_EQ(project.getOrigFile(SmallProject::s_start), "recording.bin");
}

} // namespace
