#include "commonkit/ProgressCallback.h"
#include "journal/Journal.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/imports/RollAlong.h"
#include "recorderloader/binx/BINX_File.h"
#include "recorderloader/tarkel/IAB_VMN_File.h"
#include "viewer/document/ViewHints.h"
#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/document/document/DocumentContext.h"
#include "viewer/document/document/DocumentDialogs.h"
#include "viewer/shell/core/startup/ApplicationState.h"

#include <exception>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

// Copies the device download that the application holds into the project;
// the application then lets it go. When both kinds are held, the result
// data waits for the next new project. False, the download kept, when the
// copy fails.
bool takeDownloadedData(ApplicationState& app, ProjectFile& project) {
    DummyProgressCallback progress;
    if (app.downloadedRecorderFile) {
        try {
            project.copy(*app.downloadedRecorderFile, progress);
        } catch (const std::exception& error) {
            Journal::error() << "COmbrel2Doc::OnNewDocument"
                             << " : copy downloaded plenar data :" << error.what() << std::endl;
            return false;
        }
        app.downloadedRecorderFile.reset();
        return true;
    }
    try {
        for (const auto& record : app.downloadedResultFile->getDatas()) {
            project.copy(*record, progress);
        }
    } catch (const std::exception& error) {
        Journal::error() << "COmbrel2Doc::OnNewDocument"
                         << " : error in copy binx data from downloaded data :" << error.what()
                         << std::endl;
        return false;
    }
    app.downloadedResultFile.reset();
    return true;
}

} // namespace

bool COmbrel2Doc::OnNewDocument() {
    UpdateAllViews(ViewHint::projectSetUp);
    reset();
    projectPath = (workFolder / (title + ".h5")).string();
    projectFile = std::make_shared<ProjectFile>(projectPath, false);
    isNew = true;
    ApplicationState& app = context().app;
    if (app.downloadedRecorderFile || app.downloadedResultFile) {
        return takeDownloadedData(app, *projectFile);
    }
    if (app.rollAlongCreation) {
        Journal::event() << "New document roll along" << std::endl;
        const std::optional<std::vector<RollAlong>> records =
            context().dialogs.runRollAlongDialog();
        if (!records || records->empty()) {
            projectFile.reset();
            projectPath.clear();
            isNew = false;
            return false;
        }
        addRollAlongFiles(*records);
        return true;
    }
    // The files of the start line's key n, or of the last message of another
    // program, go to this project only.
    std::set<std::string> files;
    files.swap(app.pendingFiles);
    addFiles(files);
    Journal::event() << "New document" << std::endl;
    if (const std::optional<bool> fromFolder = context().dialogs.runAddFileDialog(true)) {
        if (*fromFolder) {
            addFilesFromFolder();
        } else {
            addFilesFromDialog();
        }
    }
    return true;
}
