/*
 * Solves for the halved second derivatives at the points with one forward and one backward sweep,
 * then derives the pieces from neighbouring values. Fewer than three points go to setShortSpline,
 * as there is no inner point to solve for.
 */
#include "signalcore/filters/splines/NaturalCubicSpline.h"

#include "signalcore/filters/splines/SplinePoints.h"

NaturalCubicSpline::NaturalCubicSpline(const std::vector<double>& x, const std::vector<double>& y) {
    requireSameLength(x, y);
    requireAscending(x);
    if (setShortSpline(x, y)) {
        return;
    }
    requireDistinct(x);
    const std::size_t n = x.size();
    std::vector<double> h(n - 1);
    for (std::size_t i = 0; i + 1 < n; ++i) {
        h[i] = x[i + 1] - x[i];
    }
    // Forward elimination of the tridiagonal system for c (the halved
    // second derivatives), with c[0] = c[n-1] = 0.
    std::vector<double> mu(n, 0.0);
    std::vector<double> z(n, 0.0);
    for (std::size_t i = 1; i + 1 < n; ++i) {
        const double alpha = 3.0 * ((y[i + 1] - y[i]) / h[i] - (y[i] - y[i - 1]) / h[i - 1]);
        // Stays positive for ascending distinct abscissas because mu is below 1, so no pivoting is
        // needed.
        const double l = 2.0 * (x[i + 1] - x[i - 1]) - h[i - 1] * mu[i - 1];
        mu[i] = h[i] / l;
        z[i] = (alpha - h[i - 1] * z[i - 1]) / l;
    }
    std::vector<double> c(n, 0.0);
    // Runs from n - 2 down to 0, since c[j + 1] must be known first. Points (0,0), (1,1), (2,0)
    // give c[1] = -6 / 4 = -1.5 and a first piece with b = 1.5, d = -0.5.
    for (std::size_t j = n - 1; j-- > 0;) {
        c[j] = z[j] - mu[j] * c[j + 1];
        const double b = (y[j + 1] - y[j]) / h[j] - h[j] * (c[j + 1] + 2.0 * c[j]) / 3.0;
        const double d = (c[j + 1] - c[j]) / (3.0 * h[j]);
        addPiece(x[j], CubicSplinePiece(y[j], b, c[j], d));
    }
    setEnd(x[n - 1], y[n - 1]);
}
