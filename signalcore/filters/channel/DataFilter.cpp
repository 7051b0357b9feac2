/*
 * Filters a copy, which may come back shorter than the input.
 */
#include "signalcore/filters/channel/DataFilter.h"

std::vector<double> DataFilter::execute(const std::vector<double>& samples) const {
    std::vector<double> copy = samples;
    executeInPlace(copy);
    return copy;
}
