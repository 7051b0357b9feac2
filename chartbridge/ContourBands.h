#pragma once

#include <array>
#include <vector>

namespace contour {

// A corner of a contour cell: position and value.
struct ValuePoint {
    double x;
    double y;
    double value;
};

// The part of a triangle where the value, linear across it, lies within
// [low, high] (bounds may be infinite): a convex polygon, empty when the
// triangle lies outside the band.
std::vector<ValuePoint> clipToBand(const std::array<ValuePoint, 3>& triangle, double low,
                                   double high);

// The band of a value: bands are `step` wide from `origin`, the first and
// the last open-ended; a step of 0 (or less) puts every value in band 0.
int bandOf(double value, double origin, double step, int bandCount);

} // namespace contour
