/*
 * Runs the main dialog modally, then the viewer hand-over, while the dialog still lives to give
 * its status.
 */
#include "batch/windows/maindialog/DuvidProgram.h"

#include "batch/core/handover/ViewerReturn.h"
#include "batch/windows/maindialog/BatchDlg.h"

int runDuvid(const BatchSession& session, MainDialogWindows& windows) {
    BatchDlg dialog(session, windows);
    dialog.exec();
    sendFirstPathToViewer(session.commandLine);
    return dialog.exitStatus();
}
