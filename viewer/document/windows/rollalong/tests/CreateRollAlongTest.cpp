/*
 * Exercises the roll-along dialog as a user would: rows come from the add button, texts from key
 * strokes, files from the cell button and a scripted prompt. Results are read back from the grid's
 * model, the dialog's widgets, its records and the prompt's log. The dialog is shown but not run
 * with exec(), so the tests keep control and read its result after each press. The fixture's
 * helpers hide the clicking, and two parameterized fixtures repeat one scenario over several
 * columns or refusals.
 */
#include "viewer/document/windows/rollalong/CreateRollAlong.h"

#include "testsupport/TemporaryDirectory.h"
#include "testsupport/viewer/ScriptedPrompt.h"
#include "testsupport/widgets/OffscreenApplication.h"
#include "viewer/document/windows/grids/EllipsisDelegate.h"
#include "viewer/document/windows/rollalong/RollAlongFilesCtrl.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr int kFile = RollAlongModel::fileColumn;
constexpr int kFirst = RollAlongModel::firstColumn;
constexpr int kSecond = RollAlongModel::secondColumn;
constexpr int kZ = RollAlongModel::zColumn;
constexpr int kDelete = RollAlongModel::deleteColumn;

using Texts = std::vector<std::string>;

class CreateRollAlongTest : public testing::Test {
protected:
    void SetUp() override {
        dialog.show();
        dialog.activateWindow();
        // Key strokes go to the application's focus widget, which exists only while a window is
        // active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }

    RollAlongFilesCtrl* grid() const { return dialog.getGrid(); }
    QModelIndex cell(int row, int column) const { return grid()->model()->index(row, column); }

    std::string text(int row, int column) const {
        // data() without a role asks for the display text, so this is what the user sees.
        return cell(row, column).data().toString().toStdString();
    }

    // The texts of one column, row by row.
    Texts column(int index) const {
        Texts texts;
        for (int row = 0; row < grid()->model()->rowCount(); ++row)
            texts.push_back(text(row, index));
        return texts;
    }

    std::string header(int column) const {
        return grid()->model()->headerData(column, Qt::Horizontal).toString().toStdString();
    }

    void addRows(int count) {
        for (int row = 0; row < count; ++row)
            QTest::mouseClick(dialog.getAddButton(), Qt::LeftButton);
    }

    void clickAt(const QPoint& point) {
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, point);
    }

    // Types keys on a cell, as a user does: the first key opens the editor
    // of an editable cell, Enter keeps its text.
    void type(int row, int column, const char* keys) {
        // The grid needs the focus first, since the first key must reach it to open an editor.
        grid()->setFocus();
        grid()->setCurrentIndex(cell(row, column));
        // The focus widget is looked up for each key because it changes on the way: the first key
        // goes to the grid, the rest to the editor it opened. On a read-only cell all of them stay
        // with the grid.
        for (const char* key = keys; *key != '\0'; ++key)
            QTest::keyClick(QApplication::focusWidget(), *key);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // Qt's styled delegate commits the text on Return through a queued call, so the model has
        // it only after the events are processed.
        QCoreApplication::processEvents();
    }

    // Picks the file of a row through its "..." button and the prompt.
    void pickFile(int row, const std::string& path) {
        // The answer must be waiting before the click, which asks the prompt at once. Each call
        // supplies the answer for one request.
        prompt.filesToOpen.push_back({path});
        clickAt(EllipsisDelegate::buttonRect(grid()->visualRect(cell(row, kFile))).center());
    }

    // A file that exists, for the rows that OK accepts.
    std::string existingFile(const std::string& name) const {
        const std::string path = (folder.path() / name).string();
        // The temporary stream closes at the end of the statement, so the file is on disk before
        // the path is returned. Calling this again with the same name gives the same path.
        std::ofstream(path) << "x";
        return path;
    }

    void setSteps(const char* first, const char* second) {
        dialog.getFirstStep()->setText(first);
        dialog.getSecondStep()->setText(second);
        // Setting the fields changes no row; the step texts count only once Apply is clicked.
        QTest::mouseClick(dialog.getApplyButton(), Qt::LeftButton);
    }

    void chooseForm(RollAlongForm form) {
        // Looked up by the stored value, not by position. Choosing the form already shown emits no
        // change.
        dialog.getFormList()->setCurrentIndex(
            dialog.getFormList()->findData(static_cast<int>(form)));
    }

