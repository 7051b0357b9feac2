#pragma once

#include "viewer/shell/core/startup/ApplicationState.h"

// The viewer's application: it starts the program (the stored language, the
// start log, the private temporary folder, the command line), shows the main
// frame, opens what the command line asks for, runs the interface's event
// loop and, at the end, removes the temporary folder.
class COmbrel2App {
public:
    // The program's exit code; 1 when the start's project cannot be made or
    // opened.
    int run(int argc, char** argv);

    ApplicationState state;
};
