/*
 * Slides one ordered window along the samples while writing outputs over inputs. The order within
 * a step matters: take in sample i + w, save input i, write the output, then drop input i - w.
 */
#include "signalcore/filters/smoothing/SlidingWindowPass.h"

#include <algorithm>

void slidingWindowPass(std::vector<double>& samples, std::uint64_t halfWidth,
                       const std::function<double(const SlidingOrderWindow&, double)>& output) {
    const std::size_t n = samples.size();
    if (halfWidth == 0 || n == 0) {
        return;
    }
    // Clamping to n keeps i + w and w + 1 from overflowing for a huge scale.
    const std::size_t w = static_cast<std::size_t>(std::min<std::uint64_t>(halfWidth, n));
    // By the time an input leaves the window, samples holds its output instead. With w = 2 there
    // are 3 slots, and i = 5 erases slot 0, saved at i = 3.
    std::vector<double> overwritten(std::min(w + 1, n));
    const std::size_t ring = overwritten.size();

    SlidingOrderWindow window;
    for (std::size_t j = 0; j < std::min(w, n); ++j) {
        window.insert(samples[j]);
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (i + w < n) {
            window.insert(samples[i + w]);
        }
        const double input = samples[i];
        overwritten[i % ring] = input;
        samples[i] = output(window, input);
        if (i >= w) {
            window.erase(overwritten[(i - w) % ring]);
        }
    }
}
