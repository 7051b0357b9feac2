/*
 * These tests drive the two batch dialogs with real clicks and keys, then compare what the dialog
 * shows, what the prompt was asked and what the project file holds. The fixture opens a survey of
 * four starts, and the helpers read their times and zones in the fixed order I 1, I 2, V 1, V 2,
 * on which the expected lists rely. Checks on the dialog come before closeAndReopen, which
 * destroys it; reads after that call see only what was written to the file. The last suite tests
 * the spin alone over a plain line edit.
 */
#include "viewer/document/windows/timecorrection/DigitsOnlyLineEdit.h"
#include "viewer/document/windows/timecorrection/UpDownControl.h"
#include "viewer/document/windows/timecorrection/tests/BatchDialogFixture.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <array>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Channel = Channel_Data_t;
using Checks = std::vector<Qt::CheckState>;

constexpr Qt::CheckState on = Qt::Checked;
constexpr Qt::CheckState off = Qt::Unchecked;
constexpr Qt::CheckState mixed = Qt::PartiallyChecked;

// The tree's items from the top (see BatchDialogFixture::item).
enum Item {
    // The values are the steps that item() takes down from the top row, so their order must stay
    // that of the rows in the tree.
    currentGroup,
    currentProject,
    iDeviceItem,
    iStart1,
    iStart2,
    voltageGroup,
    voltageProject,
    vDeviceItem,
    vStart1,
    vStart2,
    // Both the number of rows and the index one past the last, where item() finds nothing.
    itemCount
};

// The message expected from both dialogs when the value typed is refused.
const std::string s_notWholeNumber = "The value must be a whole number";

class BatchChangeDateTest : public BatchDialogFixture {
protected:
    // One check per row from the top, in the order of Item, so that the result compares directly
    // with a list such as ClickCase::shown.
    Checks shownChecks() const {
        Checks checks;
        for (int index = 0; index < itemCount; ++index)
            checks.push_back(item(index)->checkState(0));
        return checks;
    }

    void press(QDialogButtonBox::StandardButton button) {
        QTest::mouseClick(dialog->getButtons()->button(button), Qt::LeftButton);
    }

    // The start times and zones of the four starts: I 1, I 2, V 1, V 2.
    std::vector<HighPrecisionTime> readTimes() {
        // The loops fix the order of the result: both starts of I, then both of V. The expected
        // vectors address the starts by these positions, so before[3] is V start 2.
        std::vector<HighPrecisionTime> times;
        for (const Channel kind : {Channel::I, Channel::V}) {
            for (const std::uint64_t index : {0u, 1u})
                times.push_back(status(kind, index)->getStartTime());
        }
        return times;
    }

    std::vector<int> readZones() {
        std::vector<int> zones;
        for (const Channel kind : {Channel::I, Channel::V}) {
            for (const std::uint64_t index : {0u, 1u})
                zones.push_back(status(kind, index)->getGmtOffset());
        }
        return zones;
    }
};

// 1'700'000'000 s is 2023-11-14 22:13:20 UTC; each device's second start
// begins 120 s after its first, the I device shows UTC + 1 h.
TEST_F(BatchChangeDateTest, TreeListsEveryStartCheckedWithItsStatusIdInItsData) {
    openDialog(Kind::Gmt);
    const std::vector<std::string> texts{"Current",
                                         path.string(),
                                         iDevice,
                                         "Start (n°1) 2023-11-14 23:13:20.000",
                                         "Start (n°2) 2023-11-14 23:15:20.000",
                                         "Voltage",
                                         path.string(),
                                         vDevice,
                                         "Start (n°1) 2023-11-14 22:13:20.000",
                                         "Start (n°2) 2023-11-14 22:15:20.000"};
    // The texts are gathered first and compared as one list, so a failure prints all the rows and
    // not just the first that differs.
    std::vector<std::string> shown;
    for (int index = 0; index < itemCount; ++index)
        shown.push_back(item(index)->text(0).toStdString());
    EXPECT_EQ(shown, texts);
    // Nothing lies below the last start, which together with the texts proves that the tree has
    // exactly itemCount rows.
    EXPECT_EQ(item(itemCount), nullptr);
    EXPECT_EQ(shownChecks(), Checks(itemCount, on));

    const std::array<std::pair<Item, std::uint64_t>, 4> starts{
        {{iStart1, statusId(Channel::I, 0)},
         {iStart2, statusId(Channel::I, 1)},
         {vStart1, statusId(Channel::V, 0)},
         {vStart2, statusId(Channel::V, 1)}}};
    // The Item value is also the row's index in texts, so a failure names the start concerned.
    for (const auto& [start, id] : starts)
        EXPECT_EQ(item(start)->data(0, StartCheckTreeWidget::statusIdRole).toULongLong(), id)
            << texts[start];
    // A device stands for several starts and so carries no status id; an unset role gives an
    // invalid variant.
    EXPECT_FALSE(item(iDeviceItem)->data(0, StartCheckTreeWidget::statusIdRole).isValid());
}

