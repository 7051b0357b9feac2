/*
 * Maps a severity to its text colour, with no colour meaning hidden. Visibility is derived from
 * the colour, so the two cannot disagree.
 */
#include "batch/core/report/LogSeverityStyle.h"

std::optional<COLORREF> logViewColour(Journal::Severity severity) {
    switch (severity) {
    case Journal::Severity::success:
        return color::rgb(0, 128, 0);
    case Journal::Severity::warning:
        return color::rgb(255, 128, 0);
    case Journal::Severity::error:
        return color::rgb(255, 0, 0);
    case Journal::Severity::debug:
    case Journal::Severity::event:
    case Journal::Severity::timer:
        return std::nullopt;
    // A severity without a case of its own is therefore shown, not hidden.
    default: // info, file and every other value
        return color::rgb(0, 0, 0);
    }
}

bool isShownInLogView(Journal::Severity severity) {
    return logViewColour(severity).has_value();
}
