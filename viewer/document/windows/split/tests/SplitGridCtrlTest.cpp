/*
 * Drives the split grid through real mouse and key events and checks the rows behind it. Each test
 * builds a grid of one kind with makeGrid, usually cuts it into rows with setEnds, acts on a cell,
 * and then looks at the rows, the table's cells and the mirrored list. Two rules run through the
 * tests: a row's end is also the next row's start, and the last row's end is tied to the upper
 * bound and cannot be edited. The list has to match the rows after each accepted change.
 */
#include "testsupport/viewer/ScriptedPrompt.h"
#include "viewer/document/splitrows/tests/SplitRowsFixture.h"
#include "viewer/document/windows/grids/JoinedHeaderView.h"
#include "viewer/document/windows/grids/SpinButtonDelegate.h"
#include "viewer/document/windows/split/SplitRowTableModel.h"
#include "viewer/document/windows/split/tests/SplitFrmFixture.h"

#include <QDateEdit>
#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace splitrowstests;
using namespace splitfrmtests;

const std::string s_notValidNumber = "not valid number";

// 2023-11-14 00:00:00 UTC; the grids show UTC.
const HighPrecisionTime s_midnight = at(1'699'920'000);

// Hours may go past 23 to reach the next day: 47 hours is 23:00 one day later.
HighPrecisionTime clock(int hours, int minutes, int seconds) {
    return s_midnight + HighPrecisionTime(3600 * hours + 60 * minutes + seconds, 0);
}

// A row's span.
struct Span {
    HighPrecisionTime start;
    HighPrecisionTime end;
    bool operator==(const Span&) const = default;
};

// The split grid of one kind over rows mirrored into a list, shown.
class SplitGridCtrlTest : public testing::Test {
protected:
    // The grid has to be really on screen, as the tests click at positions taken from its cells.
    // It starts with a single row that runs from midnight to `upper`.
    void makeGrid(Kind kind, const HighPrecisionTime& upper) {
        m_rows = makeModel(kind, m_list);
        m_rows->setBounds(s_midnight, upper, 0, true);
        m_ctrl.showRows(m_rows.get(), kind == Kind::DateTime);
        m_ctrl.resize(1100, 300);
        m_ctrl.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_ctrl));
    }

    // Rows that end at the given times, the last one at the upper bound.
    void setEnds(const std::vector<HighPrecisionTime>& ends) {
        // Each pass adds a row, ends the current one and starts the next at the same time, so n
        // ends make n + 1 rows. With a bound of 30 s, the ends 10 s and 20 s give [0 s, 10 s], [10
        // s, 20 s] and [20 s, 30 s].
        for (std::size_t row = 0; row < ends.size(); ++row) {
            m_rows->addRow();
            m_rows->setRow(row, m_rows->getRowStart(row), ends[row], false);
            m_rows->setRowStart(row + 1, ends[row], true);
        }
        // The rows were changed directly, not through the table, so the grid has to be told.
        m_ctrl.refresh();
    }

    std::vector<Span> spans() const {
        std::vector<Span> spans;
        for (std::size_t row = 0; row < m_rows->rowCount(); ++row)
            spans.push_back({m_rows->getRowStart(row), m_rows->getRowEnd(row)});
        return spans;
    }

    QModelIndex cell(int row, int column) const { return m_ctrl.table().index(row, column); }
    QRect cellRect(int row, int column) const { return m_ctrl.visualRect(cell(row, column)); }

    // The order of these members matters. The application must exist before the first widget, and
    // the grid comes last so that it is destroyed before the rows, the list and the prompt it
    // works with.
    QApplication& m_application = offscreenApplication();
    ScriptedPrompt m_prompt;
    MirroredList m_list;
    std::unique_ptr<SplitRowModel> m_rows;
    SplitStartListCtrl m_ctrl{AppLanguage::English, m_prompt};
};

// --- columns and headings ---

