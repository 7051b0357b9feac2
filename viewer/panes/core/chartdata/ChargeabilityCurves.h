#pragma once

#include "viewer/panes/core/chartdata/SubsetSink.h"

#include <cstdint>
#include <span>
#include <vector>

class InjectionResult;

// The subsets of a chargeability chart. Per polarity: its curve, the lower
// and upper bound of its error band, its Cole-Cole model and its window
// chargeabilities; then the curve and the windows averaged over both
// polarities ("PP").
enum ChargeabilitySubset : unsigned {
    negativeCurveSubset = 0,
    positiveCurveSubset = 1,
    negativeErrorLowSubset = 2,
    negativeErrorUpSubset = 3,
    positiveErrorLowSubset = 4,
    positiveErrorUpSubset = 5,
    negativeModelSubset = 6,
    positiveModelSubset = 7,
    positiveWindowsSubset = 8,
    negativeWindowsSubset = 9,
    ppCurveSubset = 10,
    ppWindowsSubset = 11,
    chargeabilitySubsetCount = 12,
};

// What a chargeability chart shows: the rising part (during the injection)
// or the decay, the polarity curves with their bands and windows, the
// polarity models.
struct ChargeabilityDisplay {
    bool rising = false;
    bool errorGraph = false;
    bool showColeCole = false;
};

// The times of the curve samples: sample i of a curve of `count` values at
// (firstBoundary + i) x samplePeriod seconds.
std::vector<double> curveTimes(std::size_t count, std::uint64_t firstBoundary, double samplePeriod);

// The middle of each window between consecutive boundaries (in samples), in
// seconds; none for fewer than two boundaries.
std::vector<double> windowCentres(std::span<const std::uint64_t> boundaries, double samplePeriod);

// Writes the twelve subsets of the result's part in mV/V. The curve times
// run one per value of the positive rising curve from the first window
// boundary, `curvePeriod` seconds apart; the window centres use the sampling
// period of the result's V start. The decay of a result without off time
// (InjectionType::RhoOnly) has no curve: its curve times, polarity curves,
// bands and models are gaps. Subsets not shown are gaps. Throws
// std::out_of_range for curves without any window boundary, std::range_error
// "invalid number of error values" for a polarity curve and error of
// different lengths (with the error graph), std::logic_error for a result
// without V channel; what the sink refuses stops the filling as well.
void fillChargeability(SubsetSink& sink, const InjectionResult& result, double curvePeriod,
                       const ChargeabilityDisplay& display);

// Leaves the chart without any point.
void clearChargeability(SubsetSink& sink);
