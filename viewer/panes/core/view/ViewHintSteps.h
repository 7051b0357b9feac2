#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// What a document view does for one update hint, step by step; a step that
// throws is logged and the next one still runs.
enum class ViewStep {
    updateGraph,            // fill and plot the curves in a progress window
    restoreLayout,          // the child frames' saved arrangement again
    splitRedraw,            // the split lines of the document's split lists
    fullRefresh,            // rejected stacks, SP switch, fill, panes, zoom
    unZoom,                 // the chart's whole x range
    redraw,                 // the chart drawn again
    takePPS,                // the frame's PPS switch, the chart rebuilt on a change
    takeSP,                 // the frame's SP switch, the chart rebuilt on a change
    updateRejectedStacks,   // the document's rejected stacks shown
    windowFromGraph,        // the zoomed or edited window, then synchronise
    windowReset,            // the whole data as the window, then synchronise
    windowNext,             // the data after the synchronised window, then synchronise
    autoComputation,        // compute, as done automatically
    interactiveComputation, // compute, as asked by the user
    currentEditable,        // the injected current editable with I data
    errorGraph,             // the error-graph switch into the result charts
    refreshPanes,           // every pane refreshed in order
    showPositions,          // the position pane in the frame's mode
    updateMap,              // the map pane
    updateValues,           // the value pane
    refillVRows,            // current editable, the V rows refilled
    emptySelector,          // the data selector's lists emptied
    clearGraph,             // no axis and no point
    clearPanes,             // every pane emptied
    autoZoom,               // the chart zoomed on the value pane's window
    resetRejectedStacks,    // the rejected stacks of the current result again
    fillPendingSelection,   // the data selector selects the document's pending ids
};

// The steps of a hint, in order. Hints without steps of their own refill
// the data selector.
std::vector<ViewStep> viewSteps(std::int64_t hint);

// Whether the hint is handled before the view's initial update.
bool handledBeforeInitialUpdate(std::int64_t hint);

// The step's name, for the log and the tests.
std::string_view viewStepName(ViewStep step);
