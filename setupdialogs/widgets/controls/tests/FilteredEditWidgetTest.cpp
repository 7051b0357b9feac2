/*
 * Drives the two filtered edits through real key events, the clipboard and focus changes, and
 * reads back the text that results. The fixture builds a fresh active window for each test and
 * empties the clipboard, which is shared by the whole process. The numeric edit allows copy, cut
 * and paste, whereas the unsigned one ignores those keys; both can undo.
 */
#include "setupdialogs/widgets/controls/CRichEditCtrlNumeric.h"
#include "setupdialogs/widgets/controls/CRichEditCtrlUnsignedInteger.h"
#include "testsupport/widgets/OffscreenApplication.h"

#include <QAction>
#include <QClipboard>
#include <QMenu>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A window holding a numeric and an unsigned edit, shown and active so that
// focus moves between them.
class FilteredEdits : public testing::Test {
protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        // Adding an edit to the layout makes the window its parent, so the window deletes both
        // edits and the fixture must not.
        layout->addWidget(numeric);
        layout->addWidget(unsignedEdit);
        window.show();
        window.activateWindow();
        // Focus reaches a widget only in the active window, and the focus test depends on that.
        QApplication::setActiveWindow(&window);
        QGuiApplication::clipboard()->clear();
    }

    static void setClipboard(const char* text) {
        QGuiApplication::clipboard()->setText(QString::fromLatin1(text));
    }

    static std::string textOf(const QLineEdit* edit) { return edit->text().toStdString(); }

    // Must stay the first member: members are built in order of declaration, and Qt needs the
    // application object before any widget exists.
    QApplication& application = offscreenApplication();
    QWidget window;
    CRichEditCtrlNumeric* numeric = new CRichEditCtrlNumeric;
    CRichEditCtrlUnsignedInteger* unsignedEdit = new CRichEditCtrlUnsignedInteger;
};

TEST_F(FilteredEdits, NumericTakesMinusOneAndAHalfAndRefusesASecondPoint) {
    QTest::keyClicks(numeric, "-1.5");
    EXPECT_EQ(textOf(numeric), "-1.5");
    // The second point is dropped but the 7 after it is taken, giving -1.57.
    QTest::keyClicks(numeric, ".7");
    EXPECT_EQ(textOf(numeric), "-1.57");
}

TEST_F(FilteredEdits, NumericRefusesMinusAfterTheFirstCharacterAndLetters) {
    QTest::keyClicks(numeric, "15");
    // With the caret between 1 and 5 the minus is no longer at the start; at position 0 the same
    // key is accepted.
    numeric->setCursorPosition(1);
    QTest::keyClicks(numeric, "-a+ e");
    EXPECT_EQ(textOf(numeric), "15");
    numeric->setCursorPosition(0);
    QTest::keyClicks(numeric, "-");
    EXPECT_EQ(textOf(numeric), "-15");
}

TEST_F(FilteredEdits, NavigationAndDeletionKeysKeepTheirMeaning) {
    QTest::keyClicks(numeric, "123");
    QTest::keyClick(numeric, Qt::Key_Backspace);
    QTest::keyClick(numeric, Qt::Key_Home);
    QTest::keyClick(numeric, Qt::Key_Delete);
    EXPECT_EQ(textOf(numeric), "2");
    QTest::keyClick(numeric, Qt::Key_A, Qt::ControlModifier); // select all
    // The 9 replaces the selection; had nothing been selected, the text would now be "92".
    QTest::keyClicks(numeric, "9");
    EXPECT_EQ(textOf(numeric), "9");
}

TEST_F(FilteredEdits, NumericPastesDigitsButNotAPoint) {
    setClipboard("456");
    QTest::keyClick(numeric, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(textOf(numeric), "456");
    setClipboard("4.5");
    // A point or a minus can be typed but not pasted. Shift+Insert is tried as the second paste
    // shortcut, so both routes have to apply the rule.
    QTest::keyClick(numeric, Qt::Key_V, Qt::ControlModifier);
    setClipboard("-4");
    QTest::keyClick(numeric, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(textOf(numeric), "456");
}

TEST_F(FilteredEdits, NumericCopyCutAndUndo) {
    numeric->setText("12");
    QTest::keyClicks(numeric, "3");
    numeric->selectAll();
    QTest::keyClick(numeric, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "123");
    QTest::keyClick(numeric, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(textOf(numeric), "");
    // One undo brings back the whole cut, not single characters.
    QTest::keyClick(numeric, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(textOf(numeric), "123");
}

TEST_F(FilteredEdits, UnsignedTakesDigitsOnly) {
    QTest::keyClicks(unsignedEdit, "1-2.3a 4");
    EXPECT_EQ(textOf(unsignedEdit), "1234");
}

TEST_F(FilteredEdits, UnsignedDropsCopyPasteAndCutButUndoes) {
    unsignedEdit->setText("12");
    QTest::keyClicks(unsignedEdit, "3");
    setClipboard("999");
    // Everything stays selected, so a cut that got through would empty the text and a paste would
    // leave "999". The clipboard still holding "999" shows that the copy did nothing.
    unsignedEdit->selectAll();
    QTest::keyClick(unsignedEdit, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "999");
    QTest::keyClick(unsignedEdit, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(unsignedEdit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(textOf(unsignedEdit), "123");
    QTest::keyClick(unsignedEdit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(textOf(unsignedEdit), "12");
}

TEST_F(FilteredEdits, ContextMenuOffersPasteOnlyForAllowedText) {
    const auto pasteEnabled = [this] {
        // The caller owns the menu. A new one is built for each call, after the clipboard has been
        // set.
        const std::unique_ptr<QMenu> menu(unsignedEdit->createFilteredContextMenu());
        for (const QAction* action : menu->actions()) {
            if (action->text().startsWith(QLatin1String("&Paste"))) {
                return action->isEnabled();
            }
        }
        // Without this failure a missing entry would return false and satisfy the second
        // expectation below.
        ADD_FAILURE() << "no paste entry";
        return false;
    };
    setClipboard("15");
    EXPECT_TRUE(pasteEnabled());
    setClipboard("1.5");
    EXPECT_FALSE(pasteEnabled());
}

TEST_F(FilteredEdits, ReadOnlyEditTakesNoPasteNorUndo) {
    numeric->setText("7");
    numeric->setReadOnly(true);
    setClipboard("8");
    QTest::keyClick(numeric, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(numeric, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(textOf(numeric), "7");
}

TEST_F(FilteredEdits, UnsignedCallbackRunsOnEveryFocusLoss) {
    int calls = 0;
    unsignedEdit->setCallbackOnEdit([&calls] { ++calls; });
    unsignedEdit->setFocus();
    // An edit that never had the focus cannot lose it, so the counts below would mean nothing.
    ASSERT_TRUE(unsignedEdit->hasFocus());
    numeric->setFocus();
    // Nothing was typed yet, so the callback depends on losing the focus and not on a changed
    // text.
    EXPECT_EQ(calls, 1);
    unsignedEdit->setFocus();
    QTest::keyClicks(unsignedEdit, "5");
    numeric->setFocus();
    EXPECT_EQ(calls, 2);
}

} // namespace
