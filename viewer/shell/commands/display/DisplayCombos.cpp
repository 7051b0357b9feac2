/*
 * Applies the picks of the legend and zoom combos: the item is normalised, the frame's flags are
 * set, and only then are the document's views told to refresh, so a redraw finds the new flags.
 * Without a document the flags still change.
 */
#include "viewer/shell/commands/display/DisplayCombos.h"

#include "viewer/document/ViewHints.h"
#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/shell/core/frame/FrameState.h"

namespace {

int shownItem(int selectedItem) {
    return selectedItem < 0 ? 0 : selectedItem;
}

} // namespace

int selectTypeOfLegend(FrameCommandContext& context, COmbrel2Doc* document, int selectedItem) {
    const int item = shownItem(selectedItem);
    FrameState& frame = context.frame;
    frame.setSwitch(&FrameState::enabledDateTimeMode, item == 1);
    if (!document) {
        return item;
    }
    if (frame.splitStartIMode || frame.splitStartVMode) {
        document->splitStart(true, frame.splitStartVMode);
    }
    document->UpdateAllViews(ViewHint::selectionChanged);
    return item;
}

int selectTypeOfZoom(FrameCommandContext& context, COmbrel2Doc* document, int selectedItem) {
    const int item = shownItem(selectedItem);
    context.frame.setSwitch(&FrameState::horizontalZoom, true);
    context.frame.setSwitch(&FrameState::verticalZoom, item == 1);
    if (document) {
        document->UpdateAllViews(ViewHint::selectionChanged);
    }
    return item;
}
