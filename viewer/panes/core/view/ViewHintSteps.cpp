/*
 * Looks up what a view does for an update hint: viewSteps scans a constant table and returns a
 * copy of the matching list, whose order is the order of execution. A hint that matches no row
 * gets the single step that refills the data selector. The tables hold no state of a view, so
 * running the steps and going on after a failure is left to the caller.
 */
#include "viewer/panes/core/view/ViewHintSteps.h"

#include "viewer/document/ViewHints.h"

#include <array>
#include <utility>

namespace {

using enum ViewStep;

struct HintSteps {
    std::int64_t hint;
    std::vector<ViewStep> steps;
};

// Within a row the order matters: ppsMarksToggled takes the switch before updateGraph because a
// change leaves the chart empty and the curves have to be plotted again, and redraw comes last so
// that it shows the rectangles and split lines too.
const std::vector<HintSteps>& hintTable() {
    static const std::vector<HintSteps> table = {
        {ViewHint::displayGmtChanged, {updateGraph}},
        {ViewHint::projectSetUp, {restoreLayout}},
        {ViewHint::displayOptionsChanged, {splitRedraw, fullRefresh}},
        {ViewHint::selectionChanged, {unZoom, splitRedraw, fullRefresh}},
        {ViewHint::splitListChanged, {splitRedraw, redraw}},
        {ViewHint::ppsMarksToggled,
         {takePPS, updateGraph, updateRejectedStacks, splitRedraw, redraw}},
        {ViewHint::timeWindowFromGraph, {windowFromGraph}},
        {ViewHint::timeWindowReset, {windowReset}},
        {ViewHint::timeWindowOnInjection, {windowNext}},
        {ViewHint::forceSynchroAutomatic, {autoComputation}},
        {ViewHint::forceSynchroInteractive, {interactiveComputation}},
        {ViewHint::synchroChanged, {currentEditable}},
        {ViewHint::chargeabilityDisplayChanged, {errorGraph}},
        {ViewHint::spOrFiltersChanged, {takeSP, updateGraph, refreshPanes}},
        {ViewHint::ipWindowingChanged, {refreshPanes}},
        {ViewHint::caCbPositionsChanged, {showPositions, updateMap, updateValues}},
        {ViewHint::iWaveToggled, {refillVRows, refreshPanes}},
        {ViewHint::documentClosing, {emptySelector, clearGraph, clearPanes}},
        {ViewHint::zoomOnTimeWindow, {autoZoom, redraw}},
        {ViewHint::rejectStackModeEnded, {resetRejectedStacks, updateRejectedStacks, redraw}},
    };
    return table;
}

// The size is written out, so a 28th entry needs a 28 here; with a size larger than the list, the
// spare entries would be value-initialised to updateGraph with an empty name.
constexpr std::array<std::pair<ViewStep, std::string_view>, 27> s_stepNames = {{
    {updateGraph, "updateGraph"},
    {restoreLayout, "restoreLayout"},
    {splitRedraw, "splitRedraw"},
    {fullRefresh, "fullRefresh"},
    {unZoom, "unZoom"},
    {redraw, "redraw"},
    {takePPS, "takePPS"},
    {takeSP, "takeSP"},
    {updateRejectedStacks, "updateRejectedStacks"},
    {windowFromGraph, "windowFromGraph"},
    {windowReset, "windowReset"},
    {windowNext, "windowNext"},
    {autoComputation, "autoComputation"},
    {interactiveComputation, "interactiveComputation"},
    {currentEditable, "currentEditable"},
    {errorGraph, "errorGraph"},
    {refreshPanes, "refreshPanes"},
    {showPositions, "showPositions"},
    {updateMap, "updateMap"},
    {updateValues, "updateValues"},
    {refillVRows, "refillVRows"},
    {emptySelector, "emptySelector"},
    {clearGraph, "clearGraph"},
    {clearPanes, "clearPanes"},
    {autoZoom, "autoZoom"},
    {resetRejectedStacks, "resetRejectedStacks"},
    {fillPendingSelection, "fillPendingSelection"},
}};

} // namespace

std::vector<ViewStep> viewSteps(std::int64_t hint) {
    for (const HintSteps& entry : hintTable()) {
        if (entry.hint == hint) {
            return entry.steps;
        }
    }
    return {fillPendingSelection};
}

bool handledBeforeInitialUpdate(std::int64_t hint) {
    return hint == ViewHint::displayGmtChanged || hint == ViewHint::projectSetUp;
}

std::string_view viewStepName(ViewStep step) {
    for (const auto& [named, name] : s_stepNames) {
        if (named == step) {
            return name;
        }
    }
    // A step without an entry in the table reads as "?" instead of failing.
    return "?";
}
