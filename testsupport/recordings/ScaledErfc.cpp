#include "testsupport/recordings/ScaledErfc.h"

#include <cmath>
#include <numbers>

namespace recordings {

namespace {

// Below this the direct product keeps full precision: x² is exact to one
// rounding, so exp(x²) loses at most x² ulps.
constexpr double s_direct_limit = 4.0;
// Depth of Laplace's continued fraction; at x = 4 it has converged to
// double precision long before.
constexpr int s_fraction_depth = 80;

// 1 / (x + (1/2) / (x + 1 / (x + (3/2) / (x + ...)))) / √π, evaluated from
// the bottom up.
double continuedFraction(double x) {
    double tail = x;
    for (int k = s_fraction_depth; k >= 1; --k)
        tail = x + 0.5 * k / tail;
    return 1.0 / (tail * std::sqrt(std::numbers::pi));
}

} // namespace

double scaledErfc(double x) {
    if (x < s_direct_limit)
        return std::exp(x * x) * std::erfc(x);
    return continuedFraction(x);
}

} // namespace recordings
