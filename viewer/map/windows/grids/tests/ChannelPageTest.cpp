/*
 * Drives the channel grid page offscreen with real mouse clicks and a drop list, over a project
 * written for the test. The fixture fills and shows the page, then empties the journal, so the ids
 * in selected and the journal entries a test counts come from its own actions. The flat list
 * channels mirrors the grid: its index is the expected row number, which is how the tests tell
 * which channel a click or a pick must reach.
 */
#include "commonkit/tests/JournalCapture.h"
#include "testsupport/widgets/OffscreenApplication.h"
#include "viewer/map/windows/grids/CChannelPage.h"
#include "viewer/map/windows/grids/tests/SurveyPositions.h"

#include <QComboBox>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The channel page over the V unit's channels, shown offscreen.
class ChannelPageTest : public testing::Test {
protected:
    void SetUp() override {
        page.initialize(survey.project,
                        [this](const std::uint64_t& id) { selected.push_back(id); });
        // The ids are joined start by start, ascending within a start because they come from sets.
        // The tests expect row n to show channels[n].
        for (const auto& start : survey.channelsByStart(survey.vDevice, Channel_Data_t::V))
            channels.insert(channels.end(), start.begin(), start.end());
        page.grid().fillGrid(survey.vDevice, {channels.begin(), channels.end()});
        page.resize(700, 300);
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
        drainJournal();
    }

    CChannelListCtrl& grid() const { return page.grid(); }
    QPoint cellCentre(int row, int column) const {
        return grid().visualRect(grid().table().index(row, column)).center();
    }
    // Looks for a visible list because a closed editor can stay a child of the viewport until Qt
    // deletes it. Null means that no list is open.
    QComboBox* openDropList() const {
        for (QComboBox* list : grid().viewport()->findChildren<QComboBox*>()) {
            if (list->isVisible())
                return list;
        }
        return nullptr;
    }

    QApplication& application = offscreenApplication(); // before any widget
    SurveyPositions survey;
    CChannelPage page{AppLanguage::English};
    std::vector<std::uint64_t> channels;
    std::vector<std::uint64_t> selected;
};

TEST_F(ChannelPageTest, AClickTogglesTheRowAndReportsItsChannel) {
    const QPoint cell = cellCentre(4, ChannelGridModel::dateColumn);
    // Three clicks select, deselect and select again, so the reports are the id, s_none and the
    // id. The odd count also leaves a row selected, which the dereference of begin() below needs.
    for (int click = 0; click < 3; ++click)
        QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, cell);
    EXPECT_EQ(selected,
              (std::vector<std::uint64_t>{channels[4], ChannelGridModel::s_none, channels[4]}));
    EXPECT_EQ(grid().getRowChannelId(*grid().selectedRows().begin()), channels[4]);
    EXPECT_EQ(grid().getRowChannelId(-1), ChannelGridModel::s_none);
}

// The widths of the columns, at least, and the whole date.
TEST_F(ChannelPageTest, ColumnsTakeTheirWidths) {
    // The list starts at column 1, hence the column - 1. Column 0 is measured against its own text
    // instead.
    const int widths[] = {50, 130, 70, 50, 50, 50, 50};
    for (int column = 1; column < ChannelGridModel::s_column_count; ++column)
        EXPECT_GE(grid().columnWidth(column), widths[column - 1]) << column;
    EXPECT_EQ(grid().columnWidth(ChannelGridModel::aColumn), 50);
    const QString date = grid().table().index(0, ChannelGridModel::dateColumn).data().toString();
    EXPECT_GT(grid().columnWidth(ChannelGridModel::dateColumn),
              grid().fontMetrics().horizontalAdvance(date));
}

TEST_F(ChannelPageTest, ADropListPickSavesTheChannelOnce) {
    const QModelIndex cell = grid().table().index(1, ChannelGridModel::bColumn);
    const std::uint64_t before = cell.data(ChannelGridModel::electrodeIdRole).toULongLong();
    grid().edit(cell);
    QComboBox* list = openDropList();
    ASSERT_NE(list, nullptr);
    const auto& choices = grid().table().electrodeChoices();
    ASSERT_EQ(list->count(), static_cast<int>(choices.size()));
    // Picks an entry other than the current one, so that there is a change to save: index 1 if the
    // first choice is already set, otherwise 0.
    const int pick = choices[0] == before ? 1 : 0;

    list->setCurrentIndex(pick);
    // Qt emits activated only when a user chooses, not on setCurrentIndex, so the test emits it
    // itself.
    emit list->activated(pick);
    QCoreApplication::processEvents();

    EXPECT_EQ(cell.data(ChannelGridModel::electrodeIdRole).toULongLong(), choices[pick]);
    EXPECT_EQ(survey.project->listChannelElectrodes().at(channels[1])[1], choices[pick]);
    EXPECT_EQ(drainJournal(Journal::Severity::event).size(), 1U);
    EXPECT_EQ(selected, std::vector<std::uint64_t>{channels[1]});
}

TEST_F(ChannelPageTest, Picture) {
    QTest::mouseClick(grid().viewport(), Qt::LeftButton, {},
                      cellCentre(3, ChannelGridModel::dateColumn));
    const std::filesystem::path folder = GRIDS_PICTURES_DIR;
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(page.grab().save(QString::fromStdString((folder / "channelPage.png").string())));
}

} // namespace
