#pragma once

#include "viewer/shell/core/commandline/OMCommandLineInfo.h"
#include "viewer/shell/core/startup/ApplicationState.h"

// What the viewer does at start and at exit besides its windows.

// In this order: the stored interface language, the start log lines, the
// run's private temporary folder, then the command line's results.
void startApplication(ApplicationState& app, const OMCommandLineInfo& commandLine);

// Removes the temporary folder with everything the documents left in it.
void exitApplication(ApplicationState& app);
