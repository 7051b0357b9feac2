/*
 * Moves a window along the record one sample at a time, works out its mean and deviation afresh,
 * and tests a sample beyond it, first against the deviation and then against the local level. The
 * first window to pass both ends the search.
 */
#include "signalcore/filters/detectors/ZFrontDetector.h"

#include "commonkit/ProgressCallback.h"
#include "signalcore/filters/detectors/LocalPeriodMean.h"

#include <algorithm>
#include <cmath>

FrontDetector::Result ZFrontDetector::detect(ProgressCallback& progress,
                                             const std::vector<double>& samples,
                                             std::uint64_t start, double,
                                             std::uint64_t period) const {
    const std::uint64_t n = samples.size();
    if (start >= n) {
        return notFound();
    }
    const std::uint64_t width = std::max<std::uint64_t>(period / 32, 10);
    for (std::uint64_t j = start > width ? start - width : 0;; ++j) {
        // Keeps the reported index j + width + 4 inside the record.
        if (progress.IsCancelled() || width >= n || j + width + 4 >= n) {
            return notFound();
        }
        double sum = 0.0;
        double squares = 0.0;
        for (std::uint64_t i = j; i < j + width; ++i) {
            sum += samples[i];
            squares += samples[i] * samples[i];
        }
        const double mean = sum / static_cast<double>(width);
        // Rounding can make the variance slightly negative, which the square root could not take.
        const double deviation =
            std::sqrt(std::abs(squares / static_cast<double>(width) - mean * mean));
        const double tested = samples[j + width + 1];
        // When the deviation comes out as 0, any difference from the mean passes, and the level
        // test decides.
        if (std::abs(tested - mean) > 7.0 * deviation) {
            const double level = localPeriodMean(samples, j, period);
            if (std::abs(tested - level) > std::abs(mean - level)) {
                return {j + width + 4, tested - mean};
            }
        }
    }
}
