/*
 * Holds the two steps that ribbon commands chain: edit and save the setup, then synchronise again
 * if the frame asks for it.
 */
#include "viewer/shell/commands/processing/ConfigurationChange.h"

#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/shell/commands/processing/ProcessingCommandContext.h"
#include "viewer/shell/core/frame/FrameConfiguration.h"
#include "viewer/shell/core/frame/FrameState.h"

void changeConfiguration(ProcessingCommandContext& context,
                         const std::function<void(ProcessingSetup&)>& edit) {
    edit(context.frame.setup);
    // Must follow the edit, since it reports the setup as it now stands.
    context.configuration.configurationChanged();
}

bool resynchroniseUnderAutoSynchro(ProcessingCommandContext& context, bool showErrors) {
    // False tells the caller that nothing was recomputed.
    if (!context.frame.autoSynchro || context.document == nullptr) {
        return false;
    }
    context.document->updateSynchroCurrentData(false, true, showErrors, true);
    return true;
}
