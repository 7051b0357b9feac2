/*
 * Checks the rows that pair a title with an edit, a combo box or a date-time picker: their
 * geometry, the values they read back and the colour that shows the state of a value. A value set
 * by the program is green, one changed by the user is blue and a refused one is red. Most tests
 * build a row, drive its inner Qt control with simulated keys and read text, edited flag and
 * palette colour back. Tests that depend on focus put the controls in a shown and activated window
 * first.
 */
#include "setupdialogs/widgets/controls/AdjustedComboBoxCtrl.h"
#include "setupdialogs/widgets/controls/AdjustedDateTimeCtrl.h"
#include "setupdialogs/widgets/controls/AdjustedEditValueCtrl.h"
#include "setupdialogs/widgets/controls/AdjustedHeaderCtrl.h"
#include "setupdialogs/widgets/controls/CDateTimeColorCtrl.h"
#include "setupdialogs/widgets/controls/PaletteColour.h"
#include "testsupport/ScopedEnvironment.h"
#include "testsupport/widgets/OffscreenApplication.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTimeZone>
#include <cstdint>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// The same values as in status_colour, written out so that the expectations do not follow a change
// made there.
constexpr COLORREF green = color::rgb(0, 128, 0);
constexpr COLORREF blue = color::rgb(0, 0, 255);
constexpr COLORREF red = color::rgb(255, 0, 0);

class AdjustedRows : public testing::Test {
protected:
    // Initialised with the fixture, so the QApplication exists before a test body constructs its
    // first widget.
    QApplication& application = offscreenApplication();
};

TEST_F(AdjustedRows, ShortTitleTakesTheCommonWidthAndControlKeepsItsMargin) {
    AdjustedEditCtrl row("M", "");
    row.SetTitleWidth(100);
    row.resize(260, 30);
    row.show();
    EXPECT_EQ(row.getHeader()->geometry(), QRect(0, 0, 100, 30));
    // The text "M" with 6 on each side is narrower than 100, so the common width wins. The control
    // starts 4 further on, at 104, and reaches the row's right edge: 260 - 104 = 156.
    EXPECT_EQ(row.GetEdit()->geometry(), QRect(104, 2, 156, 26));
}

TEST_F(AdjustedRows, LongTitleWidensItsOwnArea) {
    AdjustedEditCtrl row("A title much longer than the common width of the list", "");
    const int title = row.GetTitleTextExtent().cx + 12; // the text 6 from each side
    // Guards the premise: with a narrower text the common width would win and the test would prove
    // nothing.
    ASSERT_GT(title, 100);
    row.SetTitleWidth(100);
    row.resize(title + 200, 30);
    row.show();
    EXPECT_EQ(row.getHeader()->geometry(), QRect(0, 0, title, 30));
    // The row is title + 200 wide and 4 of that lie between title and control, which leaves 196.
    EXPECT_EQ(row.GetEdit()->geometry(), QRect(title + 4, 2, 196, 26));
}

TEST_F(AdjustedRows, ExtentIsTitlePlusControlAndTheTallerOfThem) {
    AdjustedEditCtrl row("Title", "tip");
    row.setEditText("12345", false);
    const PixelSize title = row.GetTitleExtent();
    const PixelSize control = row.GetCtrlExtent();
    EXPECT_EQ(title.cx, row.getHeader()->GetExtent().cx + 12);
    // The edit's width follows its text, with 2 on each side.
    EXPECT_EQ(control.cx, row.GetEdit()->fontMetrics().horizontalAdvance("12345") + 4);
    EXPECT_EQ(row.GetExtent(), (PixelSize{title.cx + control.cx, std::max(title.cy, control.cy)}));
    EXPECT_EQ(row.GetEdit()->toolTip().toStdString(), "tip");
    row.setTooltip("other");
    EXPECT_EQ(row.GetEdit()->toolTip().toStdString(), "other");
}

