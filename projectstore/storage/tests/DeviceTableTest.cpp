/*
 * Searches, lists and reads devices in a DeviceTable that holds one shared sample, rebuilt in a
 * new file for each fixture test. The sample has a repeated device, equal serials under two types
 * and a gap in its IDs, and the expected values below follow from the order in which it is stored.
 * Calls with unknown IDs must throw and change nothing. The last test has h5py read the same
 * sample, which pins the member names and numbers that other programs see.
 */
#include "projectstore/storage/DeviceTable.h"

#include "StorageTestFiles.h"
#include "testsupport/ExpectMessage.h"
#include "testsupport/ExternalProgram.h"
#include "testsupport/TemporaryDirectory.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace {

using storagetest::storedRows;

// What find returns when no device matches. It is the largest 64-bit value, far from the small IDs
// these tables give out.
constexpr std::uint64_t s_none = std::numeric_limits<std::uint64_t>::max();
constexpr auto s_odd_type = static_cast<DeviceType_t>(0xFFFF);

// The devices every test starts from, stored as IDs 1 .. 7 with ID 6
// deleted: two units that share their serials (1, 2), a repeated device
// (4 repeats 1), the virtual device with the largest serials, and a type
// value that names no model.
void storeSample(DeviceTable& table) {
    // The order matters, since the IDs 1 to 7 are given by position. Deleting 6 at the end puts
    // the ID 7 in row 5, so code that derives a row from an ID by subtracting one would fail on
    // it.
    table.appendDevice({.type = DeviceType_t::VTarkel, .serial = 513, .user_serial = 7});
    table.appendDevice({.type = DeviceType_t::ITarkel, .serial = 513, .user_serial = 7});
    table.appendDevice({.type = DeviceType_t::VTarkel, .serial = 0, .user_serial = 0});
    table.appendDevice({.type = DeviceType_t::VTarkel, .serial = 513, .user_serial = 7});
    table.appendDevice({.type = DeviceType_t::Virtual, .serial = 65535, .user_serial = 65534});
    table.appendDevice({.type = DeviceType_t::Samrel, .serial = 300, .user_serial = 301});
    table.appendDevice({.type = s_odd_type, .serial = 1, .user_serial = 2});
    table.deleteDevice(6);
}

// Makes a device comparable with EXPECT_EQ, member by member. The type becomes its stored number,
// which also works for a value that names no model.
auto columns(const Project_Device_t& device) {
    return std::make_tuple(device.ID, static_cast<std::uint16_t>(device.type), device.serial,
                           device.user_serial);
}

class DeviceTableTest : public testing::Test {
protected:
    void SetUp() override { storeSample(m_table); }

    // The folder, the file and the table each need the one before, so this order must stay. They
    // go in reverse, so the table and the file are released before the folder.
    testsupport::TemporaryDirectory m_folder;
    h5::File m_file =
        h5::File::create(m_folder.path() / "devices.h5", h5::FileCreationProperties());
    DeviceTable m_table = createDeviceTable(m_file, "devices");
};

struct FindCase {
    const char* name;
    // Wider than the 16 bits a serial is stored in, as are the arguments of find, so that cases
    // can pass numbers too large for any device.
    std::uint64_t serial;
    std::uint64_t userSerial;
    DeviceType_t type;
    std::uint64_t id;
};

class DeviceFindTest : public DeviceTableTest, public testing::WithParamInterface<FindCase> {};

TEST_P(DeviceFindTest, GivesTheSmallestIdOfTheTripleOrNone) {
    EXPECT_EQ(m_table.find(GetParam().serial, GetParam().userSerial, GetParam().type),
              GetParam().id);
}

// The oversized serials are chosen to hit a real device if they were cut to 16 bits: 65536 would
// become 0 and match device 3, and 65536 + 513 would become 513 and match device 1. TypeMustMatch
// asks for serials that exist only under another type, and the swapped case has both numbers right
// but in the wrong places.
INSTANTIATE_TEST_SUITE_P(
    Devices, DeviceFindTest,
    testing::Values(
        FindCase{"RepeatedDeviceGivesTheSmallestId", 513, 7, DeviceType_t::VTarkel, 1},
        FindCase{"SameSerialsOfAnotherType", 513, 7, DeviceType_t::ITarkel, 2},
        FindCase{"ZeroSerials", 0, 0, DeviceType_t::VTarkel, 3},
        FindCase{"LargestSerials", 65535, 65534, DeviceType_t::Virtual, 5},
        FindCase{"TypeNamingNoModel", 1, 2, s_odd_type, 7},
        FindCase{"TypeMustMatch", 0, 0, DeviceType_t::ITarkel, s_none},
        FindCase{"SerialsAreNotSwapped", 7, 513, DeviceType_t::VTarkel, s_none},
        FindCase{"Serial65536NeverMatchesZero", 65536, 0, DeviceType_t::VTarkel, s_none},
        FindCase{"SerialAbove16BitsNeverMatches", 65536 + 513, 7, DeviceType_t::VTarkel, s_none},
        FindCase{"UserSerialAbove16BitsNeverMatches", 0, 65536, DeviceType_t::VTarkel, s_none},
        FindCase{"AllOnesSerialNeverMatches", s_none, s_none, DeviceType_t::Virtual, s_none},
        FindCase{"DeletedDeviceIsNotFound", 300, 301, DeviceType_t::Samrel, s_none}),
    [](const testing::TestParamInfo<FindCase>& info) { return std::string(info.param.name); });

