/*
 * Builds a small valid project file, plants one defect in it, and checks what opening the file
 * then does. Opened with false as the second argument, a broken project is refused with a known
 * exception; opened with true, it is repaired and must pass the check afterwards. ProjectProbe
 * brings the tables and maintenance calls within reach, the add, edit and replace helpers write
 * through it, and two lists of defects feed the parameterised tests. The fixture closes the
 * project after each step, so the next open starts from what the file holds. The last tests call
 * the orphan deletions directly on a project kept open.
 */
#include "platform/h5/Exceptions.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/storage/ResultDataGroupFiles.h"
#include "projectstore/storage/TimeSeriesFiles.h"
#include "testsupport/FileBytes.h"
#include "testsupport/TemporaryDirectory.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <limits>
#include <optional>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

// A project with its tables, groups and maintenance operations in reach.
class ProjectProbe : public ProjectFile {
public:
    using ProjectFile::ProjectFile;

    using ProjectFile::checkIntegrity;
    using ProjectFile::checkIntegrityAndRepair;
    using ProjectFile::deleteOrphanedChannels;
    using ProjectFile::deleteOrphanedDevices;
    using ProjectFile::deleteOrphanedElectrodes;
    using ProjectFile::deleteOrphanedStatus;

    using ProjectFile::m_channels;
    using ProjectFile::m_devices;
    using ProjectFile::m_electrodes;
    using ProjectFile::m_results;
    using ProjectFile::m_statuses;
    using ProjectFile::m_timeseries;
    using ProjectFile::m_timeseries_ids;
    using ProjectFile::m_vector_data;

    // A start's group is named by the decimal id of its status: status 2 has the group "2".
    h5::Group start(std::uint64_t statusId) const {
        return m_timeseries.group(std::to_string(statusId));
    }
};

constexpr std::uint64_t s_none = std::numeric_limits<std::uint64_t>::max();
// Must stay an id that no table gives; the small project's ids end at 4.
constexpr std::uint64_t s_unknown = 99;
// The row count of both the series and their status, which the check compares. The defects use 3
// and 6 to be off in either direction.
constexpr std::uint64_t s_rows = 4;

// The ids of the small project that every fixture starts from: an I device
// (electrodes A, B) whose start has I channel 0, a V device (electrodes M,
// N) whose start has V channels 0 and 1, a result of V channel 0 with the I
// channel and a result of V channel 1 alone. Every table gives ids from 1.
namespace ids {
constexpr std::uint64_t iDevice = 1, vDevice = 2;
constexpr std::uint64_t a = 1, b = 2, m = 3, n = 4;
// Status ids, and also the names of the time series groups.
constexpr std::uint64_t iStart = 1, vStart = 2;
// Ids in the channel table, not to be confused with the channel indexes that name the dataset
// columns: channel id 3 is index 1 of start 2.
constexpr std::uint64_t iChannel = 1, vChannel0 = 2, vChannel1 = 3;
constexpr std::uint64_t ivResult = 1, vOnlyResult = 2;
} // namespace ids

// A sample that tells its channel and its row apart, exact in a double.
double sample(std::uint64_t channel, std::uint64_t row) {
    // Channel 1, row 2 gives 1002.25. Channels stay apart as long as there are fewer than 1000
    // rows, and a quarter has an exact binary form, so the tests can compare with equality.
    return static_cast<double>(channel) * 1000.0 + static_cast<double>(row) + 0.25;
}

std::vector<double> samples(std::uint64_t channel, std::uint64_t rows) {
    std::vector<double> values;
    for (std::uint64_t row = 0; row < rows; ++row)
        values.push_back(sample(channel, row));
    return values;
}

// The pattern shifts with the channel, so swapped columns show: of four rows, channel 0 flags rows
// 0 and 3, channel 1 flags row 2 alone.
std::vector<bool> overloadFlags(std::uint64_t channel, std::uint64_t rows) {
    std::vector<bool> flags;
    for (std::uint64_t row = 0; row < rows; ++row)
        flags.push_back((row + channel) % 3 == 0);
    return flags;
}

// One flag per row for the whole dataset, not per channel; of four rows, 1 and 3 are set.
std::vector<bool> ppsFlags(std::uint64_t rows) {
    std::vector<bool> flags;
    for (std::uint64_t row = 0; row < rows; ++row)
        flags.push_back(row % 2 == 1);
    return flags;
}

void writeOverload(h5::Group& start, const std::vector<std::uint64_t>& channels,
                   std::uint64_t rows) {
    ChannelOverloadTable overload = createChannelOverloadTable(start, "overload", channels, rows);
    for (const std::uint64_t channel : channels)
        overload.setChannel(channel, overloadFlags(channel, rows));
}

