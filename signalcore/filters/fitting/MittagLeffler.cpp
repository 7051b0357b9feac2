#include "signalcore/filters/fitting/MittagLeffler.h"

#include "signalcore/filters/fitting/LogGamma.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <numbers>
#include <stdexcept>
#include <vector>

// E_alpha(z) is the inverse Laplace transform, at time 1, of
// s^(alpha - 1) / (s^alpha - z). The transform has a branch point at the
// origin and poles s^alpha = z. The inversion integrates along a parabola
// mu (1 + i u)^2 that separates the singularities into those on its left
// (whose residues are added) and those on its right; the parabola's
// parameters are the ones of the admissible region between two
// singularities that needs the fewest quadrature nodes for the target
// accuracy.

namespace mittagleffler {
namespace {

using Complex = std::complex<double>;

constexpr double s_pi = std::numbers::pi;
constexpr double s_infinity = std::numeric_limits<double>::infinity();
constexpr double s_tiny = 1e-15;       // below this, |z| and strengths count as zero
constexpr double s_max_nodes = 200;    // more nodes than this relaxes the accuracy
constexpr int s_max_relaxations = 30;  // the accuracy cannot be relaxed past 1
constexpr int s_max_refinements = 100; // search for the unbounded region's factor

// Above this exponent the contour would need one pole per unit of alpha;
// the power series, whose terms fall off like 1 / Gamma(alpha k + 1),
// converges in a few terms instead.
constexpr double s_largest_contour_alpha = 64.0;
constexpr int s_max_series_terms = 4096;

const double s_log_epsilon = std::log(1e-15);            // target accuracy
const double s_log_eps = std::log(std::ldexp(1.0, -52)); // machine precision

// sum over k of z^k / Gamma(alpha k + 1), each term formed from logarithms
// so that neither factor overflows. NaN when z is not finite or when the
// terms are so much larger than their sum that no digit of it is left.
double powerSeries(double z, double alpha) {
    if (!std::isfinite(z))
        return std::numeric_limits<double>::quiet_NaN();
    const double logModulus = std::log(std::abs(z));
    double sum = 1.0;
    double largest = 1.0;
    for (int k = 1; k < s_max_series_terms; ++k) {
        const double magnitude = std::exp(k * logModulus - logGamma(alpha * k + 1.0));
        const double term = z < 0.0 && k % 2 == 1 ? -magnitude : magnitude;
        sum += term;
        largest = std::max(largest, magnitude);
        // Past the largest term the terms only fall.
        if (magnitude < largest && magnitude <= 1e-17 * std::abs(sum))
            break;
    }
    if (largest > 1e15 * std::abs(sum))
        return std::numeric_limits<double>::quiet_NaN();
    return sum;
}

double phiOf(const Complex& s) {
    return (s.real() + std::abs(s)) / 2.0;
}

// The poles s_k = |z|^(1/alpha) exp(i (theta + 2 k pi) / alpha) on the
// principal sheet with phi(s) > 0 (the ones a contour can leave on its
// left), sorted by phi.
std::vector<Complex> relevantPoles(double z, double alpha) {
    const double theta = z >= 0.0 ? 0.0 : s_pi;
    const double kMin = std::ceil(-alpha / 2.0 - theta / (2.0 * s_pi));
    const double kMax = std::floor(alpha / 2.0 - theta / (2.0 * s_pi));
    const double modulus = std::pow(std::abs(z), 1.0 / alpha);
    std::vector<Complex> poles;
    for (double k = kMin; k <= kMax; k += 1.0) {
        const Complex s = modulus * std::exp(Complex(0.0, (theta + 2.0 * k * s_pi) / alpha));
        if (phiOf(s) > s_tiny)
            poles.push_back(s);
    }
    std::sort(poles.begin(), poles.end(),
              [](const Complex& a, const Complex& b) { return phiOf(a) < phiOf(b); });
    return poles;
}

// Region between two singularities of strengths p (lower) and q (upper).
Contour boundedRegion(double phiLow, double phiHigh, double p, double q, double logEpsilon) {
    constexpr double factor = 1.01;
    const double fMax = std::exp(logEpsilon - s_log_eps);
    const double sqLow = std::sqrt(phiLow);
    const double threshold = 2.0 * std::sqrt(logEpsilon - s_log_eps);
    const double sqHigh = std::min(std::sqrt(phiHigh), threshold - sqLow);
    const bool pZero = p < s_tiny;
    const bool qZero = q < s_tiny;

    double fBar = factor;
    double sqBarLow = sqLow;
    double sqBarHigh = sqHigh;
    if (!pZero || !qZero) {
        double fMin = factor;
        if (pZero)
            fMin = sqLow > 0.0 ? factor * std::pow(sqLow / (sqHigh - sqLow), q) : factor;
        else if (qZero)
            fMin = factor * std::pow(sqHigh / (sqHigh - sqLow), p);
        else
            fMin = factor * (sqLow + sqHigh) / std::pow(sqHigh - sqLow, std::max(p, q));
        if (!(fMin < fMax))
            return {};
        if (!pZero && !qZero)
            fMin = std::max(fMin, 1.5);
        fBar = fMin + fMin / fMax * (fMax - fMin);
        if (pZero) {
            const double fq = std::pow(fBar, -1.0 / q);
            sqBarHigh = (2.0 * sqHigh - fq * sqLow) / (2.0 + fq);
        } else if (qZero) {
            const double fp = std::pow(fBar, -1.0 / p);
            sqBarLow = (2.0 * sqLow + fp * sqHigh) / (2.0 - fp);
        } else {
            const double fp = std::pow(fBar, -1.0 / p);
            const double fq = std::pow(fBar, -1.0 / q);
            const double w = -phiHigh / logEpsilon;
            const double den = 2.0 + w - (1.0 + w) * fp + fq;
            sqBarLow = ((2.0 + w + fq) * sqLow + fp * sqHigh) / den;
            sqBarHigh = (-(1.0 + w) * fq * sqLow + (2.0 + w - (1.0 + w) * fp) * sqHigh) / den;
        }
    }

    const double logEps = logEpsilon - std::log(fBar);
    const double w = -sqBarHigh * sqBarHigh / logEps;
    const double weighted = (1.0 + w) * sqBarLow + sqBarHigh;
    Contour contour;
    contour.mu = std::pow(weighted / (2.0 + w), 2);
    contour.h = -2.0 * s_pi / logEps * (sqBarHigh - sqBarLow) / weighted;
    contour.nodes = std::ceil(std::sqrt(1.0 - logEps / contour.mu) / contour.h);
    return contour;
}

// The last region, from the singularity of strength p to infinity.
Contour unboundedRegion(double phiLow, double p, double logEpsilon) {
    constexpr double fMin = 1.0;
    constexpr double fMax = 10.0;
    constexpr double fTarget = 5.0;
    const bool pZero = p < s_tiny;
    const double sqLow = std::sqrt(phiLow);
    double phiBar = phiLow > 0.0 ? phiLow * 1.01 : 0.01;
    double sqBar = std::sqrt(phiBar);

    double nodes = 0.0;
    double a = 0.0;
    double sqMu = 0.0;
    for (int round = 0; round < s_max_refinements; ++round) {
        const double ratio = logEpsilon / phiBar;
        nodes = std::ceil(phiBar / s_pi * (1.0 - 3.0 * ratio / 2.0 + std::sqrt(1.0 - 2.0 * ratio)));
        a = s_pi * nodes / phiBar;
        sqMu = sqBar * std::abs(4.0 - a) / std::abs(7.0 - std::sqrt(1.0 + 12.0 * a));
        const double fBar = std::pow((sqBar - sqLow) / sqMu, -p);
        if (pZero || (fMin < fBar && fBar < fMax))
            break;
        sqBar = std::pow(fTarget, -1.0 / p) * sqMu + sqLow;
        phiBar = sqBar * sqBar;
    }
    Contour contour;
    contour.mu = sqMu * sqMu;
    contour.h = (-3.0 * a - 2.0 + 2.0 * std::sqrt(1.0 + 12.0 * a)) / (4.0 - a) / nodes;
    contour.nodes = nodes;

    // Keep exp(mu) within what the round-off of the sum allows.
    const double threshold = logEpsilon - s_log_eps;
    if (contour.mu > threshold) {
        const double shift = pZero ? 0.0 : std::pow(fTarget, -1.0 / p) * std::sqrt(contour.mu);
        phiBar = std::pow(shift + sqLow, 2);
        if (phiBar < threshold) {
            const double w = std::sqrt(s_log_eps / (s_log_eps - logEpsilon));
            const double u = std::sqrt(-phiBar / s_log_eps);
            contour.mu = threshold;
            contour.nodes = std::ceil(w * logEpsilon / 2.0 / s_pi / (u * w - 1.0));
            contour.h = w / contour.nodes;
        } else {
            contour = {};
        }
    }
    return contour;
}

} // namespace

// Real part of h / (2 pi i) times the sum over k = -N .. N of
// exp(s_k) s_k^(alpha - 1) / (s_k^alpha - z) s'_k on s_k = mu (1 + i h k)^2.
// For real z the terms of k and -k are complex conjugates, so node k > 0
// carries twice its weight. Node k keeps its weight
// h / (2 pi i) exp(s_k) s_k^(alpha - 1) s'_k and its pole s_k^alpha.
ContourQuadrature::ContourQuadrature(const Contour& contour, double alpha) {
    const Complex scale = contour.h / Complex(0.0, 2.0 * s_pi);
    for (double k = 0.0; k <= contour.nodes; k += 1.0) {
        const double u = contour.h * k;
        const Complex s = contour.mu * std::pow(Complex(1.0, u), 2);
        const Complex ds = 2.0 * contour.mu * Complex(-u, 1.0);
        const Complex weight =
            (k > 0.0 ? 2.0 : 1.0) * scale * std::exp(s) * std::pow(s, alpha - 1.0) * ds;
        const Complex pole = std::pow(s, alpha);
        m_weight_re.push_back(weight.real());
        m_weight_im.push_back(weight.imag());
        m_pole_re.push_back(pole.real());
        m_pole_im.push_back(pole.imag());
    }
}

namespace {

// Arguments up to this size leave |p - z|^2 far from overflow.
constexpr double s_moderate = 1e150;

// Re(w / d) = (Re w Re d + Im w Im d) / |d|^2, for moderate d.
struct DirectQuotient {
    double operator()(double wRe, double wIm, double dRe, double dIm) const {
        return (wRe * dRe + wIm * dIm) / (dRe * dRe + dIm * dIm);
    }
};

// Re(w / d), scaled by the larger part of d (Smith's division) so that no
// square overflows however large d is.
struct ScaledQuotient {
    double operator()(double wRe, double wIm, double dRe, double dIm) const {
        if (std::abs(dRe) >= std::abs(dIm)) {
            const double r = dIm / dRe;
            return (wRe + wIm * r) / (dRe + dIm * r);
        }
        const double r = dRe / dIm;
        return (wRe * r + wIm) / (dRe * r + dIm);
    }
};

} // namespace

template <typename Quotient>
double ContourQuadrature::sum(double z, const Quotient& quotient) const {
    const std::size_t count = m_weight_re.size();
    double total = 0.0;
#pragma omp simd reduction(+ : total)
    for (std::size_t k = 0; k < count; ++k)
        total += quotient(m_weight_re[k], m_weight_im[k], m_pole_re[k] - z, m_pole_im[k]);
    return total;
}

double ContourQuadrature::integral(double z) const {
    return std::abs(z) < s_moderate ? sum(z, DirectQuotient{}) : sum(z, ScaledQuotient{});
}

namespace {

// Along the negative axis, 0 <= alpha <= 1 leaves no pole with phi > 0: the
// only region is the unbounded one from the origin, of strength 0.
Contour poleFreeContour() {
    return unboundedRegion(0.0, 0.0, s_log_epsilon);
}

} // namespace

double eval(double z, double alpha) {
    if (alpha < 0.0)
        throw std::logic_error("alpha must be null or positive");
    if (std::abs(z) < s_tiny)
        return 1.0;
    if (alpha > s_largest_contour_alpha)
        return powerSeries(z, alpha);

    // Singularities: the origin, the poles, and infinity as the upper end of
    // the last region. Region j lies between singularities j and j + 1.
    const std::vector<Complex> poles = relevantPoles(z, alpha);
    const std::size_t regionCount = poles.size() + 1;
    std::vector<double> phi{0.0};
    for (const Complex& s : poles)
        phi.push_back(phiOf(s));
    phi.push_back(s_infinity);
    const double originStrength = std::max(0.0, -2.0 * alpha);

    std::vector<std::size_t> admissible;
    for (std::size_t j = 0; j < regionCount; ++j)
        if (phi[j] < s_log_epsilon - s_log_eps && phi[j] < phi[j + 1])
            admissible.push_back(j);

    Contour best;
    std::size_t bestRegion = 0;
    double logEpsilon = s_log_epsilon;
    static const double s_log_ten = std::log(10.0);
    for (int round = 0; round < s_max_relaxations; ++round, logEpsilon += s_log_ten) {
        best = {};
        for (std::size_t j : admissible) {
            const double p = j == 0 ? originStrength : 1.0;
            const Contour contour = j + 1 < regionCount
                                        ? boundedRegion(phi[j], phi[j + 1], p, 1.0, logEpsilon)
                                        : unboundedRegion(phi[j], p, logEpsilon);
            if (contour.nodes < best.nodes) {
                best = contour;
                bestRegion = j;
            }
        }
        if (best.nodes <= s_max_nodes)
            break;
    }
    if (!std::isfinite(best.nodes))
        return std::numeric_limits<double>::quiet_NaN();

    double result = ContourQuadrature(best, alpha).integral(z);
    for (std::size_t j = bestRegion; j < poles.size(); ++j)
        result += (std::exp(poles[j]) / alpha).real();
    return result;
}

NegativeAxis::NegativeAxis(double alpha) : m_quadrature(poleFreeContour(), alpha) {}

} // namespace mittagleffler
