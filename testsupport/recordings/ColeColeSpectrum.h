#pragma once

#include <vector>

namespace recordings {

// One relaxation of the Cole-Cole spectrum: a decay exp(-exp(logRate)·u)
// in the reduced time u = t / τ, of the given weight.
struct Relaxation {
    double logRate;
    double weight;
};

// The Cole-Cole step response as a sum of decays, for 0 < c ≤ 1:
//   E_c(-u^c) = Σ weight · exp(-exp(logRate)·u)   for u ≥ 0.
// c = 1 is the single decay exp(-u). For c < 1 the sum is the trapezoidal
// rule, on w = c·ln(rate), of the completely monotone representation
//   E_c(-u^c) = sin(cπ) / (2πc) ∫ exp(-u·e^(w/c)) / (cosh w + cos cπ) dw,
// whose integrand is analytic in a strip about the real axis, so that the
// rule converges geometrically; the sum is within about 1e-15 of the
// function for every u ≥ 0. Throws std::domain_error outside (0, 1].
std::vector<Relaxation> coleColeSpectrum(double c);

} // namespace recordings
