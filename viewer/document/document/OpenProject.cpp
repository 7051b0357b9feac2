#include "commonkit/TextUtilities.h"
#include "journal/Journal.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/file/ProjectLock.h"
#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/document/document/DocumentContext.h"
#include "viewer/document/document/DocumentTexts.h"
#include "viewer/shell/core/ports/ViewerPrompt.h"

#include <cerrno>
#include <cstring>
#include <exception>
#include <fstream>
#include <system_error>

namespace {

// Why the path cannot be read as a file; empty when it can.
std::string unreadableReason(const std::string& path) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (error) {
        return error.message();
    }
    if (!std::filesystem::is_regular_file(status)) {
        return "not a regular file";
    }
    if (!std::ifstream(path, std::ios::binary)) {
        return std::strerror(errno);
    }
    return {};
}

// The project leaves the document.
void dropProject(COmbrel2Doc& document) {
    document.projectFile.reset();
    document.projectPath.clear();
}

// A project that cannot be used: logged, dropped and shown with the reason.
void refuseProject(COmbrel2Doc& document, const std::string& path, const std::exception& error) {
    Journal::error() << "COmbrel2Doc::openProject"
                     << "(" << document.projectPath << ") : " << error.what() << std::endl;
    dropProject(document);
    document.context().prompt.showMessage(
        documentText<234>(document) + " " + path + " : " + error.what(), MessageIcon::Error);
}

// Opens projectPath for viewing only, once it was found read-only: the
// user is told so. A project that does not open so is refused, without a
// repair, which could not write it.
bool openReadOnlyProjectFile(COmbrel2Doc& document, const std::string& path) {
    try {
        document.projectFile =
            std::make_shared<ProjectFile>(document.projectPath, ProjectFile::Access::ReadOnly);
    } catch (const std::exception& error) {
        refuseProject(document, path, error);
        return false;
    }
    Journal::warning() << "COmbrel2Doc::openProject"
                       << "(" << document.projectPath << ") : opened read-only" << std::endl;
    document.context().prompt.showMessage(documentText<155>(document) + " " + path + " : " +
                                              documentText<317>(document),
                                          MessageIcon::Information);
    return true;
}

// Opens projectPath; a file that does not open is repaired when the user
// agrees. A project that another program has open, or a read-only one, is
// no damaged file: the first is refused, the second opened for viewing
// only, and neither is offered a repair. False when there is no project.
bool openProjectFile(COmbrel2Doc& document, const std::string& path) {
    try {
        document.projectFile = std::make_shared<ProjectFile>(document.projectPath, false);
        return true;
    } catch (const ProjectInUseError& error) {
        refuseProject(document, path, error);
        return false;
    } catch (const ProjectReadOnlyError&) {
        return openReadOnlyProjectFile(document, path);
    } catch (const std::exception& error) {
        if (!document.context().prompt.askYesNo(documentText<234>(document) + " " + path + " : " +
                                                    error.what() + documentText<310>(document),
                                                MessageIcon::Question, PromptAnswer::Yes)) {
            return false;
        }
    }
    try {
        document.projectFile = std::make_shared<ProjectFile>(document.projectPath, true);
        return true;
    } catch (const std::exception& error) {
        refuseProject(document, path, error);
        return false;
    }
}

} // namespace

bool COmbrel2Doc::OnOpenDocument(const std::string& path) {
    if (const std::string reason = unreadableReason(path); !reason.empty()) {
        Journal::error() << "COmbrel2Doc::OnOpenDocument"
                         << "(" << path << ") : " << reason << std::endl;
        context().prompt.showMessage(documentText<234>(*this) + " " + path + " : " + reason,
                                     MessageIcon::Error);
        return false;
    }
    const std::string extension =
        CommonKit::tolower(std::filesystem::path(path).extension().string());
    if (extension == ".h5") {
        hasPath = true;
        return openProject(path);
    }
    Journal::error() << path << " doesn't have the right extension (h5 expected)" << std::endl;
    context().prompt.showMessage(documentText<234>(*this) + " " + path + " : " + extension +
                                     documentText<235>(*this),
                                 MessageIcon::Error);
    return false;
}

bool COmbrel2Doc::openProject(const std::string& path) {
    Journal::event() << "Open document : " << path << std::endl;
    reset();
    projectPath = path;
    if (!openProjectFile(*this, path)) {
        return false;
    }
    try {
        if (projectFile->listChansByStatusByDevice(true).empty()) {
            Journal::warning() << "COmbrel2Doc::openProject"
                               << "(" << projectPath
                               << ") : file closed because it does not contain times series"
                               << std::endl;
            context().prompt.showMessage(documentText<155>(*this) + " " + path + " " +
                                             documentText<247>(*this),
                                         MessageIcon::Warning);
            dropProject(*this);
            return false;
        }
    } catch (const std::exception& error) {
        refuseProject(*this, path, error);
        return false;
    }
    runCheckSyncho();
    return true;
}
