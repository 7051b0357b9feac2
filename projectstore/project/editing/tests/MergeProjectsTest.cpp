/*
 * Runs copies from one project file into another and checks what arrives, what stays as it was and
 * what is refused. A survey or a small four-channel project serves as the source, and the target
 * is a second file that copy() fills, either with the whole source or with chosen channel and
 * result ids. Results are read back through the target's tables, or as text dumps once both
 * projects have been let go of their files. The choice of records is also tested alone, on plain
 * maps without a file. The last suite runs splits, erasures, merges and repacks on a fresh pair of
 * projects, and expects both to pass their integrity check and to open again.
 */
#include "commonkit/ProgressCallback.h"
#include "commonkit/tests/JournalCapture.h"
#include "journal/Journal.h"
#include "projectstore/project/editing/MergeSelection.h"
#include "projectstore/project/editing/tests/ProjectDump.h"
#include "projectstore/project/editing/tests/RisingIPRecords.h"
#include "projectstore/project/tests/SurveyTestProject.h"
#include "testsupport/ExternalProgram.h"
#include "testsupport/ProgressSpy.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace surveytests;

constexpr std::uint64_t s_none = ResultTable::s_no_i_channel;

// A second project in the folder of the first.
std::unique_ptr<SurveyProbe> openBeside(const SurveyFiles& files, const std::string& name) {
    // The file lies in the folder of `files`, so callers declare `files` first: locals are
    // destroyed in reverse order, and the project closes before its folder's owner goes.
    return std::make_unique<SurveyProbe>((files.folder() / name).string(), false);
}

TEST(MergeProjectsTest, IntoAnEmptyProjectGivesTheSameContent) {
    SurveyFiles source(true);
    // Gives the source a global grid, so that the comparison covers it too. The depth is 0 on
    // purpose for an exact match: MergeGlobalGridTest reads a depth of 7 back from the target as
    // 0.
    source.project().updateGlobal(GeographicPoint(45.1, 5.2, 210.0, 0.0), 12.5);
    const std::filesystem::path target = source.folder() / "target.h5";
    {
        // The inner scope closes the target before dumpOf reads its file.
        SurveyProbe merged(target.string(), false);
        testsupport::ProgressSpy progress;
        merged.copy(source.project(), progress);
        EXPECT_NO_THROW(merged.checkIntegrity());
    }
    source.release();
    const auto expected = dumpOf(source.path());
    const auto merged = dumpOf(target);
    // Eight sections; the rows of every table and its attributes; each start's
    // two datasets; each result's group with its seven datasets.
    ASSERT_EQ(expected.size(), 8u);
    // Seven channel rows and one line for the table's attributes.
    EXPECT_EQ(expected.at("channels").size(), 7u + 1u);
    EXPECT_EQ(expected.at("timeseries").size(), 2u * 3u);
    // For each of the three results, one line for the group and seven for its datasets, 24 in all.
    EXPECT_EQ(expected.at("vectorData").size(), 8u * 3u);
    for (const auto& [section, lines] : expected)
        EXPECT_EQ(merged.at(section), lines) << section;
    // The loop walks only the expected sections; comparing the sizes catches a section that the
    // target alone has.
    EXPECT_EQ(merged.size(), expected.size());
}

