/*
 * Checks the button and ellipsis delegates by clicking in a shown table and opening editors in it.
 * Only the second column gets the delegate under test, so the first shows that clicks elsewhere
 * are not reported. Signal spies record the clicks, and the tests compare the rows of the recorded
 * indexes, which proves both their number and their order.
 */
#include "testsupport/widgets/OffscreenApplication.h"
#include "viewer/document/windows/grids/ButtonDelegate.h"
#include "viewer/document/windows/grids/EllipsisDelegate.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

constexpr int kTextColumn = 0;
constexpr int kDelegateColumn = 1;

// A 2 × 2 grid of editable texts whose second column is drawn by the
// delegate under test.
class GridDelegatesTest : public testing::Test {
protected:
    void SetUp() override {
        model.setRowCount(2);
        model.setColumnCount(2);
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < 2; ++column)
                model.setItem(row, column, new QStandardItem(QStringLiteral("cell")));
        view.setModel(&model);
        // Two columns of 160 take 320 of the 400 pixels, so both are within reach of the clicks.
        // The width also leaves text space beside a button that is as wide as the cell is high.
        view.horizontalHeader()->setDefaultSectionSize(160);
        view.resize(400, 200);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }

    QRect cellRect(int row, int column) const { return view.visualRect(model.index(row, column)); }

    void clickAt(const QPoint& point, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(view.viewport(), button, {}, point);
    }

    // The row of every index the spy recorded.
    static std::vector<int> rowsOf(const QSignalSpy& spy) {
        std::vector<int> rows;
        // Relies on the index being the first argument of the signal spied on, as it is for both
        // delegates here.
        for (const QList<QVariant>& arguments : spy)
            rows.push_back(arguments.at(0).toModelIndex().row());
        return rows;
    }

    // Takes the first line edit under the view, visible or not, which suffices because a test here
    // opens one editor at most.
    QLineEdit* openEditor() const { return view.findChild<QLineEdit*>(); }

    QApplication& application = offscreenApplication();
    QStandardItemModel model;
    QTableView view;
};

TEST_F(GridDelegatesTest, ButtonReportsLeftClicksOnItsOwnCellsOnly) {
    auto* delegate = new ButtonDelegate(&view);
    view.setItemDelegateForColumn(kDelegateColumn, delegate);
    QSignalSpy clicked(delegate, &ButtonDelegate::clicked);

    // Row 1 is clicked before row 0 so that the expected {1, 0} also shows the order. The right
    // click and the click in the text column between them must add nothing.
    clickAt(cellRect(1, kDelegateColumn).center());
    clickAt(cellRect(0, kDelegateColumn).center(), Qt::RightButton);
    clickAt(cellRect(0, kTextColumn).center());
    clickAt(cellRect(0, kDelegateColumn).center());

    EXPECT_EQ(rowsOf(clicked), (std::vector<int>{1, 0}));
}

TEST_F(GridDelegatesTest, ButtonCellsOpenNoEditor) {
    view.setItemDelegateForColumn(kDelegateColumn, new ButtonDelegate(&view));
    // This call bypasses the edit triggers, so it is the delegate itself that must refuse an
    // editor.
    view.edit(model.index(0, kDelegateColumn));
    EXPECT_EQ(openEditor(), nullptr);
}

TEST_F(GridDelegatesTest, EllipsisReportsClicksOnItsButtonButNotOnItsText) {
    auto* delegate = new EllipsisDelegate(&view);
    view.setItemDelegateForColumn(kDelegateColumn, delegate);
    QSignalSpy clicked(delegate, &EllipsisDelegate::ellipsisClicked);

    const QRect cell = cellRect(1, kDelegateColumn);
    // Ten pixels from the left edge at half height lies on the text; only the second click, in the
    // button's centre, may be reported.
    clickAt(cell.topLeft() + QPoint(10, cell.height() / 2));
    clickAt(EllipsisDelegate::buttonRect(cell).center());

    EXPECT_EQ(rowsOf(clicked), (std::vector<int>{1}));
}

TEST_F(GridDelegatesTest, EllipsisTextIsEditedBesideItsButton) {
    view.setItemDelegateForColumn(kDelegateColumn, new EllipsisDelegate(&view));
    const QRect cell = cellRect(0, kDelegateColumn);
    view.edit(model.index(0, kDelegateColumn));

    QLineEdit* editor = openEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), QStringLiteral("cell"));
    // Both rectangles are in viewport coordinates; the editor's last pixel column is the one
    // before the button.
    EXPECT_EQ(editor->geometry().right(), EllipsisDelegate::buttonRect(cell).left() - 1);
}

TEST(EllipsisButtonRect, IsASquareAtTheRightEndOfTheCell) {
    // The side is the cell's height: x runs from 10 to 109, so a button of 24 starts at 109 - 24 +
    // 1 = 86. In the second cell the width of 16 caps it.
    EXPECT_EQ(EllipsisDelegate::buttonRect(QRect(10, 20, 100, 24)), QRect(86, 20, 24, 24));
    // A cell narrower than high is all button.
    EXPECT_EQ(EllipsisDelegate::buttonRect(QRect(0, 0, 16, 24)), QRect(0, 0, 16, 24));
}

} // namespace
