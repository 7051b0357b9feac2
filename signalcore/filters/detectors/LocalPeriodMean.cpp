/*
 * Picks the range of samples that stands for the level around a position and averages it; near
 * either end the range is shifted rather than cut short.
 */
#include "signalcore/filters/detectors/LocalPeriodMean.h"

#include <numeric>

namespace {

double meanOf(const std::vector<double>& samples, std::uint64_t first, std::uint64_t last) {
    const auto begin = samples.begin() + static_cast<std::ptrdiff_t>(first);
    const auto end = samples.begin() + static_cast<std::ptrdiff_t>(last);
    return std::accumulate(begin, end, 0.0) / static_cast<double>(last - first);
}

} // namespace

double localPeriodMean(const std::vector<double>& samples, std::uint64_t p, std::uint64_t period) {
    const std::uint64_t n = samples.size();
    const std::uint64_t h = period / 2;
    // n > h is tested before n - h, which would otherwise wrap around. With n = 100 and period =
    // 20, p = 50 averages [40, 60), p = 5 [0, 20) and p = 95 [80, 100).
    if (h > 0 && h < p && n > h && p < n - h) {
        return meanOf(samples, p - h, p + h);
    }
    if (h > 0 && period <= n) {
        if (p < h) {
            return meanOf(samples, 0, period);
        }
        if (n >= h && p > n - h) {
            return meanOf(samples, n - period, n);
        }
    }
    return meanOf(samples, 0, n);
}
