/*
 * Writes real project files, adds them to an InputTree and checks the listing of devices, starts
 * and channels, the record ids its selections carry and the counts reported to the view.
 * SurveyProject builds the main file and keeps the ids it was given, so that tests can compare
 * them with what the tree returns. Further tests cover adding a project twice, a project with
 * results only, files that cannot be read, and a project that becomes unreadable between two
 * additions. Each project is closed before the tree opens it.
 */
#include "batch/core/inputtree/InputTree.h"
#include "batch/core/inputtree/tests/InputTreeFakes.h"
#include "commonkit/tests/JournalCapture.h"
#include "projectstore/project/tests/ProjectObjectFiles.h"
#include "projectstore/storage/ResultDataGroupFiles.h"
#include "testsupport/FileBytes.h"
#include "testsupport/TemporaryDirectory.h"
#include "testsupport/projectfiles/TestOldProjects.h"

#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using inputtreetests::childTexts;
using Texts = std::vector<std::string>;

namespace {

// The project with its results in reach.
class ListingProbe : public objecttests::ProjectProbe {
public:
    using ProjectFile::m_results;
    using ProjectFile::m_vector_data;
    using ProjectProbe::ProjectProbe;

    std::uint64_t addResultOn(std::uint64_t vChannel) {
        const std::uint64_t id =
            m_results->appendResult({.VchanID = vChannel, .IchanID = ResultTable::s_no_i_channel});
        createResultDataGroup(*m_vector_data, id, ResultDataGroupSetup{});
        return id;
    }
};

constexpr std::int64_t s_epoch = 1'700'000'000; // 2023-11-14 22:13:20 UTC
// Must agree with the number of pps flags and of values per channel in addStart, because each
// start records it as its sample count.
constexpr std::uint64_t s_samples = 4;

// Device 17: start 1 (GMT offset 2 h = 7200 s, 250 ms after s_epoch) with an I
// channel of index 0 and V channels of indexes 1 and 2. Device 18: start 1
// (s_epoch + 100 s) with V channel 1, start 2 (s_epoch + 200 s) with V
// channels 0 and 3, and start 3 whose V channel 0 has no samples but a
// result.
class SurveyProject {
public:
    // The project is a local variable, so the file is closed when the constructor ends, and the
    // object keeps only the ids. Both devices are added before the first start, since addStart
    // picks the electrodes by comparing with devices[0].
    explicit SurveyProject(const fs::path& path) {
        ListingProbe project(path.string(), false);
        devices[0] = addDevice(project, 17);
        devices[1] = addDevice(project, 18);
        statuses[0] =
            addStart(project, devices[0], 0, 0, 250'000'000, 7200,
                     {{0, Channel_Data_t::I}, {1, Channel_Data_t::V}, {2, Channel_Data_t::V}});
        statuses[1] = addStart(project, devices[1], 0, 100, 0, 0, {{1, Channel_Data_t::V}});
        statuses[2] = addStart(project, devices[1], 1, 200, 0, 0,
                               {{0, Channel_Data_t::V}, {3, Channel_Data_t::V}});
        // Without samples, this start must not appear in the tree.
        statuses[3] = addStart(project, devices[1], 2, 300, 0, 0, {{0, Channel_Data_t::V}}, false);
        // channels.back() is the channel of the start just added, so this line has to follow
        // directly. The result shows that having one does not make up for missing samples.
        project.addResultOn(channels.back());
    }

    std::uint64_t devices[2]{};
    // One id per start, in the order added: 0 for device 17, and 1 to 3 for device 18.
    std::uint64_t statuses[4]{};
    std::vector<std::uint64_t> channels; // in the order added

private:
    // Adds the device with four electrodes, which every channel of that device shares. They are
    // appended to m_electrodes, so the first device owns entries 0 to 3 and the second 4 to 7.
    std::uint64_t addDevice(ListingProbe& project, std::uint16_t serial) {
        const std::uint64_t device = project.addDevice(serial);
        for (std::uint64_t number = 1; number <= 4; ++number) {
            m_electrodes.push_back(project.addElectrode({.deviceID = device, .raw_num = number}));
        }
        return device;
    }