struct HeadingCase {
    Kind kind;
    std::vector<std::string> headings;
    std::vector<std::string> groups; // the joined headings, over 1-4 and 5-8
};

class SplitGridHeadingTest : public SplitGridCtrlTest,
                             public testing::WithParamInterface<HeadingCase> {};

TEST_P(SplitGridHeadingTest, ShowsTheColumnsOfTheKind) {
    const HeadingCase& c = GetParam();
    makeGrid(c.kind, clock(1, 0, 0));
    const SplitRowTableModel& table = m_ctrl.table();
    std::vector<std::string> headings;
    for (int column = 0; column < table.columnCount(); ++column)
        headings.push_back(
            table.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString().toStdString());
    EXPECT_EQ(headings, c.headings);
    std::vector<std::string> groups;
    // Each group is written as first column, last column and text, such as "1-4 Start", so one
    // comparison covers both its extent and its wording. The seconds grid has no groups and gives
    // an empty list.
    for (const HeadingGroup& group :
         static_cast<JoinedHeaderView*>(m_ctrl.horizontalHeader())->groups())
        groups.push_back(std::to_string(group.first) + "-" + std::to_string(group.last) + " " +
                         group.text.toStdString());
    EXPECT_EQ(groups, c.groups);
    EXPECT_EQ(table.data(cell(0, table.deleteColumn()), Qt::DisplayRole).toString(), "Delete");
    // The first row of a new grid starts out kept.
    EXPECT_EQ(table.data(cell(0, 0), Qt::CheckStateRole), Qt::Checked);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SplitGridHeadingTest,
    testing::Values(HeadingCase{Kind::DateTime,
                                {"Keep", "Date", "Hours", "Minutes", "Seconds", "Date", "Hours",
                                 "Minutes", "Seconds", "Delete"},
                                {"1-4 Start", "5-8 End"}},
                    HeadingCase{Kind::Seconds, {"Keep", "Start time", "Stop time", "Delete"}, {}}),
    [](const auto& info) { return kindName(info.param.kind); });

TEST_F(SplitGridCtrlTest, TheJoinedHeadingHasTwoRows) {
    makeGrid(Kind::Seconds, clock(1, 0, 0));
    // Measured while the seconds grid is shown, because the same header is then switched to joined
    // headings and must become twice as high.
    const int oneRow = m_ctrl.horizontalHeader()->sizeHint().height();
    MirroredList list;
    const std::unique_ptr<SplitRowModel> dateTimeRows = makeModel(Kind::DateTime, list);
    dateTimeRows->setBounds(s_midnight, clock(1, 0, 0), 0, true);
    m_ctrl.showRows(dateTimeRows.get(), true);
    EXPECT_EQ(m_ctrl.horizontalHeader()->sizeHint().height(), 2 * oneRow);
}

// --- Delete buttons ---

struct DeleteCase {
    std::string name;
    Kind kind;
    int row;
    // Deleting a row leaves no gap. Without the first row, [10 s, 20 s] grows back to [0 s, 20 s].
    // Without the last, [10 s, 20 s] grows on to [10 s, 30 s]. Removing the middle row leaves the
    // same spans as removing the last, since [20 s, 30 s] then grows back to 10 s.
    std::vector<Span> spans; // of the two rows left
};

