/*
 * Subtracts a median level, which a few outliers barely move, either once for the whole record or
 * through subtractRunningLevel with RunningMedian.
 */
#include "signalcore/filters/drift/MedianSubtractingFilter.h"

#include "signalcore/filters/drift/RunningLevelSubtraction.h"
#include "signalcore/filters/drift/RunningMedian.h"
#include "signalcore/model/Median.h"

#include <cmath>

double MedianSubtractingFilter::executeInPlace(std::vector<double>& data, std::uint64_t period,
                                               const HighPrecisionTime&,
                                               const std::vector<std::uint64_t>&,
                                               InjectionType) const {
    if (data.empty() || period < 2) {
        return 0.0;
    }
    if (period >= data.size()) {
        // The level is taken before the loop overwrites the samples it is read from. Samples 1, 2,
        // 9 have level 2 and become -1, 0, 7.
        const double level = median(data.cbegin(), data.cend());
        for (double& x : data) {
            x -= level;
        }
        return std::abs(level);
    }
    return subtractRunningLevel<RunningMedian>(data, static_cast<std::size_t>(period));
}
