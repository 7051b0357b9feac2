#pragma once

#include "signalcore/filters/splines/CubicSpline.h"

#include <vector>

// The cubic spline that passes through every point with a given slope
// there.
class HermiteCubicSpline : public CubicSpline {
public:
    HermiteCubicSpline() = default;
    // Slopes from the neighbours: one-sided at both ends, centred inside.
    // One point gives a constant, two points the line through both.
    HermiteCubicSpline(const std::vector<double>& x, const std::vector<double>& y);
    HermiteCubicSpline(const std::vector<double>& x, const std::vector<double>& y,
                       const std::vector<double>& slopes);
    HermiteCubicSpline(const HermiteCubicSpline&) = default;
    HermiteCubicSpline(HermiteCubicSpline&&) = default;
    HermiteCubicSpline& operator=(const HermiteCubicSpline&) = default;
    HermiteCubicSpline& operator=(HermiteCubicSpline&&) = default;
    ~HermiteCubicSpline() override = default;

private:
    // Throws std::runtime_error for x and y of different lengths, a slope
    // count that differs ("wrong number of slopes"), abscissas that
    // decrease, or two equal abscissas. One point gives the line through it
    // with its slope.
    void Init(const std::vector<double>& x, const std::vector<double>& y,
              const std::vector<double>& slopes);
};
