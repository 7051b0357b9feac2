/*
 * Answers questions about a document that may be missing, so that callers need no null check of
 * their own. Both channel tests go through hasDocument first and rely on short-circuit evaluation
 * before they read the document.
 */
#include "viewer/shell/commands/processing/ActiveDocumentState.h"

#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/shell/commands/processing/ProcessingCommandContext.h"

bool hasDocument(const ProcessingCommandContext& context) {
    return context.document != nullptr;
}

bool hasCurrentIChannel(const ProcessingCommandContext& context) {
    return hasDocument(context) && context.document->currentIChannel != COmbrel2Doc::none;
}

bool hasCurrentVChannel(const ProcessingCommandContext& context) {
    return hasDocument(context) && context.document->currentVChannel != COmbrel2Doc::none;
}

void notifyViews(const ProcessingCommandContext& context, std::int64_t hint) {
    // Without a document the hint is dropped silently.
    if (hasDocument(context)) {
        context.document->UpdateAllViews(hint);
    }
}
