/*
 * Each command here passes the active document's project file to a modifying dialog and, when the
 * dialog returns true, brings the document and the frame's panes up to date. A false result skips
 * the whole refresh. The batch corrections share one handler and differ only in the correction
 * bound to it; the positions dialog has its own, which also logs exceptions.
 */
#include "viewer/shell/commands/tools/ProjectDialogs.h"

#include "journal/Journal.h"
#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/shell/commands/display/FrameWindows.h"
#include "viewer/shell/core/frame/FrameState.h"
#include "viewer/shell/core/ribbon/RibbonCommandIds.h"

#include <exception>

namespace {

// The update rules look only at the document, so a command can be started on one that has no
// project file; the handlers test for that here.
bool hasProject(const COmbrel2Doc* document) {
    return document != nullptr && document->projectFile != nullptr;
}

void runBatchCorrection(FrameCommandContext& context, COmbrel2Doc* document,
                        BatchCorrection correction) {
    // The order of the operands matters: hasProject must fail first, because the second one
    // dereferences the document.
    if (!hasProject(document) ||
        !context.windows.runBatchCorrection(correction, document->projectFile)) {
        return;
    }
    document->runCheckSyncho();
    context.windows.refillSelectionCombos();
}

void runPositionsDialog(FrameCommandContext& context, COmbrel2Doc* document) {
    if (!hasProject(document)) {
        return;
    }
    try {
        if (!context.windows.runPositionsDialog(document->projectFile)) {
            return;
        }
        // The document's result positions are renewed before the position pane and the map are
        // told to show them.
        document->updateResultPositions();
        context.windows.showPositions(context.frame.posDisplay);
        context.windows.redrawMap();
        context.windows.refillSelectionCombos();
    } catch (const std::exception& error) {
        // The error goes to the journal only. Refresh steps after the one that threw are skipped,
        // while those before it stay done.
        Journal::error() << "CMainFrame::OnImportPosition : " << error.what() << std::endl;
    }
}

FrameCommand batchCommand(unsigned int id, BatchCorrection correction) {
    return {
        id,
        [correction](FrameCommandContext& context, COmbrel2Doc* document) {
            // The correction is captured by value, so the stored command does not depend on
            // batchCommand's parameter after that function returns.
            runBatchCorrection(context, document, correction);
        },
        [](FrameCommandContext&, COmbrel2Doc* document) { return enabledWithDocument(document); }};
}

} // namespace

std::vector<FrameCommand> projectDialogCommands() {
    return {
        batchCommand(RibbonCommand::ID_CHANGE_GMT_OFFSET, BatchCorrection::gmtOffset),
        batchCommand(RibbonCommand::ID_CHANGE_TIME_OFFSET, BatchCorrection::timeOffset),
        {RibbonCommand::ID_IMPORT_POSITION, runPositionsDialog,
         [](FrameCommandContext&, COmbrel2Doc* document) { return enabledWithDocument(document); }},
    };
}
