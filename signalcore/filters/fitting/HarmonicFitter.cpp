/*
 * Fits a constant plus sine and cosine factors for the harmonics of a given frequency. The
 * parameter vector carries the harmonic count and the frequency as fixed entries, so the static
 * model needs nothing from the object, followed by the offset and one sine and cosine pair per
 * harmonic. Minimize copies the fitted entries into the object, where the one-argument model reads
 * them to evaluate the curve. The factors are 1 before a fit and 0 after a failed one.
 */
#include "signalcore/filters/fitting/HarmonicFitter.h"

#include "platform/minimizer/Functor.h"
#include "platform/minimizer/Minuit2Minimizer.h"
#include "signalcore/filters/fitting/FitPattern.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <stdexcept>
#include <string>

namespace {

constexpr double s_tolerance = 0.001;

enum Parameter { n_freq, base_freq, offset, first_harmonic };

// Hands the count back so that the check can stand in an initialiser list.
std::uint64_t checkedCount(std::uint64_t nf) {
    if (nf > HarmonicFitter::s_max_harmonics)
        throw std::invalid_argument("invalid number of harmonics");
    return nf;
}

std::uint64_t harmonicsBelow(double f, double fmax) {
    // Counts the harmonics up to and including fmax: f = 50 with fmax = 170 gives floor(3.4) = 3.
    const double count = std::floor(fmax / f);
    // The negated test also rejects a NaN, as from 0 / 0, and an infinite count. It precedes the
    // cast because converting a double outside the integer's range is undefined.
    if (!(count >= 0.0 && count <= static_cast<double>(HarmonicFitter::s_max_harmonics)))
        throw std::invalid_argument("invalid number of harmonics");
    return static_cast<std::uint64_t>(count);
}

// Parameters of the sine and cosine factors of harmonic index i.
unsigned int sinParameter(std::uint64_t i) {
    // The pairs start at index 3: harmonic index 0 uses 3 and 4, index 1 uses 5 and 6.
    return static_cast<unsigned int>(first_harmonic + 2 * i);
}
unsigned int cosParameter(std::uint64_t i) {
    return sinParameter(i) + 1;
}

} // namespace

// A double as second argument is an upper frequency, a std::uint64_t is a count of harmonics, so
// the argument's type decides which fit is built.
HarmonicFitter::HarmonicFitter(double f, double fmax)
    : HarmonicFitter(f, harmonicsBelow(f, fmax)) {}

HarmonicFitter::HarmonicFitter(double f, std::uint64_t nf)
    : m_f(f), m_nf(checkedCount(nf)), m_factors(nf, Pair{1.0, 1.0}), m_errors(nf, Pair{0.0, 0.0}) {}

void HarmonicFitter::reserve_points(std::uint64_t n) {
    m_points.reserve(n);
}

void HarmonicFitter::add_point(double t, double value) {
    m_points.emplace_back(t, value);
}

// Index 0 is the first harmonic, the base frequency itself; an index equal to the size already
// throws.
const HarmonicFitter::Pair& HarmonicFitter::at(const std::vector<Pair>& pairs, std::uint64_t i) {
    if (i >= pairs.size())
        throw std::out_of_range("invalid vector subscript");
    return pairs[i];
}

double HarmonicFitter::model(double t, const double* parameters) {
    const double phase = 2.0 * std::numbers::pi * parameters[base_freq] * t;
    double value = parameters[offset];
    // The count arrives as a double like the other parameters. With 2, k = 1 and k = 2 run and k =
    // 3 stops, since 2 < 2 is false; with 0 only the offset remains.
    for (std::uint64_t k = 1; static_cast<double>(k - 1) < parameters[n_freq]; ++k) {
        const double angle = static_cast<double>(k) * phase;
        value += parameters[sinParameter(k - 1)] * std::sin(angle) +
                 parameters[cosParameter(k - 1)] * std::cos(angle);
    }
    return value;
}

// The same sum as the static model, but from the stored results and with i from 0, so that i + 1
// is the harmonic's number.
double HarmonicFitter::model(double t) const {
    const double phase = 2.0 * std::numbers::pi * m_f * t;
    double value = m_offset;
    for (std::uint64_t i = 0; i < m_nf; ++i) {
        const double angle = static_cast<double>(i + 1) * phase;
        value += m_factors[i].first * std::sin(angle) + m_factors[i].second * std::cos(angle);
    }
    return value;
}

double HarmonicFitter::residual(const std::pair<double, double>& point, const double* parameters) {
    return model(point.first, parameters) - point.second;
}

double HarmonicFitter::operator()(const double* parameters) const {
    return sumOfSquaredResiduals(m_points,
                                 [&](const auto& point) { return residual(point, parameters); });
}

bool HarmonicFitter::Minimize() {
    if (m_points.empty()) {
        setFailureValues();
        return false;
    }
    // Three leading parameters and two per harmonic: 4 harmonics give 11.
    const auto dimension = static_cast<unsigned int>(first_harmonic + 2 * m_nf);
    Minuit2Minimizer minimizer;
    configureFit(minimizer, Functor(std::cref(*this), dimension), s_tolerance);
    // With the count and the frequency held, the model is linear in the remaining parameters. Both
    // still take up their indexes, which the static model relies on.
    minimizer.SetFixedVariable(n_freq, "n_freq", static_cast<double>(m_nf));
    minimizer.SetFixedVariable(base_freq, "base_freq", m_f);
    minimizer.SetVariable(offset, "offset", 0.0, s_fit_step);
    for (std::uint64_t i = 0; i < m_nf; ++i) {
        // The names count from 0, so sin0 and cos0 belong to the base frequency.
        minimizer.SetVariable(sinParameter(i), "sin" + std::to_string(i), 1.0, s_fit_step);
        minimizer.SetVariable(cosParameter(i), "cos" + std::to_string(i), 1.0, s_fit_step);
    }

    if (!minimizer.Minimize()) {
        setFailureValues();
        return false;
    }
    const double* x = minimizer.X();
    const double* errors = minimizer.Errors();
    m_offset = x[offset];
    m_offset_error = errors[offset];
    for (std::uint64_t i = 0; i < m_nf; ++i) {
        m_factors[i] = Pair{x[sinParameter(i)], x[cosParameter(i)]};
        m_errors[i] = Pair{errors[sinParameter(i)], errors[cosParameter(i)]};
    }
    return true;
}

void HarmonicFitter::setFailureValues() {
    m_offset = 0.0;
    m_offset_error = 0.0;
    // Filled rather than cleared: the sizes must stay at m_nf, because the one-argument model and
    // a later Minimize index up to it.
    std::fill(m_factors.begin(), m_factors.end(), Pair{0.0, 0.0});
    std::fill(m_errors.begin(), m_errors.end(), Pair{0.0, 0.0});
}