    // Adds one start with its channels and, unless withSamples is false, their series. second
    // counts from s_epoch, and startIndex counts from 0 while the tree shows the start from 1. The
    // channel ids go to the end of channels, so the order of the calls in the constructor decides
    // the positions the tests rely on.
    std::uint64_t addStart(ListingProbe& project, std::uint64_t device, std::uint64_t startIndex,
                           std::int64_t second, std::int32_t nanoseconds, std::int32_t gmtOffset,
                           const std::vector<std::pair<std::uint64_t, Channel_Data_t>>& inputs,
                           bool withSamples = true) {
        const std::uint64_t status = project.addStatus({.deviceID = device,
                                                        .startIndex = startIndex,
                                                        .gmt_offset = gmtOffset,
                                                        .start_time_s = s_epoch + second,
                                                        .start_time_ns = nanoseconds,
                                                        .n_sample = s_samples});
        // Position of the device's first electrode in m_electrodes: 0 for the first device, 4 for
        // the other.
        const std::size_t first = device == devices[0] ? 0 : 4;
        objecttests::StartSeries series{.pps = {true, false, true, false}};
        for (const auto& [index, type] : inputs) {
            channels.push_back(project.addChannel({.statusID = status,
                                                   .channelIndex = index,
                                                   .AID = m_electrodes[first],
                                                   .BID = m_electrodes[first + 1],
                                                   .MID = m_electrodes[first + 2],
                                                   .NID = m_electrodes[first + 3],
                                                   .type = type}));
            // The series is keyed by the channel's index within the start, not by the record id
            // that addChannel returned.
            series.channels.push_back(index);
            series.samples[index] = {1.0, 2.0, 3.0, 4.0};
        }
        // The start and its channel records exist either way; only the sample data is left out.
        if (withSamples) {
            project.writeSeries(status, series);
        }
        return status;
    }

    std::vector<std::uint64_t> m_electrodes;
};

// 2023-11-14 22:13:20.250 UTC at +2 h, the next day.
const std::string s_start17 = "Start (n°1) 2023-11-15 00:13:20.250";
// 100 s after 22:13:20 is 22:15:00, and 200 s after it is 22:16:40. Both starts have a GMT offset
// of 0, so the shown time is UTC.
const std::string s_start18a = "Start (n°1) 2023-11-14 22:15:00.000";
const std::string s_start18b = "Start (n°2) 2023-11-14 22:16:40.000";

// Sets up a tree that is given no project reader and therefore opens the files themselves. m_path
// is built from m_folder, and m_tree takes callbacks that point into m_heard, so the members must
// keep this order.
class ProjectListingTest : public testing::Test {
protected:
    void SetUp() override { drainJournal(); }

    // When a text on the way is missing, itemAt records a failure and gives s_no_item; under then
    // returns the top-level texts, so the output of a failed test may show those.
    InputItemId at(const Texts& line) const { return inputtreetests::itemAt(m_tree.items(), line); }
    Texts under(const Texts& line) const { return childTexts(m_tree.items(), at(line)); }

