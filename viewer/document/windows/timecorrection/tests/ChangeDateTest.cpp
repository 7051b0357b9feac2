/*
 * The tests open the dialog on a known start, edit its fields with clicks and keys, and check the
 * shift between the start time and the time the model then holds. The dialog works on the model by
 * reference, and OK is what brings the edits into it. Every test runs once per process time zone
 * with the same expected values, so a result that depended on the local zone would fail in at
 * least one of them.
 */
#include "viewer/document/windows/timecorrection/ChangeDate.h"

#include "testsupport/ScopedEnvironment.h"
#include "testsupport/widgets/OffscreenApplication.h"
#include "viewer/document/timecorrection/tests/SurveyStarts.h"
#include "viewer/document/windows/timecorrection/DigitsOnlyLineEdit.h"
#include "viewer/document/windows/timecorrection/UpDownControl.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <memory>
#include <string>
#include <vector>

namespace {

using Field = ChangeDate::Field;
using Texts = std::vector<std::string>;

// The dialog on I start 1 of the survey, whose device keeps UTC + 1 h:
// 1'700'000'000 s, 2023-11-14 22:13:20 UTC, is 23:13:20 on its clock. The
// process runs in the zone of the parameter, which the dialog must ignore.
class ChangeDateTest : public SurveyStartsTest, public testing::WithParamInterface<const char*> {
protected:
    // The members are initialised before this body runs, so TZ is already set when the survey is
    // opened and the dialog is built.
    ChangeDateTest() : m_zone("TZ", std::string(GetParam())) {
        openSurvey(3600);
        startTime = status(Channel_Data_t::I, 0)->getStartTime();
        model = std::make_unique<ChangeDateModel>(startTime,
                                                  status(Channel_Data_t::I, 0)->getGmtOffset());
        dialog = std::make_unique<ChangeDate>("Change date", *model, AppLanguage::English);
        dialog->show();
    }

    Texts fieldTexts() const {
        Texts texts;
        for (const Field field : {Field::Hour, Field::Minute, Field::Second, Field::Millisecond})
            texts.push_back(dialog->getField(field)->text().toStdString());
        return texts;
    }

    // Replaces the field's text key by key, as the user types.
    void retype(Field field, const char* keys) {
        DigitsOnlyLineEdit* edit = dialog->getField(field);
        edit->setFocus();
        // The whole text is selected so that one Backspace empties the field; with no keys to type
        // it then stays empty.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, keys);
    }

    void press(QDialogButtonBox::StandardButton button) {
        QTest::mouseClick(dialog->getButtons()->button(button), Qt::LeftButton);
    }

    // Declared before the dialog, as a widget needs the application to exist.
    QApplication& application = offscreenApplication();
    HighPrecisionTime startTime;
    // The dialog refers to the model, so it is declared after it and destroyed first.
    std::unique_ptr<ChangeDateModel> model;
    std::unique_ptr<ChangeDate> dialog;

private:
    testsupport::ScopedEnvironment m_zone;
};

TEST_P(ChangeDateTest, ShowsTheStartTimeOnItsDeviceClock) {
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Change date"));
    EXPECT_EQ(dialog->getDatePicker()->date(), QDate(2023, 11, 14));
    EXPECT_EQ(fieldTexts(), (Texts{"23", "13", "20", "0"}));
    const std::vector<int> maximums{23, 59, 59, 999};
    for (const Field field : {Field::Hour, Field::Minute, Field::Second, Field::Millisecond}) {
        EXPECT_EQ(dialog->getSpin(field)->minimum(), 0);
        // The Field values serve as indexes here, so maximums must keep the order of the enum.
        EXPECT_EQ(dialog->getSpin(field)->maximum(), maximums[static_cast<std::size_t>(field)]);
        EXPECT_TRUE(dialog->getField(field)->digitsOnly());
    }
}

TEST_P(ChangeDateTest, UneditedOkGivesAZeroShift) {
    press(QDialogButtonBox::Ok);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(model->editedTime() - startTime, HighPrecisionTime());
}

// 2023-11-15 22:59:00.999 on UTC + 1 h is 21:59:00.999 UTC, a day less
// 14 min 20 s, plus 999 ms, after the start.
TEST_P(ChangeDateTest, EditedFieldsAreBroughtIntoRangeAndGiveTheShift) {
    dialog->getDatePicker()->setDate(QDate(2023, 11, 15));
    QTest::mouseClick(dialog->getSpin(Field::Hour)->downButton(), Qt::LeftButton);
    retype(Field::Minute, "-75");
    retype(Field::Second, "");
    retype(Field::Millisecond, "1500");
    // One click takes the hour from 23 to 22. The minus of -75 is dropped and 75 is cut to 59,
    // 1500 is cut to 999, and the emptied seconds stay empty and count as 0.
    EXPECT_EQ(fieldTexts(), (Texts{"22", "59", "", "999"}));

    press(QDialogButtonBox::Ok);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(model->editedTime() - startTime, HighPrecisionTime::s_second * (86'400 - 860) +
                                                   HighPrecisionTime::s_millisecond * 999);
}

TEST_P(ChangeDateTest, CancelKeepsThePickedDateOutOfTheModel) {
    dialog->getDatePicker()->setDate(QDate(2023, 11, 20));
    press(QDialogButtonBox::Cancel);
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    // The picked date was the 20th, so the 14th shows that picking alone does not write to the
    // model.
    EXPECT_EQ(model->date(), (ChangeDateModel::Date{2023, 11, 14}));
}

// In this POSIX notation the sign is reversed: JST-9 is nine hours ahead of UTC and HST10 ten
// behind. The first three letters name the test.
INSTANTIATE_TEST_SUITE_P(ProcessZones, ChangeDateTest, testing::Values("UTC0", "JST-9", "HST10"),
                         [](const auto& info) { return std::string(info.param).substr(0, 3); });

} // namespace