// Devices, electrodes, starts and channels that the target already holds are recognised and not
// added twice. Results have no such match, so each one comes in as a new record.
TEST(MergeProjectsTest, IntoACopyOfItselfAddsOnlyTheResultsAgain) {
    SurveyFiles source;
    const std::filesystem::path target = source.folder() / "target.h5";
    // The source stays open while its file is copied, so its content has to reach the disk first.
    source.project().writeToDisk();
    std::filesystem::copy_file(source.path(), target);
    {
        SurveyProbe copy(target.string(), false);
        testsupport::ProgressSpy progress;
        copy.copy(source.project(), progress);
        EXPECT_NO_THROW(copy.checkIntegrity());
    }
    source.release();
    auto expected = dumpOf(source.path());
    // Turns the source's dump into the one the target should give: the lines of these two sections
    // twice over, with the attributes lines last and not repeated. Lines a, b, attributes become
    // a, b, a, b, attributes. This works because a dumped line does not tell the first copy of a
    // result from the second.
    for (const char* section : {"results", "vectorData"}) {
        std::vector<std::string>& lines = expected[section];
        std::vector<std::string> twice;
        for (const std::string& line : lines)
            if (line.starts_with("attributes"))
                twice.push_back(line);
        // Runs after the attributes lines were saved in `twice`; what is left in `lines` is the
        // part to double.
        std::erase_if(lines,
                      [](const std::string& line) { return line.starts_with("attributes"); });
        twice.insert(twice.begin(), lines.begin(), lines.end());
        // Goes in right behind the first copy, thus still ahead of the attributes lines.
        twice.insert(twice.begin() + static_cast<std::ptrdiff_t>(lines.size()), lines.begin(),
                     lines.end());
        lines = twice;
    }
    EXPECT_EQ(dumpOf(target), expected);
}

// A device 17 with one start of channels 0 to 3 (8 samples from s_epoch).
class FourChannelSource {
public:
    FourChannelSource() {
        SurveyProbe& project = *m_project;
        m_device = project.addDevice(17);
        // After the device come the start's number within it, its seconds after s_epoch, its
        // sample count and its channel indices. addStart returns the channel ids and puts the
        // start's id in m_start.
        m_channels = addStart(project, {m_device, 0, 0, 8, {0, 1, 2, 3}},
                              addElectrodes(project, m_device), m_start);
    }
    SurveyProbe& project() { return *m_project; }
    std::uint64_t start() const { return m_start; }
    // In the order of the indices given to addStart, so channels()[2] is the id of channel index
    // 2.
    const std::vector<std::uint64_t>& channels() const { return m_channels; }

private:
    // Declared before m_project, whose initializer needs the path; it is also destroyed after it,
    // when the project has closed its file.
    testsupport::TemporaryDirectory m_folder;
    std::unique_ptr<SurveyProbe> m_project =
        std::make_unique<SurveyProbe>((m_folder.path() / "four.h5").string(), false);
    std::uint64_t m_device = 0;
    std::uint64_t m_start = 0;
    std::vector<std::uint64_t> m_channels;
};

// Both projects hold the same start of device 17, at the same time and with 8 samples, but the
// target has only channels 0 and 1. The merge must widen that start instead of adding a second
// one.
TEST(MergeProjectsTest, AStartWithSomeChannelsTakesTheOthers) {
    FourChannelSource source;
    SurveyFiles files;
    auto target = openBeside(files, "target.h5");
    const std::uint64_t device = target->addDevice(17);
    std::uint64_t start = 0;
    // The file name, the 0.5 offset and the PPS spacing differ from the source's, so the checks
    // can tell whose data survived.
    addStart(*target,
             {.device = device,
              .nSample = 8,
              .channels = {0, 1},
              .origFile = "target.bin",
              .offset = 0.5,
              .ppsEvery = 3},
             addElectrodes(*target, device), start);
    testsupport::ProgressSpy progress;

    target->copy(source.project(), progress);

    const auto data = target->getDataTable(start);
    const auto overload = target->getOverloadTable(start);
    EXPECT_EQ(data->getNchannel(), (std::set<std::uint64_t>{0, 1, 2, 3}));
    EXPECT_EQ(data->getOrigFile(), "target.bin");
    std::vector<bool> pps;
    data->getPPS(pps);
    EXPECT_EQ(pps, ppsOf(8, 3));
    for (const std::uint64_t index : {0, 1, 2, 3}) {
        std::vector<double> samples;
        data->getChannel(index, samples);
        // Channels 0 and 1 keep the target's offset of 0.5, although the source has them too; 2
        // and 3 arrive with the source's 0.0. Comparing bits demands exact copies, with no
        // rounding allowed.
        EXPECT_EQ(bitsOf(samples), bitsOf(samplesOf(0, index, 8, index < 2 ? 0.5 : 0.0))) << index;
        std::vector<bool> flags;
        overload->getChannel(index, flags);
        EXPECT_EQ(flags, flagsOf(0, index, 8)) << index;
    }
    // Still the one start, under the id it had before the merge.
    EXPECT_EQ(target->listStatus(), std::set<std::uint64_t>{start});
    EXPECT_EQ(target->listChannels(false).size(), 4u);
    // No dataset under a working name may stay behind in the start's group.
    EXPECT_FALSE(target->m_timeseries.group(std::to_string(start)).exists("temp"));
    EXPECT_FALSE(target->m_timeseries.group(std::to_string(start)).exists("temp2"));
    EXPECT_NO_THROW(target->checkIntegrity());
}

