/*
 * Fills the values list through the sink along one of two paths. Without a result, the time rows
 * come from the selection and the injection time and type are deselected; with one, the injection
 * rows, the time window and the figures follow in that order.
 */
#include "viewer/panes/core/valuerows/ValueRowsFill.h"

#include "signalcore/model/InjectionResult.h"
#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/panes/core/valuerows/InjectionRows.h"
#include "viewer/panes/core/valuerows/ResultFigures.h"
#include "viewer/panes/core/valuerows/TimeWindowRows.h"
#include "viewer/panes/core/valuerows/ValueRows.h"
#include "viewer/panes/core/valuerows/ValueRowsSink.h"

#include <memory>

void fillValueRows(const COmbrel2Doc& document, AppLanguage language, ValueRowsSink& sink) {
    const std::shared_ptr<InjectionResult> result = document.injectionResult;
    if (!result) {
        writeSelectionTimeRows(document, sink);
        sink.select(valuerow::injectionTime, "");
        sink.select(valuerow::injectionType, "");
        return;
    }
    // The entries go in before the selection, which is matched against the list the row already
    // holds.
    sink.setChoices(valuerow::injectionTime, injectionTimeEntries());
    sink.select(valuerow::injectionTime, injectionTimeEntry(result->getInjectionTime()));
    sink.select(valuerow::injectionType, injectionTypeEntry(language, result->getInjectionType()));
    writeResultTimeRows(document, *result, sink);
    // The figures come last, so an exception while computing them leaves the rows above written.
    writeResultFigures(*result, geometricFactor(document, *result), document.isAbsRho(), sink);
}
