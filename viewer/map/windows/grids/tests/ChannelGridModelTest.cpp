/*
 * Checks the channel grid model against a survey project with a voltage and a current device. The
 * fixture gives the model that project and records the channels reported to the selection
 * callback; a test then calls fill and compares rows, roles and flags with what the project itself
 * returns. The picking tests go further: they compare the project's electrode table, the journal
 * and the callback's record after a change, and reopen the file to see that it was saved. Journal
 * counts hold only because the journal is drained just before the action under test.
 */
#include "viewer/map/windows/grids/ChannelGridModel.h"

#include "commonkit/tests/JournalCapture.h"
#include "electrodegeometry/Quadrupole.h"
#include "projectstore/project/objects/ProjectIV_Channel.h"
#include "viewer/map/windows/grids/DropListDelegate.h"
#include "viewer/map/windows/grids/tests/SurveyPositions.h"

#include <QVariantList>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Joins the sets in start order, ascending within a set, which is the row order the grid promises.
// An index into the result can therefore serve as the expected row number.
std::vector<std::uint64_t> flattened(const std::vector<std::set<std::uint64_t>>& starts) {
    std::vector<std::uint64_t> ids;
    for (const auto& channels : starts)
        ids.insert(ids.end(), channels.begin(), channels.end());
    return ids;
}

// The channel grid over the V unit's channels of both starts.
class ChannelGridModelTest : public testing::Test {
protected:
    void SetUp() override {
        model.setProject(survey.project);
        model.setOnChannelSelected([this](const std::uint64_t& id) { selected.push_back(id); });
        vStarts = survey.channelsByStart(survey.vDevice, Channel_Data_t::V);
        // A fatal failure in SetUp keeps the test body from running, so the tests can index
        // vStarts and the first start's three channels without checking again.
        ASSERT_EQ(vStarts.size(), 2U);
        ASSERT_EQ(vStarts[0].size(), 3U);
        vChannels = flattened(vStarts);
    }

    QString text(int row, int column) const {
        return model.data(model.index(row, column), Qt::DisplayRole).toString();
    }
    std::uint64_t electrodeAt(int row, int column) const {
        // This role is Qt::EditRole, so the helper reads the same value a drop list editor starts
        // from.
        return model.data(model.index(row, column), ChannelGridModel::electrodeIdRole)
            .toULongLong();
    }

    SurveyPositions survey;
    ChannelGridModel model{AppLanguage::English};
    // googletest builds a new fixture for each test, so this record starts empty and holds just
    // the picks of one test.
    std::vector<std::uint64_t> selected;
    std::vector<std::set<std::uint64_t>> vStarts;
    std::vector<std::uint64_t> vChannels;
};

TEST_F(ChannelGridModelTest, RowsGoStartByStartThenByChannelId) {
    // Given in the reverse order, the second start's channels first.
    std::set<std::uint64_t> given(vChannels.begin(), vChannels.end());
    model.fill(survey.vDevice, given);

    // Fatal, because the loop below reads vChannels by row number.
    ASSERT_EQ(model.rowCount(), 6);
    for (int row = 0; row < 6; ++row) {
        EXPECT_EQ(model.channelId(row), vChannels[row]) << row;
        // The id has its own role and is read here from column 0, a cell that shows no channel
        // number.
        EXPECT_EQ(model.data(model.index(row, 0), ChannelGridModel::channelIdRole).toULongLong(),
                  vChannels[row]);
    }
}

TEST_F(ChannelGridModelTest, ShowsStartAndChannelNumbersFromOneAndTheUnitsDate) {
    model.fill(survey.vDevice, {vChannels.begin(), vChannels.end()});

    // Start index 0 shows as 1, channel index 2 as 3.
    EXPECT_EQ(text(0, ChannelGridModel::startColumn), QStringLiteral("1"));
    EXPECT_EQ(text(2, ChannelGridModel::channelColumn), QStringLiteral("3"));
    // The first start fills rows 0 to 2, so row 3 is the first channel of the second start: start
    // 2, channel 1.
    EXPECT_EQ(text(3, ChannelGridModel::startColumn), QStringLiteral("2"));
    EXPECT_EQ(text(3, ChannelGridModel::channelColumn), QStringLiteral("1"));
    // 1 700 000 000 s is 2023-11-14 22:13:20 UTC; the V unit keeps UTC + 2 h,
    // and its second start comes 120 s after the first.
    EXPECT_EQ(text(0, ChannelGridModel::dateColumn), QStringLiteral("2023-11-15 00:13:20.000"));
    EXPECT_EQ(text(3, ChannelGridModel::dateColumn), QStringLiteral("2023-11-15 00:15:20.000"));
    EXPECT_EQ(model.data(model.index(0, 0), Qt::CheckStateRole).toInt(), Qt::Unchecked);
    // The tick only shows the kind of channel; the user must not be able to change it.
    EXPECT_FALSE(model.flags(model.index(0, 0)) & Qt::ItemIsUserCheckable);
}

