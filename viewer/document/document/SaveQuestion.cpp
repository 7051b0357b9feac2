/*
 * Decides whether a document may close: true lets it go, false keeps it open.
 */
#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/document/document/DocumentContext.h"
#include "viewer/document/document/DocumentTexts.h"
#include "viewer/shell/core/ports/ViewerPrompt.h"

namespace {

FileDialogRequest projectSaveDialog(const COmbrel2Doc& document) {
    FileDialogRequest request;
    request.filters = {{documentText<153>(document) + " (*.h5)", {"*.h5"}}};
    request.defaultExtension = "h5";
    // A new project still lies in the work folder, which is removed with the document, so its path
    // is not proposed.
    if (!document.isNew) {
        request.initialFileName = document.projectPath;
    }
    return request;
}

} // namespace

bool COmbrel2Doc::askSaveModified() {
    if (context().app.noSaveQuestion || (!isNew && hasPath)) {
        return true;
    }
    // Yes means quitting without saving, so nothing is written.
    if (context().prompt.askYesNo(documentText<165>(*this), MessageIcon::Warning,
                                  PromptAnswer::No)) {
        return true;
    }
    // Until the project is saved under the chosen path, the document stays open.
    const std::filesystem::path chosen =
        context().prompt.chooseFileToSave(projectSaveDialog(*this));
    // An empty choice or a failed save keeps the document open.
    return !chosen.empty() && OnSaveDocument(chosen.string());
}
