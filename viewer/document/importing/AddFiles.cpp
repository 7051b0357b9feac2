/*
 * Runs the commands that add files to the open project, from the user's choice to the refreshed
 * views. The paths come from a file dialog or a folder scan; addFiles or addJnrFilesAsI then opens
 * the import window, whose work is done by the matching thread method. Both thread methods end in
 * importPaths, which differs between them only in the FileImporter method called and in whether
 * the summary lists the added files. The views are updated once, after the window has run.
 */
#include "commonkit/ProgressWindow.h"
#include "viewer/document/ViewHints.h"
#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/document/document/DocumentContext.h"
#include "viewer/document/importing/AddFileFilters.h"
#include "viewer/document/importing/FileImporter.h"
#include "viewer/document/importing/FolderScan.h"
#include "viewer/document/importing/ImportLoop.h"
#include "viewer/document/importing/ImportSummary.h"
#include "viewer/document/importing/ImportWindow.h"
#include "viewer/shell/core/ports/ViewerPrompt.h"
#include "viewer/shell/core/progress/OMVBusyDialogCallback.h"
#include "viewer/shell/core/startup/ApplicationState.h"

namespace {

// The braces select the vector's range constructor, and each path becomes a string through its
// implicit conversion to the native string type, which is std::string on POSIX systems.
std::vector<std::string> pathTexts(const std::vector<std::filesystem::path>& paths) {
    return {paths.begin(), paths.end()};
}

using ImportOne = bool (FileImporter::*)(const std::string&);

// The import of the paths, one by one with importOne, into the document's
// project in the progress window; the summary names the files not added, and
// also those added when withAdded is set.
void importPaths(COmbrel2Doc& document, const std::vector<std::string>& paths, std::string& summary,
                 ProgressWindow& window, ImportOne importOne, bool withAdded) {
    summary.clear();
    const AppLanguage language = document.context().app.language;
    setUpImportWindow(window, language, paths.size());
    OMVBusyDialogCallback callback(&window, 1, language);
    // Dereferences projectFile without a check; addFiles and addJnrFilesAsI return early when it
    // is null, so another caller must check it too.
    FileImporter importer(*document.projectFile, callback);
    const ImportLoopOutcome outcome =
        importEach(paths, window, [&importer, importOne](const std::string& path) {
            return (importer.*importOne)(path);
        });
    if (withAdded)
        summary += addedBlock(language, outcome.added);
    summary += notAddedBlock(language, outcome.notAdded);
    // Comes last so that the summary is complete before the window is told that the import is
    // done.
    document.finishImport(window, callback);
}

} // namespace

void COmbrel2Doc::addFilesFromDialog() {
    const std::vector<std::filesystem::path> chosen =
        context().prompt.chooseFilesToOpen(addFilesDialogRequest(context().app.language));
    if (!chosen.empty())
        addFiles(pathTexts(chosen));
}

void COmbrel2Doc::addFilesFromFolder() {
    const std::filesystem::path folder = context().prompt.chooseFolder("", {});
    // An empty path means that no folder was chosen.
    if (folder.empty())
        return;
    // The set drops repeated paths and sorts them, so the import order is that of the path strings
    // and not that of the directory listing.
    std::set<std::string> files;
    scanFolder(folder, files);
    addFiles(files);
}

void COmbrel2Doc::addFiles(const std::set<std::string>& paths) {
    addFiles(std::vector<std::string>(paths.begin(), paths.end()));
}

void COmbrel2Doc::addFiles(const std::vector<std::string>& paths) {
    if (!projectFile)
        return;
    // The lambda holds paths by reference, so it has to finish before this method returns.
    runImportWindow(context(), [this, &paths](ProgressWindow& window, std::string& summary) {
        AddFileThread(paths, &summary, &window);
    });
    // Sent whatever the outcome of the import, as nothing here asks whether files were added or
    // the user cancelled.
    UpdateAllViews(ViewHint::contentChanged);
}

void COmbrel2Doc::AddFileThread(const std::vector<std::string>& paths, std::string* summary,
                                ProgressWindow* window) {
    importPaths(*this, paths, *summary, *window, &FileImporter::importFile, false);
}

void COmbrel2Doc::OnAddJnrAsI() {
    const std::vector<std::filesystem::path> chosen =
        context().prompt.chooseFilesToOpen(jnrAsIDialogRequest(context().app.language));
    if (!chosen.empty())
        addJnrFilesAsI(pathTexts(chosen));
}

void COmbrel2Doc::addJnrFilesAsI(const std::vector<std::string>& paths) {
    if (!projectFile)
        return;
    runImportWindow(context(), [this, &paths](ProgressWindow& window, std::string& summary) {
        AddJnrAsIFileThread(paths, &summary, &window);
    });
    UpdateAllViews(ViewHint::contentChanged);
}

void COmbrel2Doc::AddJnrAsIFileThread(const std::vector<std::string>& paths, std::string* summary,
                                      ProgressWindow* window) {
    // With true the summary lists the added files before those not added; AddFileThread passes
    // false and reports only the latter.
    importPaths(*this, paths, *summary, *window, &FileImporter::importJnrAsI, true);
}

// Cancellation is tested twice because the user may also cancel during checkSyncho: a cancel
// before it skips the check, and a cancel in either phase keeps OnFinish from reporting
// doneResult.
void COmbrel2Doc::finishImport(ProgressWindow& window, ProgressCallback& callback) {
    if (window.IsCancelled())
        return;
    checkSyncho(callback);
    if (!window.IsCancelled())
        window.OnFinish(ProgressWindow::doneResult);
}
