/*
 * Prepares the stack chart: evenly spaced times, and the curve with its optional error band
 * written through the sink. The point count is set before any subset, and both bounds are written
 * in either case, as values or as gaps.
 */
#include "viewer/panes/core/chartdata/StackCurves.h"

#include "chartbridge/ChartTypes.h"

#include <stdexcept>

std::vector<double> sampleTimes(std::size_t count, double samplePeriod) {
    std::vector<double> times(count);
    for (std::size_t i = 0; i < count; ++i) {
        times[i] = static_cast<double>(i) * samplePeriod;
    }
    return times;
}

void fillStackSubsets(SubsetSink& sink, std::span<const double> x, std::span<const double> v,
                      std::span<const double> e, bool withBand) {
    sink.setPointCount(static_cast<unsigned>(x.size()));
    sink.fillSubset(stackSubset, x, v);
    if (!withBand) {
        const std::vector<double> gaps(x.size(), chart::s_null_value);
        sink.fillSubset(stackUpperBoundSubset, x, gaps);
        sink.fillSubset(stackLowerBoundSubset, x, gaps);
        return;
    }
    // Checked only with the band, so e may be empty without it. A value of 2 with an error of 0.5
    // gives the bounds 2.5 and 1.5.
    if (v.size() != e.size()) {
        throw std::range_error("invalid number of error values");
    }
    std::vector<double> upper(v.size());
    std::vector<double> lower(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
        upper[i] = v[i] + e[i];
        lower[i] = v[i] - e[i];
    }
    sink.fillSubset(stackUpperBoundSubset, x, upper);
    sink.fillSubset(stackLowerBoundSubset, x, lower);
}