// The file name and the PPS flags are stored along with the samples so that a test can tell
// whether a repaired dataset still carries them.
void writeData(h5::Group& start, const std::vector<std::uint64_t>& channels, std::uint64_t rows) {
    ChannelDataTable data = createChannelDataTable(start, "data", channels, rows);
    data.setOrigFile("recording.bin");
    data.setPPS(ppsFlags(rows));
    for (const std::uint64_t channel : channels)
        data.setChannel(channel, samples(channel, rows));
}

// Replaces both datasets of a start.
void replaceSeries(h5::Group start, const std::vector<std::uint64_t>& dataChannels,
                   const std::vector<std::uint64_t>& overloadChannels, std::uint64_t rows) {
    // The old links go first, since HDF5 refuses to create an object under a name already taken in
    // the group.
    start.unlink("data");
    start.unlink("overload");
    writeData(start, dataChannels, rows);
    writeOverload(start, overloadChannels, rows);
}

// Replaces both datasets of a start by datasets of `rows` rows of which
// nothing is written: a file that claims far more samples than it stores.
void replaceSeriesUnwritten(h5::Group start, const std::vector<std::uint64_t>& channels,
                            std::uint64_t rows) {
    start.unlink("data");
    start.unlink("overload");
    // The returned tables are dropped without a setChannel: the datasets have their full extent
    // and columns, but no sample or flag is written.
    createChannelDataTable(start, "data", channels, rows);
    createChannelOverloadTable(start, "overload", channels, rows);
}

std::uint64_t addDevice(ProjectProbe& project, DeviceType_t type, std::uint16_t serial) {
    return project.m_devices->appendDevice({.type = type, .serial = serial});
}

std::uint64_t addElectrode(ProjectProbe& project, std::uint64_t deviceId, std::uint64_t number) {
    return project.m_electrodes->appendElectrode({.deviceID = deviceId, .raw_num = number}, false);
}

// The status counts s_rows samples even when no series is added for it, which is how the orphan
// tests get a start without data.
std::uint64_t addStatus(ProjectProbe& project, std::uint64_t deviceId) {
    Project_Status_t status{.deviceID = deviceId, .n_sample = s_rows};
    return project.m_statuses->appendStatus(status);
}

std::uint64_t addChannel(ProjectProbe& project, std::uint64_t statusId, std::uint64_t index,
                         Channel_Data_t type) {
    return project.m_channels->appendChannel({.statusID = statusId,
                                              .channelIndex = index,
                                              .AID = ids::a,
                                              .BID = ids::b,
                                              .MID = type == Channel_Data_t::I ? ids::a : ids::m,
                                              .NID = type == Channel_Data_t::I ? ids::b : ids::n,
                                              .type = type});
}

// The V channel comes first. Both arguments are ids of the channel table, and s_none as the second
// makes a result of the V channel alone.
std::uint64_t addResult(ProjectProbe& project, std::uint64_t vChannel, std::uint64_t iChannel) {
    Project_Result_t result{};
    result.VchanID = vChannel;
    result.IchanID = iChannel;
    const std::uint64_t id = project.m_results->appendResult(result);
    // A result needs a data group named by its own id, or the check reports missing result vector
    // data.
    createResultDataGroup(*project.m_vector_data, id, {});
    return id;
}

// The channels here are indexes within the start, as in the channel rows' channelIndex, not
// channel ids.
void addSeries(ProjectProbe& project, std::uint64_t statusId,
               const std::vector<std::uint64_t>& channels) {
    h5::Group start = project.m_timeseries.createGroup(std::to_string(statusId));
    writeData(start, channels, s_rows);
    writeOverload(start, channels, s_rows);
    // The group was made directly in the file, so the project's set of start ids has to be told of
    // it separately.
    project.m_timeseries_ids.insert(statusId);
}

// The order of the calls fixes the ids, since each table counts from 1. Each assertion pins one
// constant of `ids` before later rows refer to it; a reordering would otherwise link the wrong
// rows without notice.
void buildSmallProject(ProjectProbe& project) {
    ASSERT_EQ(addDevice(project, DeviceType_t::ITarkel, 10), ids::iDevice);
    ASSERT_EQ(addDevice(project, DeviceType_t::VTarkel, 20), ids::vDevice);
    ASSERT_EQ(addElectrode(project, ids::iDevice, 1), ids::a);
    ASSERT_EQ(addElectrode(project, ids::iDevice, 2), ids::b);
    ASSERT_EQ(addElectrode(project, ids::vDevice, 1), ids::m);
    ASSERT_EQ(addElectrode(project, ids::vDevice, 2), ids::n);
    ASSERT_EQ(addStatus(project, ids::iDevice), ids::iStart);
    ASSERT_EQ(addStatus(project, ids::vDevice), ids::vStart);
    ASSERT_EQ(addChannel(project, ids::iStart, 0, Channel_Data_t::I), ids::iChannel);
    ASSERT_EQ(addChannel(project, ids::vStart, 0, Channel_Data_t::V), ids::vChannel0);
    ASSERT_EQ(addChannel(project, ids::vStart, 1, Channel_Data_t::V), ids::vChannel1);
    addSeries(project, ids::iStart, {0});
    addSeries(project, ids::vStart, {0, 1});
    ASSERT_EQ(addResult(project, ids::vChannel0, ids::iChannel), ids::ivResult);
    ASSERT_EQ(addResult(project, ids::vChannel1, s_none), ids::vOnlyResult);
}

