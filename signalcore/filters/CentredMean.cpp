#include "signalcore/filters/CentredMean.h"

#include <algorithm>

void centredMeanInPlace(std::vector<double>& samples, std::uint64_t halfWidth) {
    const std::size_t n = samples.size();
    if (halfWidth == 0 || n == 0) {
        return;
    }
    // A half-width at or beyond the record makes every window reach both ends.
    const std::size_t w = static_cast<std::size_t>(std::min<std::uint64_t>(halfWidth, n));
    std::vector<double> overwritten(std::min(w + 1, n));
    const std::size_t ring = overwritten.size();

    double sum = 0.0;
    for (std::size_t j = 0; j < std::min(w + 1, n); ++j) {
        sum += samples[j];
    }
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t first = i >= w ? i - w : 0;
        const std::size_t last = std::min(n - 1, i + w);
        overwritten[i % ring] = samples[i];
        samples[i] = sum / static_cast<double>(last - first + 1);
        if (i + w + 1 < n) {
            sum += samples[i + w + 1];
        }
        if (i >= w) {
            sum -= overwritten[(i - w) % ring];
        }
    }
}