TEST_F(AdjustedRows, ValueRowTurnsBlueWhenTypedAndGreenAgainWithoutMovingTheCaret) {
    AdjustedEditUnsignedInteger row("TM1", "");
    row.setEditText("80", false);
    EXPECT_FALSE(row.isEdited());
    EXPECT_EQ(paletteTextColour(*row.GetEdit()), green);
    // Setting the text leaves the caret at the end; it is moved between the digits next, so that a
    // later jump would show.
    EXPECT_EQ(row.GetEdit()->cursorPosition(), 2);
    row.GetEdit()->setCursorPosition(1);
    QTest::keyClicks(row.GetEdit(), "5");
    EXPECT_EQ(row.getText(), "850");
    EXPECT_TRUE(row.isEdited());
    EXPECT_EQ(paletteTextColour(*row.GetEdit()), blue);
    row.setEdited(false);
    EXPECT_EQ(paletteTextColour(*row.GetEdit()), green);
    // The caret stands behind the typed 5. Had the text been set anew, it would have gone to the
    // end, 3.
    EXPECT_EQ(row.GetEdit()->cursorPosition(), 2);
}

TEST_F(AdjustedRows, SetWithNotificationTakesTheEditedLook) {
    AdjustedEditUnsignedInteger row("TM6", "");
    // The second argument makes the difference: with true a text set by the program counts as
    // edited, with false it does not.
    row.setEditText("0", true);
    EXPECT_TRUE(row.isEdited());
    EXPECT_EQ(paletteTextColour(*row.GetEdit()), blue);
}

TEST_F(AdjustedRows, PlainEditRowIsReadOnlyUntilMadeEditableAndNeverEdited) {
    AdjustedEditCtrl row("Name", "");
    row.setEditText("abc", false);
    EXPECT_FALSE(row.isEditable());
    // The edit is still read-only, so the key leaves the text as it was.
    QTest::keyClicks(row.GetEdit(), "x");
    EXPECT_EQ(row.getText(), "abc");
    row.setEditable(true);
    QTest::keyClicks(row.GetEdit(), "x");
    EXPECT_EQ(row.getText(), "abcx");
    // Typing does not turn a plain edit row blue, unlike the value rows.
    EXPECT_EQ(paletteTextColour(*row.GetEdit()), green);
    row.setTextColorError();
    EXPECT_EQ(paletteTextColour(*row.GetEdit()), red);
    EXPECT_EQ(row.getText(), "abcx");
}

struct UnsignedValueCase {
    const char* name;
    const char* text;
    std::uint64_t maximum;
    bool valid;
    // Compared only when valid is true; the refused cases put 0 here.
    std::uint64_t value;
};

class UnsignedRowValue : public AdjustedRows,
                         public testing::WithParamInterface<UnsignedValueCase> {};

TEST_P(UnsignedRowValue, RefusedValuesTurnRed) {
    const UnsignedValueCase& c = GetParam();
    AdjustedEditUnsignedInteger row("Scale", "");
    row.setEditText(c.text, false);
    const std::optional<std::uint64_t> value = row.getValue(c.maximum);
    // An ASSERT, because the next step dereferences the optional and may only do so when it holds
    // a value.
    ASSERT_EQ(value.has_value(), c.valid);
    if (c.valid) {
        EXPECT_EQ(*value, c.value);
    }
    EXPECT_EQ(paletteTextColour(*row.GetEdit()), c.valid ? green : red);
    // A refused text stays in the field as it was entered.
    EXPECT_EQ(row.getText(), c.text);
}