// Three rows: [0 s, 10 s], [10 s, 20 s], [20 s, 30 s].
const std::vector<DeleteCase> s_deletes = {
    {"FirstHandsItsSpanToTheNext",
     Kind::Seconds,
     0,
     {{clock(0, 0, 0), clock(0, 0, 20)}, {clock(0, 0, 20), clock(0, 0, 30)}}},
    {"MiddleHandsItsSpanToTheNext",
     Kind::Seconds,
     1,
     {{clock(0, 0, 0), clock(0, 0, 10)}, {clock(0, 0, 10), clock(0, 0, 30)}}},
    {"LastHandsItsSpanToTheOneBefore",
     Kind::Seconds,
     2,
     {{clock(0, 0, 0), clock(0, 0, 10)}, {clock(0, 0, 10), clock(0, 0, 30)}}},
    {"DateTimeFirst",
     Kind::DateTime,
     0,
     {{clock(0, 0, 0), clock(0, 0, 20)}, {clock(0, 0, 20), clock(0, 0, 30)}}},
    {"DateTimeLast",
     Kind::DateTime,
     2,
     {{clock(0, 0, 0), clock(0, 0, 10)}, {clock(0, 0, 10), clock(0, 0, 30)}}},
};

class SplitGridDeleteTest : public SplitGridCtrlTest,
                            public testing::WithParamInterface<DeleteCase> {};

