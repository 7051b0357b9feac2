#pragma once

#include "commonkit/Color.h"

#include <QDateTimeEdit>

// A date-time picker that shows its text in its status colour until the user
// changes the date or gives it the focus; then it shows the usual colours.
class CDateTimeColorCtrl : public QDateTimeEdit {
public:
    explicit CDateTimeColorCtrl(QWidget* parent = nullptr);

    // Changeable by the program; read when a picker is made or coloured.
    static COLORREF m_color_edited;
    static COLORREF m_color_error;
    static COLORREF m_color_success;

    void setColor(COLORREF colour);
    void setEdited(bool edited);
    bool isEdited() const { return m_edited; }

    // Shows a date-time set by the program: not a change by the user.
    void setDateTimeQuietly(const QDateTime& dateTime);

    // The colour its text is shown in now.
    COLORREF shownColour() const;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void showColour();

    COLORREF m_colour;
    bool m_edited = false;
    bool m_focused = false;
    QPalette m_usualPalette;
};
