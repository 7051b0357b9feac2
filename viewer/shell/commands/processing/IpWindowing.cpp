/*
 * Changes the windowing scheme in three steps: save it in the setup, synchronise the current pair
 * again where automatic synchronisation is on, then tell the views. The programmable scheme puts a
 * dialog between the first and second step, and skips all that follows the first when there is no
 * current V channel.
 */
#include "viewer/shell/commands/processing/IpWindowing.h"

#include "projectstore/project/objects/ProjectIV_Channel.h"
#include "viewer/document/ViewHints.h"
#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/shell/commands/processing/ActiveDocumentState.h"
#include "viewer/shell/commands/processing/ConfigurationChange.h"
#include "viewer/shell/commands/processing/ProcessingCommandContext.h"
#include "viewer/shell/commands/processing/ProcessingDialogs.h"
#include "viewer/shell/core/frame/FrameState.h"

namespace {

using IPWindowing = InjectionPeriodData::IPWindowing;

void useWindowing(ProcessingCommandContext& context, IPWindowing windowing) {
    changeConfiguration(context,
                        [windowing](ProcessingSetup& setup) { setup.setIpWindowing(windowing); });
}

void resynchroniseAndNotify(ProcessingCommandContext& context) {
    // Runs before the hint, so that the views refresh on the new result. Its return value is
    // ignored because the hint is due even when nothing was recomputed.
    resynchroniseUnderAutoSynchro(context);
    notifyViews(context, ViewHint::ipWindowingChanged);
}

// The windows in use (those of the current scheme when none are
// programmed), edited by the user and kept on OK.
void editUserWindows(ProcessingCommandContext& context) {
    // Relies on the caller having checked for a current V channel, which also implies a document.
    COmbrel2Doc& document = *context.document;
    // The dialog edits this local list, so returning on cancel discards the changes.
    std::vector<std::uint64_t> windows = document.getUserWindows();
    const HighPrecisionTime samplePeriod =
        document.getCurrentBareVChannel()->getBareDeviceStatus()->getSampleTime();
    if (!context.dialogs.runIpWindowsDialog(context.language, windows, samplePeriod)) {
        return;
    }
    // Capturing by reference is enough: changeConfiguration runs the edit before it returns.
    changeConfiguration(context,
                        [&windows](ProcessingSetup& setup) { setup.setUserWindowPP(windows); });
    document.applyUserWindowing();
}

IPWindowing windowingInUse(const ProcessingCommandContext& context) {
    return context.frame.setup.getProcess().getIpWindowing();
}

} // namespace

void onIpWindowing(ProcessingCommandContext& context, IPWindowing windowing) {
    useWindowing(context, windowing);
    resynchroniseAndNotify(context);
}

void onProgWindows(ProcessingCommandContext& context) {
    // Precedes the channel check, so the scheme is kept even when there are no windows to edit.
    useWindowing(context, IPWindowing::Programmable);
    if (!hasCurrentVChannel(context)) {
        return;
    }
    editUserWindows(context);
    // Needed after a cancel too, because the scheme itself may have changed above.
    resynchroniseAndNotify(context);
}

RibbonElementState ipWindowingState(const ProcessingCommandContext& context,
                                    IPWindowing windowing) {
    return {.enabled = hasDocument(context), .checked = windowingInUse(context) == windowing};
}

RibbonElementState progWindowsState(const ProcessingCommandContext& context) {
    // The check mark does not depend on the channel, so the button can be checked while disabled.
    return {.enabled = hasCurrentVChannel(context),
            .checked = windowingInUse(context) == IPWindowing::Programmable};
}
