/*
 * The switch has no flag of its own: its pressed state is derived from the type of process in the
 * frame's setup. The command changes that type and notifies the views. The update rule reads it
 * too, but may also correct it, so merely refreshing the ribbon can change and save the
 * configuration.
 */
#include "viewer/shell/commands/tools/Resynchronisation.h"

#include "signalcore/processing/IV_SynchronizedInjection.h"
#include "viewer/document/ViewHints.h"
#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/shell/core/frame/FrameConfiguration.h"
#include "viewer/shell/core/frame/FrameState.h"
#include "viewer/shell/core/ribbon/RibbonCommandIds.h"

namespace {

TypeOfProcess typeInUse(const FrameState& frame) {
    return frame.setup.getProcess().getTypeOfProcess();
}

void switchResynchronisation(FrameCommandContext& context, COmbrel2Doc* document) {
    ProcessingSetup& setup = context.frame.setup;
    if (typeInUse(context.frame) != TypeOfProcess::Resynchronization) {
        setup.setTypeOfProcess(TypeOfProcess::Resynchronization);
    } else {
        // Tested before anything is changed, so a refused switch leaves the setup, the saved
        // configuration and the views as they were.
        if (!document || document->currentIChannel == COmbrel2Doc::none) {
            return;
        }
        setup.setTypeOfProcess(TypeOfProcess::NoSynchronization);
        context.configuration.configurationChanged();
    }
    if (document) {
        document->UpdateAllViews(ViewHint::timeWindowReset);
    }
}

bool hasUsableIData(const COmbrel2Doc& document) {
    const bool vAloneInjection =
        document.synchronizedInjection && !document.synchronizedInjection->hasIData();
    return !vAloneInjection && document.currentIChannel != COmbrel2Doc::none;
}

RibbonElementState resynchronisationState(FrameCommandContext& context, COmbrel2Doc* document) {
    if (!document || document->currentVChannel == COmbrel2Doc::none) {
        return {false, typeInUse(context.frame) == TypeOfProcess::Resynchronization};
    }
    if (!hasUsableIData(*document)) {
        // Only this one type is replaced; others stay, even though the switch is disabled. Once
        // replaced, the condition is false at the next update, so the configuration is not saved
        // again on each refresh.
        if (typeInUse(context.frame) == TypeOfProcess::NoSynchronization) {
            context.frame.setup.setTypeOfProcess(TypeOfProcess::Resynchronization);
            context.configuration.configurationChanged();
        }
        // The type is read again, so a replacement made just above already shows as pressed.
        return {false, typeInUse(context.frame) == TypeOfProcess::Resynchronization};
    }
    return {true, typeInUse(context.frame) == TypeOfProcess::Resynchronization};
}

} // namespace

FrameCommand resynchronisationCommand() {
    return {RibbonCommand::ID_SYNCHRO_I_V, switchResynchronisation, resynchronisationState};
}
