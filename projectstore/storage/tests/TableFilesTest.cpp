/*
 * Checks the device, electrode, status, channel and result tables against the HDF5 file: what
 * creating one stores, which versions and row layouts the openers accept, and how ids are handed
 * out. The fixture gives each test its own project.h5 in a temporary folder. Parameterized suites
 * repeat one check over a list of tables, versions, id lists or stored member types, and single
 * tests cover the remaining rules. Contents that the tables would not produce themselves come from
 * foreignTable, which takes the version and the next id ahead of the rows; an opener then has to
 * accept or refuse the result.
 */
#include "StorageTestFiles.h"
#include "TableProbe.h"
#include "platform/h5/CompoundType.h"
#include "platform/h5/Group.h"
#include "projectstore/storage/ChannelTable.h"
#include "projectstore/storage/DeviceTable.h"
#include "projectstore/storage/ElectrodeTable.h"
#include "projectstore/storage/ResultTable.h"
#include "projectstore/storage/StatusTable.h"
#include "testsupport/ExpectMessage.h"
#include "testsupport/TemporaryDirectory.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using storagetest::foreignTable;

class TableFilesTest : public testing::Test {
protected:
    // The order of these members matters: the path is built from the folder and the file from the
    // path. Destruction runs in reverse, so the file object goes before its folder.
    testsupport::TemporaryDirectory m_folder;
    std::filesystem::path m_path = m_folder.path() / "project.h5";
    h5::File m_file = h5::File::create(m_path, h5::FileCreationProperties());

    // The "version" and "next_id" of a table's dataset as a new reader sees them.
    std::pair<std::uint64_t, std::uint64_t> storedAttributes(const std::string& path) {
        // The values are read through a second, read-only open of the same path, so whatever
        // m_file still buffers is written out first.
        m_file.flush();
        // The File is a temporary that ends with this statement; the data set has to stay usable
        // without it.
        const h5::DataSet dataSet =
            h5::File::open(m_path, h5::File::Access::ReadOnly).dataSet(path);
        // HDF5 can convert between integer types while reading, so a right value would not reveal
        // a wrong stored type. That is why size, sign and element count are checked apart from the
        // values.
        for (const char* name : {"version", "next_id"}) {
            const h5::Attribute attribute = dataSet.attribute(name);
            EXPECT_EQ(attribute.space().elementCount(), 1u) << name;
            EXPECT_EQ(attribute.type().typeClass(), h5::TypeClass::Integer) << name;
            EXPECT_EQ(attribute.type().size(), 8u) << name;
            EXPECT_FALSE(attribute.type().isSigned()) << name;
        }
        return {dataSet.attribute("version").read<std::uint64_t>(),
                dataSet.attribute("next_id").read<std::uint64_t>()};
    }
};

// One kind of table and what a new one should look like. The callbacks name the table themselves,
// so path has to lead from the file's root to the data set they create.
struct NewTable {
    const char* name;
    std::function<void(h5::File&)> create;
    std::function<std::size_t(const h5::File&)> openAndCountIds;
    std::string path;
    std::uint64_t version;
};

class NewTableTest : public TableFilesTest, public testing::WithParamInterface<NewTable> {};

