#pragma once

namespace mittagleffler {

// The one-parameter Mittag-Leffler function E_alpha(z) = sum over k >= 0 of
// z^k / Gamma(alpha k + 1), for real z, evaluated by inverting its Laplace
// transform on an optimal parabolic contour (Garrappa's method) to about
// 1e-15. E_0(z) = 1 / (1 - z), E_1(z) = exp(z), E_2(-x^2) = cos(x).
// Throws std::logic_error "alpha must be null or positive" for alpha < 0.
double eval(double z, double alpha);

} // namespace mittagleffler
