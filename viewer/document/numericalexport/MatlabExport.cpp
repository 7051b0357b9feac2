#include "commonkit/FileUtilities.h"
#include "journal/Journal.h"
#include "projectstore/project/file/ProjectFile.h"
#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/document/document/DocumentContext.h"
#include "viewer/document/numericalexport/NumericalExportTexts.h"
#include "viewer/shell/core/ports/ProgressRunner.h"
#include "viewer/shell/core/ports/ViewerPrompt.h"
#include "viewer/shell/core/progress/OMVBusyDialogCallback.h"
#include "viewer/shell/core/startup/ApplicationState.h"
#include "viewer/shell/core/texts/ViewerText.h"

#include <exception>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace {

struct BuiltInEnglishRegistration {
    BuiltInEnglishRegistration() {
        CommonKit::addBuiltInTexts(SoftwareZelvo::Ombrel2, s_numericalExportStrings);
    }
};
const BuiltInEnglishRegistration s_builtInEnglishRegistration;

ProgressRequest progressRequest(AppLanguage language) {
    return {viewerText(language, findStringEntry(s_numericalExportStrings, 142)) + "...", 1,
            viewerText(language, findStringEntry(s_numericalExportStrings, 29))};
}

FileDialogRequest exportDialog(const std::filesystem::path& defaultFile) {
    FileDialogRequest request;
    request.filters = {{"HDF Files (*.hdf5)", {"*.hdf5"}}};
    request.defaultExtension = "hdf5";
    request.initialFolder = defaultFile.parent_path();
    request.initialFileName = defaultFile.filename().string();
    return request;
}

// A free name in the target's folder for the copy to be written under; the
// copy refuses a name that is taken meanwhile, so no other file is touched.
std::filesystem::path freeNameBeside(const std::filesystem::path& target) {
    const std::filesystem::path reserved = CommonKit::createFileBeside(target);
    if (reserved.empty()) {
        throw std::runtime_error("cannot create a file in " + target.parent_path().string());
    }
    std::filesystem::remove(reserved);
    return reserved;
}

// Writes the copy under a free name beside the target and then renames it
// over the target, so that a failed or cancelled copy leaves the target as
// it was. The text of the failure; empty when the copy is in place or was
// cancelled.
std::string writeCopyOver(COmbrel2Doc& document, const std::filesystem::path& target) {
    std::filesystem::path written;
    std::string error;
    const int code = document.context().progress.run(
        progressRequest(document.context().app.language), [&](ProgressWindow& window) {
            try {
                written = freeNameBeside(target);
                document.exportMatlabThread(window, written.string());
            } catch (const std::exception& failure) {
                error = failure.what();
                window.OnFinish(ProgressWindow::cancelledResult);
            }
        });
    std::error_code failure;
    if (code == ProgressWindow::doneResult && error.empty()) {
        std::filesystem::rename(written, target, failure);
        if (!failure) {
            return {};
        }
        error = "cannot replace " + target.string() + " : " + failure.message();
    }
    if (!written.empty()) {
        std::filesystem::remove(written, failure);
    }
    return error;
}

} // namespace

void COmbrel2Doc::exportMatlab() {
    if (!projectFile) {
        return;
    }
    const std::filesystem::path target = context().prompt.chooseFileToSave(
        exportDialog(std::filesystem::path(projectFile->getName()).replace_extension(".hdf5")));
    if (target.empty()) {
        return;
    }
    const std::string error = writeCopyOver(*this, target);
    if (!error.empty()) {
        Journal::error() << "COmbrel2Doc::exportMatlab : " << error << std::endl;
        context().prompt.showMessage(
            viewerText(context().app.language, findStringEntry(s_numericalExportStrings, 146)) +
                " : " + error,
            MessageIcon::Error);
    }
}

void COmbrel2Doc::exportMatlabThread(ProgressWindow& window, const std::string& path) {
    OMVBusyDialogCallback callback(&window, 0, context().app.language);
    projectFile->repackFileForMatlab(path, callback);
    if (!window.IsCancelled()) {
        window.OnFinish(ProgressWindow::doneResult);
    }
}
