#pragma once

#include "signalcore/filters/splines/CubicSpline.h"

#include <vector>

// The interpolating cubic spline with zero second derivative at both ends.
class NaturalCubicSpline : public CubicSpline {
public:
    NaturalCubicSpline() = default;
    // Throws std::runtime_error for lengths that differ, abscissas that
    // decrease, or (three points or more) two equal abscissas.
    NaturalCubicSpline(const std::vector<double>& x, const std::vector<double>& y);
    NaturalCubicSpline(const NaturalCubicSpline&) = default;
    NaturalCubicSpline(NaturalCubicSpline&&) = default;
    NaturalCubicSpline& operator=(const NaturalCubicSpline&) = default;
    NaturalCubicSpline& operator=(NaturalCubicSpline&&) = default;
    ~NaturalCubicSpline() override = default;
};