// Counterpart of the unticked voltage rows: the same column for a device whose current channels
// are listed.
TEST_F(ChannelGridModelTest, CurrentChannelsAreTicked) {
    const auto iStarts = survey.channelsByStart(survey.iDevice, Channel_Data_t::I);
    const std::vector<std::uint64_t> iChannels = flattened(iStarts);
    model.fill(survey.iDevice, {iChannels.begin(), iChannels.end()});
    ASSERT_EQ(model.rowCount(), static_cast<int>(iChannels.size()));
    EXPECT_EQ(model.data(model.index(0, 0), Qt::CheckStateRole).toInt(), Qt::Checked);
}

TEST_F(ChannelGridModelTest, CellsShowTheQuadrupoleAndOfferTheDevicesElectrodes) {
    model.fill(survey.vDevice, {vChannels.begin(), vChannels.end()});
    // The expected ids come from the project, not from the model. Entries 0 to 3 stand for A, B, M
    // and N, so column 5, bColumn, is compared with entry 1.
    const auto electrodes = survey.project->listChannelElectrodes().at(vChannels[1]);
    for (int column = ChannelGridModel::aColumn; column <= ChannelGridModel::nColumn; ++column) {
        EXPECT_EQ(electrodeAt(1, column), electrodes[column - ChannelGridModel::aColumn]);
        EXPECT_EQ(text(1, column), QString::number(electrodes[column - ChannelGridModel::aColumn]));
    }
    const std::vector<std::uint64_t> deviceElectrodes = survey.electrodesOf(survey.vDevice);
    // Comparing whole vectors checks the order of the choices as well as their content.
    EXPECT_EQ(model.electrodeChoices(), deviceElectrodes);
    const QVariantList choices =
        model.data(model.index(1, ChannelGridModel::bColumn), DropListDelegate::choicesRole)
            .toList();
    // Fatal, so that the loop does not index past a shorter list.
    ASSERT_EQ(choices.size(), static_cast<qsizetype>(deviceElectrodes.size()));
    for (std::size_t i = 0; i < deviceElectrodes.size(); ++i)
        EXPECT_EQ(choices[static_cast<qsizetype>(i)].toULongLong(), deviceElectrodes[i]);
}

TEST_F(ChannelGridModelTest, AChannelOfAnotherDeviceLeavesTheLastRowEmpty) {
    const auto iChannels = flattened(survey.channelsByStart(survey.iDevice, Channel_Data_t::I));
    // Three ids, one of them foreign to the device, still make three rows: two filled and an empty
    // one at the end.
    model.fill(survey.vDevice, {vChannels[0], vChannels[1], iChannels[0]});
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.channelId(0), vChannels[0]);
    EXPECT_EQ(model.channelId(1), vChannels[1]);
    EXPECT_EQ(model.channelId(2), ChannelGridModel::s_none);
    EXPECT_FALSE(
        model.data(model.index(2, ChannelGridModel::startColumn), Qt::DisplayRole).isValid());
    // The electrode id plays no part here: the pick is refused because the row has no channel.
    EXPECT_FALSE(model.chooseElectrode(2, ChannelGridModel::aColumn, 1));
}

TEST_F(ChannelGridModelTest, WithoutProjectTheGridIsEmpty) {
    // A model of its own, since SetUp has already given the fixture's model a project.
    ChannelGridModel empty{AppLanguage::English};
    empty.fill(survey.vDevice, {vChannels.begin(), vChannels.end()});
    EXPECT_EQ(empty.rowCount(), 0);
    // Row 0 does not exist here, and the question is answered with s_none.
    EXPECT_EQ(empty.channelId(0), ChannelGridModel::s_none);
}

// A pick rewrites the channel's four electrodes from the row's cells and
// saves the channel once, whatever column and whichever row.
struct PickCase {
    // Becomes part of the test's name, so it must be unique among the cases and made of letters
    // and digits.
    std::string name;
    int row;
    int column;
};

class ChannelPickTest : public ChannelGridModelTest,
                        public testing::WithParamInterface<PickCase> {};

