#include "signalcore/filters/fitting/ColeColeRelaxation.h"

#include <cmath>
#include <stdexcept>

namespace {

constexpr double s_tiny = 1e-15; // eval's threshold of |z| = 0
// The interpolants' accuracy, a few times eval's (values of magnitude 1 at
// x = 0).
constexpr double s_interpolation_tolerance = 1e-14;

} // namespace

ColeColeRelaxation::ColeColeRelaxation(double c) : m_c(c) {
    if (c < 0.0)
        throw std::logic_error("alpha must be null or positive");
    if (c > 0.0 && c < 2.0 && c != 1.0)
        m_asymptotic.emplace(c);
    if (c < 1.0)
        m_contour.emplace(c);
    else if (m_asymptotic)
        m_interpolant.emplace([c](double x) { return mittagleffler::eval(-x, c); },
                              m_asymptotic->start(), s_interpolation_tolerance);
}

double ColeColeRelaxation::operator()(double y) const {
    const double x = std::pow(y, m_c);
    if (std::abs(x) < s_tiny)
        return 1.0;
    if (m_c == 1.0)
        return std::exp(-x);
    // eval of a NaN is NaN whatever c; worked out, it costs a contour per
    // call (a negative tau turns every reduced time after 0 into one).
    if (std::isnan(x))
        return x;
    if (!(x >= 0.0) || !(m_contour || m_interpolant))
        return mittagleffler::eval(-x, m_c);
    if (m_asymptotic && x >= m_asymptotic->start())
        return (*m_asymptotic)(x);
    return m_contour ? (*m_contour)(-x) : (*m_interpolant)(x);
}
