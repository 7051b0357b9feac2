/*
 * Checks how appendLogText() adds coloured text to a QTextEdit that the user may be selecting or
 * scrolling in. Each test gets a fresh view from the fixture, appends to it and reads back the
 * plain text, the character formats or the scroll bar. The scrolling test needs the view shown at
 * a fixed small size, the others work on a view that is never shown.
 */
#include "batch/windows/runwindow/LogTextAppend.h"

#include "testsupport/widgets/OffscreenApplication.h"

#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <string>

namespace {

constexpr COLORREF s_orange = color::rgb(255, 128, 0);
constexpr COLORREF s_green = color::rgb(0, 128, 0);

class LogTextAppendTest : public testing::Test {
protected:
    // The format of the character at the position.
    QTextCharFormat formatAt(int position) {
        QTextCursor cursor(m_view.document());
        // QTextCursor::charFormat() describes the character before the cursor, so the cursor goes
        // one past the wanted character: position 0 is read from cursor position 1.
        cursor.setPosition(position + 1);
        return cursor.charFormat();
    }

    void fillLines(int count) {
        for (int line = 0; line < count; ++line)
            appendLogText(m_view, s_green, "line " + std::to_string(line) + "\n");
    }

    QApplication& m_application = offscreenApplication();
    QTextEdit m_view;
};

TEST_F(LogTextAppendTest, AppendsAtTheEndAfterTheUserSelectedTheStart) {
    appendLogText(m_view, s_green, "first line\n");
    QTextCursor selection(m_view.document());
    selection.setPosition(0);
    // Anchor 0 and position 5 select "first"; the appends below must neither replace this
    // selection nor move it.
    selection.setPosition(5, QTextCursor::KeepAnchor);
    m_view.setTextCursor(selection);

    appendLogText(m_view, s_orange, "second line\n");
    appendLogText(m_view, s_green, "third line\n");

    EXPECT_EQ(m_view.toPlainText().toStdString(), "first line\nsecond line\nthird line\n");
    EXPECT_EQ(m_view.textCursor().selectionStart(), 0);
    EXPECT_EQ(m_view.textCursor().selectionEnd(), 5);
}

TEST_F(LogTextAppendTest, EachTextIsBoldConsolasInItsColour) {
    appendLogText(m_view, s_green, "ok\n");
    appendLogText(m_view, s_orange, "careful\n");
    const QTextCharFormat first = formatAt(0);
    // "ok" takes positions 0 and 1 and its line break position 2, so position 3 is the "c" of
    // "careful".
    const QTextCharFormat second = formatAt(3);
    EXPECT_EQ(first.foreground().color(), QColor(0, 128, 0));
    EXPECT_EQ(second.foreground().color(), QColor(255, 128, 0));
    EXPECT_EQ(second.fontWeight(), QFont::Bold);
    EXPECT_EQ(second.fontFamilies().toStringList(), QStringList{"Consolas"});
}

TEST_F(LogTextAppendTest, AnEmptyTextAddsOneLineBreak) {
    appendLogText(m_view, s_green, "above\n");
    appendLogText(m_view, s_green, "");
    appendLogText(m_view, s_green, "below\n");
    EXPECT_EQ(m_view.toPlainText().toStdString(), "above\n\nbelow\n");
}

TEST_F(LogTextAppendTest, TheViewFollowsTheTextOnlyFromItsEnd) {
    m_view.resize(300, 120);
    m_view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_view));
    fillLines(100);
    QScrollBar& scroll = *m_view.verticalScrollBar();
    // Without a scroll range the value and the maximum would both be 0 and the checks below would
    // pass without proving anything.
    ASSERT_GT(scroll.maximum(), 0);
    EXPECT_EQ(scroll.value(), scroll.maximum()) << "a view at its end follows the text";

    scroll.setValue(0);
    fillLines(20);
    EXPECT_EQ(scroll.value(), 0) << "a user reading the start keeps it in sight";

    // Kept so that the check below can show that the range really grew, and the view therefore had
    // to move to stay at its end.
    const int earlierMaximum = scroll.maximum();
    scroll.setValue(earlierMaximum);
    fillLines(20);
    EXPECT_GT(scroll.maximum(), earlierMaximum);
    EXPECT_EQ(scroll.value(), scroll.maximum());
}

} // namespace
