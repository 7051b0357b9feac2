#pragma once

#include "signalcore/filters/drift/DriftCombination.h"

#include <cstdint>
#include <vector>

// The newer polynomial drift extractor of order a (1 to 4) over the window
// of the fronts. Walking from the window's leading side (its start for the
// forward form, its end for the reversed form), samples take the
// alternating combination of order a until a + 1 half periods remain; each
// of the following half periods drops one order, cross-fading linearly
// from order k to order k - 1 (for k = 1, to the output one period back);
// the last half period repeats the output one period back. Samples outside
// the window become 0. Returns the largest change made to a filtered
// sample.
//
// A period below 2 changes nothing and gives 0. A window of at most
// a * (period / 2) samples throws std::out_of_range "data too short" before
// any change; one of at most one period loses its mean instead.
double extractNewPolynomialDrift(std::vector<double>& data, std::uint64_t period,
                                 const std::vector<std::uint64_t>& fronts, unsigned order,
                                 DriftDirection direction);