TEST_P(ChannelPickTest, SavesTheWholeQuadrupoleOnce) {
    model.fill(survey.vDevice, {vChannels.begin(), vChannels.end()});
    const int row = GetParam().row;
    const int column = GetParam().column;
    const std::uint64_t channel = vChannels[row];
    // A copy taken before the pick, so the later change in the project cannot alter the expected
    // values.
    auto expected = survey.project->listChannelElectrodes().at(channel);
    const std::vector<std::uint64_t> choices = survey.electrodesOf(survey.vDevice);
    // Another of the device's electrodes than the one there.
    const std::uint64_t picked =
        choices[0] == expected[column - ChannelGridModel::aColumn] ? choices[1] : choices[0];
    // One entry changes; the other three must come through the save as they were.
    expected[column - ChannelGridModel::aColumn] = picked;
    // Drops what filling and setting up may have logged, so the count of events below covers the
    // pick alone.
    drainJournal();

    // Goes through setData with the edit role, the way DropListDelegate hands over a pick, and so
    // covers chooseElectrode as well.
    ASSERT_TRUE(model.setData(model.index(row, column), QVariant::fromValue<qulonglong>(picked),
                              Qt::EditRole));

    EXPECT_EQ(electrodeAt(row, column), picked);
    EXPECT_EQ(survey.project->listChannelElectrodes().at(channel), expected);
    // Equality with a one-element vector checks both the channel and that it was reported exactly
    // once.
    EXPECT_EQ(selected, std::vector<std::uint64_t>{channel});
    const std::vector<std::string> events = drainJournal(Journal::Severity::event);
    // A single event shows that the four electrodes were saved together and not one by one; it is
    // fatal because events[0] is read next.
    ASSERT_EQ(events.size(), 1U);
    EXPECT_EQ(events[0], "Update ID electrode channel " + std::to_string(channel) + " a : " +
                             std::to_string(expected[0]) + ", b : " + std::to_string(expected[1]) +
                             ", m : " + std::to_string(expected[2]) +
                             ", n : " + std::to_string(expected[3]) + "\n");
    // Written to the file: a reopened project reads the same electrodes.
    survey.project.reset();
    // The model shares ownership of the project, so resetting the survey's pointer alone would
    // leave the old object alive while the file is opened again.
    model.setProject(nullptr);
    const ProjectFile reopened(survey.path.string(), false);
    EXPECT_EQ(reopened.listChannelElectrodes().at(channel), expected);
}

// The cases take the first and last electrode columns, one in between, and rows from both starts:
// row 5 is the last channel of the second start.
INSTANTIATE_TEST_SUITE_P(Cells, ChannelPickTest,
                         testing::Values(PickCase{"FirstRowA", 0, ChannelGridModel::aColumn},
                                         PickCase{"SecondRowB", 1, ChannelGridModel::bColumn},
                                         PickCase{"LastRowN", 5, ChannelGridModel::nColumn}),
                         [](const testing::TestParamInfo<PickCase>& info) {
                             return info.param.name;
                         });

TEST_F(ChannelGridModelTest, APickBeyondTheRowsChangesNothing) {
    // Two channels give rows 0 and 1, which makes row 2 the first one past the end.
    model.fill(survey.vDevice, {vChannels[0], vChannels[1]});
    // A copy of the whole table, so a change to another channel would show up too.
    const auto before = survey.project->listChannelElectrodes();
    drainJournal();
    // The row just past the last one, and a column that holds no electrode.
    EXPECT_FALSE(model.chooseElectrode(2, ChannelGridModel::aColumn, before.at(vChannels[0])[1]));
    EXPECT_FALSE(model.chooseElectrode(0, ChannelGridModel::dateColumn, 1));
    // A negative row, such as an invalid index yields, must be refused before it is used to reach
    // a row.
    EXPECT_FALSE(model.chooseElectrode(-1, ChannelGridModel::aColumn, 1));
    EXPECT_EQ(survey.project->listChannelElectrodes(), before);
    EXPECT_TRUE(selected.empty());
    EXPECT_TRUE(drainJournal(Journal::Severity::event).empty());
}

// The project's failure would pass through chooseElectrode, but setData is called by the view and
// turns it into a false result and a journal line.
TEST_F(ChannelGridModelTest, AnUnknownElectrodeIsLoggedAndTheCellKept) {
    model.fill(survey.vDevice, {vChannels.begin(), vChannels.end()});
    const std::uint64_t before = electrodeAt(0, ChannelGridModel::mColumn);
    drainJournal();
    EXPECT_FALSE(model.setData(model.index(0, ChannelGridModel::mColumn),
                               QVariant::fromValue<qulonglong>(0xFFFFFFFF0ULL), Qt::EditRole));
    // The cell must still show the old electrode, so the row may not keep a pick that the project
    // refused.
    EXPECT_EQ(electrodeAt(0, ChannelGridModel::mColumn), before);
    const std::vector<std::string> errors = drainJournal(Journal::Severity::error);
    ASSERT_EQ(errors.size(), 1U);
    // rfind with position 0 matches at the start only, so this tests the prefix and leaves the
    // wording of the error itself open.
    EXPECT_EQ(errors[0].rfind("CChannelListCtrl::OnCellTypeNotify : ", 0), 0U) << errors[0];
}

TEST_F(ChannelGridModelTest, Headings) {
    // Listed in the order of the Column enum. The loop runs to s_column_count and indexes this
    // list, so a new column needs its heading here as well.
    const QStringList headings = {"Current", "Start n°", "Start date", "Channel n°",
                                  "A",       "B",        "M",          "N"};
    for (int column = 0; column < ChannelGridModel::s_column_count; ++column)
        EXPECT_EQ(model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString(),
                  headings[column]);
}

} // namespace