// The new "data" cannot be made: its scratch name is taken by a second link
// to the old one.
TEST(MergeProjectsTest, AFailedMergeOfSamplesLeavesTheStartAsItWas) {
    FourChannelSource source;
    SurveyFiles files;
    auto target = openBeside(files, "target.h5");
    const std::uint64_t device = target->addDevice(17);
    std::uint64_t start = 0;
    addStart(*target, {.device = device, .nSample = 8, .channels = {0, 1}, .offset = 0.5},
             addElectrodes(*target, device), start);
    // Stays open across the failed copy, so the same handle can list the members afterwards.
    h5::Group group = target->m_timeseries.group(std::to_string(start));
    group.link(group.dataSet("data"), "data_new");
    testsupport::ProgressSpy progress;

    EXPECT_ANY_THROW(target->copy(source.project(), progress));

    // "data_new" is gone as well: the failed merge clears the scratch name, even though the link
    // was there before it began.
    EXPECT_EQ(group.memberNames(), (std::vector<std::string>{"data", "overload"}));
    const auto data = target->getDataTable(start);
    EXPECT_EQ(data->getNchannel(), (std::set<std::uint64_t>{0, 1}));
    std::vector<double> samples;
    data->getChannel(1, samples);
    // The offset of 0.5 shows that these are still the target's own samples.
    EXPECT_EQ(bitsOf(samples), bitsOf(samplesOf(0, 1, 8, 0.5)));
    EXPECT_NO_THROW(target->checkIntegrity());
}

TEST(MergeProjectsTest, OneChannelOfAStartTheTargetLacksComesAlone) {
    FourChannelSource source;
    SurveyFiles files;
    auto target = openBeside(files, "target.h5");
    testsupport::ProgressSpy progress;

    // Channel ids come first, then result ids. Ids are those of the source, and the empty set adds
    // no result.
    target->copy(source.project(), {source.channels()[2]}, {}, progress);

    ASSERT_EQ(target->listChannels(false).size(), 1u);
    // The target gives the start an id of its own, so it is looked up here and not taken from the
    // source.
    const std::uint64_t start = *target->listStatus().begin();
    const auto data = target->getDataTable(start);
    EXPECT_EQ(data->getNchannel(), std::set<std::uint64_t>{2});
    EXPECT_EQ(data->getOrigFile(), "survey.bin");
    std::vector<double> samples;
    data->getChannel(2, samples);
    EXPECT_EQ(bitsOf(samples), bitsOf(samplesOf(0, 2, 8)));
    EXPECT_NO_THROW(target->checkIntegrity());
}

TEST(MergeProjectsTest, AResultWithoutIChannelKeepsNone) {
    SurveyFiles source;
    auto target = openBeside(source, "target.h5");
    testsupport::ProgressSpy progress;
    // No result has the id 1000. Unknown results are skipped, while an unknown channel makes
    // copy() throw.
    target->copy(source.project(), {}, {source.survey().results[2], 1000}, progress);
    ASSERT_EQ(target->listResults().size(), 1u);
    const Project_Result_t result = target->m_results->getResult(*target->listResults().begin());
    EXPECT_EQ(result.IchanID, s_none);
    // VchanID is an id in the target, where the channel was copied along because the result uses
    // it.
    EXPECT_EQ(target->m_channels->getChannel(result.VchanID).channelIndex, 1u);
}

