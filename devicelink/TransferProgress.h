#pragma once

class ProgressCallback;

namespace devicelink {

// Where a transfer sets the bar back to 0 as it moves.
enum class ProgressWrap {
    aboveMaximum, // once the position is greater than the maximum (C protocol)
    atMaximum,    // once it reaches the maximum (protocol a)
    never,        // (protocol b)
};

// Moves the bar by `count` bytes.
void advanceProgress(ProgressCallback& progress, int count, ProgressWrap wrap);

} // namespace devicelink