TEST_P(NewTableTest, IsEmptyAtItsCurrentVersionWithNextIdOne) {
    GetParam().create(m_file);
    EXPECT_EQ(storedAttributes(GetParam().path),
              std::make_pair(GetParam().version, std::uint64_t{1}));
    // The row count comes from the data set and the id count from the opener, so neither can hide
    // a mistake in the other.
    EXPECT_EQ(m_file.dataSet(GetParam().path).rows(), 0u);
    EXPECT_EQ(GetParam().openAndCountIds(m_file), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, NewTableTest,
    testing::Values(
        NewTable{
            "Devices", [](h5::File& f) { createDeviceTable(f, "devices"); },
            [](const h5::File& f) { return openDeviceTable(f, "devices").getKnownIds().size(); },
            "devices", 0},
        NewTable{"Electrodes", [](h5::File& f) { createElectrodeTable(f, "electrodes"); },
                 [](const h5::File& f) {
                     return openElectrodeTable(f, "electrodes").getKnownIds().size();
                 },
                 "electrodes", 0},
        NewTable{
            "Status", [](h5::File& f) { createStatusTable(f, "status"); },
            [](const h5::File& f) { return openStatusTable(f, "status").getKnownIds().size(); },
            "status", 2},
        NewTable{
            "Channels", [](h5::File& f) { createChannelTable(f, "channels"); },
            [](const h5::File& f) { return openChannelTable(f, "channels").getKnownIds().size(); },
            "channels", 0},
        NewTable{"Results",
                 [](h5::File& f) {
                     // This table sits inside a group of the same name, which must exist first;
                     // hence the path "results/results" below.
                     h5::Group results = f.createGroup("results");
                     createResultTable(results, "results");
                 },
                 [](const h5::File& f) {
                     return openResultTable(f.group("results"), "results").getKnownIds().size();
                 },
                 "results/results", 1}),
    [](const testing::TestParamInfo<NewTable>& info) { return std::string(info.param.name); });

// One stored version number put to one opener. create returns the data set so that the test can
// overwrite its version attribute before open runs.
struct Version {
    const char* name;
    std::function<h5::DataSet(h5::File&)> create;
    std::function<void(const h5::File&)> open;
    std::uint64_t version;
    const char* refusal; // nullptr: accepted
};

class VersionTest : public TableFilesTest, public testing::WithParamInterface<Version> {};

// The table is created normally and then just its version number is replaced, so the outcome
// depends on that number. Status, for example, is created at version 2 and must still open when 0
// or 1 is stored.
TEST_P(VersionTest, OpenerAcceptsOnlyItsVersions) {
    GetParam().create(m_file).attribute("version").write<std::uint64_t>(GetParam().version);
    if (GetParam().refusal == nullptr)
        EXPECT_NO_THROW(GetParam().open(m_file));
    else
        expectMessage<std::invalid_argument>([&] { GetParam().open(m_file); }, GetParam().refusal);
}

// These wrappers give the tables' create functions one signature and keep the data set alone; the
// table object ends with the return statement.
h5::DataSet devices(h5::File& f) {
    return createDeviceTable(f, "t").dataSet();
}
h5::DataSet electrodes(h5::File& f) {
    return createElectrodeTable(f, "t").dataSet();
}
h5::DataSet channels(h5::File& f) {
    return createChannelTable(f, "t").dataSet();
}
h5::DataSet statuses(h5::File& f) {
    return createStatusTable(f, "t").dataSet();
}
h5::DataSet results(h5::File& f) {
    return createResultTable(f, "t").dataSet();
}
// The opened table is dropped, since the test asks only whether opening throws.
void openDevices(const h5::File& f) {
    openDeviceTable(f, "t");
}
void openElectrodes(const h5::File& f) {
    openElectrodeTable(f, "t");
}
void openChannels(const h5::File& f) {
    openChannelTable(f, "t");
}
void openStatuses(const h5::File& f) {
    openStatusTable(f, "t");
}
void openResults(const h5::File& f) {
    openResultTable(f, "t");
}

// For each table the cases run from version 0 to one past the highest accepted: status takes 0 to
// 2, results 0 and 1, the others 0 alone.
INSTANTIATE_TEST_SUITE_P(
    Tables, VersionTest,
    testing::Values(Version{"Device0", devices, openDevices, 0, nullptr},
                    Version{"Device1", devices, openDevices, 1, "unknwon device table version"},
                    Version{"Electrode0", electrodes, openElectrodes, 0, nullptr},
                    Version{"Electrode1", electrodes, openElectrodes, 1,
                            "unknwon electrode table version"},
                    Version{"Channel0", channels, openChannels, 0, nullptr},
                    Version{"Channel1", channels, openChannels, 1, "unknwon channel table version"},
                    Version{"Status0", statuses, openStatuses, 0, nullptr},
                    Version{"Status1", statuses, openStatuses, 1, nullptr},
                    Version{"Status2", statuses, openStatuses, 2, nullptr},
                    Version{"Status3", statuses, openStatuses, 3, "unknwon status table version"},
                    Version{"Result0", results, openResults, 0, nullptr},
                    Version{"Result1", results, openResults, 1, nullptr},
                    Version{"Result2", results, openResults, 2, "unknwon result table version"}),
    [](const testing::TestParamInfo<Version>& info) { return std::string(info.param.name); });

TEST_F(TableFilesTest, IdsStartAtOneAndAreNeverGivenTwice) {
    DeviceTable table = createDeviceTable(m_file, "devices");
    Project_Device_t device{};
    // The ID a caller presets is ignored: the row gets the table's next id, 1, and 77 turns up
    // nowhere.
    device.ID = 77;
    EXPECT_EQ(table.appendDevice(device), 1u);
    EXPECT_EQ(table.viewNextId(), 2u);
    EXPECT_EQ(table.appendDevice(device), 2u);
    // Deleting the highest id does not lower the next id. The append that follows gives 3 instead
    // of 2 again, and the stored next_id ends at 4.
    table.deleteDevice(2);
    EXPECT_EQ(table.appendDevice(device), 3u);
    EXPECT_EQ(table.getKnownIds(), (std::set<std::uint64_t>{1, 3}));
    EXPECT_EQ(storedAttributes("devices").second, 4u);
}

TEST_F(TableFilesTest, AppendedStatusCarriesItsIdBackAndAResultDoesNot) {
    StatusTable statuses = createStatusTable(m_file, "status");
    Project_Status_t status{};
    EXPECT_EQ(statuses.appendStatus(status), 1u);
    EXPECT_EQ(status.ID, 1u);
    ResultTable results = createResultTable(m_file, "results");
    Project_Result_t result{};
    // The preset 9 shows that appendResult leaves the record alone; a caller has to take the new
    // id, 1, from the return value.
    result.ID = 9;
    EXPECT_EQ(results.appendResult(result), 1u);
    EXPECT_EQ(result.ID, 9u);
}

TEST_F(TableFilesTest, OpeningReadsTheIdsOfTheRows) {
    // Gaps between the ids are allowed as long as they ascend; the next id of 10 lies above the
    // last one.
    const std::vector<Project_Channel_t> rows{{.ID = 2}, {.ID = 5}, {.ID = 9}};
    foreignTable<Project_Channel_t>(m_file, "channels", createChannelType(), 0, 10, rows,
                                    {.chunkRows = 50});
    TableProbe<ChannelTable> table(openChannelTable(m_file, "channels"));
    EXPECT_EQ(table.getKnownIds(), (std::set<std::uint64_t>{2, 5, 9}));
    // The index is the row's position, not the id: 9 is in the third row, so 2. An id that falls
    // in a gap, such as 3, throws and does not yield a neighbouring row.
    EXPECT_EQ(table.getIdIndex(9), 2u);
    expectMessage<std::out_of_range>([&] { table.getIdIndex(3); }, "unknown channel id");
}

struct Damage {
    const char* name;
    std::vector<std::uint64_t> ids;
};

class DamagedTableTest : public TableFilesTest, public testing::WithParamInterface<Damage> {};

// Ids have to rise strictly from row to row. 1, 2, 2, 3 never falls but repeats, and 1, 4, 3
// repeats nothing but falls, so the two cases need both halves of the rule.
TEST_P(DamagedTableTest, IdsThatDoNotAscendAreRefused) {
    std::vector<Project_Device_t> rows;
    for (const std::uint64_t id : GetParam().ids)
        rows.push_back({.ID = id});
    // The next id of 100 is above the ids of both cases, which leaves their order as the reason
    // for the refusal.
    foreignTable<Project_Device_t>(m_file, "devices", createDeviceType(), 0, 100, rows,
                                   {.chunkRows = 50});
    expectMessage<std::runtime_error>([&] { openDeviceTable(m_file, "devices"); },
                                      "corrupted file");
}

INSTANTIATE_TEST_SUITE_P(Ids, DamagedTableTest,
                         testing::Values(Damage{"Repeated", {1, 2, 2, 3}},
                                         Damage{"Descending", {1, 4, 3}}),
                         [](const testing::TestParamInfo<Damage>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(TableFilesTest, ADataSetWithoutIdsIsNoTable) {
    struct Foreign {
        std::uint64_t serial;
    };
    // Two shapes without ids are tried: here a compound row that has a member but no ID, and
    // further down rows that are plain integers and no compound at all.
    const std::vector<Foreign> rows{{1}, {2}};
    foreignTable<Foreign>(m_file, "devices",
                          h5::CompoundType({{"serial", h5::DataType::uint64(), 0}}, 8), 0, 3, rows,
                          {.chunkRows = 50});
    foreignTable<std::uint64_t>(m_file, "channels", h5::DataType::uint64(), 0, 3,
                                std::vector<std::uint64_t>{1, 2}, {.chunkRows = 50});
    expectMessage<std::runtime_error>([&] { openDeviceTable(m_file, "devices"); },
                                      "corrupted file");
    expectMessage<std::runtime_error>([&] { openChannelTable(m_file, "channels"); },
                                      "corrupted file");
}

// A device row of 16 bytes stored with one member changed from the
// record's: HDF5 would convert most of them, but no table of this library
// holds them so, and a damaged type message reads as one of them. The
// types are made when the case runs, not when the cases are listed.
struct StoredMember {
    const char* name;
    h5::DataType (*type)();
    std::size_t offset;
};

// One full row layout; the members are turned into an h5::CompoundType inside the test body.
struct StoredDeviceType {
    const char* name;
    std::vector<StoredMember> members;
};

class StoredDeviceTypeTest : public TableFilesTest,
                             public testing::WithParamInterface<StoredDeviceType> {};

TEST_P(StoredDeviceTypeTest, IsRefusedAsACorruptedFile) {
    std::vector<h5::CompoundMember> members;
    for (const StoredMember& member : GetParam().members)
        members.push_back({member.name, member.type(), member.offset});
    // No rows are stored, so the refusal has to come from the row type. The byte array only stands
    // for a row of 16 bytes.
    foreignTable<std::array<std::uint8_t, 16>>(m_file, "devices", h5::CompoundType(members, 16), 0,
                                               1, {}, {.chunkRows = 50});
    expectMessage<std::runtime_error>([&] { openDeviceTable(m_file, "devices"); },
                                      "corrupted file");
}

// FloatingId keeps the ID at 8 bytes and offset 0, so comparing sizes and offsets alone would let
// it pass; the class of the type has to be compared too.
INSTANTIATE_TEST_SUITE_P(
    Members, StoredDeviceTypeTest,
    testing::Values(StoredDeviceType{"TypeOfFourBytes",
                                     {{"ID", &h5::DataType::uint64, 0},
                                      {"type", &h5::DataType::uint32, 8},
                                      {"serial", &h5::DataType::uint16, 12}}},
                    StoredDeviceType{"FloatingId",
                                     {{"ID", &h5::DataType::float64, 0},
                                      {"type", &h5::DataType::uint16, 8}}},
                    StoredDeviceType{"SerialAsString",
                                     {{"ID", &h5::DataType::uint64, 0},
                                      {"serial", &h5::DataType::utf8String, 8}}}),
    [](const testing::TestParamInfo<StoredDeviceType>& info) {
        return std::string(info.param.name);
    });

TEST_F(TableFilesTest, ATableClaimingRowsItDoesNotStoreIsRefusedWithoutAHugeAllocation) {
    createDeviceTable(m_file, "devices");
    // Raising the extent writes no rows, so the file claims 10^12 of them while holding none. At 8
    // bytes each, the ids alone would need 8 TB of memory if the opener trusted that count.
    m_file.dataSet("devices").resize(1'000'000'000'000ull);
    EXPECT_THROW(openDeviceTable(m_file, "devices"), h5::DataSetException);
}

TEST_F(TableFilesTest, ATableWithoutVersionGivesTheAttributeFailure) {
    h5::DataSet dataSet =
        createChunkedDataSet(m_file, "status", createStatusType(), {.chunkRows = 50});
    // next_id is present, so the version is the one attribute the opener cannot find.
    dataSet.createAttribute<std::uint64_t>("next_id", 1);
    EXPECT_THROW(openStatusTable(m_file, "status"), h5::AttributeException);
}

TEST_F(TableFilesTest, ANextIdNotAboveTheStoredIdsIsRefusedBeforeAnythingIsAppended) {
    const std::vector<Project_Device_t> rows{{.ID = 1}, {.ID = 5}};
    foreignTable<Project_Device_t>(m_file, "devices", createDeviceType(), 0, 5, rows,
                                   {.chunkRows = 50});
    // Opening succeeds although the next id, 5, is already taken by a row. The conflict is
    // reported by the append, and the known ids stay readable until then.
    DeviceTable table = openDeviceTable(m_file, "devices");
    expectMessage<std::runtime_error>([&] { table.appendDevice({}); }, "corrupted file");
    // The append has to fail before it writes. A second row with id 5 would break the ascending
    // order, and the table could not be opened again.
    EXPECT_EQ(m_file.dataSet("devices").rows(), 2u);
    EXPECT_EQ(table.getKnownIds(), (std::set<std::uint64_t>{1, 5}));
}

TEST_F(TableFilesTest, ANextIdThatCannotAdvanceIsRefused) {
    DeviceTable table = createDeviceTable(m_file, "devices");
    // An append would use this id and then have to store one more, which wraps round to 0 in 64
    // bits. It must throw and leave both the next id and the rows as they were.
    table.setNextId(std::numeric_limits<std::uint64_t>::max());
    expectMessage<std::runtime_error>([&] { table.appendDevice({}); }, "corrupted file");
    EXPECT_EQ(table.viewNextId(), std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(m_file.dataSet("devices").rows(), 0u);
}

TEST_F(TableFilesTest, VersionMixinReadsAndUpdatesTheVersion) {
    StatusTable table = createStatusTable(m_file, "status");
    EXPECT_TRUE(table.hasVersion());
    // A new status table starts at 2, so 1 shows that the update took effect, in the object and in
    // the file.
    table.updateVersion(1);
    EXPECT_EQ(table.getVersion(), 1u);
    EXPECT_EQ(storedAttributes("status").first, 1u);
}

} // namespace
