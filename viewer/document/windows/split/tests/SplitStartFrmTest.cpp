/*
 * Drives the split window through its widgets by ticking starts, typing an end time and pressing
 * buttons, then checks the grids shown, the document's lists and the messages given to the prompt.
 * Most tests share a survey whose two units are one hour of GMT apart, so ticking starts of both
 * units sets up the GMT refusal. A test opens the window before it clicks, and the tests that
 * split also call cutAt20Seconds(), because a list with a single row is refused. The tables' rows
 * are compared with the model's own grids, which would reveal a window still showing the grid of
 * an earlier opening.
 */
#include "viewer/document/windows/split/SplitRowTableModel.h"
#include "viewer/document/windows/split/StartListTableModel.h"
#include "viewer/document/windows/split/tests/SplitFrmFixture.h"

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

namespace {

using namespace splitfrmtests;
using splitwindowtests::seconds;
using splitwindowtests::startTime;

const std::string s_differentGmtWarning =
    "Warning : All starts must have the same GMT : Split cannot be applied";
const std::string s_sameGmtRefusal = "All starts must have the same GMT";
const std::string s_listNotValid =
    "List of date and time is not valid (not chronological or contain only one value)";

// The survey with two starts per unit, the I unit on UTC + 1 h, the V unit
// on UTC; the current pair is made of the first starts.
class TwoStartFrmTest : public SplitFrmTest {
protected:
    TwoStartFrmTest() {
        openSurvey(false, 2, 3600);
        // The pair takes one channel of start 0 on each side, so the survey must have given both
        // of these starts at least one channel.
        selectPair(*channelsOfStart(Channel_Data_t::I, 0).begin(),
                   *channelsOfStart(Channel_Data_t::V, 0).begin());
    }

    std::uint64_t vStart0() { return startOf(Channel_Data_t::V, 0); }

    // The start grid's row of the start, as the window shows it.
    int startRow(std::uint64_t statusId) {
        return static_cast<int>(rowOf(*model().startGrid(), statusId));
    }

    // The row is looked up from the status id, so the tests don't depend on the order of units and
    // starts in the grid. Column 0 holds the tick box.
    void clickKeep(std::uint64_t statusId) {
        StartListCtrl& grid = frm().startGrid();
        clickCheckBox(grid, grid.table().index(startRow(statusId), 0));
    }

