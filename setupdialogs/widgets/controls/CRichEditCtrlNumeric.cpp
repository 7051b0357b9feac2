/*
 * Judges each character by the present text and cursor position as well as the format.
 */
#include "setupdialogs/widgets/controls/CRichEditCtrlNumeric.h"

TypedCharAction CRichEditCtrlNumeric::actionFor(wchar_t character, bool controlDown) const {
    return numericCharAction(character, controlDown,
                             numericTextState(text().toStdWString(), cursorPosition()), m_format);
}
