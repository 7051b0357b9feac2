/*
 * Checks the pane that lists the figures of the selected result and lets the user edit the time
 * window and the injection choices. The tests drive it through updateValues, clearValues and
 * showTimeWindow, then read the rows back or ask getEditedTime for the window's ends. The time
 * window has two pairs of rows, in seconds and as dates, and the frame's date mode decides which
 * pair is visible. Dates follow the clock of the recording unit, not that of the computer.
 */
#include "viewer/panes/windows/lists/ValueView.h"

#include "setupdialogs/widgets/controls/AdjustedComboBoxCtrl.h"
#include "setupdialogs/widgets/controls/AdjustedDateTimeCtrl.h"
#include "setupdialogs/widgets/controls/AdjustedEditValueCtrl.h"
#include "setupdialogs/widgets/controls/AdjustedHeaderCtrl.h"
#include "setupdialogs/widgets/controls/AdjustedListCtrl.h"
#include "setupdialogs/widgets/controls/CDateTimeColorCtrl.h"
#include "signalcore/model/InjectionFrequencyList.h"
#include "testsupport/ScopedEnvironment.h"
#include "viewer/panes/core/valuerows/InjectionRows.h"
#include "viewer/panes/core/valuerows/ValueRows.h"
#include "viewer/panes/core/valuerows/tests/ValueRowsTestKit.h"
#include "viewer/panes/windows/lists/tests/ListPanesFixture.h"

#include <QComboBox>
#include <QDateTime>
#include <QLineEdit>
#include <QTimeZone>
#include <stdexcept>

namespace {

using namespace listpanestests;
using valuerowstests::printed;

class ValueViewPane : public ListPanesTest {
protected:
    std::string text(unsigned row) const { return pane.editRow(row).getText(); }
    std::string tooltip(unsigned row) const {
        return pane.editRow(row).GetEdit()->toolTip().toStdString();
    }
    // The pane itself is not shown in most tests, so isVisible would be false for its rows.
    // isHidden tells whether the row was hidden explicitly.
    bool shown(unsigned row) const { return !pane.row(row).isHidden(); }
    QStringList entries(unsigned row) const {
        QStringList items;
        const QComboBox& combo = *pane.choiceRow(row).GetComboBox();
        for (int index = 0; index < combo.count(); ++index) {
            items << combo.itemText(index);
        }
        return items;
    }

