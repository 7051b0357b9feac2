#pragma once

#include "viewer/shell/commands/display/FrameCommand.h"

#include <vector>

// The tool commands of the ribbon: the reject-stack and split modes, the
// re-synchronisation switch, the setup's filters and Vp computation, the
// project dialogs, the document's exports and clean-up, the device
// download, the update check and the help file. Closing is in
// CloseSequence.h, the zoom combo in DisplayCombos.h.
std::vector<FrameCommand> toolCommands();
