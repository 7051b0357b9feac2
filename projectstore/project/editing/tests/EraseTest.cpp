/*
 * Runs the erase methods by channel, device, result and time series on a survey project and
 * compares everything that is left with what the cascade should keep. The first table holds one
 * call per case and the expected remainder as survey indices, which small helpers turn into ids
 * and column sets. After each of these cases the file is also closed and opened again, so the
 * stored state is tested along with the one in memory. The later tests cover what the table cannot
 * show: the content of rebuilt tables, the cleanup of orphans, refused ids and the global grid.
 */
#include "projectstore/project/tests/SurveyTestProject.h"
#include "testsupport/ExpectMessage.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace surveytests;

// Like EraseCase below, this sits in the unnamed namespace, so another test source can define the
// same name, even with different members, and still be linked into one program.
template <std::size_t N>
std::set<std::uint64_t> pick(const std::uint64_t (&ids)[N], const std::vector<int>& which) {
    std::set<std::uint64_t> picked;
    for (const int index : which)
        picked.insert(ids[index]);
    return picked;
}

// A channel of the survey: the index of its start, and its place among the
// start's channels (not its channel index).
using ChannelAt = std::pair<int, int>;

// Looks channels up by place, which can differ from the channel index: {2, 0} is the first channel
// of start 2, and its channel index is 1. Neither number is checked against the survey.
std::set<std::uint64_t> channelIds(const Survey& survey, const std::vector<ChannelAt>& which) {
    std::set<std::uint64_t> ids;
    for (const auto& [start, place] : which)
        ids.insert(survey.channels[start][place]);
    return ids;
}

// Starts from a fixed list of the survey's 3 + 2 + 2 = 7 channels, which must be kept in step with
// the survey. A pair that is not in the list is ignored without notice, so a mistyped one shows up
// only as a failed comparison.
std::vector<ChannelAt> everyChannelBut(const std::vector<ChannelAt>& erased) {
    std::vector<ChannelAt> kept;
    for (const ChannelAt& channel :
         std::vector<ChannelAt>{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {2, 0}, {2, 1}})
        if (std::find(erased.begin(), erased.end(), channel) == erased.end())
            kept.push_back(channel);
    return kept;
}

// One erase on the survey, and what remains: starts, results and devices by
// their indices in the survey, the channels, the channel indices of each
// start's time series (a start left out has none) and the electrode count.
// The survey: start 0 holds channel indices 0, 1, 2; start 1 0, 1; start 2
// 1, 2. Results: 0 on (V 0:1, I 0:0), 1 on (V 1:1, I 0:0), 2 on V 2:0 alone.
struct EraseCase {
    std::string name;
    // A function rather than a list of ids, so that one table can hold different erase methods,
    // called with one id or with a set.
    std::function<void(SurveyProbe&, const Survey&)> erase;
    std::vector<int> statuses;
    std::vector<int> results;
    std::vector<int> devices;
    std::vector<ChannelAt> channels;
    // The keys are start indices, but the values are channel indices and not places: start 2 with
    // both its columns is {2, {1, 2}}.
    std::map<int, std::set<std::uint64_t>> columns;
    std::size_t electrodes;
};

// Must be defined above s_erase_cases. Objects at namespace scope are initialized in the order of
// their definition within a source file, and the table copies this map while it is being built.
const std::map<int, std::set<std::uint64_t>> s_all_columns{
    {0, {0, 1, 2}}, {1, {0, 1}}, {2, {1, 2}}};

// Replaces the columns of one start and leaves the others complete. columnsWith(0, {0, 2}) says
// that start 0 lost channel index 1.
std::map<int, std::set<std::uint64_t>> columnsWith(int start, std::set<std::uint64_t> columns) {
    std::map<int, std::set<std::uint64_t>> all = s_all_columns;
    all[start] = std::move(columns);
    return all;
}

// Drops the key instead of storing an empty set, because the test asks for the tables of every
// start that has a key, and a start without time series has none.
std::map<int, std::set<std::uint64_t>> columnsWithout(int start) {
    std::map<int, std::set<std::uint64_t>> all = s_all_columns;
    all.erase(start);
    return all;
}

