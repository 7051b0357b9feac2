/*
 * Describes the save dialog for a project and decides whether a save needs that dialog at all.
 */
#include "viewer/shell/program/mainframe/ProjectSaveDialog.h"

#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/shell/program/mainframe/MainFrameTexts.h"

FileDialogRequest projectSaveDialog(const COmbrel2Doc& document, AppLanguage language) {
    FileDialogRequest request;
    request.filters = {{mainFrameText<153>(language) + " (*.h5)", {"*.h5"}}};
    request.defaultExtension = "h5";
    if (!document.isNew) {
        request.initialFileName = document.projectPath;
    }
    return request;
}

bool saveProject(COmbrel2Doc& document, ViewerPrompt& prompt, AppLanguage language) {
    // Both conditions are needed: a project that is not new but has no path still goes through the
    // dialog, with projectPath as the suggested name.
    if (!document.isNew && document.hasPath) {
        return document.OnSaveDocument(document.projectPath);
    }
    const std::filesystem::path chosen =
        prompt.chooseFileToSave(projectSaveDialog(document, language));
    // The empty check comes first, so a cancelled dialog does not reach OnSaveDocument.
    return !chosen.empty() && document.OnSaveDocument(chosen.string());
}
