#pragma once

#include "viewer/shell/commands/display/FrameCommand.h"

#include <string>
#include <vector>

// The commands that edit the setup in use and save it as a configuration
// change: the filters dialog, and the Vp computation combo of the extended
// mode (its rule: enabled only with a document).
std::vector<FrameCommand> setupCommands();

// The Vp computation combo: the type shown by the selected item's text in
// the interface language becomes the setup's.
void selectPolarizationCompute(FrameCommandContext& context, const std::string& itemText);
