/*
 * Erases starts, results and time series from a small survey project and checks that the rows, the
 * id set held by the project and the groups in the file still agree. SurveyFiles supplies a
 * project together with the ids of what it holds, and pick turns short index lists into those ids,
 * so expectations can be written as indices. Whole starts go through a table of cases that follows
 * the cascade into results, devices, channels and electrodes. The raw forms are tested singly,
 * with weight on refused ids, on failures halfway and on rows that have no group.
 */
#include "projectstore/project/tests/SurveyTestProject.h"
#include "projectstore/storage/ResultDataGroupFiles.h"
#include "testsupport/ExpectMessage.h"

#include <gtest/gtest.h>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace surveytests;

// Translates indices into ids. N is deduced from the array, but the indices are not checked
// against it, so a wrong one reads past the end. Repeated indices collapse in the set, and an
// empty list gives an empty set, which is how a case says that nothing remains.
template <std::size_t N>
std::set<std::uint64_t> pick(const std::uint64_t (&ids)[N], const std::vector<int>& which) {
    std::set<std::uint64_t> picked;
    for (const int index : which)
        picked.insert(ids[index]);
    return picked;
}

// The erased starts (indices into the survey's starts), and what remains:
// starts, results and devices by their indices in the survey, and the
// number of electrodes.
struct EraseCase {
    // Becomes the suffix of the test name, so it has to be unique in the table and made of
    // letters, digits or underscores, as GoogleTest requires.
    std::string name;
    std::vector<int> erased;
    std::vector<int> statuses;
    std::vector<int> results;
    std::vector<int> devices;
    // Each of the two devices has four electrodes, so 8 means both devices remain and 4 means one
    // does.
    std::size_t electrodes;
};

// StartOfAVChannelOnly shows the direction of the cascade: result 1 needs a channel of start 1 and
// goes with it, while result 0 lies wholly on start 0 and stays. Device 0 also stays, because
// start 0 still belongs to it.
const std::vector<EraseCase> s_erase_cases{
    // Results 0 and 1 use the I channel of start 0.
    {"StartOfAnIChannel", {0}, {1, 2}, {2}, {0, 1}, 8},
    {"StartOfAVChannelOnly", {1}, {0, 2}, {0, 2}, {0, 1}, 8},
    // The result of start 2 has no I channel; the device goes with its last start.
    {"LastStartOfADevice", {2}, {0, 1}, {0, 1}, {0}, 4},
    {"TwoStarts", {0, 2}, {1}, {}, {0}, 4},
    {"NoStart", {}, {0, 1, 2}, {0, 1, 2}, {0, 1}, 8},
};

class EraseByStartTest : public testing::TestWithParam<EraseCase> {
protected:
    SurveyFiles m_files;
};

TEST_P(EraseByStartTest, RemovesTheStartsWithTheirResultsAndOrphans) {
    const EraseCase& erase = GetParam();
    SurveyProbe& project = m_files.project();
    const Survey& survey = m_files.survey();
    // A kept start keeps its whole set of channels, even when a result that used one of them is
    // erased. With start 0 erased, result 1 goes, yet its V channel on start 1 is still expected
    // here.
    std::set<std::uint64_t> remainingChannels;
    for (const int index : erase.statuses)
        remainingChannels.insert(survey.channels[index].begin(), survey.channels[index].end());

    project.eraseByStart(pick(survey.statuses, erase.erased));

    EXPECT_EQ(project.listStatus(), pick(survey.statuses, erase.statuses));
    // The project keeps this set beside the groups themselves, so both are checked: the ids here,
    // the groups by name further down.
    EXPECT_EQ(project.m_timeseries_ids, pick(survey.statuses, erase.statuses));
    EXPECT_EQ(project.listResults(), pick(survey.results, erase.results));
    EXPECT_EQ(project.listDevices(), pick(survey.devices, erase.devices));
    EXPECT_EQ(project.listChannels(false), remainingChannels);
    EXPECT_EQ(project.listElectrodes().size(), erase.electrodes);
    for (const std::uint64_t statusId : pick(survey.statuses, erase.erased))
        EXPECT_FALSE(project.m_timeseries.exists(std::to_string(statusId)));
    // There is one data group per result, so a group left behind by an erased result shows up as a
    // count that is too high.
    EXPECT_EQ(project.m_vector_data->memberNames().size(), erase.results.size());
    EXPECT_NO_THROW(project.checkIntegrity());
}

INSTANTIATE_TEST_SUITE_P(Starts, EraseByStartTest, testing::ValuesIn(s_erase_cases),
                         [](const auto& info) { return info.param.name; });

// A plain TEST does not get the fixture above, hence its own SurveyFiles. The shared suite name
// does not clash, since the table's tests run under the prefix "Starts/".
TEST(EraseByStartTest, AnEmptySetLeavesEvenOrphansAlone) {
    SurveyFiles files;
    SurveyProbe& project = files.project();
    // No channel uses this electrode, so a cleanup of orphans would remove it. Its survival shows
    // that an empty set ends the call before any cleanup.
    const std::uint64_t orphan = project.addElectrode({.deviceID = files.survey().devices[0]});
    // The type is spelled out because bare empty braces would also fit the overload that takes one
    // id.
    project.eraseByStart(std::set<std::uint64_t>{});
    EXPECT_TRUE(project.listElectrodes().contains(orphan));
}

