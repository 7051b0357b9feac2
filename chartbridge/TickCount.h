#pragma once

namespace chart {

// The number of ticks that a value axis of that height in pixels aims at, so
// that its tick labels of that height keep a label's height between them:
// five on a tall axis, fewer on a low one, one at least.
int tickCountFor(int axisHeight, int labelHeight);

} // namespace chart