    void pressOk() { dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click(); }

    // The order matters: the application comes before the widgets, and the prompt before the
    // dialog, which keeps a reference to it.
    QApplication& application = offscreenApplication();
    testsupport::TemporaryDirectory folder;
    ScriptedPrompt prompt;
    CreateRollAlong dialog{AppLanguage::English, prompt};
};

TEST_F(CreateRollAlongTest, OpensEmptyInTheXYFormWithZeroSteps) {
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Roll along"));
    EXPECT_EQ(dialog.size(), QSize(800, 500));
    EXPECT_EQ(grid()->model()->rowCount(), 0);
    EXPECT_EQ((Texts{header(0), header(1), header(2), header(3), header(4)}),
              (Texts{"File name", "X", "Y", "Z", "Delete"}));
    // The list names the XY form "Offset", the same word that titles a column in the other form.
    EXPECT_EQ(dialog.getFormList()->currentText(), QStringLiteral("Offset"));
    EXPECT_EQ(dialog.getFirstStep()->text(), QStringLiteral("0"));
    EXPECT_EQ(dialog.getSecondStep()->text(), QStringLiteral("0"));
    EXPECT_EQ(dialog.getAddButton()->toolTip(), QStringLiteral("Add electrode"));
}

TEST_F(CreateRollAlongTest, AddedRowsHaveNoFileZeroOffsetsAndADeleteButton) {
    addRows(2);
    ASSERT_EQ(grid()->model()->rowCount(), 2);
    for (int row = 0; row < 2; ++row) {
        SCOPED_TRACE(row);
        // Untouched offsets read "0.0000", while typed ones keep the text as entered, as later
        // tests show.
        EXPECT_EQ((Texts{text(row, kFile), text(row, kFirst), text(row, kSecond), text(row, kZ),
                         text(row, kDelete)}),
                  (Texts{"", "0.0000", "0.0000", "0.0000", "Delete"}));
    }
}

TEST_F(CreateRollAlongTest, DeleteButtonRemovesItsRow) {
    addRows(3);
    type(0, kFile, "a");
    type(1, kFile, "b");
    type(2, kFile, "c");
    // The middle row goes, so a wrong index would leave a different pair than "a" and "c".
    clickAt(grid()->visualRect(cell(1, kDelete)).center());
    EXPECT_EQ(column(kFile), (Texts{"a", "c"}));
}

TEST_F(CreateRollAlongTest, EllipsisAsksForOneAcceptedFileAndKeepsTheCellWhenCancelled) {
    addRows(1);
    pickFile(0, "/surveys/line1.vmn");
    EXPECT_EQ(text(0, kFile), "/surveys/line1.vmn");
    ASSERT_EQ(prompt.fileDialogs.size(), 1U);
    const FileDialogRequest& request = prompt.fileDialogs.front();
    ASSERT_EQ(request.filters.size(), 1U);
    EXPECT_EQ(request.filters[0].name,
              "All accepted files (*.h5, *.vmn, *.iab, *.jnr, *.tmq, *.bin, *.vom, *.binx)");
    EXPECT_EQ(request.filters[0].patterns,
              (Texts{"*.h5", "*.vmn", "*.iab", "*.jnr", "*.tmq", "*.bin", "*.vom", "*.binx"}));

    // No answer is queued this time, which the prompt treats as a cancel: a second request is
    // recorded, but the path stays.
    clickAt(EllipsisDelegate::buttonRect(grid()->visualRect(cell(0, kFile))).center());
    EXPECT_EQ(prompt.fileDialogs.size(), 2U);
    EXPECT_EQ(text(0, kFile), "/surveys/line1.vmn");
}

// Only the file name of the reference row can be edited; the other rows
// take every cell but the button.
class FirstRowCellTest : public CreateRollAlongTest, public testing::WithParamInterface<int> {};

TEST_P(FirstRowCellTest, IsNotEditableWhileTheSecondRowsIs) {
    const int columnIndex = GetParam();
    addRows(2);
    // The same keys go to both rows, so the second row proves that typing works and that the first
    // really refused it. Its "7" stays as typed, without being formatted to four decimals.
    type(0, columnIndex, "7");
    type(1, columnIndex, "7");
    EXPECT_EQ(text(0, columnIndex), "0.0000");
    EXPECT_EQ(text(1, columnIndex), "7");
    EXPECT_FALSE(cell(0, columnIndex).flags() & Qt::ItemIsEditable);
}