// Reads the row, changes a copy and writes it back, so the fields that `edit` leaves alone keep
// their values and a defect stays confined to one field.
template <class Edit> void editStatus(ProjectProbe& project, std::uint64_t id, Edit edit) {
    Project_Status_t status = project.m_statuses->getStatus(id);
    edit(status);
    project.m_statuses->writeStatus(status);
}

template <class Edit> void editChannel(ProjectProbe& project, std::uint64_t id, Edit edit) {
    Project_Channel_t channel = project.m_channels->getChannel(id);
    edit(channel);
    project.m_channels->writeChannel(channel);
}

// Changes the table row alone. The result's data group stays, so a broken channel reference is not
// mixed with a missing group.
template <class Edit> void editResult(ProjectProbe& project, std::uint64_t id, Edit edit) {
    Project_Result_t result = project.m_results->getResult(id);
    edit(result);
    project.m_results->writeResult(result);
}

// The class of a failure, and whether its text is fixed.
enum class Failure { OutOfRange, Length, Argument, H5 };

const char* describe(Failure failure) {
    switch (failure) {
    case Failure::OutOfRange:
        return "std::out_of_range";
    case Failure::Length:
        return "std::length_error";
    case Failure::Argument:
        return "std::invalid_argument";
    case Failure::H5:
        return "h5::Exception";
    }
    // Reached only by a value that is none of the enumerators.
    return "";
}

// The class and the text of what `call` threw.
std::pair<std::string, std::string> failureOf(const std::function<void()>& call) {
    // The three standard classes are siblings under std::logic_error, so their order is free, but
    // they must stand before std::exception, which would catch them all.
    try {
        call();
    } catch (const h5::Exception& error) {
        return {describe(Failure::H5), error.what()};
    } catch (const std::length_error& error) {
        return {describe(Failure::Length), error.what()};
    } catch (const std::out_of_range& error) {
        return {describe(Failure::OutOfRange), error.what()};
    } catch (const std::invalid_argument& error) {
        return {describe(Failure::Argument), error.what()};
    } catch (const std::exception& error) {
        // A label that describe never returns, so the comparison in the test fails and shows the
        // class as unexpected.
        return {"another exception", error.what()};
    }
    // Nothing was thrown; this label matches no expected failure either, so a defect that goes
    // unnoticed fails its test.
    return {"nothing", ""};
}

// One broken link of the small project, and how the check reports it (an
// HDF5 failure has no fixed text: `message` is empty).
struct Defect {
    // Becomes the end of the test's name, so it has to be unique within its list and made of
    // letters and digits, as GoogleTest requires.
    const char* name;
    // Receives a valid project, already open, and damages it; the project is closed right after.
    std::function<void(ProjectProbe&)> breakLink;
    Failure failure;
    // Compared with the whole text of the exception, not searched for within it.
    const char* message;
};

std::string defectName(const testing::TestParamInfo<Defect>& info) {
    return info.param.name;
}

