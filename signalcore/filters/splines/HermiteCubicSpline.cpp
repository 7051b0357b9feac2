/*
 * Builds cubic pieces that match the ordinate and slope at both ends of their interval. The
 * two-argument constructor leaves fewer than three points to setShortSpline and otherwise
 * estimates slopes for Init; the three-argument one passes the given slopes straight on. Init
 * validates everything before it adds a piece.
 */
#include "signalcore/filters/splines/HermiteCubicSpline.h"

#include "signalcore/filters/splines/SplinePoints.h"

#include <stdexcept>

HermiteCubicSpline::HermiteCubicSpline(const std::vector<double>& x, const std::vector<double>& y) {
    requireSameLength(x, y);
    if (setShortSpline(x, y)) {
        return;
    }
    const std::size_t n = x.size();
    std::vector<double> slopes(n);
    // The order of the abscissas is still unchecked here; Init rejects descending or equal ones
    // before these slopes are used.
    slopes[0] = (y[1] - y[0]) / (x[1] - x[0]);
    for (std::size_t i = 1; i + 1 < n; ++i) {
        slopes[i] = (y[i + 1] - y[i - 1]) / (x[i + 1] - x[i - 1]);
    }
    slopes[n - 1] = (y[n - 1] - y[n - 2]) / (x[n - 1] - x[n - 2]);
    Init(x, y, slopes);
}

HermiteCubicSpline::HermiteCubicSpline(const std::vector<double>& x, const std::vector<double>& y,
                                       const std::vector<double>& slopes) {
    Init(x, y, slopes);
}

void HermiteCubicSpline::Init(const std::vector<double>& x, const std::vector<double>& y,
                              const std::vector<double>& slopes) {
    requireSameLength(x, y);
    if (slopes.size() != x.size()) {
        throw std::runtime_error("wrong number of slopes");
    }
    requireAscending(x);
    requireDistinct(x);
    if (x.empty()) {
        return;
    }
    const std::size_t n = x.size();
    // The loop below does not run for one point; with setEnd at the same point, the line extends
    // both ways.
    if (n == 1) {
        addPiece(x[0], CubicSplinePiece(y[0], slopes[0], 0.0, 0.0));
    }
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const double h = x[i + 1] - x[i];
        // c and d follow from requiring ordinate y[i + 1] and slope slopes[i + 1] at t = h. For h
        // = 1, ordinates 0 and 1 and zero slopes, c = 3 and d = -2.
        const double c =
            (3.0 * (y[i + 1] - y[i]) - 2.0 * h * slopes[i] - h * slopes[i + 1]) / (h * h);
        const double d =
            (h * slopes[i] + 2.0 * (y[i] - y[i + 1]) + h * slopes[i + 1]) / (h * h * h);
        addPiece(x[i], CubicSplinePiece(y[i], slopes[i], c, d));
    }
    setEnd(x[n - 1], y[n - 1]);
}
