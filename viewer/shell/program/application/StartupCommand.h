#pragma once

#include "viewer/shell/core/commandline/OMCommandLineInfo.h"

#include <string>

// What the viewer opens once its main window exists: nothing, a new project
// (the key n, whatever else the command line holds) or the project of the
// plain path.
struct StartupCommand {
    enum class Kind { nothing, newDocument, openFile };

    Kind kind = Kind::nothing;
    std::string path; // openFile only

    bool operator==(const StartupCommand&) const = default;
};

StartupCommand startupCommand(const OMCommandLineInfo& commandLine);