// Defects that the repair removes, the messages in the order of the check.
const std::vector<Defect> s_link_defects = {
    {"StatusOfUnknownDevice",
     [](ProjectProbe& p) { editStatus(p, ids::vStart, [](auto& s) { s.deviceID = s_unknown; }); },
     Failure::OutOfRange, "status associated with unknown device"},
    {"ChannelOfUnknownStatus",
     [](ProjectProbe& p) { addChannel(p, s_unknown, 0, Channel_Data_t::V); }, Failure::OutOfRange,
     "channel associated with unknown status"},
    {"StartWithoutChannels",
     [](ProjectProbe& p) { p.m_timeseries.link(p.start(ids::iStart), "42"); }, Failure::OutOfRange,
     "start data associated with unknown status"},
    {"DataSetAsideByUnfinishedRebuild",
     [](ProjectProbe& p) {
         // A second hard link to the same dataset: "data" is still there and whole, and the mere
         // presence of "temp" makes the check fail.
         p.start(ids::vStart).link(p.start(ids::vStart).dataSet("data"), "temp");
     },
     Failure::OutOfRange, "times series data with an unfinished rebuild"},
    {"OverloadSetAsideWithoutItsSuccessor",
     [](ProjectProbe& p) {
         h5::Group start = p.start(ids::vStart);
         // Linked under the new name before the old one goes, because HDF5 frees an object with
         // its last link. The other order would lose the flags.
         start.link(start.dataSet("overload"), "temp");
         start.unlink("overload");
     },
     Failure::OutOfRange, "times series data with an unfinished rebuild"},
    {"DataLeftOnlyUnderTemp",
     [](ProjectProbe& p) {
         h5::Group start = p.start(ids::vStart);
         start.link(start.dataSet("data"), "temp");
         // "data" is now missing too, yet the expected text is that of the unfinished rebuild, so
         // the check has to notice "temp" before it tries to open the dataset.
         start.unlink("data");
     },
     Failure::OutOfRange, "times series data with an unfinished rebuild"},
    {"StatusCountsOtherSampleNumber",
     [](ProjectProbe& p) { editStatus(p, ids::iStart, [](auto& s) { s.n_sample = 6; }); },
     Failure::OutOfRange, "times series data with wrong sample number"},
    {"DataOfFarMoreRowsThanStored",
     [](ProjectProbe& p) { replaceSeriesUnwritten(p.start(ids::iStart), {0}, 1ull << 30); },
     Failure::OutOfRange, "times series data with wrong sample number"},
    {"SeriesOfOtherRowCount",
     [](ProjectProbe& p) {
         // Both datasets have 3 rows and agree with each other; what they contradict is the
         // status, which counts 4.
         replaceSeries(p.start(ids::vStart), {0, 1}, {0, 1}, 3);
     },
     Failure::OutOfRange, "times series data with wrong sample number"},
    {"DataWithUnknownChannel",
     [](ProjectProbe& p) {
         // Index 7 is in both datasets, so they are consistent with each other, and the defect is
         // that no channel row of this start has that index.
         replaceSeries(p.start(ids::vStart), {0, 1, 7}, {0, 1, 7}, s_rows);
     },
     Failure::OutOfRange, "times series data pointing to unknown channel number"},
    {"DataWithOnlyUnknownChannels",
     [](ProjectProbe& p) { replaceSeries(p.start(ids::iStart), {7}, {7}, s_rows); },
     Failure::OutOfRange, "times series data pointing to unknown channel number"},
    {"OverloadAloneOfOtherRowCount",
     [](ProjectProbe& p) {
         h5::Group start = p.start(ids::vStart);
         start.unlink("overload");
         // The data keeps its 4 rows and agrees with the status, so the failure falls on the
         // overload and has a text of its own.
         writeOverload(start, {0, 1}, 3);
     },
     Failure::OutOfRange, "overload data with wrong sample number"},
    {"OverloadMissing", [](ProjectProbe& p) { p.start(ids::vStart).unlink("overload"); },
     Failure::H5, ""},
    {"OverloadWithFewerChannels",
     [](ProjectProbe& p) {
         h5::Group start = p.start(ids::vStart);
         start.unlink("overload");
         // The row count is right, but the overload has column 0 where the data has 0 and 1.
         writeOverload(start, {0}, s_rows);
     },
     Failure::OutOfRange, "times series data not consistent with overload data"},
    {"ElectrodeOfUnknownDevice", [](ProjectProbe& p) { addElectrode(p, s_unknown, 1); },
     Failure::OutOfRange, "electrode associated with unknown device"},
    {"ChannelWithUnknownElectrode",
     [](ProjectProbe& p) { editChannel(p, ids::vChannel1, [](auto& c) { c.NID = s_unknown; }); },
     Failure::OutOfRange, "channel associated with unknown electrode"},
    {"SurplusDataGroup", [](ProjectProbe& p) { createResultDataGroup(*p.m_vector_data, 77, {}); },
     Failure::Length, "missing result vector data"},
    {"ResultOfUnknownVChannel",
     [](ProjectProbe& p) { editResult(p, ids::ivResult, [](auto& r) { r.VchanID = s_unknown; }); },
     Failure::OutOfRange, "result associated with unknown V chan"},
    {"ResultOfUnknownIChannel",
     [](ProjectProbe& p) { editResult(p, ids::ivResult, [](auto& r) { r.IchanID = s_unknown; }); },
     Failure::OutOfRange, "result associated with unknown I chan"},
    {"ResultWithAnotherResultsDataGroup",
     [](ProjectProbe& p) {
         // One group goes and another comes, so there are still two groups for two results.
         // Comparing the numbers is not enough here: the check must miss group "1" by name, which
         // gives out_of_range, where a surplus group gives length_error.
         p.m_vector_data->unlink(std::to_string(ids::ivResult));
         createResultDataGroup(*p.m_vector_data, 77, {});
     },
     Failure::OutOfRange, "missing result vector data"},
};

