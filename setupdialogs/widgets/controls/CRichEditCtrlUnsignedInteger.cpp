/*
 * Filters characters without regard to the present text, and runs the callback, if set, after the
 * base class's focus handling.
 */
#include "setupdialogs/widgets/controls/CRichEditCtrlUnsignedInteger.h"

TypedCharAction CRichEditCtrlUnsignedInteger::actionFor(wchar_t character, bool controlDown) const {
    return unsignedCharAction(character, controlDown, m_format);
}

void CRichEditCtrlUnsignedInteger::focusOutEvent(QFocusEvent* event) {
    FilteredLineEdit::focusOutEvent(event);
    if (m_callbackOnEdit) {
        m_callbackOnEdit();
    }
}
