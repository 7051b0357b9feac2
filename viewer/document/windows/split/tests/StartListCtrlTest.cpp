/*
 * Tests the start grid's control by itself, on a hand-built model of six rows. Clicks and menu
 * commands go through the control to the model, which reports the kept starts to a callback that
 * appends them to m_kept. The tests can therefore check how many reports came as well as what they
 * held. Selections are read both from the model and from the view, and the two must agree. Each
 * test gets a fresh fixture, so no selection or tick carries over.
 */
#include "viewer/document/windows/split/StartListTableModel.h"
#include "viewer/document/windows/split/tests/SplitFrmFixture.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {

using namespace splitfrmtests;

constexpr std::uint64_t s_deviceA = 10;
constexpr std::uint64_t s_deviceB = 20;

// Device A (a Samrel Pro) with its kept starts 100, 101 and 102 on rows 1 to
// 3, then the virtual device B with its start 200, not kept, on row 5.
class StartListCtrlTest : public testing::Test {
protected:
    StartListCtrlTest() {
        m_rows.addDeviceRow(s_deviceA, "A", DeviceType_t::SamrelPro);
        for (const std::uint64_t status : {100, 101, 102})
            m_rows.addStartRow(true, s_deviceA, "A", DeviceType_t::SamrelPro, status, "a start");
        m_rows.addDeviceRow(s_deviceB, "B", DeviceType_t::Virtual);
        m_rows.addStartRow(false, s_deviceB, "B", DeviceType_t::Virtual, 200, "b start");
        // The device boxes are worked out from their starts, so this comes after the rows are
        // added: row 0 becomes checked and row 4 unchecked. It sends no report, and the tests rely
        // on m_kept being empty at the beginning.
        m_rows.updateDeviceCheck(0);
        m_rows.updateDeviceCheck(4);
        m_ctrl.showRows(&m_rows);
        m_ctrl.resize(600, 300);
        m_ctrl.show();
        // An ASSERT can't be used in a constructor because it returns from the function, hence
        // EXPECT.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&m_ctrl));
    }

    QModelIndex cell(int row, int column) const { return m_ctrl.table().index(row, column); }

    Qt::CheckState checkOf(int row) const {
        return m_ctrl.table().data(cell(row, 0), Qt::CheckStateRole).value<Qt::CheckState>();
    }

    // The rows the grid shows selected.
    std::set<long> shownSelection() const {
        std::set<long> rows;
        for (const QModelIndex& index : m_ctrl.selectionModel()->selectedRows())
            rows.insert(index.row());
        return rows;
    }

    // Triggers the item whose text matches exactly. The command has run by the time trigger()
    // returns, so the menu may be destroyed on leaving. An unknown text fails the test instead of
    // passing unnoticed.
    void runMenuItem(const std::string& text) {
        const std::unique_ptr<QMenu> menu = m_ctrl.makeContextMenu();
        for (QAction* action : menu->actions()) {
            if (action->text().toStdString() == text) {
                action->trigger();
                return;
            }
        }
        ADD_FAILURE() << "no menu item " << text;
    }

    // Gives the model the starts at a zero-based index, per device. A device without one gets an
    // empty set: index 1 is start 101 on A and nothing on B.
    std::map<std::uint64_t, std::set<std::uint64_t>> statusesOfIndex(std::uint64_t index) {
        if (index == 0)
            return {{s_deviceA, {100}}, {s_deviceB, {200}}};
        if (index == 1)
            return {{s_deviceA, {101}}, {s_deviceB, {}}};
        return {{s_deviceA, {}}, {s_deviceB, {}}};
    }

    // The order of these members matters. The application must exist before the control, which is
    // a widget, and m_kept before the model whose callback writes to it. The control comes last so
    // that it is destroyed first, while the rows it points to are still alive.
    QApplication& m_application = offscreenApplication();
    std::vector<std::set<std::uint64_t>> m_kept;
    StartListModel m_rows{[this](std::uint64_t index) { return statusesOfIndex(index); },
                          [this](const std::set<std::uint64_t>& ids) { m_kept.push_back(ids); }};
    StartListCtrl m_ctrl{AppLanguage::English};
};

// --- check clicks ---

struct CheckStep {
    int row;
    Qt::CheckState device; // device A's box afterwards
    // The whole set reported after the click, over both devices, not just the change.
    std::set<std::uint64_t> kept;
};