// The limits are tried from both sides: 4294967295 equals its maximum and passes, one more is
// refused. 18446744073709551616 is 2^64, one more than std::uint64_t can hold, so it fails in the
// conversion itself and not in the comparison with the maximum.
INSTANTIATE_TEST_SUITE_P(
    Table, UnsignedRowValue,
    testing::Values(UnsignedValueCase{"Max32", "4294967295", 4294967295U, true, 4294967295U},
                    UnsignedValueCase{"Max32PlusOne", "4294967296", 4294967295U, false, 0},
                    UnsignedValueCase{"AboveInt32", "2147483648", 2147483647, false, 0},
                    UnsignedValueCase{"Beyond64Bits", "18446744073709551616", UINT64_MAX, false, 0},
                    UnsignedValueCase{"Empty", "", UINT64_MAX, false, 0},
                    UnsignedValueCase{"TrailingLetter", "12a", UINT64_MAX, false, 0}),
    [](const testing::TestParamInfo<UnsignedValueCase>& info) {
        // The name becomes part of the test's name, so it must be unique in the table and made of
        // letters, digits and underscores.
        return std::string(info.param.name);
    });

TEST_F(AdjustedRows, NumericRowValueAndOverflow) {
    AdjustedEditNumericCtrl row("Offset", "");
    EXPECT_TRUE(row.isEditable());
    // Typed key by key, so the filter sees the minus at caret 0 and the point once. -1.5 is exact
    // in binary and can be compared directly.
    QTest::keyClicks(row.GetEdit(), "-1.5");
    EXPECT_EQ(row.getValue(), -1.5);
    EXPECT_EQ(paletteTextColour(*row.GetEdit()), blue);
    // A 1 with 400 zeros is beyond the largest double, about 1.8e308, and must give no value
    // instead of infinity.
    row.setEditText("1" + std::string(400, '0'), false);
    EXPECT_EQ(row.getValue(), std::nullopt);
    EXPECT_EQ(paletteTextColour(*row.GetEdit()), red);
}

TEST_F(AdjustedRows, UnsignedRowHandsItsCallbackToTheEdit) {
    QWidget window;
    auto* row = new AdjustedEditUnsignedInteger("TM1", "");
    auto* other = new QLineEdit(&window);
    // The window now owns the row and deletes it together with the other edit.
    row->setParent(&window);
    int calls = 0;
    row->setCallbackOnEdit([&calls] { ++calls; });
    window.show();
    // Focus changes reach the controls only in an active window.
    QApplication::setActiveWindow(&window);
    row->GetEdit()->setFocus();
    other->setFocus();
    // Nothing was typed: entering the edit and leaving it again is enough for one call.
    EXPECT_EQ(calls, 1);
}

TEST_F(AdjustedRows, ComboSelectsRegardlessOfCaseAndThrowsWithoutSelection) {
    AdjustedComboBoxCtrl row("Period", "");
    row.GetComboBox()->addItems({"Alpha", "Beta"});
    row.select("bEtA");
    EXPECT_EQ(row.getSelectedItem(), "Beta");
    row.select("Gamma");
    // An unknown name clears the selection instead of keeping "Beta", which is what makes the next
    // call throw.
    EXPECT_EQ(row.GetComboBox()->currentIndex(), -1);
    try {
        row.getSelectedItem();
        FAIL() << "no exception";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "period not selected");
    }
}

TEST_F(AdjustedRows, ComboTurnsBlueWhenTheUserPicks) {
    AdjustedComboBoxCtrl row("Period", "");
    row.GetComboBox()->addItems({"Alpha", "Beta"});
    row.select("Alpha");
    EXPECT_FALSE(row.isEdited());
    EXPECT_EQ(paletteTextColour(*row.GetComboBox()), green);
    // The key stands for a choice by the user; select() above moved the selection without marking
    // the row as edited.
    QTest::keyClick(row.GetComboBox(), Qt::Key_Down);
    EXPECT_EQ(row.getSelectedItem(), "Beta");
    EXPECT_TRUE(row.isEdited());
    EXPECT_EQ(paletteTextColour(*row.GetComboBox()), blue);
    row.setNLines(8);
    EXPECT_EQ(row.GetComboBox()->maxVisibleItems(), 8);
}

