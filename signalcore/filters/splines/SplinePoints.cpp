/*
 * Validates spline points by throwing on the first breach; both abscissa checks look for one
 * offending pair of neighbours, so empty and single-point input passes them.
 */
#include "signalcore/filters/splines/SplinePoints.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

void requireSameLength(const std::vector<double>& x, const std::vector<double>& y) {
    if (x.size() != y.size()) {
        throw std::runtime_error("number of x and y coordinates must be the same");
    }
}

void requireAscending(const std::vector<double>& x) {
    if (std::adjacent_find(x.begin(), x.end(), std::greater<>()) != x.end()) {
        throw std::runtime_error("points must have an increasing abscissa");
    }
}

void requireDistinct(const std::vector<double>& x) {
    // Only neighbours are compared: {1, 2, 1} passes, so this finds every duplicate only in
    // ascending points.
    if (std::adjacent_find(x.begin(), x.end()) != x.end()) {
        throw std::runtime_error("points must have distinct abscissas");
    }
}