std::string offsetColumnName(const testing::TestParamInfo<int>& info) {
    const Texts names = {"File", "X", "Y", "Z"};
    // The parameter is a column number used as an index, so the names must follow the column
    // order; at() throws on a column past the end. The "File" entry only fills the place of column
    // 0, which is not tested here.
    return names.at(info.param);
}

INSTANTIATE_TEST_SUITE_P(Offsets, FirstRowCellTest, testing::Values(kFirst, kSecond, kZ),
                         offsetColumnName);

TEST_F(CreateRollAlongTest, FirstRowFileNameIsEditableAndDeleteCellsNever) {
    addRows(1);
    type(0, kFile, "ab");
    // The key opens no editor on the button cell, so its caption stays.
    type(0, kDelete, "x");
    EXPECT_EQ(text(0, kFile), "ab");
    EXPECT_EQ(text(0, kDelete), "Delete");
}

TEST_F(CreateRollAlongTest, ApplyStepsTheRowsAfterTheFirstAndFormsConvertBothWays) {
    addRows(3);
    setSteps("100", "0");
    // A row gets its number times the step: 0 * 100, 1 * 100 and 2 * 100. The first row is the
    // reference and stays at zero.
    EXPECT_EQ(column(kFirst), (Texts{"0.0000", "100.0000", "200.0000"}));
    EXPECT_EQ(column(kSecond), (Texts{"0.0000", "0.0000", "0.0000"}));

    chooseForm(RollAlongForm::OffsetOrientation);
    EXPECT_EQ((Texts{header(1), header(2)}), (Texts{"Offset", "Orientation"}));
    // Points on the X axis have an orientation of 0 and an offset equal to X, so both columns keep
    // their numbers through the switch and back.
    EXPECT_EQ(column(kFirst), (Texts{"0.0000", "100.0000", "200.0000"}));
    EXPECT_EQ(column(kSecond), (Texts{"0.0000", "0.0000", "0.0000"}));

    chooseForm(RollAlongForm::XY);
    EXPECT_EQ((Texts{header(1), header(2)}), (Texts{"X", "Y"}));
    EXPECT_EQ(column(kFirst), (Texts{"0.0000", "100.0000", "200.0000"}));
    EXPECT_EQ(column(kSecond), (Texts{"0.0000", "0.0000", "0.0000"}));
}

TEST_F(CreateRollAlongTest, ApplyLeavesZAndWritesZeroIntoAStepThatIsNoNumber) {
    addRows(2);
    type(1, kZ, "3");
    // "ten" is no number, so the first step counts as 0 and its field is rewritten. The second
    // gives row 1 the value 1 * 2.5. Z has no step, and its typed "3" is not even reformatted.
    setSteps("ten", "2.5");
    EXPECT_EQ(dialog.getFirstStep()->text(), QStringLiteral("0"));
    EXPECT_EQ(dialog.getSecondStep()->text(), QStringLiteral("2.5"));
    EXPECT_EQ(column(kFirst), (Texts{"0.0000", "0.0000"}));
    EXPECT_EQ(column(kSecond), (Texts{"0.0000", "2.5000"}));
    EXPECT_EQ(column(kZ), (Texts{"0.0000", "3"}));
}

TEST_F(CreateRollAlongTest, StepLabelsFollowTheForm) {
    const auto labels = [this] {
        Texts shown;
        // Collects every label in the dialog, so a further QLabel anywhere in it would change the
        // expected list.
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            shown.push_back(label->text().toStdString());
        return shown;
    };
    EXPECT_EQ(labels(), (Texts{"X", "Y"}));
    chooseForm(RollAlongForm::OffsetOrientation);
    EXPECT_EQ(labels(), (Texts{"Offset", "Orientation"}));
}

