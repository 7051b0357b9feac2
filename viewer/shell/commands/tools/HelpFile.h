#pragma once

#include "viewer/shell/commands/display/FrameCommand.h"

#include <filesystem>

class ExternalPrograms;

// Help: "OmbrelII.chm" of the program's folder, opened with the desktop's
// handler when it exists; otherwise nothing happens.
void openHelpFile(ExternalPrograms& programs, const std::filesystem::path& programFolder);

// The help command over the running program's folder.
FrameCommand helpCommand();
