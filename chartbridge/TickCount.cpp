/*
 * Allows two label heights per tick, within one to five: 120 pixels with 15-pixel labels give 4.
 */
#include "chartbridge/TickCount.h"

#include <algorithm>

namespace chart {

namespace {

constexpr int s_most_ticks = 5;

} // namespace

int tickCountFor(int axisHeight, int labelHeight) {
    if (labelHeight <= 0) {
        return s_most_ticks;
    }
    return std::clamp(axisHeight / (2 * labelHeight), 1, s_most_ticks);
}

} // namespace chart
