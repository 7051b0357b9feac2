#pragma once

#include "viewer/shell/commands/display/FrameCommand.h"

// The reject-stack mode of the document view's clicks. Switched on, the
// current pair is synchronised again; the mode stays on only when that gave
// a synchronised injection. Without a document the mode is off.
FrameCommand rejectStackModeCommand();