    // Adds a row and ends the first row at 20 s, typed in the seconds grid.
    void cutAt20Seconds() {
        // The window opens with one row, and the second row is what makes the first one's end a
        // cut inside the span. Column 2 is the stop time in seconds from the start, so the window
        // must be open in seconds mode. A failed ASSERT leaves this helper but not the test that
        // called it.
        press("add");
        SplitStartListCtrl& grid = frm().splitGrid();
        QString typed;
        typeIntoCell(grid, grid.table().index(0, 2), "20", typed);
        ASSERT_EQ(model().splitGrid()->getRowEnd(0), startTime(0) + seconds(20));
    }
};

// --- opening ---

struct OpeningCase {
    // The mode decides the size and the columns: 700 wide with 4 columns in seconds, 1200 wide
    // with 10 columns in date and time. The hidden case expects the same filled grids as the shown
    // one.
    std::string name;
    bool dateTimeMode;
    bool show;
    int width;
    int columns;
};

class SplitFrmOpeningTest : public TwoStartFrmTest,
                            public testing::WithParamInterface<OpeningCase> {};

TEST_P(SplitFrmOpeningTest, ShowsTheModelsGridsSizeAndVisibility) {
    const OpeningCase& c = GetParam();
    open(c.dateTimeMode, true, c.show);

    EXPECT_EQ(frm().isVisible(), c.show);
    EXPECT_EQ(frm().size(), QSize(c.width, 500));
    EXPECT_EQ(frm().splitGrid().table().rows(), model().splitGrid());
    EXPECT_EQ(frm().splitGrid().table().columnCount(), c.columns);
    EXPECT_EQ(frm().splitGrid().table().rowCount(), 1);
    EXPECT_EQ(frm().startGrid().table().rows(), model().startGrid());
    // The I unit and its two starts, the V unit and its two, V start 0 ticked.
    EXPECT_EQ(frm().startGrid().table().rowCount(), 6);
    EXPECT_EQ(frm().startGrid().table().data(
                  frm().startGrid().table().index(startRow(vStart0()), 0), Qt::CheckStateRole),
              Qt::Checked);
}

INSTANTIATE_TEST_SUITE_P(Modes, SplitFrmOpeningTest,
                         testing::Values(OpeningCase{"Seconds", false, true, 700, 4},
                                         OpeningCase{"DateTime", true, true, 1200, 10},
                                         OpeningCase{"Hidden", false, false, 700, 4}),
                         [](const auto& info) { return info.param.name; });

// The second opening changes the mode and must drop the added row: the rows go from 2 back to 1
// and the columns from 4 to 10.
TEST_F(TwoStartFrmTest, AReopeningShowsTheNewGrids) {
    open(false);
    press("add");
    ASSERT_EQ(frm().splitGrid().table().rowCount(), 2);

    open(true);

    EXPECT_EQ(frm().splitGrid().table().rows(), model().splitGrid());
    EXPECT_EQ(frm().splitGrid().table().rowCount(), 1);
    EXPECT_EQ(frm().splitGrid().table().columnCount(), 10);
    EXPECT_EQ(frm().startGrid().table().rows(), model().startGrid());
    EXPECT_EQ(frm().size(), QSize(1200, 500));
}

// Uses the plain fixture, without the pair that TwoStartFrmTest selects. The opening then leaves
// the document's window pointer null and the form hidden.
TEST_F(SplitFrmTest, ASideWithoutStartShowsNothing) {
    openSurvey(false, 1);

    open(false);

    EXPECT_EQ(document->splitStartWindow, nullptr);
    EXPECT_FALSE(frm().isVisible());
}

// --- ticks and the Split button ---

TEST_F(TwoStartFrmTest, TicksOfDifferentGmtWarnAndRefuseTheSplit) {
    open(false);
    const std::set<std::uint64_t> before = project().listStatus();

    // V start 0 is ticked since the opening, so this tick mixes UTC + 1 h with UTC. The warning
    // doesn't undo it: both ids stay in splitStartIds.
    clickKeep(startOf(Channel_Data_t::I, 0));
    EXPECT_EQ(context.prompt.messages(), std::vector<std::string>{s_differentGmtWarning});
    EXPECT_EQ(document->splitStartIds,
              (std::set<std::uint64_t>{startOf(Channel_Data_t::I, 0), vStart0()}));
    // Without this, the warning of the tick would still be in the list when the refusal is
    // checked.
    context.prompt.asked.clear();
    // With two valid rows the list itself is acceptable, which leaves the GMT as the reason for
    // the refusal.
    cutAt20Seconds();
    press("split");

    EXPECT_EQ(context.prompt.messages(), std::vector<std::string>{s_sameGmtRefusal});
    EXPECT_EQ(project().listStatus(), before);
    EXPECT_TRUE(frm().isVisible());
    EXPECT_EQ(frm().splitGrid().table().rowCount(), 2);
}

TEST_F(TwoStartFrmTest, ASingleRowCannotBeSplit) {
    open(false);

    press("split");

    EXPECT_EQ(context.prompt.messages(), std::vector<std::string>{s_listNotValid});
    EXPECT_TRUE(frm().isVisible());
    EXPECT_EQ(frm().splitGrid().table().rowCount(), 1);
}

TEST_F(TwoStartFrmTest, ASplitHidesTheWindowAndEmptiesTheList) {
    const std::uint64_t split = vStart0();
    open(false);
    cutAt20Seconds();
    ASSERT_EQ(vSplitList().size(), 2u);

    press("split");

    EXPECT_TRUE(context.prompt.messages().empty());
    EXPECT_FALSE(frm().isVisible());
    EXPECT_TRUE(document->splitListV.empty());
    EXPECT_EQ(frm().splitGrid().table().rowCount(), 0);
    EXPECT_FALSE(project().listStatus().contains(split));
    // The device had two starts; one is replaced by its two parts, so 2 - 1 + 2 = 3 remain.
    EXPECT_EQ(project().listStatusByDevice(deviceOf(Channel_Data_t::V)).size(), 3u);
}

TEST_F(TwoStartFrmTest, AFailedSplitKeepsTheRowsAndListsTheStartsLeft) {
    open(false);
    cutAt20Seconds();
    const auto rows = model().splitGrid()->getSplitList();
    // The ticked start is erased from the project while the window is open, which is what makes
    // the split fail after a valid cut.
    project().eraseByStart(vStart0());

    press("split");

    EXPECT_EQ(context.prompt.messages(), std::vector<std::string>{"Fail split start"});
    EXPECT_TRUE(frm().isVisible());
    EXPECT_EQ(frm().splitGrid().table().rowCount(), 2);
    EXPECT_EQ(vSplitList(), rows);
    // The start grid shown is the refilled one, without the erased start.
    EXPECT_EQ(frm().startGrid().table().rows(), model().startGrid());
    EXPECT_EQ(frm().startGrid().table().rowCount(), 5);
}

TEST_F(TwoStartFrmTest, TheCloseBoxEmptiesTheListAndHides) {
    open(false);
    press("add");
    ASSERT_EQ(vSplitList().size(), 2u);

    // QWidget::close() sends the same close event as the window's close box.
    frm().close();

    EXPECT_FALSE(frm().isVisible());
    EXPECT_FALSE(model().isVisible());
    EXPECT_TRUE(document->splitListV.empty());
}

TEST_F(TwoStartFrmTest, TheMenuSelectsStartNumberTwoOnEveryDevice) {
    open(false);
    StartListCtrl& grid = frm().startGrid();
    // Answers the start number's question with 2. The number counts from one, so the starts of
    // index 1 are expected below.
    grid.setStartNumberAsker([](QWidget*) { return 2; });

    const std::unique_ptr<QMenu> menu = grid.makeContextMenu();
    for (QAction* action : menu->actions()) {
        // The longer prefix matters, since the menu also has a plain "Select all" item.
        if (action->text().startsWith("Select all start"))
            action->trigger();
    }

    const std::set<long> expected = {startRow(startOf(Channel_Data_t::I, 1)),
                                     startRow(startOf(Channel_Data_t::V, 1))};
    EXPECT_EQ(model().startGrid()->selectedRows(), expected);
    // The model and the view each hold a selection, so both are compared with the same rows.
    std::set<long> shown;
    for (const QModelIndex& index : grid.selectionModel()->selectedRows())
        shown.insert(index.row());
    EXPECT_EQ(shown, expected);
}

TEST_F(TwoStartFrmTest, TheSplitGridFollowsTheTicks) {
    open(false);

    clickKeep(startOf(Channel_Data_t::V, 1));

    const SplitRowTableModel& table = frm().splitGrid().table();
    ASSERT_EQ(table.rowCount(), 1);
    // V start 0 was already ticked, so the span now runs from its beginning to the end of start 1.
    // The 180 s shown are the 120 s between the two beginnings plus the 60 s of start 1.
    EXPECT_EQ(model().splitGrid()->getUpperBound(), startTime(1) + seconds(60));
    // The stop time shown is the new span's length in seconds.
    EXPECT_EQ(table.data(table.index(0, 2), Qt::DisplayRole).toString().toStdString(),
              "180.000000000000");
}

} // namespace
