/*
 * Builds the ribbon commands that flip the frame's display flags. Most are rows of one table:
 * toggleSwitch carries a row out, while switchRule reports the enabling and the tick from the same
 * row. Two commands have handlers of their own because inverting one flag is not enough for them:
 * the SP curve also depends on showFilterData, and the V matching on the child frame's I Wave box.
 * The flag is changed before the views are notified, so that a refresh finds the new value.
 */
#include "viewer/shell/commands/display/DisplaySwitches.h"

#include "journal/Journal.h"
#include "viewer/document/ViewHints.h"
#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/shell/commands/display/FrameWindows.h"
#include "viewer/shell/core/frame/FrameState.h"
#include "viewer/shell/core/ribbon/RibbonCommandIds.h"

#include <array>
#include <exception>

namespace {

using namespace RibbonCommand;

bool always(const FrameState&, const COmbrel2Doc*) {
    return true;
}

bool withDocument(const FrameState&, const COmbrel2Doc* document) {
    return document != nullptr;
}

bool withProjectFile(const FrameState&, const COmbrel2Doc* document) {
    return document != nullptr && document->projectFile != nullptr;
}

bool withCurrentChannel(const FrameState&, const COmbrel2Doc* document) {
    return document != nullptr && (document->currentIChannel != COmbrel2Doc::none ||
                                   document->currentVChannel != COmbrel2Doc::none);
}

// A fitted document alone is not enough: while the setup's process has the fit off, the element
// stays disabled.
bool withFittedColeCole(const FrameState& frame, const COmbrel2Doc* document) {
    return frame.setup.getProcess().isFitColeCole() && document != nullptr &&
           document->coleColeFitted;
}

// Automatic synchronisation: the current pair at once, keeping its result.
void synchroniseCurrentPair(COmbrel2Doc& document) {
    document.updateSynchroCurrentData(false, true, true, true);
    // The table row that uses this follow-up has no hint, so the views are notified here, once the
    // data are updated.
    document.UpdateAllViews(ViewHint::displayOptionsChanged);
}

// The commands keep references to these rows, which therefore need static storage. Null event
// texts mean that nothing is journalled, and std::nullopt as the hint means that toggleSwitch
// notifies no view. needsDocument is tested by the handler, the enabling function only by the
// update rule, so one does not imply the other.
constexpr std::array<SwitchCommand, 9> s_switches{{
    {ID_ZOOM_AUTO, &FrameState::zoomAuto, false, ViewHint::zoomOnTimeWindow,
     "Zoom auto on T min max", "Disabled zoom auto on T min max", always, nullptr},
    {ID_AUTO_SYNCHRO, &FrameState::autoSynchro, false, std::nullopt, "Auto synchro",
     "Disabled auto synchro", always, synchroniseCurrentPair},
    {ID_SHOW_PPS, &FrameState::showPPS, true, ViewHint::ppsMarksToggled, nullptr, nullptr,
     withDocument, nullptr},
    {ID_BUTTON_SHOW_FIT_COLE_COLE, &FrameState::showFitColeCole, false,
     ViewHint::chargeabilityDisplayChanged, nullptr, nullptr, withFittedColeCole, nullptr},
    {ID_SHOW_ERROR_GRAPH, &FrameState::errorGraph, true, ViewHint::chargeabilityDisplayChanged,
     nullptr, nullptr, withDocument, nullptr},
    {ID_SHOW_ONLY_OVERLAP, &FrameState::showOnlyOverlap, true, ViewHint::selectionChanged, nullptr,
     nullptr, withCurrentChannel, nullptr},
    {ID_SHOW_FILTER_DATA, &FrameState::showFilterData, true, ViewHint::displayOptionsChanged,
     nullptr, nullptr, withDocument, nullptr},
    {ID_SHOW_FILTER_DATA_I, &FrameState::showFilterDataI, true, ViewHint::displayOptionsChanged,
     nullptr, nullptr, withDocument, nullptr},
    {ID_ANTI_SPIKES_1, &FrameState::antiSpikes, false, std::nullopt, nullptr, nullptr,
     withProjectFile, nullptr},
}};

// Reads the flag through the row's member pointer at each call, so the tick also reflects changes
// made outside this switch.
FrameCommand::UpdateRule switchRule(const SwitchCommand& command) {
    return [&command](FrameCommandContext& context, COmbrel2Doc* document) {
        return RibbonElementState{command.enabled(context.frame, document),
                                  context.frame.*command.flag};
    };
}

FrameCommand switchCommand(const SwitchCommand& command) {
    return {command.id,
            [&command](FrameCommandContext& context, COmbrel2Doc* document) {
                toggleSwitch(command, context.frame, document);
            },
            switchRule(command)};
}

// The SP curve is shown only while the filtered data are not: the switch
// turns it on whenever it is not shown.
FrameCommand showSpCommand() {
    return {ID_SHOW_SP,
            [](FrameCommandContext& context, COmbrel2Doc* document) {
                if (!document) {
                    return;
                }
                FrameState& frame = context.frame;
                // Inverts what is on show, not the flag itself. With showSP and showFilterData
                // both true the curve is hidden, so the result is true and showSP stays on; with
                // showSP true and showFilterData false the result is false.
                frame.setSwitch(&FrameState::showSP, !(frame.showSP && !frame.showFilterData));
                document->UpdateAllViews(ViewHint::spOrFiltersChanged);
            },
            [](FrameCommandContext& context, COmbrel2Doc* document) {
                const FrameState& frame = context.frame;
                return RibbonElementState{document != nullptr &&
                                              document->currentVChannel != COmbrel2Doc::none &&
                                              !frame.showFilterData,
                                          frame.showSP && !frame.showFilterData};
            }};
}

// Without the "I Wave" box of the active child frame ticked there is no I
// selection to match: the flag then stays on and the element is disabled.
bool iWaveAllowsMatching(const FrameWindows& windows) {
    // Having no active child frame counts as allowed, so the flag can then be toggled as usual.
    return windows.isIWaveChecked().value_or(true);
}

FrameCommand showOnlyVMatchCommand() {
    return {ID_SHOW_ONLY_V_MATCH_WITH_I,
            [](FrameCommandContext& context, COmbrel2Doc* document) {
                const bool current = context.frame.showOnlyVMatchI;
                // With the box unticked the second operand is true, so a flag that is already on
                // is stored as on again; otherwise this is a plain inversion.
                setShowOnlyVMatchI(context.frame,
                                   !current || !iWaveAllowsMatching(context.windows));
                if (!document) {
                    return;
                }
                // The refill may throw. The error is journalled and does not leave the handler,
                // and the flag set above keeps its new value.
                try {
                    context.windows.refillVSelectors();
                } catch (const std::exception& error) {
                    Journal::error()
                        << "CMainFrame::OnShowOnlyVMatchWithI : " << error.what() << std::endl;
                }
            },
            [](FrameCommandContext& context, COmbrel2Doc*) {
                const bool enabled = iWaveAllowsMatching(context.windows);
                return RibbonElementState{enabled, enabled && context.frame.showOnlyVMatchI};
            }};
}

} // namespace

