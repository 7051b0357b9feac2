/*
 * Runs the download dialog and opens a new document when the dialog returns true. Both calls share
 * one try block, so a std::exception from either ends as a message and a journal line instead of
 * leaving the command. The active document is ignored, so the command works without one.
 */
#include "viewer/shell/commands/tools/DeviceDownload.h"

#include "journal/Journal.h"
#include "viewer/shell/commands/display/FrameWindows.h"
#include "viewer/shell/commands/tools/ToolTexts.h"
#include "viewer/shell/core/ports/ViewerPrompt.h"
#include "viewer/shell/core/ribbon/RibbonCommandIds.h"
#include "viewer/shell/core/startup/ApplicationState.h"

#include <exception>

namespace {

void downloadFromDevice(FrameCommandContext& context, COmbrel2Doc*) {
    try {
        // False ends the command silently: no document is opened and no message is shown.
        if (context.windows.runDeviceDownload()) {
            context.windows.openNewDocument();
        }
    } catch (const std::exception& error) {
        context.prompt.showMessage(toolText<113>(context.app.language) + " : " + error.what(),
                                   MessageIcon::None);
        Journal::error() << "CMainFrame::OnDownload : " << error.what() << std::endl;
    }
}

} // namespace

FrameCommand deviceDownloadCommand() {
    return {RibbonCommand::ID_DOWNLOAD, downloadFromDevice, nullptr};
}
