#include "signalcore/filters/fitting/MittagLefflerAsymptotic.h"

#include "signalcore/filters/fitting/LogGamma.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr int s_max_terms = 40;
constexpr double s_negligible = 1e-17;
const double s_log_rounding = std::log(std::numeric_limits<double>::epsilon() / 2.0);

// 1 / Gamma(1 - a); zero at the poles of Gamma.
double reciprocalGamma(double a) {
    const double argument = 1.0 - a;
    if (argument <= 0.0 && argument == std::floor(argument))
        return 0.0;
    return 1.0 / std::tgamma(argument);
}

} // namespace

MittagLefflerAsymptotic::MittagLefflerAsymptotic(double alpha)
    : m_alpha(alpha), m_pole_re(std::cos(std::numbers::pi / alpha)),
      m_pole_im(std::sin(std::numbers::pi / alpha)) {
    const double pi = std::numbers::pi;
    const double margin = std::cos(pi * alpha) < 0.0 ? std::abs(std::sin(pi * alpha)) : 1.0;
    const double scale = 1.0 + std::abs(std::tgamma(1.0 - alpha));
    // For x >= 1, 1 + |Gamma(1 - alpha)| x <= scale x, so K terms are enough
    // from x^K >= Gamma(alpha (K + 1)) scale / (pi m rounding) on.
    const double logFactor = std::log(scale / (pi * margin)) - s_log_rounding;
    for (int k = 1; k <= s_max_terms; ++k) {
        const double start = std::max(1.0, std::exp((logGamma(alpha * (k + 1)) + logFactor) / k));
        m_starts.push_back(start);
        m_coefficients.push_back((k % 2 == 1 ? 1.0 : -1.0) * reciprocalGamma(alpha * k));
    }
    // Past the fewest-start count, more terms only add error.
    const auto best = std::min_element(m_starts.begin(), m_starts.end());
    m_start = *best;
    m_starts.erase(best + 1, m_starts.end());
    m_coefficients.resize(m_starts.size());
}

double MittagLefflerAsymptotic::operator()(double x) const {
    std::size_t terms = 1;
    while (m_starts[terms - 1] > x)
        ++terms;
    const double u = 1.0 / x;
    double sum = 0.0;
    for (std::size_t n = terms; n > 0; --n)
        sum = (sum + m_coefficients[n - 1]) * u;
    if (m_alpha < 1.0)
        return sum;
    // The poles' modulus as eval computes it, for the same rounding.
    const double y = std::pow(x, 1.0 / m_alpha);
    const double damping = std::exp(y * m_pole_re);
    // Residues below the rounding of the sum (or y = +inf) change nothing.
    if (damping <= s_negligible * std::abs(sum))
        return sum;
    return sum + 2.0 / m_alpha * damping * std::cos(y * m_pole_im);
}