    testsupport::TemporaryDirectory m_folder;
    const std::string m_path = (m_folder.path() / "survey.h5").string();
    inputtreetests::RecordingPrompt m_prompt;
    inputtreetests::HeardEvents m_heard;
    InputTree m_tree{AppLanguage::English, m_prompt, m_heard.events()};
};

TEST_F(ProjectListingTest, ShowsDevicesStartsAndChannelsAndLeavesTheFileUnchanged) {
    const SurveyProject survey(m_path);
    const std::string before = testsupport::readFileBytes(m_path);
    // With nothing read on both sides, the comparison below would pass without proving anything.
    ASSERT_FALSE(before.empty());
    m_tree.addPath(m_path);

    EXPECT_EQ(testsupport::readFileBytes(m_path), before);
    EXPECT_TRUE(m_prompt.messages.empty());
    EXPECT_TRUE(drainJournal(Journal::Severity::error).empty());
    // The project fills its Result entry first, then Current, then Voltage.
    EXPECT_EQ(childTexts(m_tree.items(), s_no_item), (Texts{"Result", "Current", "Voltage"}));
    EXPECT_EQ(under({"Result"}), Texts{m_path});
    EXPECT_EQ(under({"Current", m_path}), Texts{"00000-00017"});
    EXPECT_EQ(under({"Current", m_path, "00000-00017"}), Texts{s_start17});
    EXPECT_EQ(under({"Current", m_path, "00000-00017", s_start17}), Texts{"Channel 1"});
    EXPECT_EQ(under({"Voltage", m_path}), (Texts{"00000-00017", "00000-00018"}));
    EXPECT_EQ(under({"Voltage", m_path, "00000-00017", s_start17}),
              (Texts{"Channel 2", "Channel 3"}));
    // Device 18 has three starts in the file, but the third has no samples and is left out.
    EXPECT_EQ(under({"Voltage", m_path, "00000-00018"}), (Texts{s_start18a, s_start18b}));
    EXPECT_EQ(under({"Voltage", m_path, "00000-00018", s_start18a}), Texts{"Channel 2"});
    EXPECT_EQ(under({"Voltage", m_path, "00000-00018", s_start18b}),
              (Texts{"Channel 1", "Channel 4"}));
    EXPECT_EQ(m_heard.current, 1U);
    // Two V channels of device 17, then one and two from the starts of device 18: 2 + 1 + 2 = 5.
    // The channel without samples is not counted.
    EXPECT_EQ(m_heard.voltage, 5U);
}

TEST_F(ProjectListingTest, SelectionsCarryTheProjectsRecordIds) {
    const SurveyProject survey(m_path);
    m_tree.addPath(m_path);
    const auto& c = survey.channels;
    const auto& s = survey.statuses;
    std::vector<std::tuple<std::string, std::int32_t, std::int32_t, std::uint64_t, std::uint64_t>>
        voltage;
    const FileSelections selections = m_tree.selections(InputBranch::Voltage);
    for (const Paths& selection : selections.at(m_path)) {
        EXPECT_EQ(selection.getFilePath(), m_path);
        voltage.emplace_back(selection.getName(), selection.getStart(), selection.getNumChannel(),
                             selection.getStatusId(), selection.getChannelId());
    }
    EXPECT_EQ(voltage, (decltype(voltage){{"00000-00017", 0, 1, s[0], c[1]},
                                          {"00000-00017", 0, 2, s[0], c[2]},
                                          {"00000-00018", 0, 1, s[1], c[3]},
                                          {"00000-00018", 1, 0, s[2], c[4]},
                                          {"00000-00018", 1, 3, s[2], c[5]}}));
    const std::vector<Paths> current = m_tree.selections(InputBranch::Current).at(m_path);
    ASSERT_EQ(current.size(), 1U);
    EXPECT_EQ(current[0].getChannelId(), c[0]);
    EXPECT_EQ(current[0].getStatusId(), s[0]);
    // A Result entry stands for the whole project, so its selection carries the name "Result" and
    // not that of a device.
    EXPECT_EQ(m_tree.selections(InputBranch::Result).at(m_path)[0].getName(), "Result");
}

TEST_F(ProjectListingTest, AddedTwiceIsListedOnceAfresh) {
    const SurveyProject survey(m_path);
    m_tree.addPath(m_path);
    // Kept from before the second addition, to be compared with the id of the new listing.
    const InputItemId first = at({"Voltage", m_path});
    m_tree.addPath(m_path);
    EXPECT_EQ(under({"Voltage"}), Texts{m_path});
    EXPECT_EQ(under({"Current"}), Texts{m_path});
    EXPECT_EQ(under({"Result"}), Texts{m_path});
    EXPECT_EQ(under({"Voltage", m_path}), (Texts{"00000-00017", "00000-00018"}));
    // A new id shows that the old listing was removed and built again, not merely left in place.
    EXPECT_NE(at({"Voltage", m_path}), first);
    // Replacing must also take back the old count; otherwise it would be 5 + 5 = 10.
    EXPECT_EQ(m_heard.voltage, 5U);
}

// The inner block closes the project before the tree opens it. Its V channel gets a result but no
// series, so there is nothing to list under Voltage and the project appears under Result alone,
// without children.
TEST_F(ProjectListingTest, AProjectWithResultsOnlyIsAResultLeaf) {
    {
        ListingProbe project(m_path, false);
        const std::uint64_t device = project.addDevice(5);
        for (std::uint64_t number = 1; number <= 4; ++number) {
            project.addElectrode({.deviceID = device, .raw_num = number});
        }
        const std::uint64_t status = project.addStatus({.deviceID = device, .n_sample = 3});
        project.addResultOn(project.addChannel({.statusID = status,
                                                .AID = 1,
                                                .BID = 2,
                                                .MID = 3,
                                                .NID = 4,
                                                .type = Channel_Data_t::V}));
    }
    m_tree.addPath(m_path);
    EXPECT_EQ(childTexts(m_tree.items(), s_no_item), Texts{"Result"});
    EXPECT_EQ(under({"Result"}), Texts{m_path});
    EXPECT_TRUE(under({"Result", m_path}).empty());
}

// One way for a project to be unreadable. write is a plain function pointer, so the lambdas in the
// table cannot capture anything and get the path as their argument.
struct FailureCase {
    const char* name;
    // Writes the file (or nothing) at the path.
    void (*write)(const fs::path& path);
    // The start of the reason shown.
    std::string reason;
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

// Combines the fixture with WithParamInterface, because TestWithParam would bring in testing::Test
// a second time.
class UnreadableProject : public ProjectListingTest,
                          public testing::WithParamInterface<FailureCase> {};

TEST_P(UnreadableProject, IsReportedAndNeitherCreatedNorChanged) {
    GetParam().write(m_path);
    // Noted before the path is added: if opening the project created the missing file, existed
    // would be false and the check below would fail.
    const bool existed = fs::exists(m_path);
    const std::string before = testsupport::readFileBytes(m_path);
    m_tree.addPath(m_path);

    EXPECT_EQ(fs::exists(m_path), existed);
    EXPECT_EQ(testsupport::readFileBytes(m_path), before);
    // A failed read must not leave a branch or a project entry behind.
    EXPECT_TRUE(m_tree.items().topLevel().empty());
    // Stops the test here if there is no message, since the next check reads the first one.
    ASSERT_EQ(m_prompt.messages.size(), 1U);
    EXPECT_EQ(m_prompt.messages[0].rfind("Error open " + m_path + " : " + GetParam().reason, 0), 0U)
        << m_prompt.messages[0];
    // Other errors may have been logged earlier, so only the last entry is compared with the
    // reason.
    const std::vector<std::string> errors = drainJournal(Journal::Severity::error);
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.back().rfind("CBatchDlg::addStringToList : " + GetParam().reason, 0), 0U)
        << errors.back();
}

// NoFile writes nothing, so the path must still be absent afterwards. The two old layouts must be
// refused with their version in the reason, and their bytes must stay as written, which rules out
// an upgrade while opening.
INSTANTIATE_TEST_SUITE_P(
    Files, UnreadableProject,
    testing::Values(
        FailureCase{"NoFile", [](const fs::path&) {}, "no such file"},
        FailureCase{"OlderLayout",
                    [](const fs::path& path) { testsupport::writeOldProject(path, "3"); },
                    "file version 3 is not read without upgrading the project"},
        FailureCase{"LayoutBeforeTheVersions",
                    [](const fs::path& path) { testsupport::writeOldProject(path, "old"); },
                    "file version old is not read without upgrading the project"},
        FailureCase{
            "NoHdf5File",
            [](const fs::path& path) { testsupport::writeFileBytes(path, "not a project"); }, ""}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

// The listings under "Current" and "Voltage" go before the project is read
// again; its "Result" leaf stays until a listing replaces it.
TEST_F(ProjectListingTest, AProjectThatCannotBeReadAgainLeavesNoEmptyBranch) {
    { const SurveyProject survey(m_path); }
    m_tree.addPath(m_path);
    // This file is never written, since a plain file is added by its path alone. It keeps the
    // Voltage branch alive when the project's listing there goes.
    m_tree.addPath((m_folder.path() / "line1.vmn").string());
    testsupport::writeFileBytes(m_path, "overwritten");
    m_tree.addPath(m_path);
    // The first two additions succeed, so the single message comes from the second reading of the
    // project.
    EXPECT_EQ(m_prompt.messages.size(), 1U);
    EXPECT_EQ(childTexts(m_tree.items(), s_no_item), (Texts{"Result", "Voltage"}));
    EXPECT_EQ(under({"Voltage"}), Texts{(m_folder.path() / "line1.vmn").string()});
    EXPECT_EQ(under({"Result"}), Texts{m_path});
    // The project was the only entry under Current, so the branch itself goes with it and
    // branchRoot has nothing to return.
    EXPECT_EQ(m_tree.branchRoot(InputBranch::Current), s_no_item);
    EXPECT_EQ(m_heard.current, 0U);
    // The count was 5 channels plus line1.vmn, 6 in all, and the 5 leave with the listing.
    EXPECT_EQ(m_heard.voltage, 1U);
    EXPECT_TRUE(m_tree.selections(InputBranch::Current).empty());
}

} // namespace
