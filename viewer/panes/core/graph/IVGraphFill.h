#pragma once

#include "viewer/panes/core/graph/IVGraphData.h"
#include "viewer/panes/core/graph/IVGraphFillInput.h"

class ProgressWindow;

// The worker of the IV graph's progress window: sets the window up, empties
// the data and fills it from the input, every selected V and I channel read
// through the reader, while a ticker steps the window's marquee bar. Ends
// with OnFinish on every path: doneResult when every channel was processed
// and the user did not cancel, else cancelledResult (no reader, no time
// window, a cancel, an I channel that cannot be read, a failing filter); the
// data then keep what was filled. A V channel that cannot be read is logged
// and left out. Runs on the worker's thread and touches nothing but its
// arguments.
void fillIVGraph(const IVGraphFillInput& input, const IVChannelReader& readChannel,
                 ProgressWindow& window, IVGraphData& data);