// The steps build on each other. Unticking row 2 leaves 100 and 102, so A's box is mixed; a click
// on the mixed box unticks all three, and the next click ticks them again. After another untick,
// row 1 brings back 100 alone and row 5 adds B's 200.
TEST_F(StartListCtrlTest, ADeviceBoxFollowsItsStartsAndAClickNeverLeavesItMixed) {
    ASSERT_EQ(checkOf(0), Qt::Checked);
    const std::vector<CheckStep> steps = {
        {2, Qt::PartiallyChecked, {100, 102}}, {0, Qt::Unchecked, {}},
        {0, Qt::Checked, {100, 101, 102}},     {0, Qt::Unchecked, {}},
        {1, Qt::PartiallyChecked, {100}},      {5, Qt::PartiallyChecked, {100, 200}},
    };
    for (std::size_t step = 0; step < steps.size(); ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        clickCheckBox(m_ctrl, cell(steps[step].row, 0));
        EXPECT_EQ(checkOf(0), steps[step].device);
        // One click gives one report, even when a device box changes three starts. The ASSERT also
        // keeps back() from being called on an empty vector.
        ASSERT_EQ(m_kept.size(), step + 1);
        EXPECT_EQ(m_kept.back(), steps[step].kept);
    }
    // B has a single start, so its box goes straight from unchecked to checked.
    EXPECT_EQ(checkOf(4), Qt::Checked);
}

// --- click selection ---

struct Click {
    int row;
    Qt::KeyboardModifiers modifiers;
};

struct SelectionCase {
    std::string name;
    std::vector<Click> clicks;
    std::set<long> selected;
};

// Each case begins with nothing selected. A plain click on an unselected row replaces the
// selection, but on a selected row it removes just that row: with 1 and 3 selected, a click on 1
// leaves 3. Qt's extended selection would keep 1 instead. Shift fills the range in either
// direction.
const std::vector<SelectionCase> s_selections = {
    {"ClickSelectsTheRowAlone", {{1, {}}, {3, {}}}, {3}},
    {"CtrlAddsTheRow", {{1, {}}, {3, Qt::ControlModifier}}, {1, 3}},
    {"ShiftExtendsFromTheFirstSelected", {{1, {}}, {4, Qt::ShiftModifier}}, {1, 2, 3, 4}},
    {"ShiftUpwards", {{4, {}}, {2, Qt::ShiftModifier}}, {2, 3, 4}},
    {"ShiftWithNoSelectionSelectsTheRowAlone", {{3, Qt::ShiftModifier}}, {3}},
    {"ClickOnASelectedRowUnselectsIt", {{1, {}}, {3, Qt::ControlModifier}, {1, {}}}, {3}},
};

class StartListSelectionTest : public StartListCtrlTest,
                               public testing::WithParamInterface<SelectionCase> {};

TEST_P(StartListSelectionTest, ClicksSelectRows) {
    for (const Click& click : GetParam().clicks)
        clickCell(m_ctrl, cell(click.row, StartListTableModel::deviceColumn), click.modifiers);
    EXPECT_EQ(m_rows.selectedRows(), GetParam().selected);
    EXPECT_EQ(shownSelection(), GetParam().selected);
    // Clicks in the device column select rows and must leave the ticks alone, so no report is
    // expected.
    EXPECT_TRUE(m_kept.empty());
}

INSTANTIATE_TEST_SUITE_P(Clicks, StartListSelectionTest, testing::ValuesIn(s_selections),
                         [](const auto& info) { return info.param.name; });

// --- context menu ---

TEST_F(StartListCtrlTest, TheMenuHoldsItsFourItems) {
    std::vector<std::string> texts;
    const std::unique_ptr<QMenu> menu = m_ctrl.makeContextMenu();
    for (QAction* action : menu->actions())
        texts.push_back(action->text().toStdString());
    // toStdString() gives UTF-8, so the last text spells its non-ASCII sign as two bytes.
    EXPECT_EQ(texts, (std::vector<std::string>{"Check selection", "Uncheck selection", "Select all",
                                               "Select all start n\xC2\xB0..."}));
}