void toggleSwitch(const SwitchCommand& command, FrameState& frame, COmbrel2Doc* document) {
    if (command.needsDocument && !document) {
        return;
    }
    const bool value = !(frame.*command.flag);
    frame.setSwitch(command.flag, value);
    const char* event = value ? command.eventWhenOn : command.eventWhenOff;
    if (event) {
        Journal::event() << event << std::endl;
    }
    // Tests whether a hint is present, not its value: a hint of 0 would still be sent.
    if (document && command.hint) {
        document->UpdateAllViews(*command.hint);
    }
    // Comes after the hint and only in the on direction; switching off never calls the follow-up.
    if (document && value && command.afterSwitchedOn) {
        command.afterSwitchedOn(*document);
    }
}

void setShowOnlyVMatchI(FrameState& frame, bool value) {
    frame.setSwitch(&FrameState::showOnlyVMatchI, value);
    Journal::event() << (value ? "Show only V match I" : "Show all I and V") << std::endl;
}

std::vector<FrameCommand> displaySwitchCommands() {
    std::vector<FrameCommand> commands;
    for (const SwitchCommand& command : s_switches) {
        commands.push_back(switchCommand(command));
    }
    commands.push_back(showSpCommand());
    commands.push_back(showOnlyVMatchCommand());
    return commands;
}