// Check boxes clicked in turn, and the checks the tree shows then.
struct ClickCase {
    const char* name;
    std::vector<Item> clicks;
    Checks shown; // items from the top
};

// Failures name the case.
void PrintTo(const ClickCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

const ClickCase s_clickCases[] = {
    {"UncheckingOneStartMakesItsParentsMixed",
     {iStart2},
     {mixed, mixed, mixed, on, off, on, on, on, on, on}},
    {"CheckingItAgainMakesTheParentsCheckedAgain",
     {iStart2, iStart2},
     {on, on, on, on, on, on, on, on, on, on}},
    {"UncheckingBothStartsUnchecksTheParents",
     {vStart1, vStart2},
     {on, on, on, on, on, off, off, off, off, off}},
    {"UncheckingADeviceUnchecksItsStartsAndParents",
     {iDeviceItem},
     {off, off, off, off, off, on, on, on, on, on}},
    {"ClickOnAMixedGroupChecksEverythingBelowIt",
     {vStart1, voltageGroup},
     {on, on, on, on, on, on, on, on, on, on}},
    {"ProjectItemSharesTheCheckOfItsGroup",
     {currentProject},
     {off, off, off, off, off, on, on, on, on, on}},
    {"ClickOnAnUncheckedStartChecksIt",
     {iDeviceItem, iStart1},
     {mixed, mixed, mixed, on, off, on, on, on, on, on}},
};

class BatchTreeClickTest : public BatchChangeDateTest,
                           public testing::WithParamInterface<ClickCase> {};

// The clicks are made one after the other on the same dialog, so a later click acts on the checks
// left by the earlier ones; only the final state is compared.
TEST_P(BatchTreeClickTest, ShownChecksFollowTheTriStateRule) {
    openDialog(Kind::Gmt);
    for (const Item clicked : GetParam().clicks)
        clickCheckBox(item(clicked));
    EXPECT_EQ(shownChecks(), GetParam().shown);
}

// The case name becomes part of the test name, so it must be unique in the list and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Clicks, BatchTreeClickTest, testing::ValuesIn(s_clickCases),
                         [](const auto& info) { return std::string(info.param.name); });

// OK of the time-offset dialog with V start 2 unchecked.
struct TimeOffsetCase {
    const char* name;
    const char* typed;
    std::optional<std::int64_t> shift; // none: refused, the dialog stays open
};