struct SerialCase {
    const char* name;
    std::uint64_t serial;
    std::uint64_t userSerial;
    std::set<std::uint64_t> ids;
};

class DeviceFindBySerialTest : public DeviceTableTest,
                               public testing::WithParamInterface<SerialCase> {};

TEST_P(DeviceFindBySerialTest, GivesTheDevicesOfEveryType) {
    EXPECT_EQ(m_table.findBySerial(GetParam().serial, GetParam().userSerial), GetParam().ids);
}

// Unlike find, this search returns repeats and ignores the type: 513 and 7 give 1, 2 and 4, where
// find gives one ID per type. A user serial of 65536 + 7 cut to 16 bits would wrongly give the
// same three.
INSTANTIATE_TEST_SUITE_P(
    Devices, DeviceFindBySerialTest,
    testing::Values(SerialCase{"TwoTypesAndARepeat", 513, 7, {1, 2, 4}},
                    SerialCase{"ZeroSerials", 0, 0, {3}},
                    SerialCase{"LargestSerials", 65535, 65534, {5}},
                    SerialCase{"SerialsAreNotSwapped", 7, 513, {}},
                    SerialCase{"Serial65536NeverMatchesZero", 65536, 0, {}},
                    SerialCase{"UserSerialAbove16BitsNeverMatches", 513, 65536 + 7, {}},
                    SerialCase{"DeletedDeviceIsNotFound", 300, 301, {}}),
    [](const testing::TestParamInfo<SerialCase>& info) { return std::string(info.param.name); });

TEST_F(DeviceTableTest, ListsKeepTheSmallestIdOfARepeatedDevice) {
    using Serials = std::map<DeviceTable::SerialPair, std::uint64_t>;
    // Device 4 is absent because it repeats device 1 and the smaller ID is kept. Samrel is absent
    // because its only device, 6, was deleted.
    const std::map<DeviceType_t, Serials> expected{
        {DeviceType_t::ITarkel, Serials{{{513, 7}, 2}}},
        {DeviceType_t::VTarkel, Serials{{{0, 0}, 3}, {{513, 7}, 1}}},
        {DeviceType_t::Virtual, Serials{{{65535, 65534}, 5}}},
        {s_odd_type, Serials{{{1, 2}, 7}}}};
    EXPECT_EQ(m_table.listByTypeBySerial(), expected);
    EXPECT_EQ(m_table.listTypes(),
              (std::set<DeviceType_t>{DeviceType_t::ITarkel, DeviceType_t::VTarkel,
                                      DeviceType_t::Virtual, s_odd_type}));
}

TEST_F(DeviceTableTest, SearchesFindTheNextRepeatOnceTheFirstIsDeleted) {
    // With device 1 gone, its repeat 4 becomes the smallest match, so the searches have to follow
    // deletions.
    m_table.deleteDevice(1);
    EXPECT_EQ(m_table.find(513, 7, DeviceType_t::VTarkel), 4u);
    EXPECT_EQ(m_table.listByTypeBySerial().at(DeviceType_t::VTarkel).at({513, 7}), 4u);
    m_table.deleteDevice(std::set<std::uint64_t>{2, 4});
    EXPECT_EQ(m_table.find(513, 7, DeviceType_t::VTarkel), s_none);
    EXPECT_EQ(m_table.findBySerial(513, 7), std::set<std::uint64_t>{});
    // Device 2 was the only ITarkel, so its type leaves the list with it.
    EXPECT_EQ(m_table.listTypes().count(DeviceType_t::ITarkel), 0u);
}

TEST_F(DeviceTableTest, GettersGiveTheColumnsOfTheRow) {
    const std::vector<Project_Device_t> expected{
        {1, DeviceType_t::VTarkel, 513, 7},       {2, DeviceType_t::ITarkel, 513, 7},
        {3, DeviceType_t::VTarkel, 0, 0},         {4, DeviceType_t::VTarkel, 513, 7},
        {5, DeviceType_t::Virtual, 65535, 65534}, {7, s_odd_type, 1, 2}};
    // Each getter is checked against the full record, including the ID 7, whose row number is not
    // its ID less one.
    for (const Project_Device_t& device : expected) {
        SCOPED_TRACE(device.ID);
        EXPECT_EQ(columns(m_table.getDevice(device.ID)), columns(device));
        EXPECT_EQ(m_table.getDeviceSerial(device.ID), device.serial);
        EXPECT_EQ(m_table.getDeviceUserSerial(device.ID), device.user_serial);
        EXPECT_EQ(m_table.getDeviceType(device.ID), device.type);
    }
    // Pins the number behind Virtual. Types are stored as numbers, so changing this one would give
    // existing files another meaning.
    EXPECT_EQ(static_cast<std::uint16_t>(m_table.getDeviceType(5)), 0x8000);
}

