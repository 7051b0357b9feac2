/*
 * The mode is one flag in the frame state, shared by the toggle and the update rule. The toggle
 * flips it first and may take it back once the document has been synchronised; the update rule
 * reports it and clears it when no document is active.
 */
#include "viewer/shell/commands/tools/RejectStackMode.h"

#include "viewer/document/ViewHints.h"
#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/shell/core/frame/FrameState.h"
#include "viewer/shell/core/ribbon/RibbonCommandIds.h"

namespace {

void toggleRejectStackMode(FrameCommandContext& context, COmbrel2Doc* document) {
    if (!document) {
        return;
    }
    FrameState& frame = context.frame;
    frame.rejectStackMode = !frame.rejectStackMode;
    if (!frame.rejectStackMode) {
        // Switching off needs no new synchronisation, so the views get their own hint and the
        // handler ends here.
        document->UpdateAllViews(ViewHint::rejectStackModeEnded);
        return;
    }
    document->updateSynchroCurrentData(true, false, false, true);
    // Has to follow the synchronisation, whose outcome it tests. On failure the flag drops back to
    // false, yet the views are still notified below.
    if (!document->synchronizedInjection) {
        frame.rejectStackMode = false;
    }
    document->UpdateAllViews(ViewHint::displayOptionsChanged);
}

RibbonElementState rejectStackModeState(FrameCommandContext& context, COmbrel2Doc* document) {
    if (!document) {
        // The query writes the shared flag, so a document activated later starts with the mode
        // off.
        context.frame.rejectStackMode = false;
    }
    return {document != nullptr, context.frame.rejectStackMode};
}

} // namespace

FrameCommand rejectStackModeCommand() {
    return {RibbonCommand::ID_REJECT_STACK_MODE, toggleRejectStackMode, rejectStackModeState};
}