// Failures name the case.
void PrintTo(const TimeOffsetCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

// An empty field is accepted and counts as a shift of 0, whereas text with a number at its start,
// such as 12abc, is refused as a whole.
const TimeOffsetCase s_timeOffsetCases[] = {
    {"MinusOneHourMovesTheCheckedStarts", "-3600", -3600},
    {"TwoHoursForward", "7200", 7200},
    {"EmptyFieldMovesNothing", "", 0},
    {"TextIsRefused", "12abc", std::nullopt},
};

class TimeOffsetOkTest : public BatchChangeDateTest,
                         public testing::WithParamInterface<TimeOffsetCase> {};

// V start 2 is unchecked and serves as the control: the three other starts must move by the shift
// and it must stay where it was. The zones are compared too, since a time offset may not touch
// them.
TEST_P(TimeOffsetOkTest, MovesTheCheckedStartsReadBackFromTheProject) {
    openDialog(Kind::TimeOffset);
    const std::vector<HighPrecisionTime> before = readTimes();
    const std::vector<int> zones = readZones();
    clickCheckBox(item(vStart2));
    typeValue(GetParam().typed);
    // The field of this dialog takes any key, so even 12abc arrives as typed and the refusal comes
    // from OK, not from the field.
    EXPECT_EQ(dialog->getValueField()->text().toStdString(), GetParam().typed);
    press(QDialogButtonBox::Ok);

    const bool accepted = GetParam().shift.has_value();
    EXPECT_EQ(dialog->isVisible(), !accepted);
    // A dialog that has not been finished reports Rejected, so this also holds while a refused one
    // is still open.
    EXPECT_EQ(dialog->result(), accepted ? QDialog::Accepted : QDialog::Rejected);
    EXPECT_EQ(prompt.messages(),
              accepted ? std::vector<std::string>{} : std::vector<std::string>{s_notWholeNumber});
    closeAndReopen();
    // A refused value counts as a shift of 0, so the same comparison below proves that nothing was
    // written.
    const HighPrecisionTime moved = HighPrecisionTime::s_second * GetParam().shift.value_or(0);
    EXPECT_EQ(readTimes(), (std::vector<HighPrecisionTime>{before[0] + moved, before[1] + moved,
                                                           before[2] + moved, before[3]}));
    EXPECT_EQ(readZones(), zones);
}

INSTANTIATE_TEST_SUITE_P(Fields, TimeOffsetOkTest, testing::ValuesIn(s_timeOffsetCases),
                         [](const auto& info) { return std::string(info.param.name); });

// OK of the GMT dialog with I start 2 unchecked, after typing and spinning.
struct GmtCase {
    const char* name;
    const char* typed;
    int spinSteps; // up when positive
    const char* field;
    std::optional<int> stored; // none: refused, the dialog stays open
};

// Failures name the case.
void PrintTo(const GmtCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

// The field drops a typed minus sign, so "-2" leaves 2 and stores 2 * 3600 = 7200. The spin sets
// the text itself and can go below zero: three steps down from an empty field give -3, stored as
// -10800. Unlike in the time-offset dialog, an empty field is refused.
const GmtCase s_gmtCases[] = {
    {"EmptyFieldIsRefusedAndWritesNothing", "", 0, "", std::nullopt},
    {"TwoHoursStores7200", "2", 0, "2", 7200},
    {"MinusSignCannotBeTyped", "-2", 0, "2", 7200},
    {"NegativeHoursComeFromTheSpin", "", -3, "-3", -10800},
    {"SpinStartsFromTheTypedHours", "5", 2, "7", 25200},
};

class GmtOkTest : public BatchChangeDateTest, public testing::WithParamInterface<GmtCase> {};

TEST_P(GmtOkTest, SetsTheZoneOfTheCheckedStarts) {
    openDialog(Kind::Gmt);
    const std::vector<HighPrecisionTime> times = readTimes();
    clickCheckBox(item(iStart2));
    typeValue(GetParam().typed);
    // With no spin steps the down arrow is picked here, but the loop below does not click it.
    QToolButton* arrow =
        GetParam().spinSteps > 0 ? dialog->getSpin()->upButton() : dialog->getSpin()->downButton();
    for (int step = 0; step < std::abs(GetParam().spinSteps); ++step)
        QTest::mouseClick(arrow, Qt::LeftButton);
    EXPECT_EQ(dialog->getValueField()->text().toStdString(), GetParam().field);
    press(QDialogButtonBox::Ok);

    const bool accepted = GetParam().stored.has_value();
    EXPECT_EQ(dialog->isVisible(), !accepted);
    EXPECT_EQ(prompt.messages(),
              accepted ? std::vector<std::string>{} : std::vector<std::string>{s_notWholeNumber});
    closeAndReopen();
    const int stored = GetParam().stored.value_or(0);
    EXPECT_EQ(readZones(), accepted ? (std::vector<int>{stored, 3600, stored, stored})
                                    : (std::vector<int>{3600, 3600, 0, 0}));
    // Changing the zone must leave the stored start times as they are.
    EXPECT_EQ(readTimes(), times);
}

INSTANTIATE_TEST_SUITE_P(Fields, GmtOkTest, testing::ValuesIn(s_gmtCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BatchChangeDateTest, StartsThatCannotBeMovedAreNamedInAMessageAndOkStillCloses) {
    openDialog(Kind::TimeOffset);
    const std::vector<HighPrecisionTime> times = readTimes();
    clickCheckBox(item(voltageGroup));
    typeValue("9000000000");
    press(QDialogButtonBox::Ok);

    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    // Stops the test here if there is no message, as the next lines index the first one.
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].icon, MessageIcon::Error);
    EXPECT_EQ(prompt.asked[0].text, "These starts could not be changed :\n"
                                    "00003-00077 Start (n°1) : time out of range\n"
                                    "00003-00077 Start (n°2) : time out of range");
    closeAndReopen();
    EXPECT_EQ(readTimes(), times);
}

// Cancel after a value was typed, in either dialog.
class BatchCancelTest : public BatchChangeDateTest,
                        public testing::WithParamInterface<BatchDialogKind> {};

// The value typed would be accepted by OK in either dialog, so it is Cancel alone that keeps it
// from being written. The GMT case uses "2" because its field does not take a minus sign.
TEST_P(BatchCancelTest, CancelWritesNothing) {
    openDialog(GetParam());
    const std::vector<HighPrecisionTime> times = readTimes();
    const std::vector<int> zones = readZones();
    typeValue(GetParam() == Kind::Gmt ? "2" : "-3600");
    press(QDialogButtonBox::Cancel);

    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_TRUE(prompt.asked.empty());
    // The cancelled dialog must leave no event in the journal either.
    EXPECT_TRUE(drainJournal(Journal::Severity::event).empty());
    closeAndReopen();
    EXPECT_EQ(readTimes(), times);
    EXPECT_EQ(readZones(), zones);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, BatchCancelTest,
                         testing::Values(BatchDialogKind::TimeOffset, BatchDialogKind::Gmt),
                         [](const auto& info) {
                             return info.param == BatchDialogKind::Gmt ? "Gmt" : "TimeOffset";
                         });

// The texts and the value field of each dialog.
struct DialogTextsCase {
    const char* name;
    BatchDialogKind kind;
    const char* title;
    const char* label;
    const char* unit;
    bool digitsOnly;
};

// Failures name the case.
void PrintTo(const DialogTextsCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

// Only the GMT field is limited to digits; the time offset has to take a typed minus sign.
const DialogTextsCase s_textsCases[] = {
    {"TimeOffset", BatchDialogKind::TimeOffset, "Duvid change time", "Time :", "seconds", false},
    {"Gmt", BatchDialogKind::Gmt, "Duvid change GMT", "GMT :", "hours", true},
};

class BatchTextsTest : public BatchChangeDateTest,
                       public testing::WithParamInterface<DialogTextsCase> {};

TEST_P(BatchTextsTest, OpensWithItsTextsAnEmptyFieldAndTheSpinRange) {
    openDialog(GetParam().kind);
    EXPECT_EQ(dialog->windowTitle().toStdString(), GetParam().title);
    EXPECT_EQ(dialog->getLabel()->text().toStdString(), GetParam().label);
    EXPECT_EQ(dialog->getUnit()->text().toStdString(), GetParam().unit);
    EXPECT_EQ(dialog->getValueField()->digitsOnly(), GetParam().digitsOnly);
    EXPECT_TRUE(dialog->getValueField()->text().isEmpty());
    // The range binds the arrows and not the typed value: the time-offset cases above have 7200
    // accepted.
    EXPECT_EQ(dialog->getSpin()->minimum(), -100);
    EXPECT_EQ(dialog->getSpin()->maximum(), 100);
    EXPECT_EQ(dialog->size(), QSize(750, 500));
    EXPECT_EQ(dialog->getButtons()->button(QDialogButtonBox::Ok)->text(), QStringLiteral("OK"));
    EXPECT_EQ(dialog->getButtons()->button(QDialogButtonBox::Cancel)->text(),
              QStringLiteral("Cancel"));
    // Opening the dialog is enough to make one progress request, before anything is clicked.
    ASSERT_EQ(runner.requests.size(), 1u);
    EXPECT_EQ(runner.requests[0].title, "Please wait...");
}

INSTANTIATE_TEST_SUITE_P(Dialogs, BatchTextsTest, testing::ValuesIn(s_textsCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Steps of the spin over a buddy text, within -100..100.
struct SpinCase {
    const char* name;
    const char* text;
    int steps; // up when positive
    const char* stepped;
};

// Failures name the case.
void PrintTo(const SpinCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

// The text is brought into -100..100 before the step: -3600 becomes -100 and one step up gives
// -99. At the end of the range further steps change nothing, so 99 with three steps up ends at
// 100.
const SpinCase s_spinCases[] = {
    {"EmptyCountsAsZero", "", 1, "1"},
    {"StopsAtTheMaximum", "99", 3, "100"},
    {"StopsAtTheMinimum", "-99", -2, "-100"},
    {"TypedValueBeyondTheRangeIsFirstBroughtIntoIt", "-3600", 1, "-99"},
    {"TextThatIsNotANumberCountsAsZero", "abc", -1, "-1"},
};

// The members are built in this order and destroyed in reverse: the application must exist before
// any widget, and the line edit must outlive the spin that refers to it.
class UpDownControlTest : public testing::TestWithParam<SpinCase> {
protected:
    QApplication& application = offscreenApplication();
    QLineEdit buddy;
    UpDownControl spin{buddy, -100, 100};
};

// Each case runs twice from the same text, first with the arrow buttons and then with the keys,
// and both ways must end in the same text.
TEST_P(UpDownControlTest, ArrowsAndArrowKeysStepTheBuddy) {
    buddy.setText(GetParam().text);
    QToolButton* arrow = GetParam().steps > 0 ? spin.upButton() : spin.downButton();
    for (int step = 0; step < std::abs(GetParam().steps); ++step)
        QTest::mouseClick(arrow, Qt::LeftButton);
    EXPECT_EQ(buddy.text().toStdString(), GetParam().stepped);

    buddy.setText(GetParam().text);
    const Qt::Key key = GetParam().steps > 0 ? Qt::Key_Up : Qt::Key_Down;
    // The keys go to the line edit, not to the spin, and reach it through the event filter that
    // the spin installed there.
    for (int step = 0; step < std::abs(GetParam().steps); ++step)
        QTest::keyClick(&buddy, key);
    EXPECT_EQ(buddy.text().toStdString(), GetParam().stepped);
}

INSTANTIATE_TEST_SUITE_P(Steps, UpDownControlTest, testing::ValuesIn(s_spinCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
