#pragma once

struct IVGraphData;
class GraphView;

// Puts the curves of a finished graph fill into the wave chart: the layout
// follows the numbers of curves, each V curve fills its wave, the shared V
// PPS and its SP subset, each I curve its wave and the I PPS subset; the
// subsets are labelled with their units, one legend entry is shown per kind,
// each V axis is titled with its channel, the current channels' windows are
// marked (the others' markers removed) and the x axis takes the frame's
// time mode. Throws std::range_error "invalid number of points" for a curve
// longer than the point count, "invalid V channel" or "invalid I channel"
// for a curve outside the layout; what was filled before stays. A label that
// cannot be set is logged and the plot goes on.
void plotGraphData(GraphView& view, const IVGraphData& data);
