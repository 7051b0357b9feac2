#pragma once

#include "viewer/shell/core/commandline/OMCommandLineInfo.h"
#include "viewer/shell/core/startup/ApplicationState.h"

// Keeps the parsed command line in the application and sets what it starts
// with: the extended mode (key l or e), the key e's commands, no save
// question (key nd) and the Dornel process to hand results to (a valid
// idDornel), and with key n the files of keys i and v as the files of the
// first new project (the application's pendingFiles, which a later message
// of another program replaces). What the command line does not give stays
// as it was.
void applyCommandLine(ApplicationState& app, const OMCommandLineInfo& commandLine);
