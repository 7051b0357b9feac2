/*
 * Filters key presses before QLineEdit handles them.
 */
#include "viewer/document/windows/timecorrection/DigitsOnlyLineEdit.h"

#include <QKeyEvent>

namespace {

bool typesNonDigit(const QKeyEvent& event) {
    const QString text = event.text();
    return text.size() == 1 && text.front().isPrint() && !text.front().isDigit();
}

} // namespace

void DigitsOnlyLineEdit::keyPressEvent(QKeyEvent* event) {
    const bool shortcut = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    // Ctrl and Alt combinations pass, and so do keys without a single printable character, such as
    // Backspace, so editing and shortcuts still work.
    if (m_digitsOnly && !shortcut && typesNonDigit(*event)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}
