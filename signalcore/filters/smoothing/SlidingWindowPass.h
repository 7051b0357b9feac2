#pragma once

#include "signalcore/filters/smoothing/SlidingOrderWindow.h"

#include <cstdint>
#include <functional>
#include <vector>

// Walks the record with the ordered window of the input samples at
// positions max(0, i - halfWidth) .. min(n - 1, i + halfWidth) and replaces
// each sample by output(window, input sample). The window slides one sample
// in ahead and one out behind; a ring keeps the inputs already overwritten.
// halfWidth 0 changes nothing.
void slidingWindowPass(std::vector<double>& samples, std::uint64_t halfWidth,
                       const std::function<double(const SlidingOrderWindow&, double)>& output);
