#include "signalcore/filters/fitting/ColeColeGridFitter.h"

#include "platform/minimizer/Functor.h"
#include "platform/minimizer/Minuit2Minimizer.h"
#include "signalcore/filters/fitting/ColeColeParameters.h"
#include "signalcore/filters/fitting/FitPattern.h"

#include <algorithm>
#include <functional>
#include <utility>

using namespace colecolefit;

ColeColeGridFitter::ColeColeGridFitter(std::vector<double> values) : m_values(std::move(values)) {}

double ColeColeGridFitter::operator()(const double* parameters) const {
    // As colecole, a negative c counts as 0.
    const double exponent = std::max(parameters[c], 0.0);
    if (!m_relaxation || m_relaxation->exponent() != exponent)
        m_relaxation.emplace(exponent);
    const ColeColeRelaxation& relaxation = *m_relaxation;
    return parallelSum(m_values.size(), [&](std::size_t k) {
        const double t = static_cast<double>(k);
        const double r =
            parameters[M] * relaxation(t / parameters[tau]) + parameters[offset] - m_values[k];
        return r * r;
    });
}

bool ColeColeGridFitter::Minimize() {
    m_tau = 0.0;
    m_c = 1.0;
    m_M = 0.0;
    m_offset = 0.0;
    if (m_values.empty())
        return false;

    Minuit2Minimizer minimizer;
    configureFit(minimizer, Functor(std::cref(*this), s_dimension), s_tolerance);
    declareParameters(minimizer, m_values.front(), false);
    if (!minimize(minimizer))
        return false;
    const double* x = minimizer.X();
    m_tau = x[tau];
    m_c = x[c];
    m_M = x[M];
    m_offset = x[offset];
    return true;
}
