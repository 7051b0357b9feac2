/*
 * Moves a bar's position: setting the position or the range stops at the nearest bound, while
 * stepping past a bound continues from the opposite one.
 */
#include "commonkit/busydialog/ProgressBarState.h"

namespace {

int clampIntoRange(int value, int lower, int upper) {
    if (value < lower) {
        return lower;
    }
    return value > upper ? upper : value;
}

} // namespace

int ProgressBarState::setRange(int newLower, int newUpper) {
    lower = newLower;
    upper = newUpper;
    return setPosition(position);
}

int ProgressBarState::setPosition(int newPosition) {
    const int previous = position;
    position = clampIntoRange(newPosition, lower, upper);
    return previous;
}

int ProgressBarState::stepIt() {
    const int previous = position;
    // Added as long long because the sum can exceed int. A sum equal to a bound is kept: in 0..10
    // with step 3, 7 gives 10 but 8 gives 0.
    const long long next = static_cast<long long>(position) + step;
    if (next > upper) {
        position = lower;
    } else if (next < lower) {
        position = upper;
    } else {
        position = static_cast<int>(next);
    }
    return previous;
}
