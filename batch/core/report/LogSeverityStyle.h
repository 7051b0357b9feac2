#pragma once

#include "commonkit/Color.h"
#include "journal/Journal.h"

#include <optional>

// How the run window shows the messages of a severity: in which colour, or
// not at all. The messages it does not show are not written to the log file
// either.
//   success           green  (0, 128, 0)
//   info, file, above black  (0, 0, 0)
//   warning           orange (255, 128, 0)
//   error             red    (255, 0, 0)
//   debug, event, timer      not shown
std::optional<COLORREF> logViewColour(Journal::Severity severity);

bool isShownInLogView(Journal::Severity severity);
