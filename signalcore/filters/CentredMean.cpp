#include "signalcore/filters/CentredMean.h"

#include "signalcore/filters/WindowSum.h"

#include <algorithm>

void centredMeanInPlace(std::vector<double>& samples, std::uint64_t halfWidth) {
    const std::size_t n = samples.size();
    if (halfWidth == 0 || n == 0) {
        return;
    }
    // A half-width at or beyond the record makes every window reach both ends.
    const std::size_t w = static_cast<std::size_t>(std::min<std::uint64_t>(halfWidth, n));
    WindowSum window;
    for (std::size_t j = 0; j < std::min(w + 1, n); ++j) {
        window.push(samples[j]);
    }
    // The window holds the inputs it needs, so sample i can be overwritten
    // at once; the sample entering it lies ahead and is still an input.
    for (std::size_t i = 0; i < n; ++i) {
        samples[i] = window.mean();
        if (i + w + 1 < n) {
            window.push(samples[i + w + 1]);
        }
        if (i >= w) {
            window.pop();
        }
    }
}