    ValueView pane{"Values", nullptr, *document, AppLanguage::English};
};

TEST_F(ValueViewPane, HoldsItsNineteenRowsWithTheirChoices) {
    ASSERT_EQ(pane.list().GetNElements(), s_value_rows);
    EXPECT_EQ(pane.row(valuerow::resistivity).getTitle(), "ρ (Ωm)");
    EXPECT_EQ(pane.row(valuerow::tMaxDate).getTitle(), "T max");
    QStringList times;
    for (const std::string& entry : injectionTimeEntries()) {
        times << QString::fromStdString(entry);
    }
    EXPECT_EQ(entries(valuerow::injectionTime), times);
    EXPECT_EQ(entries(valuerow::injectionType), (QStringList{"Rho and IP", "Rho only"}));
    // The current row exists but holds no choice list, so asking for it as a choice row throws
    // instead of returning a wrong control.
    EXPECT_THROW(pane.choiceRow(valuerow::current), std::out_of_range);
}

TEST_F(ValueViewPane, ShowsTheFiguresOfTheSurveyResult) {
    selectSurveyResult();
    pane.updateValues();
    const InjectionResult& result = *document->injectionResult;
    EXPECT_EQ(text(valuerow::resistance), printed(result.getResistance(), 5));
    EXPECT_EQ(text(valuerow::polarizationVoltage), printed(result.getPolarizationVoltage(), 3));
    EXPECT_EQ(tooltip(valuerow::polarizationVoltage),
              "+/- " + printed(result.getPolarizationVoltageError(), 3));
    EXPECT_EQ(text(valuerow::chargeabilityDecay), printed(result.getIp(false) * 1000, 3));
    // The row shows two stacks fewer than the result counts: a count of 10 would show as 8.
    EXPECT_EQ(text(valuerow::stack), std::to_string(result.getNStack() - 2));
    // The survey injects for 1 s, so the selected entry must lead to the period data filed under
    // 1.0.
    EXPECT_EQ(pane.getSelectedPeriodData(),
              InjectionFrequencyList::getPeriodDataList().at(HighPrecisionTime(1.0)));
    EXPECT_EQ(pane.getInjectionType(), InjectionType::RhoAndIP);
}

TEST_F(ValueViewPane, ShowsThePairOfTimeRowsOfTheFramesMode) {
    selectSurveyResult();
    pane.updateValues();
    EXPECT_TRUE(shown(valuerow::tMinSeconds) && shown(valuerow::tMaxSeconds));
    EXPECT_FALSE(shown(valuerow::tMinDate) || shown(valuerow::tMaxDate));
    // Changing the mode in the frame does not move the rows by itself; the next updateValues swaps
    // the visible pair.
    context.frame.enabledDateTimeMode = true;
    pane.updateValues();
    EXPECT_FALSE(shown(valuerow::tMinSeconds) || shown(valuerow::tMaxSeconds));
    EXPECT_TRUE(shown(valuerow::tMinDate) && shown(valuerow::tMaxDate));
    // Both pairs are filled whatever the mode.
    EXPECT_EQ(pane.dateTimeRow(valuerow::tMinDate).getTime(),
              document->injectionResult->getVStartTime());
    EXPECT_FALSE(text(valuerow::tMinSeconds).empty());
}

TEST_F(ValueViewPane, ClearingKeepsTheChoicesAndDates) {
    selectSurveyResult();
    pane.updateValues();
    // Kept from before the clearing, to prove that the date row is left as it was while the
    // seconds row is emptied.
    const HighPrecisionTime start = pane.dateTimeRow(valuerow::tMinDate).getTime();
    pane.clearValues();
    EXPECT_EQ(text(valuerow::resistance), "");
    EXPECT_EQ(tooltip(valuerow::polarizationVoltage), "");
    EXPECT_EQ(text(valuerow::tMinSeconds), "");
    // The entries are in milliseconds: the survey's 1 s is the entry 1000.
    EXPECT_EQ(pane.choiceRow(valuerow::injectionTime).getSelectedItem(), "1000");
    EXPECT_EQ(pane.dateTimeRow(valuerow::tMinDate).getTime(), start);
}

TEST_F(ValueViewPane, WithoutResultNorChannelShowsZeroAndNoChoice) {
    // Opens the survey without selecting a pair, so there is neither a result nor a channel to
    // take times from. The time rows then fall back to 0 and both choices are left open.
    openSurvey(false);
    pane.updateValues();
    EXPECT_EQ(text(valuerow::tMinSeconds), "0");
    EXPECT_EQ(text(valuerow::tMaxSeconds), "0");
    EXPECT_EQ(pane.getSelectedPeriodData(), nullptr);
    EXPECT_EQ(pane.getInjectionType(), InjectionType::Undefined);
}

struct EditedCase {
    const char* name;
    const char* typed;
    std::optional<double> seconds; // none: refused
};

// Each case types a text into the start row while the date mode is off, so getEditedTime reads the
// seconds row.
class EditedSecondsRow : public ValueViewPane, public testing::WithParamInterface<EditedCase> {};

TEST_P(EditedSecondsRow, ReadsTheWholeText) {
    pane.editRow(valuerow::tMinSeconds).setEditText(GetParam().typed, true);
    // An empty text counts as 0 s and is not refused, hence its expected value of 0.0.
    if (GetParam().seconds) {
        EXPECT_EQ(pane.getEditedTime(true), HighPrecisionTime(*GetParam().seconds));
        return;
    }
    // Caught by hand because the message matters too: it must quote the typed text, as in "1.2.3
    // not a number". FAIL is reached if nothing was thrown.
    try {
        pane.getEditedTime(true);
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), std::string(GetParam().typed) + " not a number");
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, EditedSecondsRow,
                         testing::Values(EditedCase{"Decimal", "12.5", 12.5},
                                         EditedCase{"Empty", "", 0.0},
                                         EditedCase{"TwoPoints", "1.2.3", std::nullopt}),
                         [](const testing::TestParamInfo<EditedCase>& info) {
                             return info.param.name;
                         });

