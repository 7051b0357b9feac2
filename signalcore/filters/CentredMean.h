#pragma once

#include <cstdint>
#include <vector>

// Replaces each sample i by the mean of the input samples at positions
// max(0, i - halfWidth) .. min(n - 1, i + halfWidth): a full window of
// 2 halfWidth + 1 samples in the middle, a cut one near the ends. Each mean
// holds exactly the samples of its window, with the bits of WindowSum
// sliding it one sample in, then one out, per output. halfWidth 0 changes
// nothing.
void centredMeanInPlace(std::vector<double>& samples, std::uint64_t halfWidth);
