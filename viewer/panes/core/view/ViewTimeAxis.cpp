/*
 * Builds the axis from the document's first time, the frame's time mode and the display offset,
 * all read once: an existing axis does not follow later changes.
 */
#include "viewer/panes/core/view/ViewTimeAxis.h"

#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/shell/core/frame/FrameState.h"

ViewTimeAxis ViewTimeAxis::of(const COmbrel2Doc& document, const FrameState& frame) {
    const auto first = document.getFirstTime(frame.showOnlyOverlap);
    const HighPrecisionTime firstTime = first ? *first : HighPrecisionTime();
    return ViewTimeAxis(firstTime, ChartTime::of(frame.enabledDateTimeMode, firstTime,
                                                 document.getDisplayGmtOffset()));
}
