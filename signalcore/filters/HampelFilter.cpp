/*
 * Replaces a sample by its window's upper median when it strays too far from it.
 */
#include "signalcore/filters/HampelFilter.h"

#include <cmath>

#include "signalcore/filters/SlidingWindowPass.h"

void HampelFilter::executeInPlace(std::vector<double>& samples, const HighPrecisionTime&) const {
    slidingWindowPass(samples, getScale(), [](const SlidingOrderWindow& window, double input) {
        const double median = window.upperMedian();
        const double limit = 4.0 * s_kappa * window.upperMedianAbsoluteDeviation();
        // A NaN on either side compares false, so the input stays.
        return std::abs(input - median) > limit ? median : input;
    });
}
