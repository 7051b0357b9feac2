/*
 * Merges a parsed command line into the application state, replacing cmdInfo whole but otherwise
 * changing only what was given.
 */
#include "viewer/shell/core/startup/CommandLineResults.h"

void applyCommandLine(ApplicationState& app, const OMCommandLineInfo& commandLine) {
    app.cmdInfo = commandLine;
    // Flags are only switched on: a switchL already true stays true when lFlag is false.
    app.switchL = app.switchL || commandLine.lFlag;
    app.switchE = app.switchE || commandLine.eFlag;
    app.noSaveQuestion = app.noSaveQuestion || commandLine.ndFlag;
    if (commandLine.nFlag) {
        if (commandLine.iGiven) {
            app.pendingFiles.insert(commandLine.i);
        }
        if (commandLine.vGiven) {
            app.pendingFiles.insert(commandLine.v);
        }
    }
    if (commandLine.idDornelValid) {
        app.dornelProcessId = commandLine.idDornel;
    }
}
