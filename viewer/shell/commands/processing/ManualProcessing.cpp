/*
 * Turns each button into a hint for the views of the active document and does no computing itself.
 * The state functions decide separately when a button is enabled; the handlers do not consult
 * them, and without a document they do nothing.
 */
#include "viewer/shell/commands/processing/ManualProcessing.h"

#include "journal/Journal.h"
#include "viewer/document/ViewHints.h"
#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/shell/commands/processing/ActiveDocumentState.h"
#include "viewer/shell/commands/processing/ProcessingCommandContext.h"

void onCompute(ProcessingCommandContext& context) {
    // Checked here although notifyViews checks as well, so that the journal gets no entry for a
    // compute that cannot happen.
    if (!hasDocument(context)) {
        return;
    }
    Journal::event() << "Force compute" << std::endl;
    notifyViews(context, ViewHint::forceSynchroInteractive);
}

void onReset(ProcessingCommandContext& context) {
    notifyViews(context, ViewHint::timeWindowReset);
}

void onGetT(ProcessingCommandContext& context) {
    notifyViews(context, ViewHint::timeWindowFromGraph);
}

void onNext(ProcessingCommandContext& context) {
    notifyViews(context, ViewHint::timeWindowOnInjection);
}

RibbonElementState computeState(const ProcessingCommandContext& context) {
    return {.enabled = hasCurrentVChannel(context)};
}

RibbonElementState resetState(const ProcessingCommandContext& context) {
    // Either side is enough, unlike Compute, which needs V.
    return {.enabled = hasCurrentIChannel(context) || hasCurrentVChannel(context)};
}

RibbonElementState getTState(const ProcessingCommandContext& context) {
    return resetState(context);
}

RibbonElementState nextState(const ProcessingCommandContext& context) {
    // The document test comes first because it guards the pointer access after it.
    return {.enabled = hasDocument(context) && context.document->synchronizedInjection != nullptr};
}
