#pragma once

#include <string>

// The icon of a ribbon command: the name of its glyph in the viewer's icon
// font; empty for a command without one (check boxes, combos, labels).
std::string ribbonIconName(unsigned int commandId);