// The system zone is five hours behind UTC; the row is given +2 hours (7200 s).
class DateTimeRow : public AdjustedRows {
protected:
    // In this notation a positive number means west of Greenwich. A row that used the system zone
    // would show 14/11/2023 17:13:20, so a mix-up with the given offset is noticed.
    testsupport::ScopedEnvironment zone{"TZ", "XYZ+05"};
    // 2023-11-14 22:13:20.456 UTC, shown at +2 as 15/11/2023 00:13:20.
    const HighPrecisionTime time{1'700'000'000, 456'000'000};
};

TEST_F(DateTimeRow, ShowsTheFieldsOfTheGivenOffsetAndKeepsTheTimeUnedited) {
    AdjustedDateTimeCtrl row("Start", "");
    row.setTime(time, 7200);
    EXPECT_EQ(row.getDateTimeCtrl()->text().toStdString(), "15/11/2023 00:13:20");
    EXPECT_FALSE(row.isEdited());
    // The picker shows whole seconds, yet the fraction of 456 ms comes back, since an unedited row
    // returns the time it was given.
    EXPECT_EQ(row.getTime(), time);
}

TEST_F(DateTimeRow, EditedTimeIsReadBackAtTheSameOffset) {
    AdjustedDateTimeCtrl row("Start", "");
    row.setTime(time, 7200);
    CDateTimeColorCtrl* picker = row.getDateTimeCtrl();
    // The Up key steps the current section, here the seconds, from 20 to 21.
    picker->setCurrentSection(QDateTimeEdit::SecondSection);
    QTest::keyClick(picker, Qt::Key_Up);
    EXPECT_EQ(picker->text().toStdString(), "15/11/2023 00:13:21");
    EXPECT_TRUE(row.isEdited());
    // After an edit the time is built from the displayed fields: 00:13:21 at +2 is 22:13:21 UTC,
    // and the fraction is gone.
    EXPECT_EQ(row.getTime(), HighPrecisionTime(1'700'000'001, 0));
}

TEST_F(DateTimeRow, YearBefore1970ThrowsAndTheDisplayStays) {
    AdjustedDateTimeCtrl row("Start", "");
    row.setTime(time, 7200);
    const HighPrecisionTime early(1800, 0); // 1969-12-31 23:30 at -3600
    EXPECT_THROW(row.setTime(early, -3600), std::out_of_range);
    EXPECT_EQ(row.getDateTimeCtrl()->text().toStdString(), "15/11/2023 00:13:20");
    // The row holds the new time although the call threw and the picker still shows the old one.
    EXPECT_EQ(row.getTime(), early);
}

TEST_F(AdjustedRows, PickerShowsItsColourUntilEditedOrFocused) {
    QWidget window;
    auto* picker = new CDateTimeColorCtrl(&window);
    auto* other = new QLineEdit(&window);
    window.show();
    QApplication::setActiveWindow(&window);
    // Moves the focus away from the picker, which does not show its own colour while focused.
    other->setFocus();
    ASSERT_FALSE(picker->hasFocus());
    EXPECT_EQ(picker->shownColour(), green);
    picker->setColor(red);
    EXPECT_EQ(picker->shownColour(), red);
    picker->setFocus();
    EXPECT_NE(picker->shownColour(), red);
    other->setFocus();
    // Losing the focus brings the colour back, as long as the value is not edited.
    EXPECT_EQ(picker->shownColour(), red);
    picker->setDateTimeQuietly(QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5), QTimeZone::utc()));
    EXPECT_FALSE(picker->isEdited());
    // A plain setDate counts as an edit, while setDateTimeQuietly above did not. From then on the
    // colour set is no longer shown, even without focus.
    picker->setDate(QDate(2021, 1, 2));
    EXPECT_TRUE(picker->isEdited());
    EXPECT_NE(picker->shownColour(), red);
}

} // namespace
