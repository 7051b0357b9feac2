/*
 * Switches the source of the A and B positions in the frame's setup, then has the document
 * recompute its positions. The ribbon path goes through changeConfiguration and is saved; the
 * selection path writes to the setup directly and so skips the save. Both end in the same update.
 */
#include "viewer/shell/commands/processing/ApplyCaCbFromI.h"

#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/shell/commands/processing/ActiveDocumentState.h"
#include "viewer/shell/commands/processing/ConfigurationChange.h"
#include "viewer/shell/commands/processing/ProcessingCommandContext.h"
#include "viewer/shell/core/frame/FrameState.h"

namespace {

bool isApplyCaCbFromI(const ProcessingCommandContext& context) {
    return context.frame.setup.getOptions().isApplyCaCbFromI();
}

void updateCaCbPositions(ProcessingCommandContext& context) {
    if (hasDocument(context)) {
        context.document->updateCaCbPositions();
    }
}

} // namespace

void onApplySpaFromI(ProcessingCommandContext& context) {
    // Reads the option in use before changing it, so each call flips it.
    setApplyCaCbFromI(context, !isApplyCaCbFromI(context));
}

void setApplyCaCbFromI(ProcessingCommandContext& context, bool value) {
    changeConfiguration(context,
                        [value](ProcessingSetup& setup) { setup.setApplyCaCbFromI(value); });
    // Comes after the change, so that the document is updated with the new choice already in the
    // setup.
    updateCaCbPositions(context);
}

void setApplyCaCbFromIForSelection(ProcessingCommandContext& context, bool value) {
    context.frame.setup.setApplyCaCbFromI(value);
    updateCaCbPositions(context);
}

RibbonElementState applySpaFromIState(const ProcessingCommandContext& context) {
    return {.enabled = true, .checked = isApplyCaCbFromI(context)};
}