TEST(MergeProjectsTest, NewStartsOfAStoredDeviceFollowItsLastStart) {
    SurveyFiles source;
    auto target = openBeside(source, "target.h5");
    const std::uint64_t device = target->addDevice(17);
    std::uint64_t stored = 0;
    addStart(*target, {device, 5, 900, 4, {1}}, addElectrodes(*target, device), stored);
    testsupport::ProgressSpy progress;

    target->copy(source.project(), progress);

    // Maps a start's number within the device to its id. The stored start keeps number 5, and the
    // two copied ones are renumbered 6 and 7, whatever numbers they had in the source.
    EXPECT_EQ(
        target->m_statuses->getByDevice(device),
        (std::map<std::uint64_t, std::uint64_t>{{5, stored}, {6, stored + 1}, {7, stored + 2}}));
}

TEST(MergeProjectsTest, AChannelWithoutSamplesIsCopiedWithAWarning) {
    FourChannelSource source;
    // Adds only the channel's record; the start's datasets hold samples for indices 0 to 3, not
    // for 7.
    const std::uint64_t bare = source.project().addChannel(
        {.statusID = source.start(), .channelIndex = 7, .AID = 1, .BID = 2, .MID = 3, .NID = 4});
    SurveyFiles files;
    auto target = openBeside(files, "target.h5");
    testsupport::ProgressSpy progress;
    // Empties the journal of warnings from the setup, so that the check below sees only those of
    // the copy.
    drainJournal(Journal::Severity::warning);

    target->copy(source.project(), {bare}, {}, progress);

    EXPECT_EQ(drainJournal(Journal::Severity::warning),
              std::vector<std::string>{"cannot copy non existant signalcore\n"});
    EXPECT_EQ(target->listChannels(false).size(), 1u);
    // The channel's record is copied, but no samples are stored for its start, and the integrity
    // check accepts that.
    EXPECT_TRUE(target->m_timeseries_ids.empty());
    EXPECT_NO_THROW(target->checkIntegrity());
}

struct GridCase {
    // Becomes part of the test's name in GoogleTest, so it must be unique in its list and made of
    // letters, digits and underscores.
    std::string name;
    bool targetHasGrid;
    bool sourceHasGrid;
    // Whether the target has a grid after the copy, from either side; `orientation` is the one it
    // should then report, 0 without a grid.
    bool merged;
    double orientation;
};

const std::vector<GridCase> s_grids{
    {"TakenWhenTheTargetHasNone", false, true, true, 30.0},
    {"KeptWhenTheTargetHasOne", true, true, true, 10.0},
    {"NoneFromASourceWithout", false, false, false, 0.0},
};

class MergeGlobalGridTest : public testing::TestWithParam<GridCase> {};

TEST_P(MergeGlobalGridTest, TakesTheSourceGridOnlyWhenTheTargetHasNone) {
    const GridCase& grid = GetParam();
    SurveyFiles source;
    auto target = openBeside(source, "target.h5");
    if (grid.sourceHasGrid)
        source.project().updateGlobal(GeographicPoint(45.1, 5.2, 210.0, 7.0), 30.0);
    if (grid.targetHasGrid)
        target->updateGlobal(GeographicPoint(44.0, 4.0, 100.0, 0.0), 10.0);
    testsupport::ProgressSpy progress;

    target->copy(source.project(), progress);

    EXPECT_EQ(target->hasGlobal(), grid.merged);
    EXPECT_EQ(target->getGlobalOrientation(), grid.orientation);
    if (grid.sourceHasGrid && !grid.targetHasGrid) {
        EXPECT_EQ(target->getGlobalOrigin().latitude(), 45.1);
        // The source was given a depth of 7; latitude and orientation come over, the depth reads
        // 0.
        EXPECT_EQ(target->getGlobalOrigin().depth(), 0.0);
    }
    // Closes the target, so that the second round of checks reads the grid from the file and not
    // from memory.
    target.reset();
    SurveyProbe reopened((source.folder() / "target.h5").string(), false);
    EXPECT_EQ(reopened.hasGlobal(), grid.merged);
    EXPECT_EQ(reopened.getGlobalOrientation(), grid.orientation);
}

