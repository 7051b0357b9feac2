/*
 * Runs the repack of the project file as the worker of a progress window: the window calls back
 * into the document, which empties its selection, repacks and then reports an end code.
 */
#include "viewer/document/deletion/RepackWindow.h"

#include "journal/Journal.h"
#include "projectstore/project/file/ProjectFile.h"
#include "viewer/document/deletion/DeletionTexts.h"
#include "viewer/shell/core/ports/ProgressRunner.h"
#include "viewer/shell/core/progress/OMVBusyDialogCallback.h"

#include <exception>

void repackInWindow(COmbrel2Doc& document) {
    document.context().progress.run(
        {deletionText<93>(document), 1, deletionText<29>(document)},
        [&](ProgressWindow& window) { document.repackFileThread(window); });
}

void COmbrel2Doc::repackFileThread(ProgressWindow& window) {
    OMVBusyDialogCallback callback(&window, 0, context().app.language);
    // The repack reopens the file: no object of the old file may stay in
    // the selection.
    reset();
    if (projectFile) {
        try {
            projectFile->repackFile(callback);
        } catch (const std::exception& error) {
            // The exception stops here, so a failed repack still reaches OnFinish below and the
            // window is ended on every path, also without a project.
            Journal::error() << "repack file : " << error.what() << std::endl;
        }
    }
    window.OnFinish(window.IsCancelled() ? ProgressWindow::cancelledResult
                                         : ProgressWindow::doneResult);
}
