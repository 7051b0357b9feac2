/*
 * Replaces samples by the upper median of the ordered window slidingWindowPass keeps around them;
 * the input value and sample time are ignored.
 */
#include "signalcore/filters/smoothing/MedianSmoothingFilter.h"

#include "signalcore/filters/smoothing/SlidingWindowPass.h"

void MedianSmoothingFilter::executeInPlace(std::vector<double>& samples,
                                           const HighPrecisionTime&) const {
    slidingWindowPass(samples, getScale(), [](const SlidingOrderWindow& window, double) {
        return window.upperMedian();
    });
}
