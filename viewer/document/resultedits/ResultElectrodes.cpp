#include "journal/Journal.h"
#include "projectstore/project/objects/ProjectResults.h"
#include "signalcore/model/InjectionResult.h"
#include "viewer/document/ViewHints.h"
#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/document/document/DocumentContext.h"
#include "viewer/shell/core/frame/FrameState.h"

void COmbrel2Doc::updateCaCbPositions() {
    if (injectionResult) {
        injectionResult->useIPos(context().frame.setup.getOptions().isApplyCaCbFromI());
        if (const auto stored =
                std::dynamic_pointer_cast<ProjectInjectionResult>(injectionResult)) {
            stored->save();
        }
    }
    Journal::event() << (context().frame.setup.getOptions().isApplyCaCbFromI()
                             ? "Apply A and B from I"
                             : "Apply A and B from V")
                     << std::endl;
    UpdateAllViews(ViewHint::caCbPositionsChanged);
    updateDornel();
}

void COmbrel2Doc::updateResultPositions() {
    if (const auto stored = std::dynamic_pointer_cast<ProjectInjectionResult>(injectionResult)) {
        stored->retakeQuadrupole();
    } else if (injectionResult) {
        injectionResult->useIPos(context().frame.setup.getOptions().isApplyCaCbFromI());
    }
    UpdateAllViews(ViewHint::caCbPositionsChanged);
}

void COmbrel2Doc::reversePolarity() {
    const bool reverse = context().frame.setup.getProcess().isReversePolarity();
    if (!injectionResult) {
        return;
    }
    Journal::event() << (reverse ? "Reverse polarity" : "No reverse polarity") << std::endl;
    // Each reversal of a result toggles it, so a result is reversed only when
    // its state differs from the switch: a change of any other setting, which
    // applies the whole setup again, leaves its polarity alone.
    const bool reversed = reversedResult.lock() == injectionResult;
    if (reverse == reversed) {
        return;
    }
    injectionResult->reversePolarity();
    reversedResult = reverse ? injectionResult : std::shared_ptr<InjectionResult>();
}
