#pragma once

#include "viewer/shell/commands/display/FrameCommand.h"

#include <vector>

// The split modes of the I and V sides; each needs a document with a current
// channel of its side. Switched on, the split window opens over that side;
// switched off, the side's splits are removed. The update rule also ends a
// mode whose split window was closed, removing that side's splits.
std::vector<FrameCommand> splitModeCommands();
