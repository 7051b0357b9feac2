#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

// Subtracts from each sample l the level of a window of N consecutive input
// samples (N below the record's size): the window starting at l - N/2, or
// the first N samples near the start and the last N near the end. Returns
// the absolute level of the last N samples.
//
// Level keeps the level of the window and the window's own inputs:
// Level(first, last) builds it from the first window, slide(entering) moves
// it on by one sample (its oldest value leaving) and value() reads it.
template <class Level>
double subtractRunningLevel(std::vector<double>& data, std::size_t windowLength) {
    const std::size_t n = data.size();
    const std::size_t half = windowLength / 2;
    Level level(data.cbegin(), data.cbegin() + static_cast<std::ptrdiff_t>(windowLength));
    std::size_t windowStart = 0;
    for (std::size_t l = 0; l < n; ++l) {
        // The window runs ahead of the sample being rewritten, so the value
        // entering it is still an input.
        if (l > half && windowStart + windowLength < n) {
            level.slide(data[windowStart + windowLength]);
            ++windowStart;
        }
        data[l] -= level.value();
    }
    return std::abs(level.value());
}
