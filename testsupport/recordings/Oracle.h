#pragma once

#include "testsupport/recordings/Injection.h"
#include "testsupport/recordings/Recorder.h"

#include <cstdint>
#include <vector>

namespace recordings {

// The windows of one stack, in V samples counted from its front.
struct Windows {
    std::uint64_t vDelay = 0;
    std::uint64_t vEnd = 0;
    std::uint64_t onTime = 0;
    // IP-window boundaries, ascending.
    std::vector<std::uint64_t> boundaries;
};

// What the processing must find for one stack.
struct ExpectedPolarity {
    double vp = 0.0;         // mean voltage over [vDelay, onTime − vEnd)
    double current = 0.0;    // ±I0, of the sign of vp
    double resistance = 0.0; // vp / current
    // Window j: the mean of 1 − V(t)/V_last over the window, V_last the mean
    // over the last window (halved for factor 2).
    std::vector<double> ascending;
    // Window j: the mean of V(onTime + t)/vp over the window (0 for factor 2,
    // which has no off time).
    std::vector<double> descending;
};

// The expectations for the stack that opens at sample `front` of the
// noiseless, drift-free voltage `model` (Trace::model). A window of two
// equal boundaries gives 0. Throws std::invalid_argument when the V window
// is empty and std::out_of_range when a window passes the end of the model.
ExpectedPolarity expectPolarity(const Injection& injection, const std::vector<double>& model,
                                std::uint64_t front, const Windows& windows);

// The mean of samples [first, last): for the self-potential, the mean of
// Trace::drift over the stacks. Throws std::out_of_range past the end and
// std::invalid_argument for an empty range.
double meanOver(const std::vector<double>& samples, std::uint64_t first, std::uint64_t last);

// The true switch-on fronts (frontTimes) on a recorder's sample grid: front
// k lies in sample ⌊p⌋ of p = result[k], a fraction p − ⌊p⌋ into it.
std::vector<double> frontPositions(const Injection& injection, const Recorder& recorder);

} // namespace recordings
