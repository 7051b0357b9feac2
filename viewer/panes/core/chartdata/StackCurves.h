#pragma once

#include "viewer/panes/core/chartdata/SubsetSink.h"

#include <cstddef>
#include <span>
#include <vector>

// The subsets of the stack chart.
enum StackSubset : unsigned {
    stackSubset = 0,
    stackUpperBoundSubset = 1,
    stackLowerBoundSubset = 2,
    stackSubsetCount = 3,
};

// count times from 0, one sample period apart (seconds).
std::vector<double> sampleTimes(std::size_t count, double samplePeriod);

// The stacked period v at the times x, and with the band its upper (v + e)
// and lower (v - e) bound; without it both bounds are gaps. One point per
// time. With the band, e must have one value per value of v, otherwise
// std::range_error "invalid number of error values" once v is written.
void fillStackSubsets(SubsetSink& sink, std::span<const double> x, std::span<const double> v,
                      std::span<const double> e, bool withBand);
