/*
 * Hands the active project over to Duvid in stages, each of which needs the one before: a program
 * that starts, a project saved on disk, the project closed here, then the start itself. A stage
 * that fails returns before the project is closed, so the user keeps it open.
 */
#include "viewer/shell/program/mainframe/DuvidHandoverCommand.h"

#include "hiveaccess/HiveAccess.h"
#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/shell/core/frame/FrameState.h"
#include "viewer/shell/core/messages/DuvidHandover.h"
#include "viewer/shell/core/ports/ViewerPrompt.h"
#include "viewer/shell/core/startup/ApplicationState.h"
#include "viewer/shell/program/mainframe/MainFrameTexts.h"
#include "viewer/shell/program/mainframe/ProjectSaveDialog.h"

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// duvidProgramProblem() gives a text, and an empty one means that nothing stands in the way.
bool canStart(const std::string& program) {
    return duvidProgramProblem(program).empty();
}

FileDialogRequest duvidProgramDialog(AppLanguage language) {
    FileDialogRequest request;
    request.title = mainFrameText<77>(language);
    request.filters = {{mainFrameText<76>(language), {"*"}}};
    request.initialFileName = "Duvid";
    return request;
}

// True when pathExeBatch names a program that can be started, after asking
// the user for one when it does not.
bool makeSureOfDuvid(DuvidHandoverContext& context) {
    if (canStart(context.frame.pathExeBatch)) {
        return true;
    }
    const std::vector<std::filesystem::path> chosen =
        context.prompt.chooseFilesToOpen(duvidProgramDialog(context.app.language));
    if (!chosen.empty()) {
        context.frame.pathExeBatch = chosen.front().string();
        HiveAccess::setValue(context.frame.pathExeBatch, "pathExeBatch",
                             HiveAccess::keyOmbrel2Preferences, HKEY_CURRENT_USER);
    }
    // Tested again because the dialog may have given nothing, leaving the old path, or a file that
    // cannot be started.
    return canStart(context.frame.pathExeBatch);
}

// A project that Duvid can open: saved under a path of the user's. False,
// after telling the user, when it is not.
bool makeSureOfSavedProject(DuvidHandoverContext& context, COmbrel2Doc& document) {
    if (!document.isNew && document.hasPath) {
        return true;
    }
    const std::filesystem::path chosen =
        context.prompt.chooseFileToSave(projectSaveDialog(document, context.app.language));
    // The save is tried only with a chosen path; an empty path and a failed save both end in the
    // message below.
    if (!chosen.empty() && document.OnSaveDocument(chosen.string())) {
        return true;
    }
    context.prompt.showMessage(mainFrameText<164>(context.app.language), MessageIcon::None);
    return false;
}

} // namespace

void onBatch(DuvidHandoverContext& context, COmbrel2Doc* document) {
    if (!makeSureOfDuvid(context)) {
        return;
    }
    const std::filesystem::path program = context.frame.pathExeBatch;
    if (document == nullptr) {
        startDuvid(context.programs, program, duvidArgumentsWithoutProject(context.app.switchL));
        return;
    }
    if (!makeSureOfSavedProject(context, *document)) {
        return;
    }
    // Both paths are copied before the close, because the document must not be touched once
    // closeWithoutAsking() has run. They are read after the save, which may have given the project
    // a new path.
    const std::string projectPath = document->projectPath;
    const std::string binxPath = document->getBinxPath();
    context.closeWithoutAsking(*document);
    startDuvid(context.programs, program,
               duvidArguments(projectPath, binxPath, context.app.switchL, ::getpid()));
}
