/*
 * Checks the IP windows dialog from its opening to the values left in the caller's vector. The
 * dialog is given a pointer to that vector and writes to it when the unit is switched as well as
 * on OK, so the tests keep the vector alive and inspect it after each step. Rows are filled by
 * keys or directly, then compared as a list of 21 texts together with their sum and colours.
 * Errors appear in a modal message box, which a polling helper has to close for the test to go on.
 */
#include "setupdialogs/widgets/dialogs/IPTime.h"

#include "setupdialogs/names/tests/TemporaryLanguageFolders.h"
#include "setupdialogs/widgets/controls/AdjustedEditValueCtrl.h"
#include "setupdialogs/widgets/controls/PaletteColour.h"
#include "setupdialogs/widgets/controls/StatusColours.h"
#include "testsupport/widgets/OffscreenApplication.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using Windows = std::vector<std::uint64_t>;

constexpr std::size_t s_rows = IpWindowsModel::s_rowCount;

// A sample of half a millisecond, so every count in samples is twice the one in milliseconds.
const HighPrecisionTime s_halfMillisecond = HighPrecisionTime::fromNanoseconds(500'000);

// A value for each row: the first is the M delay, the other twenty are equal windows.
Windows repeated(std::uint64_t first, std::uint64_t window) {
    Windows windows(s_rows, window);
    windows.front() = first;
    return windows;
}

// Closes the first message box that shows while it lives, keeping its text.
class MessageCloser {
public:
    // A message box blocks the call that opens it, but timers still run in its event loop. The
    // closer must therefore exist before the click that brings up the message.
    MessageCloser() {
        QObject::connect(&m_poll, &QTimer::timeout, [this] { closeVisibleMessage(); });
        m_poll.start(5);
    }

    const QString& text() const { return m_text; }

private:
    void closeVisibleMessage() {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* message = qobject_cast<QMessageBox*>(widget);
            if (message != nullptr && message->isVisible()) {
                // The text is copied before the click closes the box, and polling stops so that a
                // second message is not closed unnoticed.
                m_text = message->text();
                m_poll.stop();
                message->button(QMessageBox::Ok)->click();
                return;
            }
        }
    }

    QTimer m_poll;
    QString m_text;
};

class IPTimeTest : public TemporaryLanguageFolders {
protected:
    void SetUp() override {
        offscreenApplication();
        TemporaryLanguageFolders::SetUp();
    }

    void TearDown() override { drainJournal(); }

    static void show(IPTime& dialog) {
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }

    static std::vector<std::string> texts(const IPTime& dialog) {
        std::vector<std::string> shown;
        for (std::size_t row = 0; row < s_rows; ++row) {
            shown.push_back(dialog.getRow(row)->getText());
        }
        return shown;
    }

    // Pads the texts given to one per row: 200 and 20 with a rest of 0 become 200, 20 and nineteen
    // zeros.
    static std::vector<std::string> shown(std::vector<std::string> first, const std::string& rest) {
        first.resize(s_rows, rest);
        return first;
    }

    // Replaces the text of a row as the user does, then moves the focus on.
    static void typeInRow(IPTime& dialog, std::size_t row, const char* keys) {
        QLineEdit* edit = dialog.getRow(row)->GetEdit();
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, keys);
        // A line edit reports its editing as finished when it loses the focus, so the rows are
        // compared only after this step. The dialog must be active for the focus to move.
        dialog.getSumOfDurations()->setFocus();
    }

    static COLORREF colourOfRow(const IPTime& dialog, std::size_t row) {
        return paletteTextColour(*dialog.getRow(row)->GetEdit());
    }

    // Finds the button by its exact text, hence in the language of the dialog, and gives null if
    // there is none.
    static QPushButton* button(IPTime& dialog, const char* text) {
        for (QPushButton* candidate : dialog.findChildren<QPushButton*>()) {
            if (candidate->text() == text) {
                return candidate;
            }
        }
        return nullptr;
    }
};

