#pragma once

namespace recordings {

// E_c(-x), the one-parameter Mittag-Leffler function at a negative argument,
// for 0 < c ≤ 1 and x ≥ 0: exp(-x) for c = 1, exp(x²)·erfc(x) for c = 1/2,
// and the relaxation-spectrum sum of coleColeSpectrum otherwise (absolute
// error about 1e-15). Throws std::domain_error for x < 0 or c outside (0, 1].
double mittagLefflerOfNegative(double c, double x);

} // namespace recordings