TEST(EraseByStartTest, TheOneIdFormErasesAsTheSetForm) {
    SurveyFiles files;
    SurveyProbe& project = files.project();
    project.eraseByStart(files.survey().statuses[1]);
    EXPECT_EQ(project.listStatus(), pick(files.survey().statuses, {0, 2}));
    EXPECT_EQ(project.listResults(), pick(files.survey().results, {0, 2}));
}

TEST(EraseByStartTest, AStartWithoutTimeSeriesLosesItsRows) {
    SurveyFiles files;
    SurveyProbe& project = files.project();
    // Filled in by addStart through its last argument.
    std::uint64_t statusId = 0;
    addStart(project,
             {.device = files.survey().devices[0],
              .startIndex = 2,
              .second = 300,
              .nSample = 4,
              .channels = {1},
              .withSeries = false},
             addElectrodes(project, files.survey().devices[0]), statusId);
    project.eraseByStart(statusId);
    EXPECT_FALSE(project.listStatus().contains(statusId));
    // Three starts of the survey plus the added one, less the erased one.
    EXPECT_EQ(project.listStatus().size(), 3u);
    EXPECT_NO_THROW(project.checkIntegrity());
}

// --- Erasing results --------------------------------------------------------

class EraseResultRawTest : public testing::Test {
protected:
    // Data groups are named by the decimal result id, so parsing the names lets them be compared
    // directly with listResults. A name that does not begin with a number makes stoull throw,
    // which fails the test as well.
    std::set<std::uint64_t> groupNames() {
        std::set<std::uint64_t> ids;
        for (const std::string& name : m_files.project().m_vector_data->memberNames())
            ids.insert(std::stoull(name));
        return ids;
    }

    SurveyFiles m_files;
    // Has to stay below m_files, because members are initialized in the order of their declaration
    // and this one reads the survey.
    const std::set<std::uint64_t> m_all = pick(m_files.survey().results, {0, 1, 2});
};

TEST_F(EraseResultRawTest, RemovesTheRowsAndTheDataGroups) {
    SurveyProbe& project = m_files.project();
    project.eraseResultRaw(pick(m_files.survey().results, {0, 2}));
    EXPECT_EQ(project.listResults(), pick(m_files.survey().results, {1}));
    EXPECT_EQ(groupNames(), pick(m_files.survey().results, {1}));
    EXPECT_NO_THROW(project.checkIntegrity());
}

TEST_F(EraseResultRawTest, AnUnknownIdIsRefusedBeforeAnythingGoes) {
    SurveyProbe& project = m_files.project();
    expectMessage<std::out_of_range>(
        [&] {
            // A valid id goes along with the unknown one, so that an erase that worked through the
            // ids before checking them all would lose result 0.
            project.eraseResultRaw({m_files.survey().results[0], 1000});
        },
        "unknown result id");
    EXPECT_EQ(project.listResults(), m_all);
    EXPECT_EQ(groupNames(), m_all);
    EXPECT_NO_THROW(project.checkIntegrity());
}

// The link of the second result names a dataset, so that its data group
// cannot be opened after the first one was unlinked.
TEST_F(EraseResultRawTest, AFailureLinksTheUnlinkedGroupsAgain) {
    SurveyProbe& project = m_files.project();
    const std::uint64_t first = m_files.survey().results[0];
    const std::string second = std::to_string(m_files.survey().results[1]);
    // The name stays taken but now leads to a dataset, so a check for mere existence passes and
    // the failure comes on opening it as a group.
    project.m_vector_data->unlink(second);
    project.m_vector_data->link(
        project.m_timeseries.group(std::to_string(m_files.survey().statuses[0])).dataSet("data"),
        second);

    EXPECT_ANY_THROW(project.eraseResultRaw(pick(m_files.survey().results, {0, 1})));

    // The rows must all be there too: a failure among the groups may not leave the table already
    // shortened.
    EXPECT_EQ(project.listResults(), m_all);
    EXPECT_EQ(groupNames(), m_all);
    FilterList filters;
    // A link under the old name would not prove enough, so the group is opened and its filters are
    // counted to show that the original content is back.
    openResultDataGroup(*project.m_vector_data, first).getFilters(filters);
    EXPECT_EQ(filters.size(), resulttests::s_filters.size());
    EXPECT_NO_THROW(project.checkIntegrity());
}

TEST_F(EraseResultRawTest, ARowWithoutDataGroupIsErasedAll) {
    SurveyProbe& project = m_files.project();
    // Leaves a row whose group is already gone. The erase has to accept that there is nothing to
    // unlink and still drop the row.
    project.m_vector_data->unlink(std::to_string(m_files.survey().results[2]));
    project.eraseResultRaw({m_files.survey().results[2]});
    EXPECT_EQ(project.listResults(), pick(m_files.survey().results, {0, 1}));
    EXPECT_NO_THROW(project.checkIntegrity());
}

TEST(EraseTimeSeriesByStartRawTest, AStartWithoutTimeSeriesIsSkipped) {
    SurveyFiles files;
    SurveyProbe& project = files.project();
    // Unlike eraseResultRaw, which refuses unknown ids, this form passes over 1000 and still
    // removes the time series of start 1.
    project.eraseTimeSeriesByStartRaw({files.survey().statuses[1], 1000});
    EXPECT_EQ(project.m_timeseries_ids, pick(files.survey().statuses, {0, 2}));
    EXPECT_FALSE(project.m_timeseries.exists(std::to_string(files.survey().statuses[1])));
}

} // namespace
