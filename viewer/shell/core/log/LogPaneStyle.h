#pragma once

#include "commonkit/Color.h"
#include "journal/Journal.h"

// How the log pane shows a message: its date and time in bold grey, then its
// text in the colour of its severity.
//   success                     green  (0, 128, 0)
//   info, file and other values black  (0, 0, 0)
//   warning                     orange (255, 128, 0)
//   debug                       blue   (0, 0, 255)
//   error                       red    (255, 0, 0)
//   timer                       cyan   (0, 251, 255)
//   event                       purple (176, 0, 147)
inline constexpr COLORREF logPaneTimeColour = color::rgb(128, 128, 128);

COLORREF logPaneColour(Journal::Severity severity);
