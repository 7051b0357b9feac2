/*
 * Collects (t, value) points and fits one sine plus a constant to them by least squares. Minimize
 * hands this object to Migrad as the objective, and an evaluation goes through residual and model
 * once per point. A call of Minimize replaces the results and errors, with fallback values on
 * failure, but keeps the points, so a later fit covers old and new points together.
 */
#include "signalcore/filters/fitting/BaseFreqFitter.h"

#include "platform/minimizer/Functor.h"
#include "platform/minimizer/Minuit2Minimizer.h"
#include "signalcore/filters/fitting/FitPattern.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <stdexcept>

namespace {

constexpr unsigned int s_dimension = 4;
constexpr double s_tolerance = 10.0;

enum Parameter { f, A, phi, offset };

} // namespace

BaseFreqFitter::BaseFreqFitter(double f0, double df) : m_f0(f0), m_df(df) {
    // Both tests are negated so that a NaN also throws. The second catches a half-width lost to
    // rounding: with f0 = 1e17 and df = 1 both band ends round to 1e17.
    if (!(df > 0.0) || !(f0 - df < f0 + df))
        throw std::invalid_argument("the frequency band half-width must be positive");
}

void BaseFreqFitter::reserve_points(std::uint64_t n) {
    m_points.reserve(n);
}

void BaseFreqFitter::add_point(double t, double value) {
    m_points.emplace_back(t, value);
}

double BaseFreqFitter::model(double t, const double* parameters) {
    constexpr double pi = std::numbers::pi;
    // Only phi is in degrees: 90 becomes pi / 2 here.
    return parameters[A] * std::sin(2.0 * pi * parameters[f] * t + parameters[phi] * pi / 180.0) +
           parameters[offset];
}

double BaseFreqFitter::residual(const std::pair<double, double>& point, const double* parameters) {
    return model(point.first, parameters) - point.second;
}

double BaseFreqFitter::operator()(const double* parameters) const {
    return sumOfSquaredResiduals(m_points,
                                 [&](const auto& point) { return residual(point, parameters); });
}

bool BaseFreqFitter::Minimize() {
    if (m_points.empty()) {
        setFailureValues();
        return false;
    }
    Minuit2Minimizer minimizer;
    // std::cref avoids a copy of this object and its points; the object outlives the local
    // minimiser.
    configureFit(minimizer, Functor(std::cref(*this), s_dimension), s_tolerance);
    minimizer.SetLimitedVariable(f, "f", m_f0, s_fit_step, m_f0 - m_df, m_f0 + m_df);
    // A negative A is the same sine as a positive one with phi moved by 180, so the limit removes
    // that duplicate solution.
    minimizer.SetLowerLimitedVariable(A, "A", 1.0, s_fit_step, 0.0);
    minimizer.SetVariable(phi, "phi", 0.0, s_fit_step);
    minimizer.SetVariable(offset, "offset", 0.0, s_fit_step);

    if (!minimizer.Minimize()) {
        setFailureValues();
        return false;
    }
    const double* x = minimizer.X();
    const double* errors = minimizer.Errors();
    m_f = x[f];
    m_A = x[A];
    // Whole turns do not change the sine: 725 becomes 5, and -370 becomes -10.
    m_phi = std::fmod(x[phi], 360.0);
    m_offset = x[offset];
    m_f_error = errors[f];
    m_A_error = errors[A];
    m_phi_error = errors[phi];
    m_offset_error = errors[offset];
    return true;
}

void BaseFreqFitter::setFailureValues() {
    m_f = m_f0;
    m_A = 0.0;
    m_phi = 0.0;
    m_offset = 0.0;
    m_f_error = 0.0;
    m_A_error = 0.0;
    m_phi_error = 0.0;
    m_offset_error = 0.0;
}
