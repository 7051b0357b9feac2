#pragma once

#include <string>

// What a progress bar holds: its range, step, position, marquee mode and
// text. The range asked for is kept in marquee mode too, so that it is still
// there when the bar leaves that mode.
struct ProgressBarState {
    int lower = 0;
    int upper = 100;
    int step = 10;
    int position = 0;
    bool marquee = false;
    std::string text;

    // Each returns the position held before the call.
    int setRange(int newLower, int newUpper);
    int setPosition(int newPosition);
    // Advances by the step; past either bound it starts over from the other.
    int stepIt();
};
