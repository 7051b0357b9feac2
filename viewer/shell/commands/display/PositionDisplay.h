#pragma once

#include "viewer/shell/commands/display/FrameCommand.h"

#include <vector>

// The buttons of the position display (UTM, calculated relative positions,
// latitude and longitude, relative positions): each stores its mode at once
// and hands it to the position pane of the active child frame; no document
// is needed. Ticked while its mode is the one in use.
std::vector<FrameCommand> positionDisplayCommands();
