#pragma once

#include "viewer/shell/commands/display/FrameCommand.h"

#include <vector>

// The dialogs that edit the active document's project: the batch
// corrections of the GMT offset and of the start times, after which the I/V
// overlap is checked again and the selection combos refilled, and the
// positions dialog, after which the position and map panes and the
// selection combos follow the project. Each needs a document with a project
// file; its rule enables it with a document.
std::vector<FrameCommand> projectDialogCommands();
