/*
 * Checks that the default answer a caller names becomes the default button of the box, and that
 * pressing it gives that answer back. Each case starts a ReturnPresser, then asks a question that
 * blocks in the box's own event loop. The presser's timer fires inside that loop, records the
 * default button and clicks it, which lets the question return.
 */
#include "viewer/shell/program/ports/WindowPrompt.h"

#include "testsupport/widgets/OffscreenApplication.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>
#include <string>

// The question boxes of the viewer: the button that Return presses is the
// default the caller named.

namespace {

// Presses the default button of the first message box that shows up, as
// Return does, and notes which button it was.
class ReturnPresser {
public:
    ReturnPresser() {
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) {
                return;
            }
            // Stopped before the click, so one presser answers one box and no later tick touches
            // another.
            m_timer.stop();
            if (QPushButton* button = box->defaultButton()) {
                pressed = box->standardButton(button);
                button->click();
            } else {
                // A box without a default button is closed as well, so the test fails on NoButton
                // instead of hanging.
                box->reject();
            }
        });
        m_timer.start(5);
    }

    QMessageBox::StandardButton pressed = QMessageBox::NoButton;

private:
    QTimer m_timer;
};

struct DefaultCase {
    const char* name;
    bool withCancel;
    PromptAnswer defaultAnswer;
    QMessageBox::StandardButton button;
    PromptAnswer answer;
};

// In the first row, askYesNo with the default No has to mark the No button; its click makes the
// call return false, which the test turns back into PromptAnswer::No.
const DefaultCase s_defaults[] = {
    {"YesNoDefaultNo", false, PromptAnswer::No, QMessageBox::No, PromptAnswer::No},
    {"YesNoDefaultYes", false, PromptAnswer::Yes, QMessageBox::Yes, PromptAnswer::Yes},
    {"YesNoCancelDefaultCancel", true, PromptAnswer::Cancel, QMessageBox::Cancel,
     PromptAnswer::Cancel},
    {"YesNoCancelDefaultNo", true, PromptAnswer::No, QMessageBox::No, PromptAnswer::No},
};

// withCancel chooses the method under test: askYesNoCancel when set, otherwise askYesNo.
class QuestionDefault : public testing::TestWithParam<DefaultCase> {};

TEST_P(QuestionDefault, ReturnPressesTheNamedButton) {
    offscreenApplication();
    WindowPrompt prompt;
    const DefaultCase& question = GetParam();
    // Has to exist before the question is asked, because the call below doesn't return until the
    // box is closed.
    const ReturnPresser presser;
    const PromptAnswer answer =
        question.withCancel
            ? prompt.askYesNoCancel("Discard?", MessageIcon::Warning, question.defaultAnswer)
            : (prompt.askYesNo("Discard?", MessageIcon::Warning, question.defaultAnswer)
                   ? PromptAnswer::Yes
                   : PromptAnswer::No);
    EXPECT_EQ(presser.pressed, question.button);
    EXPECT_EQ(answer, question.answer);
}

INSTANTIATE_TEST_SUITE_P(Defaults, QuestionDefault, testing::ValuesIn(s_defaults),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
