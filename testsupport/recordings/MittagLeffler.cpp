#include "testsupport/recordings/MittagLeffler.h"

#include "testsupport/recordings/ColeColeSpectrum.h"
#include "testsupport/recordings/ScaledErfc.h"

#include <cmath>
#include <stdexcept>

namespace recordings {

double mittagLefflerOfNegative(double c, double x) {
    if (x < 0.0)
        throw std::domain_error("Mittag-Leffler argument must not be positive");
    if (c == 1.0)
        return std::exp(-x);
    if (c == 0.5)
        return scaledErfc(x);
    // E_c(-x) = E_c(-u^c) with u = x^(1/c); exp(logRate)·u in logarithms so
    // that neither factor overflows.
    const double logU = std::log(x) / c;
    double sum = 0.0;
    for (const Relaxation& relaxation : coleColeSpectrum(c))
        sum += relaxation.weight * std::exp(-std::exp(relaxation.logRate + logU));
    return sum;
}

} // namespace recordings
