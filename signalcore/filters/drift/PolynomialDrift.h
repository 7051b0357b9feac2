#pragma once

#include "signalcore/filters/drift/DriftCombination.h"
#include "signalcore/filters/drift/ExtractionWindow.h"

#include <cstdint>
#include <vector>

// The polynomial drift extractor of order a (1 to 4) over the window of the
// fronts: every sample that has a full span s = a * (period / 2) of samples
// ahead of it (forward) or behind it (reversed) becomes the alternating
// combination of order a, and the remaining span is filled with the output
// one period away (or, in a window shorter than s + period, with the
// output half a period away, negated). Samples outside the window become 0.
// Returns the largest change made to a filtered sample.
//
// A period below 2 changes nothing and gives 0. A window of at most s
// samples throws std::out_of_range "data too short" before any change; one
// of at most one period loses its mean instead (subtractWindowMean).
double extractPolynomialDrift(std::vector<double>& data, std::uint64_t period,
                              const std::vector<std::uint64_t>& fronts, unsigned order,
                              DriftDirection direction);

// The filtering and filling of extractPolynomialDrift over a given window
// and span, without its checks: the window must be longer than the span.
double filterWithCopiedTail(std::vector<double>& data, const ExtractionWindow& window,
                            std::uint64_t period, unsigned order, std::uint64_t span,
                            DriftDirection direction);