// Data-group names that carry no result id: the check refuses them.
const std::vector<Defect> s_name_defects = {
    {"DataGroupNamedWithoutNumber", [](ProjectProbe& p) { p.m_vector_data->createGroup("x"); },
     Failure::Argument, "invalid stoull argument"},
    {"DataGroupNumberBeyond64Bits",
     [](ProjectProbe& p) { p.m_vector_data->createGroup("18446744073709551616"); },
     Failure::OutOfRange, "stoull argument out of range"},
};

// Gives each test its own folder with a freshly built small project, closed by the time the test
// body starts.
class ProjectFileIntegrityTest : public testing::Test {
protected:
    void SetUp() override {
        ProjectProbe project(m_path.string(), false);
        buildSmallProject(project);
    }

    // Opens with the check, so the file must still be valid: a second call after a first defect
    // would throw at the open instead of adding another. The project closes on return, and the
    // test then sees the damage as stored.
    void breakProject(const std::function<void(ProjectProbe&)>& breakLink) {
        ProjectProbe project(m_path.string(), false);
        breakLink(project);
    }

    ProjectProbe repaired() {
        // A temporary: the repair runs in its constructor, and the project is closed again at the
        // end of the statement.
        ProjectFile(m_path.string(), true);
        // Opening without repair runs the check once more, so a test that calls this also fails
        // when the repair leaves a defect behind.
        return ProjectProbe(m_path.string(), false);
    }

    // `channel` is the column's index in the start, not an id of the channel table.
    std::vector<double> storedSamples(const ProjectProbe& project, std::uint64_t statusId,
                                      std::uint64_t channel) const {
        std::vector<double> values;
        openChannelDataTable(project.start(statusId), "data").getChannel(channel, values);
        return values;
    }

    // Declared before m_path, whose initializer reads it.
    testsupport::TemporaryDirectory m_folder;
    std::filesystem::path m_path = m_folder.path() / "project.h5";
};

// The base fixture is already a testing::Test, so the parameter comes in through
// WithParamInterface rather than TestWithParam, which would bring a second Test base.
class IntegrityCheckTest : public ProjectFileIntegrityTest,
                           public testing::WithParamInterface<Defect> {};

