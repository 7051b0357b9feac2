/*
 * Fits a Cole-Cole decay to points added in any time order. Minimize declares the parameters
 * through colecolefit and runs Migrad with this object as the objective; an evaluation goes
 * through residual to model, which adds the offset to the decay from colecole. The points and the
 * offset choice outlast a fit, while the results are replaced.
 */
#include "signalcore/filters/fitting/ColeColeFitter.h"

#include "platform/minimizer/Functor.h"
#include "platform/minimizer/Minuit2Minimizer.h"
#include "signalcore/filters/fitting/ColeColeParameters.h"
#include "signalcore/filters/fitting/FitPattern.h"
#include "signalcore/model/SignalTools.h"

#include <algorithm>
#include <functional>

using namespace colecolefit;

void ColeColeFitter::reserve_points(std::uint64_t n) {
    m_points.reserve(n);
}

void ColeColeFitter::add_point(double t, double value) {
    m_points.emplace_back(t, value);
}

void ColeColeFitter::setFixedOffset(bool fixed) {
    // Read when Minimize declares the parameters, so a change affects later fits and leaves
    // existing results alone.
    m_fixed_offset = fixed;
}

double ColeColeFitter::model(double t, const double* parameters) {
    return colecole(t, parameters[tau], parameters[c], parameters[M]) + parameters[offset];
}

double ColeColeFitter::residual(const std::pair<double, double>& point, const double* parameters) {
    return model(point.first, parameters) - point.second;
}

double ColeColeFitter::operator()(const double* parameters) const {
    return sumOfSquaredResiduals(m_points,
                                 [&](const auto& point) { return residual(point, parameters); });
}

bool ColeColeFitter::Minimize() {
    // Without a point every parameter set fits equally well: no fit.
    if (m_points.empty()) {
        setFailureValues();
        return false;
    }
    // The start of M comes from the smallest time, not the first insertion: (2, 5), (0, 9), (1, 7)
    // give 9. Among equal times the first inserted point wins.
    const auto earliest =
        std::min_element(m_points.begin(), m_points.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });

    Minuit2Minimizer minimizer;
    configureFit(minimizer, Functor(std::cref(*this), s_dimension), s_tolerance);
    declareParameters(minimizer, earliest->second, m_fixed_offset);

    // This is colecolefit::minimize, which is stricter than the minimiser's own success flag; a
    // rejected minimum is dropped, not stored.
    if (!minimize(minimizer)) {
        setFailureValues();
        return false;
    }
    const double* x = minimizer.X();
    const double* errors = minimizer.Errors();
    m_tau = x[tau];
    m_c = x[c];
    m_M = x[M];
    // The offset is declared in both modes, so its index is the same whether fixed or free.
    m_offset = x[offset];
    m_tau_error = errors[tau];
    m_c_error = errors[c];
    m_M_error = errors[M];
    m_offset_error = errors[offset];
    return true;
}

void ColeColeFitter::setFailureValues() {
    // These equal the member initialisers, so a failed fit reads like an object not yet fitted.
    m_tau = 0.0;
    m_c = 1.0;
    m_M = 0.0;
    m_offset = 0.0;
    m_tau_error = 0.0;
    m_c_error = 0.0;
    m_M_error = 0.0;
    m_offset_error = 0.0;
}
