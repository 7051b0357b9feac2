#include "testsupport/recordings/ColeColeSpectrum.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace recordings {

namespace {

// The integrand decays as 2·e^(-|w|): beyond this half width it is below 1e-16.
constexpr double s_half_width = 38.0;
// The trapezoidal error is about exp(-2π·d / h) for a strip of half height d.
constexpr double s_strip_exponent = 40.0;

// Half height of the strip where the integrand stays bounded: the poles of
// 1 / (cosh w + cos cπ) lie at ±i(1 − c)π, and exp(-u·e^(w/c)) stays below 1
// while |Im w| < cπ/2. A margin keeps the rule away from both.
double stripHalfHeight(double c) {
    return 0.9 * std::min((1.0 - c) * std::numbers::pi, 0.5 * c * std::numbers::pi);
}

} // namespace

std::vector<Relaxation> coleColeSpectrum(double c) {
    if (!(c > 0.0 && c <= 1.0))
        throw std::domain_error("Cole-Cole exponent outside (0, 1]");
    if (c == 1.0)
        return {{0.0, 1.0}};
    const double theta = c * std::numbers::pi;
    const double step = 2.0 * std::numbers::pi * stripHalfHeight(c) / s_strip_exponent;
    const double scale = step * std::sin(theta) / (2.0 * std::numbers::pi * c);
    const int half = static_cast<int>(std::ceil(s_half_width / step));
    std::vector<Relaxation> spectrum;
    spectrum.reserve(2 * half + 1);
    for (int j = -half; j <= half; ++j) {
        const double w = j * step;
        spectrum.push_back({w / c, scale / (std::cosh(w) + std::cos(theta))});
    }
    return spectrum;
}

} // namespace recordings
