/*
 * Fits a cubic spline that trades closeness to the points against curvature. The constructor
 * validates, leaves fewer than three points to setShortSpline, and then takes the straight line
 * for lambda 0 or the linear system for other values. Both paths only add pieces; the constructor
 * sets the end point afterwards.
 */
#include "signalcore/filters/splines/SmoothingCubicSpline.h"

#include "signalcore/filters/splines/SplinePoints.h"

#include <stdexcept>

SmoothingCubicSpline::SmoothingCubicSpline(const std::vector<double>& x,
                                           const std::vector<double>& y, double lambda) {
    // The negated form also rejects a NaN lambda, for which both comparisons are false.
    if (!(lambda >= 0.0 && lambda <= 1.0)) {
        throw std::runtime_error("smoothing parameter must be between 0 and 1");
    }
    requireAscending(x);
    requireSameLength(x, y);
    if (setShortSpline(x, y)) {
        return;
    }
    requireDistinct(x);
    // Needs its own path because the weight below divides by lambda. That weight is 2/3 for lambda
    // 0.5 and 0 for lambda 1, where the ordinates stay as given.
    if (lambda == 0.0) {
        setLeastSquaresLine(x, y);
    } else {
        setSmoothedPieces(x, y, 2.0 * (1.0 - lambda) / (3.0 * lambda));
    }
    setEnd(x.back(), y.back());
}

// Reinsch's scheme: the halved second derivatives c solve the symmetric
// pentadiagonal system (mu Q'Q + R) c = Q'y, and the smoothed ordinates
// are a = y - mu Q c. Arrays are indexed by point; entries outside
// 1 .. n-2 stay 0.
void SmoothingCubicSpline::setSmoothedPieces(const std::vector<double>& x,
                                             const std::vector<double>& y, double mu) {
    const std::size_t n = x.size();
    std::vector<double> h(n - 1), r(n, 0.0), f(n, 0.0), p(n, 0.0), q(n + 1, 0.0);
    for (std::size_t i = 0; i + 1 < n; ++i) {
        h[i] = x[i + 1] - x[i];
        r[i] = 3.0 / h[i];
    }
    for (std::size_t i = 1; i + 1 < n; ++i) {
        f[i] = -(r[i - 1] + r[i]);
        p[i] = 2.0 * (x[i + 1] - x[i - 1]);
        q[i] = 3.0 * (y[i + 1] - y[i]) / h[i] - 3.0 * (y[i] - y[i - 1]) / h[i - 1];
    }
    std::vector<double> u(n, 0.0), v(n, 0.0), w(n, 0.0);
    // u is the diagonal, v and w the first and second off-diagonals; symmetry makes one side
    // enough. Neighbouring columns of Q share two rows, hence the two products in v, and columns
    // two apart share one.
    for (std::size_t i = 1; i + 1 < n; ++i) {
        u[i] = mu * (r[i - 1] * r[i - 1] + f[i] * f[i] + r[i] * r[i]) + p[i];
        v[i] = mu * r[i] * (f[i] + f[i + 1]) + h[i];
        w[i] = mu * r[i] * r[i + 1];
    }

    // LDL' factorisation, then the forward, diagonal and backward solves.
    v[1] /= u[1];
    w[1] /= u[1];
    // Overwrites u with D, and v and w with the subdiagonals of L. The zero entries at index 0 let
    // k = 2 use the general formula. u[k] must be final before v[k] and w[k] are divided by it.
    for (std::size_t k = 2; k + 1 < n; ++k) {
        u[k] = u[k] - u[k - 2] * w[k - 2] * w[k - 2] - u[k - 1] * v[k - 1] * v[k - 1];
        v[k] = (v[k] - u[k - 1] * v[k - 1] * w[k - 1]) / u[k];
        w[k] = w[k] / u[k];
    }
    for (std::size_t k = 2; k + 1 < n; ++k) {
        q[k] = q[k] - v[k - 1] * q[k - 1] - w[k - 2] * q[k - 2];
    }
    for (std::size_t k = 1; k + 1 < n; ++k) {
        q[k] /= u[k];
    }
    // Runs from n - 3 down to 1: q[n - 2] is already final, and q[n - 1] is still 0, so the first
    // step needs no special case.
    for (std::size_t k = n - 2; k-- > 1;) {
        q[k] = q[k] - v[k] * q[k + 1] - w[k] * q[k + 2];
    }
    std::vector<double> c(n, 0.0);
    for (std::size_t k = 1; k + 1 < n; ++k) {
        c[k] = q[k];
    }

    std::vector<double> a(n);
    // Points (0,0), (1,1), (2,0) with mu = 2/3 give c[1] = -6 / 40 = -0.15 and smoothed ordinates
    // 0.3, 0.4, 0.3, whose sum is still 1.
    for (std::size_t i = 0; i < n; ++i) {
        const double before = i == 0 ? 0.0 : r[i - 1] * c[i - 1];
        const double after = i + 1 < n ? r[i] * c[i + 1] : 0.0;
        a[i] = y[i] - mu * (before + f[i] * c[i] + after);
    }
    // The usual term in c[0] is absent because c[0] is 0.
    double b = (a[1] - a[0]) / h[0] - h[0] * c[1] / 3.0;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        if (i > 0) {
            // Adds the slope change over the previous interval, which keeps the first derivative
            // continuous at x[i].
            b += h[i - 1] * (c[i - 1] + c[i]);
        }
        addPiece(x[i], CubicSplinePiece(a[i], b, c[i], (c[i + 1] - c[i]) / (3.0 * h[i])));
    }
}

// The limit of infinite smoothing: one straight line fitted by least
// squares, carried by the piece of every interval.
void SmoothingCubicSpline::setLeastSquaresLine(const std::vector<double>& x,
                                               const std::vector<double>& y) {
    const double n = static_cast<double>(x.size());
    double meanX = 0.0, meanY = 0.0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        meanX += x[i] / n;
        meanY += y[i] / n;
    }
    double sxy = 0.0, sxx = 0.0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        sxy += (x[i] - meanX) * (y[i] - meanY);
        sxx += (x[i] - meanX) * (x[i] - meanX);
    }
    // sxx is positive here, as the caller has already required distinct abscissas.
    const double slope = sxy / sxx;
    for (std::size_t i = 0; i + 1 < x.size(); ++i) {
        addPiece(x[i], CubicSplinePiece(meanY + slope * (x[i] - meanX), slope, 0.0, 0.0));
    }
}
