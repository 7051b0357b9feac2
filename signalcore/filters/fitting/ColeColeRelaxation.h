#pragma once

#include "signalcore/filters/fitting/MittagLeffler.h"
#include "signalcore/filters/fitting/MittagLefflerAsymptotic.h"
#include "signalcore/filters/fitting/PiecewiseChebyshev.h"

#include <optional>

// The relaxation of the Cole-Cole model, E_c(-y^c) at the reduced time
// y = t / tau, for one exponent c and any number of y: equal, to rounding,
// to mittagleffler::eval(-std::pow(y, c), c), with the work that depends on
// c alone done once. With x = y^c:
// - |x| < 1e-15: 1, as eval;
// - c = 1: exp(-x);
// - from the start of the asymptotic expansion on (0 < c < 2): the
//   expansion;
// - below it, for 0 <= c < 1: eval's own contour, whose nodes do not depend
//   on x there;
// - below it, for 1 < c < 2: Chebyshev interpolants of eval;
// - x NaN (y < 0 for most c, y NaN): NaN, as eval;
// - anything else (c >= 2, x < 0): eval itself.
// Throws std::logic_error "alpha must be null or positive" for c < 0, as
// eval.
class ColeColeRelaxation {
public:
    explicit ColeColeRelaxation(double c);

    double exponent() const { return m_c; }
    double operator()(double y) const;

private:
    double m_c;
    std::optional<MittagLefflerAsymptotic> m_asymptotic;
    std::optional<mittagleffler::NegativeAxis> m_contour;
    std::optional<PiecewiseChebyshev> m_interpolant;
};
