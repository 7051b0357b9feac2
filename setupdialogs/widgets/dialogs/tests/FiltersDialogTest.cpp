/*
 * Drives the filters dialog with real mouse and key events and checks the list it gives back.
 * Helpers turn a row and column into a click on the grid, or into keys followed by Enter. The
 * grid's getFilters shows the list while it is being edited; getDataFilter shows what the caller
 * receives once the dialog is closed by OK or Cancel. Tests that type or click on a dialog already
 * open must show it first, as keys go to the widget with the focus.
 */
#include "setupdialogs/widgets/dialogs/FiltersDialog.h"

#include "setupdialogs/names/tests/TemporaryLanguageFolders.h"
#include "setupdialogs/widgets/dialogs/FiltersListCtrl.h"
#include "testsupport/widgets/OffscreenApplication.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using FilterList = ProcessOM::FilterList;

const FilterList s_three = {{"ExpAvgFilter", 3}, {"GaussianFilter", 5}, {"HampelFilter", 7}};

class FiltersDialogTest : public TemporaryLanguageFolders {
protected:
    // The application comes first, because widgets cannot be built without one.
    void SetUp() override {
        offscreenApplication();
        TemporaryLanguageFolders::SetUp();
    }

    void TearDown() override { drainJournal(); }

    // The dialog on screen, active, with the focus in its grid.
    static void show(FiltersDialog& dialog) {
        dialog.show();
        dialog.activateWindow();
        // A failed assertion here leaves only this helper, not the test that called it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        dialog.getGrid()->setFocus();
    }

    // Keys go where the focus is: the first one typed on a cell opens its
    // editor, the next ones go to that editor.
    static void typeKeys(const char* keys) {
        // The focus is looked up again for each key, because the first key may move it from the
        // grid to a new editor.
        for (const char* key = keys; *key != '\0'; ++key) {
            QTest::keyClick(QApplication::focusWidget(), *key);
        }
    }

    static QModelIndex cell(FiltersDialog& dialog, int row, int column) {
        return dialog.getGrid()->model()->index(row, column);
    }

    static void click(FiltersDialog& dialog, int row, int column) {
        FiltersListCtrl* grid = dialog.getGrid();
        // The rectangle is in the coordinates of the viewport, so the click below is sent to the
        // viewport and not to the grid itself.
        const QPoint centre = grid->visualRect(cell(dialog, row, column)).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centre);
    }

    // Enter in an editor keeps its text once the events queued are handled.
    static void finishEdit() {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();
    }

    // Types keys on a cell of the grid, then Enter.
    static void type(FiltersDialog& dialog, int row, int column, const char* keys) {
        dialog.getGrid()->setCurrentIndex(cell(dialog, row, column));
        typeKeys(keys);
        finishEdit();
    }

    static QPushButton* button(FiltersDialog& dialog, QDialogButtonBox::StandardButton which) {
        return dialog.findChild<QDialogButtonBox*>()->button(which);
    }
};

TEST_F(FiltersDialogTest, ClicksMoveRemoveAndAddRowsAndOkReturnsTheEditedList) {
    FiltersDialog dialog(AppLanguage::English, s_three);
    show(dialog);
    ASSERT_EQ(dialog.getGrid()->model()->rowCount(), 3);

    click(dialog, 0, FilterChainTableModel::MoveUp);   // the first row stays first
    click(dialog, 2, FilterChainTableModel::MoveDown); // the last row stays last
    EXPECT_EQ(dialog.getGrid()->getFilters(), s_three);

    // From here the list changes at each step: Gaussian moves below Hampel, Hampel then moves to
    // the top, and the exponential average, now in row 1, is removed. The button appends a new one
    // with scale 1, which makes three rows again.
    click(dialog, 1, FilterChainTableModel::MoveDown);
    EXPECT_EQ(dialog.getGrid()->getFilters(),
              (FilterList{{"ExpAvgFilter", 3}, {"HampelFilter", 7}, {"GaussianFilter", 5}}));
    click(dialog, 1, FilterChainTableModel::MoveUp);
    click(dialog, 1, FilterChainTableModel::Remove);
    QTest::mouseClick(dialog.getAddButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.getGrid()->model()->rowCount(), 3);

    QTest::mouseClick(button(dialog, QDialogButtonBox::Ok), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.getDataFilter(),
              (FilterList{{"HampelFilter", 7}, {"GaussianFilter", 5}, {"ExpAvgFilter", 1}}));
}

TEST_F(FiltersDialogTest, TheAddButtonExplainsItself) {
    FiltersDialog dialog(AppLanguage::English, {});
    EXPECT_EQ(dialog.getAddButton()->toolTip(), "Add filter");
    EXPECT_FALSE(dialog.getAddButton()->icon().isNull());
}

