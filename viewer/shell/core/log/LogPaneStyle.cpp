/*
 * Maps a message's severity to the colour of its text in the log pane.
 */
#include "viewer/shell/core/log/LogPaneStyle.h"

COLORREF logPaneColour(Journal::Severity severity) {
    switch (severity) {
    case Journal::Severity::success:
        return color::rgb(0, 128, 0);
    case Journal::Severity::warning:
        return color::rgb(255, 128, 0);
    case Journal::Severity::debug:
        return color::rgb(0, 0, 255);
    case Journal::Severity::error:
        return color::rgb(255, 0, 0);
    case Journal::Severity::timer:
        return color::rgb(0, 251, 255);
    case Journal::Severity::event:
        return color::rgb(176, 0, 147);
    // With this label the compiler does not warn about an unlisted severity, so a newly added one
    // silently becomes black.
    default: // info, file and every other value
        return color::rgb(0, 0, 0);
    }
}
