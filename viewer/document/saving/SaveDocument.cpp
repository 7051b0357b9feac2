#include "journal/Journal.h"
#include "projectstore/project/file/ProjectFile.h"
#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/document/saving/FileCopyOver.h"
#include "viewer/document/saving/SavingTexts.h"
#include "viewer/shell/core/ports/ProgressRunner.h"
#include "viewer/shell/core/ports/ViewerPrompt.h"
#include "viewer/shell/core/progress/OMVBusyDialogCallback.h"

#include <exception>
#include <filesystem>
#include <system_error>

namespace {

// Paths name the same file here when they are equal once absolute and
// normal; letter case counts, as it does for the file system.
std::filesystem::path normalPath(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::absolute(path, ignored).lexically_normal();
}

// Runs the flush in its window; true when it was done and not cancelled.
bool flushInWindow(COmbrel2Doc& document) {
    bool flushFailed = false;
    const int code = document.context().progress.run(
        {savingText<89>(document), 1, savingText<29>(document)},
        [&](ProgressWindow& window) { document.saveDocument(window, &flushFailed); });
    if (flushFailed) {
        document.context().prompt.showMessage(savingText<289>(document), MessageIcon::None);
    }
    return code == ProgressWindow::doneResult;
}

// Opens the document's project again, read-only when it was.
void reopenProject(COmbrel2Doc& document, ProjectFile::Access access) {
    try {
        document.projectFile = std::make_shared<ProjectFile>(document.projectPath, access);
    } catch (const std::exception& error) {
        Journal::error() << "COmbrel2Doc::OnSaveDocument : " << error.what() << std::endl;
    }
}

void reportCopyFailure(COmbrel2Doc& document, const std::error_code& error) {
    Journal::error() << "COmbrel2Doc::OnSaveDocument : fail copy file " << error.value() << " "
                     << error.message() << std::endl;
    document.context().prompt.showMessage(savingText<253>(document) + " : " + error.message(),
                                          MessageIcon::None);
}

// Closes the project file, copies it over path and works on the copy. A
// failure keeps the document on its file, with its state as it was.
bool saveCopy(COmbrel2Doc& document, const std::string& path) {
    // A pane or a worker holding the project would keep the file open and
    // see it copied under it: it is copied only once the document is the
    // last holder.
    if (document.projectFile.use_count() > 1) {
        reportCopyFailure(document, std::make_error_code(std::errc::device_or_resource_busy));
        return false;
    }
    const ProjectFile::Access access = document.projectFile->isReadOnly()
                                           ? ProjectFile::Access::ReadOnly
                                           : ProjectFile::Access::ReadWrite;
    document.projectFile.reset();
    if (const std::error_code error = copyFileOver(document.projectPath, path)) {
        reopenProject(document, access);
        reportCopyFailure(document, error);
        return false;
    }
    try {
        document.projectFile = std::make_shared<ProjectFile>(path, false);
    } catch (const std::exception& error) {
        Journal::error() << "COmbrel2Doc::OnSaveDocument : " << error.what() << std::endl;
        document.context().prompt.showMessage(savingText<253>(document) + " : " + error.what(),
                                              MessageIcon::None);
        reopenProject(document, access);
        return false;
    }
    document.projectPath = path;
    document.isNew = false;
    document.hasPath = true;
    return true;
}

} // namespace

bool COmbrel2Doc::OnSaveDocument(const std::string& path) {
    if (!projectFile) {
        return false;
    }
    bool saved = flushInWindow(*this);
    if (saved && normalPath(path) != normalPath(projectPath)) {
        saved = saveCopy(*this, path);
    }
    updateDornel();
    return saved;
}

void COmbrel2Doc::saveDocument(ProgressWindow& window, bool* flushFailed) {
    if (projectFile) {
        OMVBusyDialogCallback callback(&window, 0, context().app.language);
        try {
            projectFile->writeToDisk(callback);
        } catch (const std::exception& error) {
            Journal::error() << "COmbrel2Doc::saveDocument : Fail writeToDisk (" << error.what()
                             << ")" << std::endl;
            *flushFailed = true;
        }
    }
    window.OnFinish(*flushFailed || window.IsCancelled() ? ProgressWindow::cancelledResult
                                                         : ProgressWindow::doneResult);
}