INSTANTIATE_TEST_SUITE_P(Grids, MergeGlobalGridTest, testing::ValuesIn(s_grids),
                         [](const auto& info) { return info.param.name; });

// Survey: 3 results, 7 channels with samples, 2 devices, 7 channels, 8
// electrodes, 3 starts; a step for each record and each start's samples.
TEST(MergeProjectsTest, ReportsOneStepPerRecordCopied) {
    SurveyFiles source;
    auto target = openBeside(source, "target.h5");
    testsupport::ProgressSpy progress;
    target->copy(source.project(), progress);
    // The range is 3 + 7 + 2 + 7 + 8 + 3 = 30. It counts samples by channel (7), while the steps
    // count them by start (3), so 26 steps follow.
    std::vector<std::string> expected{"SetRange(0,30,1)", "SetPos(0)"};
    expected.insert(expected.end(), 2 + 8 + 3 + 7 + 3 + 3, "Step");
    // Leaves out the cancellation polls, whose number is no part of what is tested.
    EXPECT_EQ(progress.callsWithout({"IsCancelled"}), expected);
}

TEST(MergeProjectsTest, ACancellationOnlySkipsTheSteps) {
    SurveyFiles source;
    auto target = openBeside(source, "target.h5");
    testsupport::ProgressSpy progress(1);
    target->copy(source.project(), progress);
    EXPECT_EQ(progress.count("Step"), 0);
    // Cancelling does not stop the copy: all three results and the samples of all three starts are
    // there, only without reported steps.
    EXPECT_EQ(target->listResults().size(), 3u);
    EXPECT_EQ(target->m_timeseries_ids.size(), 3u);
}

TEST(MergeProjectsTest, AnUnknownChannelIsRefused) {
    SurveyFiles source;
    auto target = openBeside(source, "target.h5");
    testsupport::ProgressSpy progress;
    EXPECT_THROW(target->copy(source.project(), {1000}, {}, progress), std::out_of_range);
    // The refusal comes before anything is written, so the target stays empty.
    EXPECT_TRUE(target->listDevices().empty());
}

// --- Choosing what to copy ----------------------------------------------------

// Results 1 (V 10, I 11) and 2 (V 12 alone); channels 10 and 11 of start 5
// (indices 0 and 1), 12 of start 6 (index 3), each with electrodes 20 to 23
// of device 1 (start 5) or 24 to 27 of device 2 (start 6).
MergeSourceMaps sourceMaps() {
    return {{{1, {10, 11}}, {2, {12, s_none}}},
            {{10, {20, 21, 22, 23}}, {11, {20, 21, 22, 23}}, {12, {24, 25, 26, 27}}},
            {{10, {5, 0}}, {11, {5, 1}}, {12, {6, 3}}},
            {{5, 1}, {6, 2}},
            {{20, 1}, {21, 1}, {22, 1}, {23, 1}, {24, 2}, {25, 2}, {26, 2}, {27, 2}}};
}

struct SelectionCase {
    std::string name;
    // This set and `results` are what is asked for; the sets after them are what the selection
    // should hold.
    std::set<std::uint64_t> channels;
    std::set<std::uint64_t> results;
    std::set<std::uint64_t> selectedResults;
    std::set<std::uint64_t> selectedChannels;
    // Start id to channel indices, not channel ids: channel 12 appears as index 3 under start 6.
    std::map<std::uint64_t, std::set<std::uint64_t>> statuses;
    std::set<std::uint64_t> devices;
};

