/*
 * Runs the steps of start and exit on the shared application state, whose tempFolder is filled by
 * the one and removed by the other.
 */
#include "viewer/shell/core/startup/ApplicationStartup.h"

#include "viewer/shell/core/startup/ApplicationLanguage.h"
#include "viewer/shell/core/startup/CommandLineResults.h"
#include "viewer/shell/core/startup/StartLog.h"
#include "viewer/shell/core/startup/TemporaryFolder.h"

void startApplication(ApplicationState& app, const OMCommandLineInfo& commandLine) {
    loadStoredLanguage(app);
    logStartLines();
    // Clears old folders before this run's own folder exists.
    removeAbandonedTemporaryFolders();
    app.tempFolder = createTemporaryFolder();
    applyCommandLine(app, commandLine);
}

void exitApplication(ApplicationState& app) {
    removeTemporaryFolder(app.tempFolder);
    app.tempFolder.clear();
}