TEST_F(CreateRollAlongTest, LettersTypedIntoXBecomeZeroAtOk) {
    addRows(2);
    pickFile(0, existingFile("line1.vmn"));
    pickFile(1, existingFile("line2.vmn"));
    type(1, kFirst, "abc");
    type(1, kSecond, "12.5");
    type(1, kZ, "-1");
    // Letters are accepted while typing; only OK replaces them.
    EXPECT_EQ(text(1, kFirst), "abc");

    pressOk();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The cell itself is rewritten, not just the record, so the grid shows what was taken. The
    // valid "12.5" and "-1" reach the record as numbers.
    EXPECT_EQ(text(1, kFirst), "0");
    ASSERT_EQ(dialog.rollAlongs().size(), 2U);
    const RollAlong& second = dialog.rollAlongs()[1];
    EXPECT_EQ(second.getFile(), existingFile("line2.vmn"));
    EXPECT_DOUBLE_EQ(second.getX(), 0.0);
    EXPECT_DOUBLE_EQ(second.getY(), 12.5);
    EXPECT_DOUBLE_EQ(second.getZ(), -1.0);
    EXPECT_TRUE(prompt.messages().empty());
}

TEST_F(CreateRollAlongTest, OkInTheOrientationFormGivesXAndY) {
    addRows(2);
    pickFile(0, existingFile("line1.vmn"));
    pickFile(1, existingFile("line2.vmn"));
    // Chosen before typing, because a later switch would convert the typed X and Y instead of
    // taking them as offset and orientation.
    chooseForm(RollAlongForm::OffsetOrientation);
    type(1, kFirst, "10");
    type(1, kSecond, "90");

    pressOk();
    ASSERT_EQ(dialog.rollAlongs().size(), 2U);
    // An offset of 10 at 90 degrees lies on the Y axis: X is 10 * cos 90 = 0 and Y is 10 * sin 90
    // = 10. The tolerance is for the cosine, which is not exactly zero in floating point.
    EXPECT_NEAR(dialog.rollAlongs()[1].getX(), 0.0, 1e-9);
    EXPECT_NEAR(dialog.rollAlongs()[1].getY(), 10.0, 1e-9);
}

// One refused OK: the files put into the rows, one row each, and the message expected. The name
// becomes part of the test's name, so it must be unique and alphanumeric.
struct RefusedOk {
    const char* name;
    Texts files; // "" unnamed, "missing" a path that names nothing
    std::string message;
};

class RefusedOkTest : public CreateRollAlongTest, public testing::WithParamInterface<RefusedOk> {};

TEST_P(RefusedOkTest, ShowsTheMessageAndKeepsTheDialogOpen) {
    const RefusedOk& refused = GetParam();
    std::string message = refused.message;
    const std::string missing = (folder.path() / "gone.vmn").string();
    // The folder's path is known only at run time, so the expected text carries the word MISSING,
    // 7 characters long, which is replaced here.
    if (const auto at = message.find("MISSING"); at != std::string::npos)
        message.replace(at, 7, missing);
    addRows(static_cast<int>(refused.files.size()));
    for (int row = 0; row < static_cast<int>(refused.files.size()); ++row) {
        const std::string& file = refused.files[row];
        // An unnamed file leaves its row as added, with an empty cell.
        if (!file.empty())
            pickFile(row, file == "missing" ? missing : existingFile(file));
    }

    pressOk();
    // Exactly one message is expected, even when several rows are at fault.
    EXPECT_EQ(prompt.messages(), Texts{message});
    EXPECT_EQ(prompt.asked.back().icon, MessageIcon::None);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.rollAlongs().empty());
}

// In the mixed case the missing path is reported first, although the unnamed row stands above it,
// and the demand for names closes the message. An empty list adds no rows and so tests the empty
// grid.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedOkTest,
    testing::Values(RefusedOk{"EmptyGrid", {}, "You must enter files"},
                    RefusedOk{"MissingFile", {"a.vmn", "missing"}, "MISSING not exist\n"},
                    RefusedOk{"UnnamedAndMissing",
                              {"", "missing", "a.vmn"},
                              "MISSING not exist\nYou must enter a name for each file"},
                    RefusedOk{"Unnamed", {"a.vmn", ""}, "You must enter a name for each file"}),
    [](const testing::TestParamInfo<RefusedOk>& info) { return info.param.name; });

TEST_F(CreateRollAlongTest, CancelGivesNoRecords) {
    addRows(1);
    // The row is complete and OK would accept it, so the empty records come from Cancel alone.
    pickFile(0, existingFile("line1.vmn"));
    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(dialog.rollAlongs().empty());
}

} // namespace