const std::vector<EraseCase> s_erase_cases{
    {"ByChannelOneVChannel",
     [](SurveyProbe& p, const Survey& s) { p.eraseByChannel(s.channels[0][1]); },
     {0, 1, 2},
     {1, 2},
     {0, 1},
     everyChannelBut({{0, 1}}),
     columnsWith(0, {0, 2}),
     8},
    {"ByChannelAnIChannelOfTwoResults",
     [](SurveyProbe& p, const Survey& s) { p.eraseByChannel(s.channels[0][0]); },
     {0, 1, 2},
     {2},
     {0, 1},
     everyChannelBut({{0, 0}}),
     columnsWith(0, {1, 2}),
     8},
    {"ByChannelEveryChannelOfADevice",
     [](SurveyProbe& p, const Survey& s) {
         // These are all the channels of start 2, so the start goes, and with it result 2. Device
         // 1 has no other start and goes too, taking four of the eight electrodes.
         p.eraseByChannel(channelIds(s, {{2, 0}, {2, 1}}));
     },
     {0, 1},
     {0, 1},
     {0},
     everyChannelBut({{2, 0}, {2, 1}}),
     columnsWithout(2),
     4},
    {"ByChannelNone",
     [](SurveyProbe& p, const Survey&) { p.eraseByChannel({}); },
     {0, 1, 2},
     {0, 1, 2},
     {0, 1},
     everyChannelBut({}),
     s_all_columns,
     8},
    {"ByDeviceOfTwoStarts",
     [](SurveyProbe& p, const Survey& s) { p.eraseByDevice(s.devices[0]); },
     {2},
     {2},
     {1},
     {{2, 0}, {2, 1}},
     {{2, {1, 2}}},
     4},
    {"ByDeviceOfAVOnlyResult",
     [](SurveyProbe& p, const Survey& s) { p.eraseByDevice(s.devices[1]); },
     {0, 1},
     {0, 1},
     {0},
     everyChannelBut({{2, 0}, {2, 1}}),
     columnsWithout(2),
     4},
    {"ByDeviceBoth",
     [](SurveyProbe& p, const Survey& s) {
         // Nothing is left, so the lists below are empty, and the loop over the columns has no
         // start to look at.
         p.eraseByDevice(pick(s.devices, {0, 1}));
     },
     {},
     {},
     {},
     {},
     {},
     0},
    {"ResultOfChannelsWithSamples",
     [](SurveyProbe& p, const Survey& s) { p.eraseResult(s.results[0]); },
     {0, 1, 2},
     {1, 2},
     {0, 1},
     everyChannelBut({}),
     s_all_columns,
     8},
    {"EveryResult",
     [](SurveyProbe& p, const Survey& s) {
         // Erasing results does not reach down to their channels as long as those have samples, so
         // all seven channels and both devices stay.
         p.eraseResult(pick(s.results, {0, 1, 2}));
     },
     {0, 1, 2},
     {},
     {0, 1},
     everyChannelBut({}),
     s_all_columns,
     8},
    // A channel that a result uses stays as a row without samples.
    {"TimeSeriesOfAResultChannel",
     [](SurveyProbe& p, const Survey& s) { p.eraseTimeSeriesByChannel(s.channels[0][1]); },
     {0, 1, 2},
     {0, 1, 2},
     {0, 1},
     everyChannelBut({}),
     columnsWith(0, {0, 2}),
     8},
    {"TimeSeriesOfAnUnusedChannel",
     [](SurveyProbe& p, const Survey& s) { p.eraseTimeSeriesByChannel(s.channels[0][2]); },
     {0, 1, 2},
     {0, 1, 2},
     {0, 1},
     everyChannelBut({{0, 2}}),
     columnsWith(0, {0, 1}),
     8},
    {"TimeSeriesOfAnUnknownChannel",
     [](SurveyProbe& p, const Survey&) { p.eraseTimeSeriesByChannel(999'999); },
     {0, 1, 2},
     {0, 1, 2},
     {0, 1},
     everyChannelBut({}),
     s_all_columns,
     8},
    {"TimeSeriesOfEveryColumnOfAStart",
     [](SurveyProbe& p, const Survey& s) {
         // Start 1 loses both columns and therefore its time series. Place 1 stays as a row
         // because result 1 measures its voltage there; place 0 has neither samples nor a result
         // and goes. The start itself stays.
         p.eraseTimeSeriesByChannel(channelIds(s, {{1, 0}, {1, 1}}));
     },
     {0, 1, 2},
     {0, 1, 2},
     {0, 1},
     everyChannelBut({{1, 0}}),
     columnsWithout(1),
     8},
    {"TimeSeriesOfAStart",
     [](SurveyProbe& p, const Survey& s) { p.eraseTimeSeriesByStart(s.statuses[1]); },
     {0, 1, 2},
     {0, 1, 2},
     {0, 1},
     everyChannelBut({{1, 0}}),
     columnsWithout(1),
     8},
    {"TimeSeriesOfADevice",
     [](SurveyProbe& p, const Survey& s) { p.eraseTimeSeriesByDevice(s.devices[1]); },
     {0, 1, 2},
     {0, 1, 2},
     {0, 1},
     everyChannelBut({{2, 1}}),
     columnsWithout(2),
     8},
    {"TimeSeriesOfAllDevices",
     [](SurveyProbe& p, const Survey& s) {
         // What remains are the channels the results use: 0:0 and 0:1 for result 0, 0:0 and 1:1
         // for result 1, 2:0 for result 2. The unused 0:2, 1:0 and 2:1 go with their samples.
         p.eraseTimeSeriesByDevice(pick(s.devices, {0, 1}));
     },
     {0, 1, 2},
     {0, 1, 2},
     {0, 1},
     {{0, 0}, {0, 1}, {1, 1}, {2, 0}},
     {},
     8},
};

class EraseTest : public testing::TestWithParam<EraseCase> {
protected:
    // Built anew for each case, so an erase cannot influence the next one.
    SurveyFiles m_files;
};

TEST_P(EraseTest, LeavesWhatTheCascadeKeeps) {
    const EraseCase& erase = GetParam();
    SurveyProbe& project = m_files.project();
    const Survey& survey = m_files.survey();

    erase.erase(project, survey);

    EXPECT_EQ(project.listStatus(), pick(survey.statuses, erase.statuses));
    EXPECT_EQ(project.listResults(), pick(survey.results, erase.results));
    EXPECT_EQ(project.listDevices(), pick(survey.devices, erase.devices));
    EXPECT_EQ(project.listChannels(false), channelIds(survey, erase.channels));
    EXPECT_EQ(project.listElectrodes().size(), erase.electrodes);
    // Gathers the ids of the starts that should still have a time series, so that the checks after
    // the loop can also catch one that should have gone.
    std::set<std::uint64_t> withSeries;
    for (const auto& [start, columns] : erase.columns) {
        const std::uint64_t statusId = survey.statuses[start];
        withSeries.insert(statusId);
        // getNchannel gives the set of channel indices, not a number. The data and overload tables
        // are checked alike, because a column has to leave both together.
        EXPECT_EQ(project.getDataTable(statusId)->getNchannel(), columns) << start;
        EXPECT_EQ(project.getOverloadTable(statusId)->getNchannel(), columns) << start;
    }
    EXPECT_EQ(project.m_timeseries_ids, withSeries);
    // Counts the groups in the file, whereas the line above checks the ids the project holds; a
    // group left without its id would appear only here.
    EXPECT_EQ(project.m_timeseries.memberNames().size(), withSeries.size());
    EXPECT_EQ(project.m_vector_data->memberNames().size(), erase.results.size());
    EXPECT_NO_THROW(project.checkIntegrity());
    // Lets go of the project so that the file can be opened a second time. The reference taken
    // above must not be used from here on.
    m_files.release();
    EXPECT_NO_THROW(SurveyProbe(m_files.path().string(), false));
}

INSTANTIATE_TEST_SUITE_P(Forms, EraseTest, testing::ValuesIn(s_erase_cases),
                         [](const auto& info) { return info.param.name; });

// --- The rebuild of a start without some of its channels ---------------------

class ChannelColumnsEraseTest : public testing::TestWithParam<bool> {
protected:
    // True erases the channel itself, false only its samples. The two differ in what happens to
    // the channel row, but the remaining columns must come out the same, and that is what the test
    // looks at.
    void erase(std::uint64_t channelId) {
        GetParam() ? m_files.project().eraseByChannel(channelId)
                   : m_files.project().eraseTimeSeriesByChannel(channelId);
    }

    SurveyFiles m_files;
};

TEST_P(ChannelColumnsEraseTest, KeepsTheOtherColumnsBitwiseAndNoSetAsideLink) {
    SurveyProbe& project = m_files.project();
    const std::uint64_t start = m_files.survey().statuses[0];
    // Takes the middle one of three columns, so the kept ones lie on both sides of the gap.
    erase(m_files.survey().channels[0][1]);

    const auto data = project.getDataTable(start);
    const auto overload = project.getOverloadTable(start);
    // The file name and the PPS flags belong to the whole table and not to one column, so a
    // rebuild has to carry them over separately.
    EXPECT_EQ(data->getOrigFile(), "survey.bin");
    std::vector<bool> pps;
    data->getPPS(pps);
    EXPECT_EQ(pps, ppsOf(8));
    // These are channel indices, the two that are left after index 1 was erased.
    for (const std::uint64_t channel : {0u, 2u}) {
        std::vector<double> samples;
        data->getChannel(channel, samples);
        // Bit patterns are stricter than comparing doubles: they tell 0.0 from -0.0, and a NaN
        // equals itself.
        EXPECT_EQ(bitsOf(samples), bitsOf(samplesOf(0, channel, 8))) << channel;
        std::vector<bool> flags;
        overload->getChannel(channel, flags);
        EXPECT_EQ(flags, flagsOf(0, channel, 8)) << channel;
    }
    // The full list is compared, so a link set aside during the rebuild and forgotten would be an
    // extra name and fail here.
    EXPECT_EQ(project.m_timeseries.group(std::to_string(start)).memberNames(),
              (std::vector<std::string>{"data", "overload"}));
}

INSTANTIATE_TEST_SUITE_P(Forms, ChannelColumnsEraseTest, testing::Bool(), [](const auto& info) {
    return info.param ? "ByChannel" : "TimeSeriesByChannel";
});

// Channels of a start named beyond its columns: the start keeps no column,
// so its time series goes as a whole.
TEST(ChannelColumnsEraseTest, EveryColumnAndAChannelWithoutOneRemoveTheTimeSeries) {
    SurveyFiles files;
    SurveyProbe& project = files.project();
    const Survey& survey = files.survey();
    const std::uint64_t start = survey.statuses[2];
    const auto electrodes = addElectrodes(project, survey.devices[1]);
    // Only a row: start 2 has columns for the indices 1 and 2, and none for 7.
    const std::uint64_t bare = project.addChannel({.statusID = start,
                                                   .channelIndex = 7,
                                                   .AID = electrodes[0],
                                                   .BID = electrodes[1],
                                                   .MID = electrodes[2],
                                                   .NID = electrodes[3],
                                                   .type = Channel_Data_t::V});
    // Three ids are erased although the start has two columns, so the number of ids does not tell
    // whether a column is left; that depends on which ids have a column.
    std::set<std::uint64_t> erased = channelIds(survey, {{2, 0}, {2, 1}});
    erased.insert(bare);

    project.eraseTimeSeriesByChannel(erased);

    EXPECT_FALSE(project.m_timeseries_ids.contains(start));
    EXPECT_FALSE(project.m_timeseries.exists(std::to_string(start)));
    // The V channel of result 2 stays, without samples.
    EXPECT_EQ(project.listChannelsByStatus(start), std::set{survey.channels[2][0]});
    EXPECT_NO_THROW(project.checkIntegrity());
}

// --- Empty sets, unknown ids, starts without samples --------------------------

struct OrphanCase {
    std::string name;
    // Takes no survey, since these calls name none of its ids.
    std::function<void(SurveyProbe&)> erase;
};

const std::vector<OrphanCase> s_orphan_cases{
    {"Result", [](SurveyProbe& p) { p.eraseResult(std::set<std::uint64_t>{}); }},
    {"TimeSeriesByChannel", [](SurveyProbe& p) { p.eraseTimeSeriesByChannel({}); }},
    {"TimeSeriesByStart", [](SurveyProbe& p) { p.eraseTimeSeriesByStart({}); }},
    {"TimeSeriesByDevice", [](SurveyProbe& p) { p.eraseTimeSeriesByDevice({}); }},
};

class EmptyEraseTest : public testing::TestWithParam<OrphanCase> {};

// These forms clean up even when they have nothing to erase, in contrast to the erases by channel
// and by device tested below.
TEST_P(EmptyEraseTest, StillRemovesTheOrphans) {
    SurveyFiles files;
    SurveyProbe& project = files.project();
    const std::uint64_t orphan = project.addElectrode({.deviceID = files.survey().devices[0]});
    GetParam().erase(project);
    EXPECT_FALSE(project.listElectrodes().contains(orphan));
    // The counts 7 and 3 are those of the untouched survey. Its channels all have samples, so the
    // cleanup takes the loose electrode and nothing else.
    EXPECT_EQ(project.listChannels(false).size(), 7u);
    EXPECT_EQ(project.listResults().size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Forms, EmptyEraseTest, testing::ValuesIn(s_orphan_cases),
                         [](const auto& info) { return info.param.name; });

TEST(EraseTest, AnEmptySetByChannelOrDeviceLeavesEvenOrphansAlone) {
    SurveyFiles files;
    SurveyProbe& project = files.project();
    const std::uint64_t orphan = project.addElectrode({.deviceID = files.survey().devices[0]});
    // The set type is written out so that the overload for sets is called, not the one for a
    // single id.
    project.eraseByChannel(std::set<std::uint64_t>{});
    project.eraseByDevice(std::set<std::uint64_t>{});
    EXPECT_TRUE(project.listElectrodes().contains(orphan));
}

TEST(EraseTest, AnUnknownResultIsRefusedBeforeAnyChange) {
    SurveyFiles files;
    SurveyProbe& project = files.project();
    // Result 0 is valid and comes first in the ordered set, so it would be lost if ids were erased
    // as they were checked.
    const std::set<std::uint64_t> ids{files.survey().results[0], 999'999};
    expectMessage<std::out_of_range>([&] { project.eraseResult(ids); }, "unknown result id");
    EXPECT_EQ(project.listResults().size(), 3u);
    EXPECT_EQ(project.m_vector_data->memberNames().size(), 3u);
}

TEST(EraseTest, TheTimeSeriesOfAStartWithoutOneChangesNothing) {
    SurveyFiles files;
    SurveyProbe& project = files.project();
    std::uint64_t statusId = 0;
    addStart(project,
             {.device = files.survey().devices[0],
              .startIndex = 2,
              .second = 300,
              .nSample = 4,
              .channels = {1},
              .withSeries = false},
             addElectrodes(project, files.survey().devices[0]), statusId);
    // The start was added with a single channel, so the first id is the one wanted.
    const std::uint64_t channel = *project.listChannelsByStatus(statusId).begin();
    const auto seriesBefore = project.m_timeseries.memberNames();
    project.eraseTimeSeriesByStartRaw({statusId});
    EXPECT_EQ(project.m_timeseries.memberNames(), seriesBefore);
    // The raw form does no cleanup. The channel has neither samples nor a result, which is the
    // state in which eraseTimeSeriesByStart drops a channel in the table above.
    EXPECT_TRUE(project.listChannels(false).contains(channel));
}

// --- The global grid ----------------------------------------------------------

TEST(EraseGlobalTest, RemovesTheGridAndKeepsTheUnit) {
    SurveyFiles files;
    SurveyProbe& project = files.project();
    project.updateGlobal(GeographicPoint(45.1, 5.2, 210.0, 0.0), 12.5);
    // The unit is stored in the same group as the grid, so eraseGlobal may not simply remove that
    // group. Percent is chosen because it differs from the value of a new file and so shows a
    // loss.
    project.setMErrorUnit(MErrorUnit::Percent);

    project.eraseGlobal();

    EXPECT_FALSE(project.hasGlobal());
    // Without a grid the getters do not fail but give the defaults: orientation 0 and the latitude
    // of a default point.
    EXPECT_EQ(project.getGlobalOrientation(), 0.0);
    EXPECT_EQ(project.getGlobalOrigin().latitude(), GeographicPoint().latitude());
    files.release();
    // Opened from the file again, so that the checks below test what was stored and not what was
    // still in memory.
    SurveyProbe reopened(files.path().string(), false);
    EXPECT_FALSE(reopened.hasGlobal());
    EXPECT_EQ(reopened.getMErrorUnit(), MErrorUnit::Percent);
}

TEST(EraseGlobalTest, WithoutAGridDoesNothing) {
    SurveyFiles files;
    SurveyProbe& project = files.project();
    // Has to return quietly, since a new project has no grid attributes to remove.
    project.eraseGlobal();
    EXPECT_FALSE(project.hasGlobal());
    EXPECT_EQ(project.getMErrorUnit(), MErrorUnit::Absolute);
}

} // namespace
