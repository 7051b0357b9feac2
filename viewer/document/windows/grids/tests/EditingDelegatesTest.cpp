/*
 * Drives the editing delegates through a real, shown table view, with simulated keys and clicks,
 * and checks the signals, editor geometry and model texts that result. The fixture fills the model
 * and shows the view; each of its tests then installs the delegate it needs, parented to the view
 * because setItemDelegate takes no ownership. The strip geometry and the two-row heading are
 * checked without the fixture.
 */
#include "testsupport/widgets/OffscreenApplication.h"
#include "viewer/document/windows/grids/DatePickerDelegate.h"
#include "viewer/document/windows/grids/FilteredTextDelegate.h"
#include "viewer/document/windows/grids/JoinedHeaderView.h"
#include "viewer/document/windows/grids/SpinButtonDelegate.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// QChar::isDigit takes decimal digits only, so a decimal point is refused as well as letters.
bool isDigit(const QModelIndex&, QChar character) {
    return character.isDigit();
}

// A shown 2 × 2 grid of editable texts "12"; the second row's cells have
// spin buttons.
class EditingDelegatesTest : public testing::Test {
protected:
    void SetUp() override {
        model.setRowCount(2);
        model.setColumnCount(2);
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < 2; ++column) {
                auto* item = new QStandardItem(QStringLiteral("12"));
                item->setData(row == 1, SpinButtonDelegate::spinRole);
                model.setItem(row, column, item);
            }
        view.setModel(&model);
        // These triggers serve the simulated input; view.edit(index), which some tests call, works
        // without them.
        view.setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked);
        view.resize(400, 200);
        view.show();
        // Cell rectangles and clicks need a view that is laid out and on screen; a failure here
        // skips the test body.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }

    QRect cellRect(int row, int column) const { return view.visualRect(model.index(row, column)); }

    QLineEdit* openEditor() const {
        for (QLineEdit* editor : view.viewport()->findChildren<QLineEdit*>()) {
            // A closed editor is hidden first and deleted later by the event loop, so a stale one
            // may still be among the children.
            if (editor->isVisible())
                return editor;
        }
        return nullptr;
    }

    // Members are built in declaration order and destroyed in reverse, so this stays first, and
    // the model outlives the view that shows it.
    QApplication& application = offscreenApplication(); // before any widget
    QStandardItemModel model;
    QTableView view;
};

TEST_F(EditingDelegatesTest, FilteredTextEntersOnlyTheCharactersTheFilterTakes) {
    view.setItemDelegate(new FilteredTextDelegate(isDigit, &view));
    view.setCurrentIndex(model.index(0, 0));
    QTest::keyClick(&view, '3');
    QLineEdit* editor = openEditor();
    ASSERT_NE(editor, nullptr);

    // The "3" that opened the editor is already its text; of these keys only 4 and 5 pass, giving
    // "345". Backspace is no digit either, yet must still edit.
    QTest::keyClicks(editor, "a4.5");
    EXPECT_EQ(editor->text(), QStringLiteral("345"));
    QTest::keyClick(editor, Qt::Key_Backspace);
    EXPECT_EQ(editor->text(), QStringLiteral("34"));
}

TEST_F(EditingDelegatesTest, SpinButtonsReportTheirClicksOnCellsThatHaveThem) {
    auto* delegate = new SpinButtonDelegate(isDigit, &view);
    view.setItemDelegate(delegate);
    QSignalSpy spun(delegate, &SpinButtonDelegate::spinClicked);

    // Row 0 has no spin data, so four clicks give two signals, both from row 1: up first, then
    // down.
    for (const int row : {0, 1}) {
        const QRect cell = cellRect(row, 1);
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {},
                          SpinButtonDelegate::upButtonRect(cell).center());
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {},
                          SpinButtonDelegate::downButtonRect(cell).center());
    }

    ASSERT_EQ(spun.count(), 2);
    EXPECT_EQ(spun.at(0).at(0).toModelIndex(), model.index(1, 1));
    EXPECT_TRUE(spun.at(0).at(1).toBool());
    EXPECT_FALSE(spun.at(1).at(1).toBool());
}

TEST_F(EditingDelegatesTest, SpinCellsAreEditedBesideTheirButtons) {
    view.setItemDelegate(new SpinButtonDelegate(isDigit, &view));
    const QRect cell = cellRect(1, 0);
    view.edit(model.index(1, 0));

    QLineEdit* editor = openEditor();
    ASSERT_NE(editor, nullptr);
    // QRect::right() is the last pixel inside, so the editor ends directly before the strip,
    // without overlap.
    EXPECT_EQ(editor->geometry().right(), SpinButtonDelegate::upButtonRect(cell).left() - 1);
}

TEST(SpinButtonRects, AreTheHalvesOfANarrowStripAtTheRight) {
    // The cell spans x 10 to 109, so an 18 pixel strip starts at 92; its height of 30 splits into
    // 15 and 15, the lower half from y 35. In the cell 20 wide, half the width, 10, is less than
    // 18.
    EXPECT_EQ(SpinButtonDelegate::upButtonRect(QRect(10, 20, 100, 30)), QRect(92, 20, 18, 15));
    EXPECT_EQ(SpinButtonDelegate::downButtonRect(QRect(10, 20, 100, 30)), QRect(92, 35, 18, 15));
    // A narrow cell keeps half of its width for the text.
    EXPECT_EQ(SpinButtonDelegate::upButtonRect(QRect(0, 0, 20, 30)), QRect(10, 0, 10, 15));
}

TEST_F(EditingDelegatesTest, APickedDateIsHandedOverAtOnce) {
    model.item(0, 0)->setText(QStringLiteral("2023-11-14"));
    view.setItemDelegate(new DatePickerDelegate(&view));
    view.edit(model.index(0, 0));
    auto* picker = view.viewport()->findChild<QDateEdit*>();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->date(), QDate(2023, 11, 14));

    // No Enter and no change of focus follows: setting the date alone must write it to the model.
    picker->setDate(QDate(2024, 2, 29));

    EXPECT_EQ(model.item(0, 0)->text(), QStringLiteral("2024-02-29"));
}

TEST(JoinedHeaderViewTest, GroupsAddAnUpperRow) {
    offscreenApplication();
    QStandardItemModel model(1, 4);
    QTableView view;
    auto* header = new JoinedHeaderView(&view);
    view.setHorizontalHeader(header);
    view.setModel(&model);
    // Measured before any group is set, as the base for both comparisons: groups double the
    // height, and clearing them must bring it back.
    const int oneRow = header->sizeHint().height();

    header->setGroups({{1, 2, QStringLiteral("Start")}});

    EXPECT_EQ(header->sizeHint().height(), 2 * oneRow);
    header->setGroups({});
    EXPECT_EQ(header->sizeHint().height(), oneRow);
}

} // namespace
