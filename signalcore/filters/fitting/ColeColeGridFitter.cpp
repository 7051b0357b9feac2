/*
 * Fits a Cole-Cole decay with a free offset to values whose index is their time. The objective
 * first gets the relaxation curve for its tau and c, then sums the squared residuals in parallel;
 * M and the offset only scale and shift that curve, so their steps can reuse it. The const
 * objective changes the mutable curves, so evaluations on one object must not overlap.
 */
#include "signalcore/filters/fitting/ColeColeGridFitter.h"

#include "platform/minimizer/Functor.h"
#include "platform/minimizer/Minuit2Minimizer.h"
#include "signalcore/filters/fitting/ColeColeParameters.h"
#include "signalcore/filters/fitting/FitPattern.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <utility>

using namespace colecolefit;

ColeColeGridFitter::ColeColeGridFitter(std::vector<double> values) : m_values(std::move(values)) {}

double ColeColeGridFitter::operator()(const double* parameters) const {
    // Fetched before the parallel sum, so the team only reads it. The reference lasts until the
    // next relaxedAt call, which may swap or overwrite the curves.
    const std::vector<double>& relaxed = relaxedAt(parameters[tau], parameters[c]);
    return parallelSum(m_values.size(), [&](std::size_t k) {
        const double r = parameters[M] * relaxed[k] + parameters[offset] - m_values[k];
        return r * r;
    });
}

bool ColeColeGridFitter::RelaxedCurve::holds(const Key& point) const {
    return !values.empty() && key == point;
}

bool ColeColeGridFitter::RelaxedCurve::stepFrom(const Key& point) const {
    // The != acts as an exclusive or: from (0.1, 0.5), the point (0.2, 0.5) is a step, but (0.2,
    // 0.6) and (0.1, 0.5) itself are not.
    return !values.empty() && (key[0] == point[0]) != (key[1] == point[1]);
}

const std::vector<double>& ColeColeGridFitter::relaxedAt(double timeConstant,
                                                         double exponentParameter) const {
    // As colecole, a negative c counts as 0.
    const double exponent = std::max(exponentParameter, 0.0);
    // Comparing bits lets a NaN match itself, which comparing doubles would not.
    const RelaxedCurve::Key key = {std::bit_cast<std::uint64_t>(timeConstant),
                                   std::bit_cast<std::uint64_t>(exponent)};
    for (const RelaxedCurve* curve : {&m_last, &m_centre})
        if (curve->holds(key))
            return curve->values;
    // A step from the last point that is no step from the centre: the last
    // point is the new centre.
    if (m_last.stepFrom(key) && !m_centre.stepFrom(key))
        std::swap(m_last, m_centre);
    // Only m_last is overwritten, so the centre survives the probes. After (0.1, 0.5), a probe at
    // (0.2, 0.5) makes the first point the centre, a probe at (0.1, 0.6) replaces the previous
    // probe, and a return to (0.1, 0.5) finds its curve kept.
    relax(m_last, timeConstant, exponent);
    m_last.key = key;
    return m_last.values;
}

void ColeColeGridFitter::relax(RelaxedCurve& curve, double timeConstant, double exponent) const {
    // Depends on c alone, so steps of tau reuse it. It is built before the team starts, which then
    // only reads it.
    if (!m_relaxation || m_relaxation->exponent() != exponent)
        m_relaxation.emplace(exponent);
    const ColeColeRelaxation& relaxation = *m_relaxation;
    curve.values.resize(m_values.size());
    // The vector already has its full size and blocks do not overlap, so no two threads write the
    // same element.
    forEachBlock(m_values.size(), [&](std::size_t, std::size_t first, std::size_t last) {
        for (std::size_t k = first; k < last; ++k)
            curve.values[k] = relaxation(static_cast<double>(k) / timeConstant);
    });
}

bool ColeColeGridFitter::Minimize() {
    // Reset first, so that both failure returns below leave these values.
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