TEST_F(FiltersDialogTest, TypedScalesKeepDigitsOnlyWithinThirtyTwoBits) {
    FiltersDialog dialog(AppLanguage::English, s_three);
    show(dialog);
    // The only key is refused, so the row keeps its 3.
    type(dialog, 0, FilterChainTableModel::Scale, "a");
    // The letter is dropped and the digits around it are kept, which gives 12.
    type(dialog, 1, FilterChainTableModel::Scale, "1b2");
    // The first nine digits make 429496729; the tenth would exceed the limit and is refused by
    // itself, leaving those nine.
    type(dialog, 2, FilterChainTableModel::Scale, "4294967296");
    EXPECT_EQ(
        dialog.getGrid()->getFilters(),
        (FilterList{{"ExpAvgFilter", 3}, {"GaussianFilter", 12}, {"HampelFilter", 429496729}}));

    // This number fits exactly, so all ten digits stay, and typing replaces the earlier scale
    // instead of extending it.
    type(dialog, 2, FilterChainTableModel::Scale, "4294967295");
    EXPECT_EQ(dialog.getGrid()->getFilters().at(2).second, 4294967295u);
}

TEST_F(FiltersDialogTest, AClearedScaleIsZero) {
    FiltersDialog dialog(AppLanguage::English, s_three);
    show(dialog);
    FiltersListCtrl* grid = dialog.getGrid();
    grid->setCurrentIndex(cell(dialog, 1, FilterChainTableModel::Scale));
    // F2 opens the editor on the present text. That text is the single digit 5, so one Backspace
    // at its end empties it.
    QTest::keyClick(grid, Qt::Key_F2);
    QWidget* editor = QApplication::focusWidget();
    // Were no editor open, the keys below would go to the grid and test nothing.
    ASSERT_NE(editor, grid);
    QTest::keyClick(editor, Qt::Key_End);
    QTest::keyClick(editor, Qt::Key_Backspace);
    finishEdit();
    EXPECT_EQ(grid->getFilters().at(1),
              (std::pair<std::string, std::uint64_t>{"GaussianFilter", 0}));
}

TEST_F(FiltersDialogTest, KeysTypedOnTheTypeAreRefused) {
    FiltersDialog dialog(AppLanguage::English, s_three);
    show(dialog);
    FiltersListCtrl* grid = dialog.getGrid();
    grid->setCurrentIndex(cell(dialog, 1, FilterChainTableModel::Type));
    // No editor opens, so neither a drop-down list nor a change of focus may result from these
    // keys.
    typeKeys("Hampel");
    EXPECT_EQ(grid->findChild<QComboBox*>(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), grid);
    EXPECT_EQ(grid->getFilters(), s_three);
}

TEST_F(FiltersDialogTest, TheTypeIsChosenFromTheDropDown) {
    FiltersDialog dialog(AppLanguage::English, s_three);
    show(dialog);
    click(dialog, 1, FilterChainTableModel::Type);
    auto* choices = dialog.getGrid()->findChild<QComboBox*>();
    ASSERT_NE(choices, nullptr);
    EXPECT_EQ(choices->currentText(), "Gaussian");
    // Hampel follows Gaussian in the choices, so one step down selects it. The grid takes the new
    // type at once, without Enter.
    QTest::keyClick(choices, Qt::Key_Down);
    EXPECT_EQ(dialog.getGrid()->getFilters().at(1).first, "HampelFilter");
}

TEST_F(FiltersDialogTest, CancelKeepsTheListAsGiven) {
    FiltersDialog dialog(AppLanguage::English, s_three);
    // DoModal returns only when the dialog closes, so the clicks are queued beforehand and run
    // inside its event loop.
    QTimer::singleShot(0, &dialog, [&] {
        click(dialog, 0, FilterChainTableModel::Remove);
        QTest::mouseClick(dialog.getAddButton(), Qt::LeftButton);
        QTest::mouseClick(button(dialog, QDialogButtonBox::Cancel), Qt::LeftButton);
    });
    EXPECT_EQ(dialog.DoModal(), QDialog::Rejected);
    // The row removed and the row added in the grid are both left out of the result.
    EXPECT_EQ(dialog.getDataFilter(), s_three);
}

TEST_F(FiltersDialogTest, AnEmptyListGivesAnEmptyList) {
    FiltersDialog dialog(AppLanguage::English, {});
    QTimer::singleShot(0, &dialog, [&] {
        QTest::mouseClick(button(dialog, QDialogButtonBox::Ok), Qt::LeftButton);
    });
    EXPECT_EQ(dialog.DoModal(), QDialog::Accepted);
    EXPECT_TRUE(dialog.getDataFilter().empty());
}

} // namespace
