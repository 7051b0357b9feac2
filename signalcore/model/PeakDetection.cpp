/*
 * Flags peaks in a series with 1 for high, -1 for low and 0 elsewhere, one flag per value. One
 * function compares a value with its two neighbours, the other with the mean and spread of the
 * `lag` filtered values before it.
 */
#include <cmath>
#include <numeric>
#include <stdexcept>

#include "signalcore/model/SignalTools.h"

std::vector<std::int8_t> peak_detection_max(const std::vector<double>& y, double threshold) {
    std::vector<std::int8_t> flags(y.size(), 0);
    for (std::size_t i = 1; i + 1 < y.size(); ++i) {
        // Written as a negation so that a NaN is skipped too.
        if (!(std::abs(y[i]) >= threshold))
            continue;
        if (y[i] > y[i - 1] && y[i] > y[i + 1])
            flags[i] = 1;
        else if (y[i] < y[i - 1] && y[i] < y[i + 1])
            flags[i] = -1;
    }
    return flags;
}

namespace {

struct RingStatistics {
    double mean;
    double deviation;
};

RingStatistics statistics(const std::vector<double>& ring) {
    const auto count = static_cast<double>(ring.size());
    const double mean = std::accumulate(ring.begin(), ring.end(), 0.0) / count;
    const double meanOfSquares = std::inner_product(ring.begin(), ring.end(), ring.begin(), 0.0) / count;
    // Rounding can push the difference slightly below zero when the values are nearly equal; abs
    // keeps the root from giving NaN.
    return {mean, std::sqrt(std::abs(meanOfSquares - mean * mean))};
}

}  // namespace

std::vector<std::int8_t> peak_detection_sliding(const std::vector<double>& y, std::uint64_t lag,
                                                double threshold, double influence) {
    std::vector<std::int8_t> flags(y.size(), 0);
    if (lag > y.size())
        throw std::invalid_argument("data is not long enough");
    if (lag == 0)
        return flags;
    std::vector<double> ring(y.begin(), y.begin() + static_cast<std::ptrdiff_t>(lag));
    RingStatistics ringStatistics = statistics(ring);
    for (std::size_t i = lag; i < y.size(); ++i) {
        double filtered = y[i];
        if (std::abs(y[i] - ringStatistics.mean) > ringStatistics.deviation * threshold) {
            flags[i] = y[i] > ringStatistics.mean ? 1 : -1;
            // A flagged value enters the ring damped: with influence 0.1, a previous 10 and a peak
            // of 20, it is stored as 11.
            filtered = (1.0 - influence) * ring[(i - 1) % lag] + influence * y[i];
        }
        ring[i % lag] = filtered;
        ringStatistics = statistics(ring);
    }
    return flags;
}
