/*
 * Flips one processing option per command: each handler reads the value in use, saves its opposite
 * through changeConfiguration, then brings the document, the value pane or the views up to date as
 * far as the option concerns them. The choice is saved even when no document is open, since the
 * document is checked only afterwards. The state functions read the same setup, so a check mark
 * follows the saved value.
 */
#include "viewer/shell/commands/processing/ProcessingSwitches.h"

#include "journal/Journal.h"
#include "viewer/document/ViewHints.h"
#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/shell/commands/processing/ActiveChildFrame.h"
#include "viewer/shell/commands/processing/ActiveDocumentState.h"
#include "viewer/shell/commands/processing/ConfigurationChange.h"
#include "viewer/shell/commands/processing/ProcessingCommandContext.h"
#include "viewer/shell/core/frame/FrameState.h"

namespace {

ProcessOM process(const ProcessingCommandContext& context) {
    return context.frame.setup.getProcess();
}

void updateValues(ProcessingCommandContext& context) {
    // The two pointers are tested separately because a child frame can be active without a
    // document.
    if (hasDocument(context) && context.childFrame != nullptr) {
        context.childFrame->updateValues();
    }
}

// The display of the fitted curves is switched on with the fit, and off.
void showFitWith(ProcessingCommandContext& context, bool fit) {
    // Skips the switch when the display already agrees, so setSwitch is called only for a real
    // change.
    if (context.frame.showFitColeCole != fit) {
        context.frame.setSwitch(&FrameState::showFitColeCole, fit);
    }
}

} // namespace

void onAbsRho(ProcessingCommandContext& context) {
    // Taken before the edit, so that the lambda sets a fixed value and does not toggle.
    const bool absRho = !process(context).isAbsRho();
    changeConfiguration(context, [absRho](ProcessingSetup& setup) { setup.setAbsRho(absRho); });
    updateValues(context);
}

void onReversePolarity(ProcessingCommandContext& context) {
    const bool reverse = !process(context).isReversePolarity();
    changeConfiguration(context,
                        [reverse](ProcessingSetup& setup) { setup.setReversePolarity(reverse); });
    // The document is reversed before the pane is refreshed, so that the pane reads the new
    // values.
    if (hasDocument(context)) {
        context.document->reversePolarity();
    }
    updateValues(context);
}

void onFitColeCole(ProcessingCommandContext& context) {
    const bool fit = !process(context).isFitColeCole();
    changeConfiguration(context, [fit](ProcessingSetup& setup) { setup.setFitColeCole(fit); });
    Journal::event() << (fit ? "activate fit cole cole" : "disabled fit cole cole") << std::endl;
    // Done before any hint goes out, so that views redrawing on it find the display switch already
    // set.
    showFitWith(context, fit);
    if (!hasDocument(context)) {
        return;
    }
    // Under automatic synchronisation the pair is computed again. Otherwise the views are only
    // told to change their display, and only if the document already holds a fit.
    if (context.frame.autoSynchro) {
        notifyViews(context, ViewHint::forceSynchroAutomatic);
    } else if (context.document->coleColeFitted) {
        notifyViews(context, ViewHint::chargeabilityDisplayChanged);
    }
}

void onRisingIpCorrection(ProcessingCommandContext& context) {
    // Switches between two types; a value other than Standard goes back to Standard.
    const PolarizationComputeType type =
        context.frame.setup.getOptions().getPolarizationComputeType() ==
                PolarizationComputeType::Standard
            ? PolarizationComputeType::ExpoFit
            : PolarizationComputeType::Standard;
    changeConfiguration(context,
                        [type](ProcessingSetup& setup) { setup.setPolarizationComputeType(type); });
}

RibbonElementState absRhoState(const ProcessingCommandContext& context) {
    // The setup exists without a document, so the check mark stays right while the button is
    // disabled.
    return {.enabled = hasDocument(context), .checked = process(context).isAbsRho()};
}

RibbonElementState reversePolarityState(const ProcessingCommandContext& context) {
    return {.enabled = hasDocument(context), .checked = process(context).isReversePolarity()};
}

RibbonElementState fitColeColeState(const ProcessingCommandContext& context) {
    return {.enabled = hasDocument(context), .checked = process(context).isFitColeCole()};
}

RibbonElementState risingIpCorrectionState(const ProcessingCommandContext& context) {
    // Enabled without a document, as its handler touches only the configuration.
    return {.enabled = true,
            .checked = context.frame.setup.getOptions().getPolarizationComputeType() ==
                       PolarizationComputeType::ExpoFit};
}
