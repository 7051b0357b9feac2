/*
 * Computes the front from the start and the period alone, without reading sample values or asking
 * for cancellation.
 */
#include "signalcore/filters/detectors/SamrelFrontDetector.h"

FrontDetector::Result SamrelFrontDetector::detect(ProgressCallback&,
                                                  const std::vector<double>& samples,
                                                  std::uint64_t start, double,
                                                  std::uint64_t period) const {
    const std::uint64_t halfPeriod = period / 2;
    if (start >= samples.size() || halfPeriod == 0) {
        return notFound();
    }
    // With period 20, start 25 gives (25 / 10 + 1) * 10 = 30, while start 30 stays.
    const std::uint64_t front =
        start % halfPeriod == 0 ? start : (start / halfPeriod + 1) * halfPeriod;
    if (front > samples.size()) {
        return notFound();
    }
    return {front, 1.0};
}