// The I unit keeps UTC + 2 h while the computer is in New York: the date
// rows show and read the unit's clock.
TEST_F(ValueViewPane, DateRowsShowAndReadTheRecordersClock) {
    // Sets a computer time zone that differs from the unit's, so that a conversion through local
    // time would give another hour and fail the test.
    const testsupport::ScopedEnvironment zone("TZ", "America/New_York");
    // The 7200 s are the unit's offset of 2 h from UTC.
    openSurvey(false, 1, 7200);
    selectPair(iChannels().front(), COmbrel2Doc::none);
    context.frame.enabledDateTimeMode = true;
    pane.showTimeWindow(HighPrecisionTime(1.5), HighPrecisionTime(30.0));
    // With the 2 h added, 22:13:21.5 becomes 00:13:21.5 on the next day. The picker holds that
    // clock time labelled as UTC, so Qt applies no further offset, and it drops the half second.
    CDateTimeColorCtrl& picker = *pane.dateTimeRow(valuerow::tMinDate).getDateTimeCtrl();
    // 1 700 000 001.5 s is 2023-11-14 22:13:21.5 UTC.
    EXPECT_EQ(picker.dateTime(),
              QDateTime(QDate(2023, 11, 15), QTime(0, 13, 21), QTimeZone::utc()));
    EXPECT_EQ(text(valuerow::tMinSeconds), "1.500");
    // An unedited row gives back the exact time it was shown, 1.5 s, although the picker displays
    // whole seconds.
    EXPECT_EQ(pane.getEditedTime(true), HighPrecisionTime(1.5));
    EXPECT_EQ(pane.getEditedTime(false), HighPrecisionTime(30.0));

    picker.setDateTime(picker.dateTime().addSecs(10)); // as the user picks it
    ASSERT_TRUE(pane.dateTimeRow(valuerow::tMinDate).isEdited());
    // Once edited, the picker's own time counts: 00:13:31 on the unit's clock is 11 s after the
    // start at 1 700 000 000, and the former half second is gone.
    EXPECT_EQ(pane.getEditedTime(true), HighPrecisionTime(11.0)); // whole seconds
    pane.showTimeWindow(HighPrecisionTime(2.0), HighPrecisionTime(3.0));
    EXPECT_FALSE(pane.dateTimeRow(valuerow::tMinDate).isEdited());
}

TEST_F(ValueViewPane, ShowingAWindowClearsTheEditedMarks) {
    openSurvey(false);
    selectPair(iChannels().front(), vChannels().front());
    // The edited mark belongs to the derived control, hence the cast. On a reference it throws if
    // the row is of another kind, which fails the test.
    auto& tMin = dynamic_cast<AdjustedEditValueCtrl&>(pane.editRow(valuerow::tMinSeconds));
    tMin.setEditText("4", true);
    ASSERT_TRUE(tMin.isEdited());
    // New times from the program replace what was typed, so the mark must go; otherwise the old
    // edit would seem to be still pending.
    pane.showTimeWindow(HighPrecisionTime(1.25), HighPrecisionTime(2.5));
    EXPECT_FALSE(tMin.isEdited());
    EXPECT_EQ(text(valuerow::tMinSeconds), "1.250");
    EXPECT_EQ(text(valuerow::tMaxSeconds), "2.500");
}

TEST_F(ValueViewPane, Picture) {
    selectSurveyResult();
    pane.updateValues();
    pane.resize(360, 560);
    pane.show();
    savePicture(pane, "ValueView.png");
}

} // namespace