TEST(EmptyDeviceTableTest, FindsNothing) {
    testsupport::TemporaryDirectory folder;
    h5::File file = h5::File::create(folder.path() / "devices.h5", h5::FileCreationProperties());
    const DeviceTable table = createDeviceTable(file, "devices");
    // A search without a match returns a value or an empty container; only calls that name an
    // unknown ID throw.
    EXPECT_EQ(table.find(0, 0, DeviceType_t::Unknown), s_none);
    EXPECT_TRUE(table.findBySerial(0, 0).empty());
    EXPECT_TRUE(table.listByTypeBySerial().empty());
    EXPECT_TRUE(table.listTypes().empty());
}

struct FailingCall {
    const char* name;
    // Takes the table as an argument because the cases are built before any fixture, and so any
    // table, exists.
    std::function<void(DeviceTable&)> call;
};

class UnknownDeviceTest : public DeviceTableTest,
                          public testing::WithParamInterface<FailingCall> {};

TEST_P(UnknownDeviceTest, ThrowsAndLeavesTheTableAsItWas) {
    // The rows are read from the file before and after the call, so a partial change would show
    // even if the table in memory looked right.
    const std::vector<Project_Device_t> rows =
        storedRows<Project_Device_t>(m_file.dataSet("devices"), createDeviceType());
    expectMessage<std::out_of_range>([&] { GetParam().call(m_table); }, "unknown device id");
    const std::vector<Project_Device_t> now =
        storedRows<Project_Device_t>(m_file.dataSet("devices"), createDeviceType());
    ASSERT_EQ(now.size(), rows.size());
    for (std::size_t row = 0; row < rows.size(); ++row)
        EXPECT_EQ(columns(now[row]), columns(rows[row])) << row;
    EXPECT_EQ(m_table.getKnownIds(), (std::set<std::uint64_t>{1, 2, 3, 4, 5, 7}));
    EXPECT_EQ(m_table.viewNextId(), 8u);
}

// Three kinds of unknown ID: 6 was deleted, 0 is never given and 8 is the next to be given. In the
// set {1, 6} the first ID is valid, so device 1 must survive the failure caused by the second.
INSTANTIATE_TEST_SUITE_P(
    Calls, UnknownDeviceTest,
    testing::Values(
        FailingCall{"GetDeviceOfADeletedId", [](DeviceTable& t) { t.getDevice(6); }},
        FailingCall{"GetDeviceSerialOfIdZero", [](DeviceTable& t) { t.getDeviceSerial(0); }},
        FailingCall{"GetDeviceUserSerialPastTheLast",
                    [](DeviceTable& t) { t.getDeviceUserSerial(8); }},
        FailingCall{"GetDeviceTypeOfADeletedId", [](DeviceTable& t) { t.getDeviceType(6); }},
        FailingCall{"DeleteAnAlreadyDeletedId", [](DeviceTable& t) { t.deleteDevice(6); }},
        FailingCall{"DeleteASetHoldingADeletedId",
                    [](DeviceTable& t) {
                        t.deleteDevice(std::set<std::uint64_t>{1, 6});
                    }}),
    [](const testing::TestParamInfo<FailingCall>& info) { return std::string(info.param.name); });

TEST(DeviceTableOutsideReaderTest, H5pyReadsTheAppendedDevicesByMemberName) {
    testsupport::TemporaryDirectory folder;
    const std::string path = (folder.path() / "devices.h5").string();
    {
        // The scope closes the table and the file before the other program opens the path; until
        // then data may still be unwritten, and HDF5 may hold a lock on the file.
        h5::File file = h5::File::create(path, h5::FileCreationProperties());
        DeviceTable table = createDeviceTable(file, "devices");
        storeSample(table);
    }
    const testsupport::ProgramOutput values =
        testsupport::runProgram({"/usr/bin/python3", "-c",
                                 "import h5py, sys\n"
                                 "d = h5py.File(sys.argv[1], 'r')['devices']\n"
                                 "for name in ('ID', 'type', 'serial', 'user_serial'):\n"
                                 "    print(name, d[name].tolist())\n"
                                 "print('next_id', int(d.attrs['next_id']))\n",
                                 path});
    // Stops with the program's error output if Python or h5py fails, since comparing the printed
    // values would then say nothing useful.
    ASSERT_EQ(values.exitCode, 0) << values.err;
    // The types show the raw numbers: 2 for VTarkel, 1 for ITarkel, 32768 for Virtual and 65535
    // for the value without a model. next_id is 8 although six rows remain, so the attribute does
    // not follow the row count.
    EXPECT_EQ(values.out, "ID [1, 2, 3, 4, 5, 7]\n"
                          "type [2, 1, 2, 2, 32768, 65535]\n"
                          "serial [513, 513, 0, 513, 65535, 1]\n"
                          "user_serial [7, 7, 0, 7, 65534, 2]\n"
                          "next_id 8\n");
}

} // namespace