TEST_F(IPTimeTest, OpensWithTheDefaultsAndTheirSum) {
    Windows windows;
    IPTime dialog(AppLanguage::English, &windows);
    EXPECT_EQ(texts(dialog), shown({"180"}, "80"));
    // Twenty windows of 80; the M delay of 180 is not part of the sum.
    EXPECT_EQ(dialog.getSumOfDurations()->text(), "1600");
    EXPECT_TRUE(dialog.getSumOfDurations()->isReadOnly());
    EXPECT_EQ(dialog.windowTitle(), "IP Time");
    EXPECT_EQ(dialog.getRow(0)->getTitle(), "M delay");
    EXPECT_EQ(dialog.getRow(1)->getTitle(), "TM1");
    EXPECT_EQ(dialog.getRow(20)->getTitle(), "TM20");
    EXPECT_EQ(dialog.palette().color(QPalette::Window), QColor(191, 219, 255));
    EXPECT_TRUE(dialog.getMillisecondsButton()->isChecked());
    // No sample period was given, so the unit cannot be switched.
    EXPECT_FALSE(dialog.getSampleButton()->isEnabled());
    EXPECT_EQ(colourOfRow(dialog, 5), status_colour::s_success);
}

TEST_F(IPTimeTest, OpensWithTheGivenWindows) {
    Windows windows = {200, 20, 40, 80};
    IPTime dialog(AppLanguage::English, &windows, s_halfMillisecond);
    EXPECT_EQ(texts(dialog), shown({"200", "20", "40", "80"}, "0"));
    EXPECT_EQ(dialog.getSumOfDurations()->text(), "140");
    EXPECT_TRUE(dialog.getSampleButton()->isEnabled());
}

TEST_F(IPTimeTest, AZeroTypedInAWindowEndsTheList) {
    Windows windows;
    IPTime dialog(AppLanguage::English, &windows);
    show(dialog);
    // Windows 1 to 4 remain, which makes a sum of 320. The rows after the fifth are rewritten by
    // the dialog and take the colour of edited values, while those before it keep theirs.
    typeInRow(dialog, 5, "0");
    EXPECT_EQ(texts(dialog), shown({"180", "80", "80", "80", "80", "0"}, "0"));
    EXPECT_EQ(dialog.getSumOfDurations()->text(), "320");
    EXPECT_EQ(colourOfRow(dialog, 6), status_colour::s_edited);
    EXPECT_EQ(colourOfRow(dialog, 4), status_colour::s_success);
}

TEST_F(IPTimeTest, AnEmptiedWindowEndsTheListToo) {
    Windows windows;
    IPTime dialog(AppLanguage::English, &windows);
    show(dialog);
    typeInRow(dialog, 3, "");
    // The emptied row itself stays empty; only the rows after it become 0. Two windows of 80 are
    // left in the sum.
    EXPECT_EQ(texts(dialog), shown({"180", "80", "80", ""}, "0"));
    EXPECT_EQ(dialog.getSumOfDurations()->text(), "160");
}

