/*
 * Builds the format of a run message and inserts it through a separate cursor on the document,
 * which leaves the view's own cursor alone.
 */
#include "batch/windows/runwindow/LogTextAppend.h"

#include <QColor>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextEdit>

namespace {

// A COLORREF keeps red in its lowest byte, so 0x0000FF gives (255, 0, 0).
QColor qColourOf(COLORREF colour) {
    return QColor(static_cast<int>(colour & 0xFFU), static_cast<int>((colour >> 8U) & 0xFFU),
                  static_cast<int>((colour >> 16U) & 0xFFU));
}

} // namespace

QTextCharFormat logTextFormat(COLORREF colour) {
    QTextCharFormat format;
    format.setFontWeight(QFont::Bold);
    format.setFontFamilies({QStringLiteral("Consolas")});
    format.setForeground(qColourOf(colour));
    return format;
}

void appendLogText(QTextEdit& view, COLORREF colour, const std::string& text) {
    QScrollBar& scroll = *view.verticalScrollBar();
    // Read before the insertion, which can raise the maximum and make a view at its end look
    // scrolled back.
    const bool followsEnd = scroll.value() == scroll.maximum();
    QTextCursor end(view.document());
    end.movePosition(QTextCursor::End);
    end.insertText(text.empty() ? QStringLiteral("\n") : QString::fromStdString(text),
                   logTextFormat(colour));
    if (followsEnd)
        scroll.setValue(scroll.maximum());
}