TEST_P(SplitGridDeleteTest, TheButtonHandsTheSpanToANeighbour) {
    const DeleteCase& c = GetParam();
    makeGrid(c.kind, clock(0, 0, 30));
    setEnds({clock(0, 0, 10), clock(0, 0, 20)});
    ASSERT_EQ(m_ctrl.table().rowCount(), 3);

    // The click goes to the viewport because the cell's rectangle is in its coordinates.
    QTest::mouseClick(m_ctrl.viewport(), Qt::LeftButton, {},
                      cellRect(c.row, m_ctrl.table().deleteColumn()).center());

    EXPECT_EQ(m_ctrl.table().rowCount(), 2);
    EXPECT_EQ(spans(), c.spans);
    // The list must have followed the deletion without a separate update.
    EXPECT_EQ(m_list.entries, m_rows->getSplitList());
    // The new last row's end has no picker and no spin buttons.
    if (c.kind == Kind::DateTime) {
        // Column 5 is the end date and column 6 the end hours. After the deletion row 1 is the
        // last one, so its end must be locked while that of row 0 stays open.
        const SplitRowTableModel& table = m_ctrl.table();
        EXPECT_TRUE(table.flags(cell(0, 5)) & Qt::ItemIsEditable);
        EXPECT_FALSE(table.flags(cell(1, 5)) & Qt::ItemIsEditable);
        EXPECT_TRUE(table.data(cell(0, 6), SpinButtonDelegate::spinRole).toBool());
        EXPECT_FALSE(table.data(cell(1, 6), SpinButtonDelegate::spinRole).toBool());
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, SplitGridDeleteTest, testing::ValuesIn(s_deletes),
                         [](const auto& info) { return info.param.name; });

// --- spin buttons ---

struct SpinCase {
    std::string name;
    HighPrecisionTime end; // of the first of two rows
    int column;            // 6 hours, 7 minutes, 8 seconds
    bool up;
    std::string text;
};

// Each case moves one cell, and at the edge of its range the cell stays put without a carry: one
// second up from 10:20:59 still shows 59 and does not reach 10:21:00. An hour down from 00:30
// likewise stays at 00 instead of wrapping to 23.
const std::vector<SpinCase> s_spins = {
    {"HourUp", clock(22, 0, 0), 6, true, "23"},
    {"HourUpStaysAt23", clock(23, 30, 0), 6, true, "23"},
    {"HourDownStopsAt0", clock(0, 30, 0), 6, false, "00"},
    {"MinuteDownStopsAt0", clock(5, 0, 0), 7, false, "00"},
    {"MinuteUpStaysAt59", clock(5, 59, 0), 7, true, "59"},
    {"SecondUpStaysAt59", clock(10, 20, 59), 8, true, "59"},
};

class SplitGridSpinTest : public SplitGridCtrlTest, public testing::WithParamInterface<SpinCase> {};

TEST_P(SplitGridSpinTest, ClampsAndMovesTheNextStart) {
    const SpinCase& c = GetParam();
    // The bound lies after all the ends used in the cases, the latest being 23:30:00, so only the
    // range of the cell itself can stop a step.
    makeGrid(Kind::DateTime, clock(23, 59, 59));
    setEnds({c.end});
    const QRect rect = cellRect(0, c.column);
    const QRect button =
        c.up ? SpinButtonDelegate::upButtonRect(rect) : SpinButtonDelegate::downButtonRect(rect);

    QTest::mouseClick(m_ctrl.viewport(), Qt::LeftButton, {}, button.center());

    // The end cells begin at column 5, so column 6, the hours, is cell 1 of the row's end. The
    // same unit of a start lies four columns to the left, which is why the next row is read at
    // column 2 in that case.
    const std::size_t cellIndex = static_cast<std::size_t>(c.column - 5);
    EXPECT_EQ(m_rows->row(0).end.at(cellIndex), c.text);
    // The whole start is compared, not just the stepped cell, so a change in another unit would
    // show up too.
    EXPECT_EQ(m_rows->row(1).start, m_rows->row(0).end);
    EXPECT_EQ(m_ctrl.table().data(cell(1, c.column - 4), Qt::DisplayRole).toString().toStdString(),
              c.text);
    EXPECT_EQ(m_list.entries, m_rows->getSplitList());
}

INSTANTIATE_TEST_SUITE_P(Cells, SplitGridSpinTest, testing::ValuesIn(s_spins),
                         [](const auto& info) { return info.param.name; });

TEST_F(SplitGridCtrlTest, TheLastRowHasNoSpinButtons) {
    makeGrid(Kind::DateTime, clock(23, 0, 0));
    setEnds({clock(12, 0, 0)});
    const std::vector<std::string> lastEnd = m_rows->row(1).end;

    // The down button is the telling one here: the end is at hour 23, where an up step would
    // change nothing on a working cell either.
    QTest::mouseClick(m_ctrl.viewport(), Qt::LeftButton, {},
                      SpinButtonDelegate::downButtonRect(cellRect(1, 6)).center());

    EXPECT_EQ(m_rows->row(1).end, lastEnd);
    EXPECT_FALSE(m_ctrl.table().data(cell(1, 6), SpinButtonDelegate::spinRole).toBool());
    EXPECT_TRUE(m_ctrl.table().data(cell(0, 6), SpinButtonDelegate::spinRole).toBool());
}

// --- typed ends ---

struct TypingCase {
    std::string name;
    Kind kind;
    int column; // of the first row's end
    QString keys;
    QString typed; // what the editor holds once the keys are typed
    bool refused;
};

// Two checks are told apart. The editor drops keys that the cell does not take, so "2x5" becomes
// "25" and "6.5" becomes "65" in the seconds; the finished text is then judged, and both are
// refused as out of range. A stop time takes digits, points and a minus, so "1.5.2" is typed in
// full and refused only at the end, while "1e3" loses its letter and passes as 13.
const std::vector<TypingCase> s_typings = {
    {"HoursTakeDigitsOnly", Kind::DateTime, 6, "2x5", "25", true},
    {"HoursInRange", Kind::DateTime, 6, "07", "07", false},
    {"SecondsTakeNoDecimalPoint", Kind::DateTime, 8, "6.5", "65", true},
    {"MinutesInRange", Kind::DateTime, 7, "59", "59", false},
    {"StopTimeWithTwoPoints", Kind::Seconds, 2, "1.5.2", "1.5.2", true},
    {"StopTimeLoneMinus", Kind::Seconds, 2, "-", "-", true},
    {"StopTimeNegativeFraction", Kind::Seconds, 2, "-2.5", "-2.5", false},
    {"StopTimeTakesNoLetter", Kind::Seconds, 2, "1e3", "13", false},
};

class SplitGridTypingTest : public SplitGridCtrlTest,
                            public testing::WithParamInterface<TypingCase> {};

TEST_P(SplitGridTypingTest, RefusesWhatIsNotAValidEnd) {
    const TypingCase& c = GetParam();
    makeGrid(c.kind, clock(1, 0, 0));
    setEnds({clock(0, 0, 10)});
    // Both the row and the list are copied before typing, as a refused end must leave neither of
    // them changed.
    const std::vector<std::string> before = m_rows->row(0).end;
    const auto listBefore = m_list.entries;

    QString typed;
    typeIntoCell(m_ctrl, cell(0, c.column), c.keys, typed);

    EXPECT_EQ(typed, c.typed);
    // The first end column differs by kind: 5 in the date grid, so the hours in column 6 are cell
    // 1, and 2 in the seconds grid, where the stop time is cell 0.
    const std::size_t endCell =
        static_cast<std::size_t>(c.column - m_ctrl.table().firstEndColumn());
    if (c.refused) {
        // Comparing the whole list also proves that the message comes just once.
        EXPECT_EQ(m_prompt.messages(), std::vector<std::string>{s_notValidNumber});
        EXPECT_EQ(m_rows->row(0).end, before);
        EXPECT_EQ(m_list.entries, listBefore);
        return;
    }
    EXPECT_TRUE(m_prompt.messages().empty());
    // The text is kept as typed, so "07" does not turn into "7", and the next row's start takes
    // the same text.
    EXPECT_EQ(m_rows->row(0).end.at(endCell), c.typed.toStdString());
    EXPECT_EQ(m_rows->row(1).start.at(endCell), c.typed.toStdString());
    EXPECT_EQ(m_list.entries, m_rows->getSplitList());
}

INSTANTIATE_TEST_SUITE_P(Keys, SplitGridTypingTest, testing::ValuesIn(s_typings),
                         [](const auto& info) { return info.param.name; });

// --- date pickers ---

TEST_F(SplitGridCtrlTest, APickedEndDateMovesTheNextStart) {
    // A bound of 47 hours reaches into the next day, so moving the end there by one day stays
    // inside it.
    makeGrid(Kind::DateTime, clock(47, 0, 0));
    setEnds({clock(12, 0, 0)});

    m_ctrl.edit(cell(0, 5));
    auto* picker = m_ctrl.viewport()->findChild<QDateEdit*>();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->date(), QDate(2023, 11, 14));
    // Setting the date is enough to store it; no key has to end the edit.
    picker->setDate(QDate(2023, 11, 15));

    // Only the day moves and the time of day stays: hour 12 plus one day is hour 36.
    EXPECT_EQ(m_rows->getRowEnd(0), clock(36, 0, 0));
    EXPECT_EQ(m_rows->getRowStart(1), clock(36, 0, 0));
    EXPECT_EQ(m_list.entries, m_rows->getSplitList());
}

TEST_F(SplitGridCtrlTest, TheLastEndDateIsNotPicked) {
    makeGrid(Kind::DateTime, clock(47, 0, 0));
    setEnds({clock(12, 0, 0)});

    // Row 1 is the last of two, so the request to edit its end date opens no picker.
    m_ctrl.edit(cell(1, 5));

    EXPECT_EQ(m_ctrl.viewport()->findChild<QDateEdit*>(), nullptr);
}

TEST_F(SplitGridCtrlTest, AKeepTickReachesTheList) {
    makeGrid(Kind::Seconds, clock(0, 1, 0));
    setEnds({clock(0, 0, 20)});

    // This clicks the box itself, so the tick passes through the grid's own handling before it
    // reaches the rows.
    clickCheckBox(m_ctrl, cell(1, 0));

    EXPECT_FALSE(m_rows->isKeep(1));
    // The list maps each row's start to its Keep state, so unticking the second row changes the
    // entry at 20 s and leaves the one at 0 s alone.
    EXPECT_EQ(m_list.entries, (std::map<HighPrecisionTime, bool>{{clock(0, 0, 0), true},
                                                                 {clock(0, 0, 20), false}}));
}

} // namespace
