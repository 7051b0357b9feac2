/*
 * Reads the flags from the frame's setup at each call, so a changed setup is seen at once, and
 * applies a setup by running five document updates in sequence, polarity first and user windowing
 * last.
 */
#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/document/document/DocumentContext.h"
#include "viewer/shell/core/frame/FrameState.h"

bool COmbrel2Doc::isApplyCaCbFromI() const {
    return context().frame.setup.getOptions().isApplyCaCbFromI();
}

bool COmbrel2Doc::isAbsRho() const {
    return context().frame.setup.getProcess().isAbsRho();
}

bool COmbrel2Doc::isReversePolarity() const {
    return context().frame.setup.getProcess().isReversePolarity();
}

void COmbrel2Doc::applySetup() {
    reversePolarity();
    updateCaCbPositions();
    updateFrontDetector();
    updatePSExtractor();
    applyUserWindowing();
}
