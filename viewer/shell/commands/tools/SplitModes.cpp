/*
 * Both sides run through the same functions, with isV choosing the frame flag, the channel and the
 * splits concerned. The toggle flips the flag and starts or removes splits. The update rule then
 * compares the flag with the split window's visibility and ends the mode when the window has gone.
 */
#include "viewer/shell/commands/tools/SplitModes.h"

#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/document/splitting/SplitStartWindowModel.h"
#include "viewer/shell/core/frame/FrameState.h"
#include "viewer/shell/core/ribbon/RibbonCommandIds.h"

namespace {

// Returns a reference, so assigning through it changes the frame state itself; a copy would lose
// the toggle.
bool& modeOf(FrameState& frame, bool isV) {
    return isV ? frame.splitStartVMode : frame.splitStartIMode;
}

bool hasCurrentChannel(const COmbrel2Doc& document, bool isV) {
    return (isV ? document.currentVChannel : document.currentIChannel) != COmbrel2Doc::none;
}

// A window that was never created and one that is hidden both count as not shown.
bool splitWindowShown(const COmbrel2Doc& document) {
    return document.splitStartWindow && document.splitStartWindow->isVisible();
}

void toggleSplitMode(FrameState& frame, COmbrel2Doc* document, bool isV) {
    // The flag is flipped only after this test, so a refused toggle cannot leave the mode on
    // without a split window.
    if (!document || !hasCurrentChannel(*document, isV)) {
        return;
    }
    bool& mode = modeOf(frame, isV);
    mode = !mode;
    if (mode) {
        // The window has to be visible by the next update of an enabled command, or splitModeState
        // ends the mode again.
        document->splitStart(true, isV);
    } else {
        document->removeAllSplit(isV);
    }
}

RibbonElementState splitModeState(FrameState& frame, COmbrel2Doc* document, bool isV) {
    bool& mode = modeOf(frame, isV);
    if (!document || !document->projectFile || !hasCurrentChannel(*document, isV)) {
        // The mode is reported unchanged here, even if it is on; the window is checked only when
        // project and channel are present.
        return {false, mode};
    }
    // If the V window is closed while the V mode is on, this update clears the flag, removes the V
    // splits and returns {true, false}: available, but no longer pressed.
    if (mode && !splitWindowShown(*document)) {
        mode = false;
        document->removeAllSplit(isV);
    }
    return {true, mode};
}

FrameCommand splitModeCommand(unsigned int id, bool isV) {
    return {id,
            [isV](FrameCommandContext& context, COmbrel2Doc* document) {
                toggleSplitMode(context.frame, document, isV);
            },
            [isV](FrameCommandContext& context, COmbrel2Doc* document) {
                return splitModeState(context.frame, document, isV);
            }};
}

} // namespace

std::vector<FrameCommand> splitModeCommands() {
    return {splitModeCommand(RibbonCommand::ID_BUTTON_SPLIT_START_V, true),
            splitModeCommand(RibbonCommand::ID_BUTTON_SPLIT_START_I, false)};
}
