#pragma once

#include "viewer/shell/commands/display/FrameCommand.h"

#include <vector>

// The display commands of the ribbon: the switches, the position display,
// the pane toggles, the exports and the settings dialog. The combos are in
// DisplayCombos.h.
std::vector<FrameCommand> displayCommands();