struct MenuCase {
    std::string name;
    std::vector<int> selectedByClicks; // Ctrl-clicked before the command
    std::string item;
    std::optional<int> startNumber; // the answer to the start number's question
    std::set<long> selected;
    std::vector<Qt::CheckState> checks; // of rows 0 to 5
    // One entry per report; an empty list means that the command must not report at all.
    std::vector<std::set<std::uint64_t>> kept;
};

constexpr auto On = Qt::Checked;
constexpr auto Off = Qt::Unchecked;
constexpr auto Mixed = Qt::PartiallyChecked;

// Selecting device row 0 stands for all its starts, so checking rows 0 and 5 keeps 100, 101, 102
// and 200 in one report. Unchecking row 2 turns A's box mixed. Start number 2 moves the selection
// from row 5 to row 2, start 101, and reports the kept starts although no tick changes. Zero and a
// cancelled question leave the selection as it was and report nothing.
const std::vector<MenuCase> s_menus = {
    {"CheckSelectionOfADeviceAndAStart",
     {0, 5},
     "Check selection",
     {},
     {0, 5},
     {On, On, On, On, On, On},
     {{100, 101, 102, 200}}},
    {"UncheckSelectionOfAStart",
     {2},
     "Uncheck selection",
     {},
     {2},
     {Mixed, On, Off, On, Off, Off},
     {{100, 102}}},
    {"SelectAll", {1}, "Select all", {}, {0, 1, 2, 3, 4, 5}, {On, On, On, On, Off, Off}, {}},
    {"SelectStartNumberTwo",
     {5},
     "Select all start n\xC2\xB0...",
     2,
     {2},
     {On, On, On, On, Off, Off},
     {{100, 101, 102}}},
    {"StartNumberZeroSelectsNothing",
     {5},
     "Select all start n\xC2\xB0...",
     0,
     {5},
     {On, On, On, On, Off, Off},
     {}},
    {"CancelledStartNumber",
     {5},
     "Select all start n\xC2\xB0...",
     std::nullopt,
     {5},
     {On, On, On, On, Off, Off},
     {}},
};

class StartListMenuTest : public StartListCtrlTest, public testing::WithParamInterface<MenuCase> {};

TEST_P(StartListMenuTest, RunsTheCommand) {
    const MenuCase& c = GetParam();
    m_ctrl.setStartNumberAsker([&c](QWidget*) { return c.startNumber; });
    // Ctrl adds each row to the selection; plain clicks would leave only the last of several rows
    // selected.
    for (const int row : c.selectedByClicks)
        clickCell(m_ctrl, cell(row, StartListTableModel::deviceColumn), Qt::ControlModifier);

    runMenuItem(c.item);

    EXPECT_EQ(m_rows.selectedRows(), c.selected);
    EXPECT_EQ(shownSelection(), c.selected);
    std::vector<Qt::CheckState> checks;
    for (int row = 0; row < 6; ++row)
        checks.push_back(checkOf(row));
    EXPECT_EQ(checks, c.checks);
    EXPECT_EQ(m_kept, c.kept);
}

INSTANTIATE_TEST_SUITE_P(Commands, StartListMenuTest, testing::ValuesIn(s_menus),
                         [](const auto& info) { return info.param.name; });

// --- icons and hints ---

TEST_F(StartListCtrlTest, TheTypeColumnShowsAnIconAndTheTypesNameAsHint) {
    const StartListTableModel& table = m_ctrl.table();
    EXPECT_EQ(table.data(cell(0, StartListTableModel::typeColumn), Qt::ToolTipRole).toString(),
              "Samrel Pro");
    // The virtual device has an icon but no hint. An invalid QVariant is how a Qt model says that
    // it has nothing for a role.
    EXPECT_FALSE(table.data(cell(4, StartListTableModel::typeColumn), Qt::ToolTipRole).isValid());
    EXPECT_FALSE(table.data(cell(1, StartListTableModel::deviceColumn), Qt::ToolTipRole).isValid());
    for (const int row : {0, 4})
        EXPECT_FALSE(table.data(cell(row, StartListTableModel::typeColumn), Qt::DecorationRole)
                         .value<QIcon>()
                         .isNull());
    EXPECT_EQ(m_ctrl.rowHeight(1), 32);
    EXPECT_EQ(table.headerData(3, Qt::Horizontal, Qt::DisplayRole).toString(), "Start");
}

} // namespace