// In "ChannelsAndResultsTogether", result 1 brings channels 10 and 11, and 12 is asked for
// directly. That gives indices 0 and 1 of start 5 and index 3 of start 6, hence devices 1 and 2.
// The all-ones id selects nothing and, unlike other ids missing from the maps, is not refused.
const std::vector<SelectionCase> s_selections{
    {"AResultBringsBothChannels", {}, {1}, {1}, {10, 11}, {{5, {0, 1}}}, {1}},
    {"AResultWithoutIChannelBringsOne", {}, {2}, {2}, {12}, {{6, {3}}}, {2}},
    {"UnknownResultsAreIgnored", {}, {2, 99}, {2}, {12}, {{6, {3}}}, {2}},
    {"ChannelsAndResultsTogether", {12}, {1}, {1}, {10, 11, 12}, {{5, {0, 1}}, {6, {3}}}, {1, 2}},
    {"NoneOfTheAllOnesId", {s_none}, {}, {}, {}, {}, {}},
};

class MergeSelectionTest : public testing::TestWithParam<SelectionCase> {};

TEST_P(MergeSelectionTest, SelectsWhatTheRecordsUse) {
    const SelectionCase& selection = GetParam();
    const MergeSelection selected =
        selectForMerge(selection.channels, selection.results, sourceMaps());
    EXPECT_EQ(selected.results, selection.selectedResults);
    EXPECT_EQ(selected.channels, selection.selectedChannels);
    EXPECT_EQ(selected.statuses, selection.statuses);
    EXPECT_EQ(selected.devices, selection.devices);
    // Each device in the maps has four electrodes, so two devices give 8 and an empty selection
    // gives 0.
    EXPECT_EQ(selected.electrodes.size(), 4 * selection.devices.size());
}

INSTANTIATE_TEST_SUITE_P(Selections, MergeSelectionTest, testing::ValuesIn(s_selections),
                         [](const auto& info) { return info.param.name; });

TEST(MergeSelectionTest, AnUnknownChannelIsRefused) {
    // Channel 13 is in none of the maps, and a channel asked for by id must exist.
    EXPECT_THROW(selectForMerge({13}, {}, sourceMaps()), std::out_of_range);
}

// --- The file passes its check after every operation ------------------------

struct Operation {
    std::string name;
    // On the survey and on an empty project beside it.
    std::function<void(SurveyFiles&, SurveyProbe&)> run;
};

// GoogleTest finds this by argument type and prints the name; without it, a failure would show the
// parameter as raw bytes.
void PrintTo(const Operation& operation, std::ostream* out) {
    *out << operation.name;
}

// Splits a start made for the purpose, so the survey's own starts remain for the operations that
// follow in the same case.
void splitNewStart(SurveyFiles& files) {
    SurveyProbe& project = files.project();
    const std::uint64_t device = files.survey().devices[1];
    std::uint64_t start = 0;
    addStart(project, {device, 1, 600, 6, {1, 2}}, addElectrodes(project, device), start);
    // The start's own first moment, 600 s after s_epoch as given to addStart; the second entry
    // lies 2 ms later, inside the recording.
    const HighPrecisionTime from(s_epoch + 600, 0);
    project.splitStart(start, {{from, true}, {from + HighPrecisionTime::s_millisecond * 2, true}});
}

