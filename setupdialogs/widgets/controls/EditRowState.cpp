/*
 * Keeps a text colour that the latest call decides, beside a separate edited flag.
 */
#include "setupdialogs/widgets/controls/EditRowState.h"

void EditRowState::textSetByProgram(bool notify) {
    // Set before the notification, which may turn it blue.
    m_colour = status_colour::s_success;
    if (notify) {
        textChangedByUser();
    }
}

void EditRowState::textChangedByUser() {
    if (m_tracksEdits) {
        setEdited(true);
    }
}

void EditRowState::setEdited(bool edited) {
    m_edited = edited;
    m_colour = edited ? status_colour::s_edited : status_colour::s_success;
}
