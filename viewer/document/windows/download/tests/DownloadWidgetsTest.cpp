#include "testsupport/widgets/OffscreenApplication.h"
#include "viewer/document/windows/download/MeasureNumberField.h"
#include "viewer/document/windows/download/MessageBoxDownloadPrompt.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

class MeasureField : public testing::Test {
protected:
    QApplication& m_application = offscreenApplication();
};

TEST_F(MeasureField, TheLastFieldTakesDigitsOnly) {
    MeasureNumberField field(MeasureNumberField::Input::DigitsOnly);
    QTest::keyClicks(&field, "4a-2 6");
    EXPECT_EQ(field.fieldText(), "426");
}

TEST_F(MeasureField, TheFirstFieldTakesAnyText) {
    MeasureNumberField field(MeasureNumberField::Input::AnyText);
    QTest::keyClicks(&field, "4a-2");
    EXPECT_EQ(field.fieldText(), "4a-2");
}

TEST_F(MeasureField, TheArrowKeysStepTheNumberWithinTheMeasureNumbers) {
    MeasureNumberField field(MeasureNumberField::Input::DigitsOnly);
    field.setFieldText("44999");
    QTest::keyClick(&field, Qt::Key_Up);
    EXPECT_EQ(field.fieldText(), "45000");
    QTest::keyClick(&field, Qt::Key_Up);
    EXPECT_EQ(field.fieldText(), "45000");
    QTest::keyClick(&field, Qt::Key_Down);
    EXPECT_EQ(field.fieldText(), "44999");
}

struct BoxCase {
    const char* label;
    QMessageBox::StandardButton pressed;
    bool answer;
};

class MessageBoxPrompt : public testing::TestWithParam<BoxCase> {
protected:
    // Presses the button of the message box once it is up, and keeps what
    // it showed.
    void pressWhenShown(QMessageBox::StandardButton pressed) {
        QMetaObject::invokeMethod(
            &m_application,
            [this, pressed] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                ASSERT_NE(box, nullptr);
                m_shown = {box->text().toStdString(), box->icon()};
                box->button(pressed)->click();
            },
            Qt::QueuedConnection);
    }

    QApplication& m_application = offscreenApplication();
    std::optional<std::pair<std::string, QMessageBox::Icon>> m_shown;
};

TEST_P(MessageBoxPrompt, AnswersTheQuestionWithTheButtonPressed) {
    MessageBoxDownloadPrompt prompt;
    pressWhenShown(GetParam().pressed);
    EXPECT_EQ(prompt.askOkCancel("Plug it in", MessageIcon::Information), GetParam().answer);
    EXPECT_EQ(m_shown, std::make_pair(std::string("Plug it in"), QMessageBox::Information));
}

INSTANTIATE_TEST_SUITE_P(Buttons, MessageBoxPrompt,
                         testing::Values(BoxCase{"Ok", QMessageBox::Ok, true},
                                         BoxCase{"Cancel", QMessageBox::Cancel, false}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(MessageBoxPrompt, ShowsAMessageWithoutAnIcon) {
    MessageBoxDownloadPrompt prompt;
    pressWhenShown(QMessageBox::Ok);
    prompt.showMessage("Port busy", MessageIcon::None);
    EXPECT_EQ(m_shown, std::make_pair(std::string("Port busy"), QMessageBox::NoIcon));
}

} // namespace
