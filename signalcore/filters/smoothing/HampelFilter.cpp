/*
 * Replaces outliers by the median of a sliding window.
 */
#include "signalcore/filters/smoothing/HampelFilter.h"

#include "signalcore/filters/smoothing/SlidingWindowPass.h"

#include <cmath>

void HampelFilter::executeInPlace(std::vector<double>& samples, const HighPrecisionTime&) const {
    slidingWindowPass(samples, getScale(), [](const SlidingOrderWindow& window, double input) {
        const double median = window.upperMedian();
        // In a window with zero deviation the limit is 0, so any input different from the median
        // is replaced.
        const double limit = 4.0 * s_kappa * window.upperMedianAbsoluteDeviation();
        return std::abs(input - median) > limit ? median : input;
    });
}
