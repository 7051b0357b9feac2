/*
 * Chooses between the status colour and the usual palette from two flags, edited and focused.
 * Every change of colour or flag ends in showColour, which works the palette out afresh.
 */
#include "setupdialogs/widgets/controls/CDateTimeColorCtrl.h"

#include "setupdialogs/widgets/controls/PaletteColour.h"
#include "setupdialogs/widgets/controls/StatusColours.h"

#include <QSignalBlocker>

COLORREF CDateTimeColorCtrl::m_color_edited = status_colour::s_edited;
COLORREF CDateTimeColorCtrl::m_color_error = status_colour::s_error;
COLORREF CDateTimeColorCtrl::m_color_success = status_colour::s_success;

CDateTimeColorCtrl::CDateTimeColorCtrl(QWidget* parent)
    : QDateTimeEdit(parent), m_colour(m_color_success), m_usualPalette(palette()) {
    // The signal also fires when the program sets a new date, so such a change counts as an edit
    // unless it goes through setDateTimeQuietly.
    connect(this, &QDateTimeEdit::dateTimeChanged, this, [this] { setEdited(true); });
    showColour();
}

void CDateTimeColorCtrl::setColor(COLORREF colour) {
    m_colour = colour;
    showColour();
}

void CDateTimeColorCtrl::setEdited(bool edited) {
    m_edited = edited;
    showColour();
}

void CDateTimeColorCtrl::setDateTimeQuietly(const QDateTime& dateTime) {
    const QSignalBlocker quiet(this);
    setDateTime(dateTime);
}

COLORREF CDateTimeColorCtrl::shownColour() const {
    return paletteTextColour(*this);
}

void CDateTimeColorCtrl::focusInEvent(QFocusEvent* event) {
    QDateTimeEdit::focusInEvent(event);
    m_focused = true;
    showColour();
}

void CDateTimeColorCtrl::focusOutEvent(QFocusEvent* event) {
    QDateTimeEdit::focusOutEvent(event);
    m_focused = false;
    showColour();
}

void CDateTimeColorCtrl::showColour() {
    // Restoring the saved palette first removes the earlier status colour, whichever branch
    // follows.
    setPalette(m_usualPalette);
    if (!m_edited && !m_focused) {
        setPaletteTextColour(*this, m_colour);
    }
}