TEST_F(IPTimeTest, OkInMillisecondsGivesTwentyOneValues) {
    Windows windows = {200, 20, 40, 80};
    IPTime dialog(AppLanguage::English, &windows);
    show(dialog);
    QTest::mouseClick(button(dialog, "OK"), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // In milliseconds a value is given for each row, including the zeros after the last window.
    EXPECT_EQ(windows,
              (Windows{200, 20, 40, 80, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(IPTimeTest, SamplesOfHalfAMillisecondAndBack) {
    Windows windows;
    IPTime dialog(AppLanguage::English, &windows, s_halfMillisecond);
    show(dialog);
    dialog.getSampleButton()->click();
    // 180 ms are 360 samples and 80 ms are 160, so the sum becomes 20 times 160.
    EXPECT_EQ(texts(dialog), shown({"360"}, "160"));
    // The vector already holds the new unit although OK has not been pressed.
    EXPECT_EQ(windows, repeated(360, 160));
    EXPECT_EQ(dialog.getSumOfDurations()->text(), "3200");
    dialog.getMillisecondsButton()->click();
    EXPECT_EQ(texts(dialog), shown({"180"}, "80"));
    EXPECT_EQ(windows, repeated(180, 80));
}

TEST_F(IPTimeTest, OkInSamplesGivesMilliseconds) {
    Windows windows = {200, 20, 40, 80};
    IPTime dialog(AppLanguage::English, &windows, s_halfMillisecond);
    // The switch and OK are queued because DoModal blocks until the dialog closes.
    QTimer::singleShot(0, &dialog, [&] {
        dialog.getSampleButton()->click();
        QTest::mouseClick(button(dialog, "OK"), Qt::LeftButton);
    });
    EXPECT_EQ(dialog.DoModal(), QDialog::Accepted);
    // The counts 400, 40, 80 and 160 are converted back on OK. Unlike OK in milliseconds, this
    // drops the windows of 0, so four values are returned and not 21.
    EXPECT_EQ(windows, (Windows{200, 20, 40, 80}));
}

// A row and a text it must refuse; the name ends the name of the test.
struct InvalidCase {
    const char* name;
    std::size_t row;
    const char* text;
};

class IPTimeInvalidRow : public IPTimeTest, public testing::WithParamInterface<InvalidCase> {};

TEST_P(IPTimeInvalidRow, KeepsTheDialogOpenWithTheRowInRed) {
    const InvalidCase& test = GetParam();
    Windows windows;
    IPTime dialog(AppLanguage::English, &windows);
    show(dialog);
    dialog.getRow(test.row)->setEditText(test.text, true);
    const MessageCloser message;
    QTest::mouseClick(button(dialog, "OK"), Qt::LeftButton);

    EXPECT_EQ(message.text(), "Input not valid(red value)");
    EXPECT_TRUE(dialog.isVisible());
    // This is also the result of a dialog not yet closed, so it shows that OK did not accept it.
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(colourOfRow(dialog, test.row), status_colour::s_error);
    // Compares with a row other than the one under test, to show that red marks only the invalid
    // one.
    EXPECT_NE(colourOfRow(dialog, test.row == 1 ? 2 : 1), status_colour::s_error);
    EXPECT_EQ(windows.size(), s_rows);
    // The vector is written even though the dialog stays open, with 0 in place of the invalid
    // value.
    EXPECT_EQ(windows.at(test.row), 0u);
}

// 2147483648 is one more than a row may hold, and row 0 shows that the M delay has the same limit
// as the windows.
INSTANTIATE_TEST_SUITE_P(Table, IPTimeInvalidRow,
                         testing::Values(InvalidCase{"NumberThenLetter", 7, "80a"},
                                         InvalidCase{"AboveTheLargestWindow", 2, "2147483648"},
                                         InvalidCase{"MDelayAboveTheLargest", 0, "99999999999"}),
                         [](const testing::TestParamInfo<InvalidCase>& info) {
                             return std::string(info.param.name);
                         });

// Windows so long in samples of one second that their boundaries overflow a
// time: the dialog stays in samples and says so.
TEST_F(IPTimeTest, AConversionBeyondWhatTimesHoldKeepsTheUnit) {
    Windows windows;
    IPTime dialog(AppLanguage::English, &windows, HighPrecisionTime::s_second);
    show(dialog);
    dialog.getSampleButton()->click();
    // Each row holds the largest number allowed, so none is invalid by itself. It is their running
    // total, up to 45097156587 seconds, that cannot be converted.
    for (std::size_t row = 0; row < s_rows; ++row) {
        dialog.getRow(row)->setEditText("2147483647", false);
    }
    const MessageCloser message;
    dialog.getMillisecondsButton()->click();
    EXPECT_EQ(message.text(), "IP window boundary out of range");
    // The click had selected milliseconds, so the dialog has to set the choice back to samples
    // after the failure.
    EXPECT_TRUE(dialog.getSampleButton()->isChecked());
    EXPECT_EQ(dialog.getRow(20)->getText(), "2147483647");
}

} // namespace