TEST_P(IntegrityCheckTest, RefusesTheFileWithTheTextOfTheBrokenLink) {
    breakProject(GetParam().breakLink);
    // The constructor itself must throw; the temporary project is not used further.
    const auto [failure, message] = failureOf([&] { ProjectFile(m_path.string(), false); });
    EXPECT_EQ(failure, describe(GetParam().failure));
    // For HDF5 failures the class alone counts, since their text comes from the library.
    if (GetParam().failure != Failure::H5) {
        EXPECT_EQ(message, GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(Links, IntegrityCheckTest, testing::ValuesIn(s_link_defects), defectName);
// These defects are checked for refusal alone; the repair suite below runs on the link defects.
INSTANTIATE_TEST_SUITE_P(Names, IntegrityCheckTest, testing::ValuesIn(s_name_defects), defectName);

class RepairInvariantTest : public ProjectFileIntegrityTest,
                            public testing::WithParamInterface<Defect> {};

// Covers each link defect without saying what the repair should keep or delete; the single tests
// further down do that for chosen cases.
TEST_P(RepairInvariantTest, LeavesAFileThatPassesTheCheck) {
    breakProject(GetParam().breakLink);
    {
        // The check first runs on the project that has just been repaired and is still open, so
        // tables in memory that no longer match the file would show.
        ProjectProbe project(m_path.string(), true);
        EXPECT_NO_THROW(project.checkIntegrity());
    }
    // The second check reads the closed file from scratch and would catch a repair that was not
    // written out.
    EXPECT_NO_THROW(ProjectFile(m_path.string(), false));
}

INSTANTIATE_TEST_SUITE_P(Links, RepairInvariantTest, testing::ValuesIn(s_link_defects), defectName);

// HDF5 stamps the times of what it writes to the second; the pause lets
// any write show in the bytes.
TEST_F(ProjectFileIntegrityTest, AFileThatFailsTheCheckKeepsItsBytes) {
    breakProject([](ProjectProbe& p) {
        editResult(p, ids::ivResult, [](auto& r) { r.VchanID = s_unknown; });
    });
    // Read once breakProject has closed the file, so the bytes already include the damage and
    // whatever closing writes.
    const std::string before = testsupport::readFileBytes(m_path);
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    EXPECT_THROW(ProjectFile(m_path.string(), false), std::out_of_range);
    EXPECT_EQ(testsupport::readFileBytes(m_path), before);
}

TEST_F(ProjectFileIntegrityTest, SmallProjectWithAVOnlyResultPassesCheckAndRepair) {
    EXPECT_NO_THROW(ProjectFile(m_path.string(), false));
    const ProjectProbe project = repaired();
    EXPECT_EQ(project.m_results->getKnownIds(),
              (std::set<std::uint64_t>{ids::ivResult, ids::vOnlyResult}));
    EXPECT_EQ(project.m_channels->getKnownIds(),
              (std::set<std::uint64_t>{ids::iChannel, ids::vChannel0, ids::vChannel1}));
    EXPECT_EQ(project.m_timeseries_ids, (std::set<std::uint64_t>{ids::iStart, ids::vStart}));
}

// The repair has to take column 7 out of data and overload alike; dropping it from one would leave
// two datasets with different channels, itself a defect.
TEST_F(ProjectFileIntegrityTest, RepairDropsAnUnknownChannelFromBothDatasets) {
    breakProject([](ProjectProbe& p) {
        replaceSeries(p.start(ids::vStart), {0, 1, 7}, {0, 1, 7}, s_rows);
    });
    const ProjectProbe project = repaired();
    const ChannelDataTable data = openChannelDataTable(project.start(ids::vStart), "data");
    const ChannelOverloadTable overload =
        openChannelOverloadTable(project.start(ids::vStart), "overload");
    EXPECT_EQ(data.getNchannel(), (std::set<std::uint64_t>{0, 1}));
    EXPECT_EQ(overload.getNchannel(), (std::set<std::uint64_t>{0, 1}));
    // The file name and the PPS flags belong to the dataset as a whole and must survive the
    // removal of a column.
    EXPECT_EQ(data.getOrigFile(), "recording.bin");
    std::vector<bool> pps;
    data.getPPS(pps);
    EXPECT_EQ(pps, ppsFlags(s_rows));
    // The remaining columns are compared by value, so a copy into the wrong column shows: row 0 is
    // 0.25 in channel 0 and 1000.25 in channel 1.
    for (const std::uint64_t channel : {0, 1}) {
        EXPECT_EQ(storedSamples(project, ids::vStart, channel), samples(channel, s_rows));
        std::vector<bool> flags;
        overload.getChannel(channel, flags);
        EXPECT_EQ(flags, overloadFlags(channel, s_rows));
    }
    // A "temp" left behind would count as an unfinished rebuild at the next open.
    EXPECT_FALSE(project.start(ids::vStart).exists("temp"));
}

// The status claims 6 samples while the datasets hold 4 whole rows. The repair trusts the rows:
// the count becomes 4 and the samples stay untouched.
TEST_F(ProjectFileIntegrityTest, RepairCorrectsTheStatusCountOfWholeSamples) {
    breakProject(
        [](ProjectProbe& p) { editStatus(p, ids::iStart, [](auto& s) { s.n_sample = 6; }); });
    const ProjectProbe project = repaired();
    EXPECT_EQ(project.m_statuses->getStatus(ids::iStart).n_sample, s_rows);
    EXPECT_EQ(storedSamples(project, ids::iStart, 0), samples(0, s_rows));
}

// The counterpart of the previous case: the datasets claim 2^30 rows, about a thousand million,
// with nothing written. Here the status must not follow the datasets.
TEST_F(ProjectFileIntegrityTest, RepairRemovesSamplesThatCannotBeReadInsteadOfCountingThem) {
    breakProject(
        [](ProjectProbe& p) { replaceSeriesUnwritten(p.start(ids::iStart), {0}, 1ull << 30); });
    const ProjectProbe project = repaired();
    // The count stays at 4, although the samples it speaks of are gone.
    EXPECT_EQ(project.m_statuses->getStatus(ids::iStart).n_sample, s_rows);
    EXPECT_FALSE(project.m_timeseries.exists(std::to_string(ids::iStart)));
}

// With 4 rows of data and 3 of overload there is no telling which rows belong together, and the
// start's group goes as a whole.
TEST_F(ProjectFileIntegrityTest, RepairRemovesTheWholeGroupOfAnOverloadOfOtherRowCount) {
    breakProject([](ProjectProbe& p) {
        h5::Group start = p.start(ids::vStart);
        start.unlink("overload");
        writeOverload(start, {0, 1}, 3);
        // A second link to the same group under another name. Unlinking "2" alone would keep the
        // group alive as "2_overload", so the repair has to remove this name too.
        p.m_timeseries.link(start, std::to_string(ids::vStart) + "_overload");
    });
    const ProjectProbe project = repaired();
    // Neither "2" nor "2_overload" is left.
    EXPECT_EQ(project.m_timeseries.memberNames(),
              (std::vector<std::string>{std::to_string(ids::iStart)}));
    // Both results keep their channels, which have no samples now.
    EXPECT_EQ(project.m_channels->getKnownIds(),
              (std::set<std::uint64_t>{ids::iChannel, ids::vChannel0, ids::vChannel1}));
    // The status stays because its channels do, and these are held by the two results.
    EXPECT_TRUE(project.m_statuses->getKnownIds().contains(ids::vStart));
}

// Deleting the row alone would leave group "1" without a result, which the check reports as a
// differing number of groups.
TEST_F(ProjectFileIntegrityTest, RepairDeletesTheDataGroupOfAResultItDeletes) {
    breakProject([](ProjectProbe& p) {
        editResult(p, ids::ivResult, [](auto& r) { r.VchanID = s_unknown; });
    });
    const ProjectProbe project = repaired();
    EXPECT_EQ(project.m_results->getKnownIds(), (std::set<std::uint64_t>{ids::vOnlyResult}));
    EXPECT_EQ(project.m_vector_data->memberNames(),
              (std::vector<std::string>{std::to_string(ids::vOnlyResult)}));
}

// Group 77 belongs to no result. The repair must bring the numbers back in line by deleting the
// group, not by touching results that are whole.
TEST_F(ProjectFileIntegrityTest, RepairDeletesASurplusDataGroupAndKeepsTheResults) {
    breakProject([](ProjectProbe& p) { createResultDataGroup(*p.m_vector_data, 77, {}); });
    const ProjectProbe project = repaired();
    EXPECT_EQ(project.m_results->getKnownIds(),
              (std::set<std::uint64_t>{ids::ivResult, ids::vOnlyResult}));
    EXPECT_EQ(project.m_vector_data->memberNames(), (std::vector<std::string>{"1", "2"}));
}

// The deletion runs through four places. Channel 3 names electrode 99 and goes; with it goes
// column 1 of start 2, which held its samples; result 2, whose V channel it was, follows; and last
// the data group "2" of that result.
TEST_F(ProjectFileIntegrityTest, RepairOfAnUnknownElectrodeCascadesToChannelColumnAndResult) {
    breakProject([](ProjectProbe& p) {
        editChannel(p, ids::vChannel1, [](auto& c) { c.NID = s_unknown; });
    });
    const ProjectProbe project = repaired();
    EXPECT_FALSE(project.m_channels->getKnownIds().contains(ids::vChannel1));
    // The set holds column indexes: 0 is the index of vChannel0, whose id is 2.
    EXPECT_EQ(openChannelDataTable(project.start(ids::vStart), "data").getNchannel(),
              (std::set<std::uint64_t>{0}));
    EXPECT_EQ(project.m_results->getKnownIds(), (std::set<std::uint64_t>{ids::ivResult}));
    EXPECT_EQ(project.m_vector_data->memberNames(),
              (std::vector<std::string>{std::to_string(ids::ivResult)}));
}

// An interrupted rebuild leaves the old dataset, always whole, under "temp":
// it takes its name back, whether the new dataset was never made or made
// only in part.
struct SetAside {
    // Used as the suffix of the test's name, so it must be unique and free of spaces.
    const char* name;
    // The dataset to move under "temp", "data" or "overload"; the test also chooses the kind of
    // successor by it.
    const char* dataSet;
    // Whether a new dataset stands under the old name beside "temp", as when the rebuild stopped
    // during copying.
    bool successorMade;
};

// GoogleTest finds this through the parameter's namespace and prints the name in failures; without
// it the struct would appear as raw bytes.
void PrintTo(const SetAside& setAside, std::ostream* out) {
    *out << setAside.name;
}

class SetAsideTest : public ProjectFileIntegrityTest,
                     public testing::WithParamInterface<SetAside> {};

TEST_P(SetAsideTest, RepairPutsTheOldDatasetBack) {
    const SetAside setAside = GetParam();
    breakProject([&](ProjectProbe& p) {
        h5::Group start = p.start(ids::vStart);
        // Linked before it is unlinked, so that the dataset always has a name and is not freed.
        start.link(start.dataSet(setAside.dataSet), "temp");
        start.unlink(setAside.dataSet);
        // Leaves the lambda alone; the project then closes with the dataset under "temp" and
        // nothing in its old place.
        if (!setAside.successorMade)
            return;
        // A successor made with both channels, of which none was copied yet.
        if (std::string(setAside.dataSet) == "data")
            createChannelDataTable(start, "data", {0, 1}, s_rows);
        else
            createChannelOverloadTable(start, "overload", {0, 1}, s_rows);
    });
    // A successor has the right rows and columns but no values, so its shape does not give it
    // away. The repair must prefer "temp" whenever that exists.
    const ProjectProbe project = repaired();
    const h5::Group start = project.start(ids::vStart);
    EXPECT_FALSE(start.exists("temp"));
    // Both datasets are compared in each case, so the one that was not set aside must come through
    // unchanged as well.
    for (const std::uint64_t channel : {0, 1}) {
        EXPECT_EQ(storedSamples(project, ids::vStart, channel), samples(channel, s_rows));
        std::vector<bool> flags;
        openChannelOverloadTable(start, "overload").getChannel(channel, flags);
        EXPECT_EQ(flags, overloadFlags(channel, s_rows));
    }
}

INSTANTIATE_TEST_SUITE_P(Rebuilds, SetAsideTest,
                         testing::Values(SetAside{"DataAlone", "data", false},
                                         SetAside{"DataBesideHalfWrittenData", "data", true},
                                         SetAside{"OverloadAlone", "overload", false},
                                         SetAside{"OverloadBesideHalfWrittenOverload", "overload",
                                                  true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Keeps one project open through the test and calls the deletions on it, without the repair around
// them.
class OrphansTest : public ProjectFileIntegrityTest {
protected:
    void SetUp() override {
        // The file has to be built and closed by the base fixture before it can be opened here,
        // which is why the project sits in an optional.
        ProjectFileIntegrityTest::SetUp();
        m_open.emplace(m_path.string(), false);
    }

    // Valid once SetUp has filled m_open.
    ProjectProbe& project() { return *m_open; }

    // As a member of the derived class it is destroyed before the base's m_folder, so the project
    // closes before its folder object goes.
    std::optional<ProjectProbe> m_open;
};

// Device 3 has neither a status nor an electrode and goes. Device 4 has a single electrode and no
// status, and that is enough to keep it.
TEST_F(OrphansTest, DevicesGoOnlyWhenNeitherStatusNorElectrodeRefersToThem) {
    const std::uint64_t unused = addDevice(project(), DeviceType_t::VTarkel, 30);
    const std::uint64_t electrodeOnly = addDevice(project(), DeviceType_t::VTarkel, 40);
    addElectrode(project(), electrodeOnly, 1);
    project().deleteOrphanedDevices();
    EXPECT_EQ(project().m_devices->getKnownIds(),
              (std::set<std::uint64_t>{ids::iDevice, ids::vDevice, electrodeOnly}));
    // Follows from the set above, but names the device that should have gone when the test fails.
    EXPECT_FALSE(project().m_devices->getKnownIds().contains(unused));
}

// Indexes 5 and 6 have no column in the data of start 2, so both channels lack samples; the result
// added for the first is the one difference between them.
TEST_F(OrphansTest, ChannelsWithoutSamplesGoUnlessAResultUsesThem) {
    const std::uint64_t usedBySomeResult = addChannel(project(), ids::vStart, 5, Channel_Data_t::V);
    const std::uint64_t unused = addChannel(project(), ids::vStart, 6, Channel_Data_t::V);
    addResult(project(), usedBySomeResult, s_none);
    project().deleteOrphanedChannels();
    EXPECT_EQ(
        project().m_channels->getKnownIds(),
        (std::set<std::uint64_t>{ids::iChannel, ids::vChannel0, ids::vChannel1, usedBySomeResult}));
    EXPECT_FALSE(project().m_channels->getKnownIds().contains(unused));
    // A channel without samples that a result uses is thus a valid state, not a defect that the
    // check would report.
    EXPECT_NO_THROW(project().checkIntegrity());
}

// One call must work its way up: the new channel has no samples and goes, its status then has no
// channel and goes, and the device is left with neither status nor electrode. The test calls
// neither deleteOrphanedStatus nor deleteOrphanedDevices itself.
TEST_F(OrphansTest, AStatusLeftWithoutChannelsGoesAndThenItsDevice) {
    const std::uint64_t device = addDevice(project(), DeviceType_t::VTarkel, 30);
    const std::uint64_t status = addStatus(project(), device);
    addChannel(project(), status, 0, Channel_Data_t::V);
    project().deleteOrphanedChannels();
    EXPECT_EQ(project().m_channels->getKnownIds(),
              (std::set<std::uint64_t>{ids::iChannel, ids::vChannel0, ids::vChannel1}));
    EXPECT_EQ(project().m_statuses->getKnownIds(),
              (std::set<std::uint64_t>{ids::iStart, ids::vStart}));
    EXPECT_EQ(project().m_devices->getKnownIds(),
              (std::set<std::uint64_t>{ids::iDevice, ids::vDevice}));
    // The electrodes M and N stay: the V channels of the small project use them.
    EXPECT_EQ(project().m_electrodes->getKnownIds(),
              (std::set<std::uint64_t>{ids::a, ids::b, ids::m, ids::n}));
}

// The new electrode has an existing device, which does not save it: what counts is whether a
// channel names it as A, B, M or N.
TEST_F(OrphansTest, ElectrodesThatNoChannelNamesGo) {
    const std::uint64_t unused = addElectrode(project(), ids::vDevice, 3);
    project().deleteOrphanedElectrodes();
    EXPECT_EQ(project().m_electrodes->getKnownIds(),
              (std::set<std::uint64_t>{ids::a, ids::b, ids::m, ids::n}));
    EXPECT_FALSE(project().m_electrodes->getKnownIds().contains(unused));
}

} // namespace
