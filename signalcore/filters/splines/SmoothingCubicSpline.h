#pragma once

#include "signalcore/filters/splines/CubicSpline.h"

#include <vector>

// The cubic spline g that minimises
//   lambda * sum_i (y_i - g(x_i))^2 + (1 - lambda) * integral of g''^2,
// so lambda 1 interpolates (the natural spline) and smaller values smooth
// more; lambda 0 gives the least-squares line. Its end point is the last
// input point itself, not the smoothed value there.
class SmoothingCubicSpline : public CubicSpline {
public:
    SmoothingCubicSpline() = default;
    // Throws std::runtime_error for lambda outside [0, 1], abscissas that
    // decrease, lengths that differ, or (three points or more) two equal
    // abscissas.
    SmoothingCubicSpline(const std::vector<double>& x, const std::vector<double>& y, double lambda);
    SmoothingCubicSpline(const SmoothingCubicSpline&) = default;
    SmoothingCubicSpline(SmoothingCubicSpline&&) = default;
    SmoothingCubicSpline& operator=(const SmoothingCubicSpline&) = default;
    SmoothingCubicSpline& operator=(SmoothingCubicSpline&&) = default;
    ~SmoothingCubicSpline() override = default;

private:
    void setSmoothedPieces(const std::vector<double>& x, const std::vector<double>& y, double mu);
    void setLeastSquaresLine(const std::vector<double>& x, const std::vector<double>& y);
};