const std::vector<Operation> s_operations{
    {"Split", [](SurveyFiles& files, SurveyProbe&) { splitNewStart(files); }},
    {"EraseAStart", [](SurveyFiles& files,
                       SurveyProbe&) { files.project().eraseByStart(files.survey().statuses[0]); }},
    {"EraseEveryStart",
     [](SurveyFiles& files, SurveyProbe&) {
         files.project().eraseByStart(files.project().listStatus());
     }},
    {"MergeIntoAnEmptyProject",
     [](SurveyFiles& files, SurveyProbe& other) {
         testsupport::ProgressSpy progress;
         other.copy(files.project(), progress);
     }},
    {"MergeBackAndForth",
     [](SurveyFiles& files, SurveyProbe& other) {
         testsupport::ProgressSpy progress;
         other.copy(files.project(), progress);
         // Brings the survey's own records back to it, so known devices, starts and channels meet
         // their copies.
         files.project().copy(other, progress);
     }},
    {"MergeOneChannel",
     [](SurveyFiles& files, SurveyProbe& other) {
         testsupport::ProgressSpy progress;
         // The first index picks the start, the second a channel in it; only that channel is asked
         // for, with no results.
         other.copy(files.project(), {files.survey().channels[0][2]}, {}, progress);
     }},
    {"SplitEraseThenMerge",
     [](SurveyFiles& files, SurveyProbe& other) {
         splitNewStart(files);
         files.project().eraseByStart(files.survey().statuses[1]);
         testsupport::ProgressSpy progress;
         other.copy(files.project(), progress);
     }},
    {"EraseAVChannel",
     [](SurveyFiles& files, SurveyProbe&) {
         files.project().eraseByChannel(files.survey().channels[0][1]);
     }},
    {"EraseADevice",
     [](SurveyFiles& files, SurveyProbe&) {
         files.project().eraseByDevice(files.survey().devices[0]);
     }},
    {"EraseAResult", [](SurveyFiles& files,
                        SurveyProbe&) { files.project().eraseResult(files.survey().results[2]); }},
    {"EraseTheSamplesOfAChannel",
     [](SurveyFiles& files, SurveyProbe&) {
         files.project().eraseTimeSeriesByChannel(files.survey().channels[0][1]);
     }},
    {"EraseTheSamplesOfAStart",
     [](SurveyFiles& files, SurveyProbe&) {
         files.project().eraseTimeSeriesByStart(files.survey().statuses[1]);
     }},
    {"EraseTheSamplesOfADevice",
     [](SurveyFiles& files, SurveyProbe&) {
         files.project().eraseTimeSeriesByDevice(files.survey().devices[1]);
     }},
    {"EraseTheGlobalGrid",
     [](SurveyFiles& files, SurveyProbe&) {
         // Sets a grid first, so that there is one to erase.
         files.project().updateGlobal(GeographicPoint(45.1, 5.2, 210.0, 0.0), 12.5);
         files.project().eraseGlobal();
     }},
    {"EraseThenRepack",
     [](SurveyFiles& files, SurveyProbe& other) {
         files.project().eraseByStart(files.survey().statuses[0]);
         files.project().repackFile();
         // The other project is still empty here, which covers repacking a file without records.
         other.repackFile();
     }},
    {"RisingIPTurnover",
     [](SurveyFiles& files, SurveyProbe&) {
         // Imports a rising IP record first, so the turnover has a result to work on.
         resultimporttests::FakeResultReader record = risingiptests::risingIPRecord(1);
         files.project().copy(record);
         files.project().turnOverTMQRisingIP(InjectionType::Undefined, true);
     }},
};

class IntegrityAfterOperationTest : public testing::TestWithParam<Operation> {};

// Checks both projects twice: while open, where the operation left them, then by opening their
// files anew. The second project is checked even when the operation does not touch it.
TEST_P(IntegrityAfterOperationTest, BothProjectsPassTheirCheck) {
    SurveyFiles files;
    auto other = openBeside(files, "other.h5");
    GetParam().run(files, *other);
    EXPECT_NO_THROW(files.project().checkIntegrity());
    EXPECT_NO_THROW(other->checkIntegrity());
    // Both projects let go of their files before these are opened again below.
    files.release();
    other.reset();
    // The temporary closes at once; only opening without an exception counts.
    EXPECT_NO_THROW(SurveyProbe(files.path().string(), false));
    EXPECT_NO_THROW(SurveyProbe((files.folder() / "other.h5").string(), false));
}

INSTANTIATE_TEST_SUITE_P(Operations, IntegrityAfterOperationTest, testing::ValuesIn(s_operations),
                         [](const auto& info) { return info.param.name; });

} // namespace
