#pragma once

#include "commonkit/Color.h"
#include "setupdialogs/widgets/controls/StatusColours.h"

// The colour of an edit row's text and, for the value rows, whether the user
// changed it. Only setEdited(false) clears the edited flag.
class EditRowState {
public:
    // A value row tracks the user's changes; a plain edit row does not.
    explicit EditRowState(bool tracksEdits) : m_tracksEdits(tracksEdits) {}

    // The program replaced the text: green. With notification, the change
    // counts as the user's, as a typed one does.
    void textSetByProgram(bool notify);
    // The user changed the text: a value row becomes edited (blue).
    void textChangedByUser();

    void setEdited(bool edited);
    void setTextColor(COLORREF colour) { m_colour = colour; }
    void setTextColorError() { m_colour = status_colour::s_error; }

    bool isEdited() const { return m_edited; }
    COLORREF textColor() const { return m_colour; }

private:
    bool m_tracksEdits;
    bool m_edited = false;
    COLORREF m_colour = status_colour::s_success;
};
