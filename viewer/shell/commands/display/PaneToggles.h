#pragma once

#include "viewer/shell/commands/display/FrameCommand.h"

#include <vector>

// The check boxes of the "Windows" category: each shows its pane of the
// active child frame when it is hidden and hides it when it is shown, and is
// ticked as the pane's visibility; without an active child frame nothing
// happens and the element is left as it is.
//
// The log check box follows the frame's showLog, which the update rule
// first brings in line with the log pane (the user may close the pane with
// its own button), so that one click always shows a hidden pane.
std::vector<FrameCommand> paneToggleCommands();
