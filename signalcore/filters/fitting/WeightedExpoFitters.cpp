/*
 * Each override rewrites the weights in m_points in place, from a point's position or its time.
 */
#include "signalcore/filters/fitting/WeightedExpoFitters.h"

#include <algorithm>
#include <cmath>

void LinearWeightsExpoFitter::prepare_weights() {
    for (std::size_t i = 0; i < m_points.size(); ++i)
        m_points[i].weight = static_cast<double>(i + 1);
}

void CappedLinearWeightsExpoFitter::prepare_weights() {
    for (Point& p : m_points) {
        if (p.t < m_t0)
            p.weight = 0.0;
        else if (p.t > m_t1 || !(m_t0 < m_t1))
            p.weight = 1.0;
        else
            p.weight = (p.t - m_t0) / (m_t1 - m_t0);
    }
}

void LateExpWeightsExpoFitter::prepare_weights() {
    if (m_points.empty())
        return;
    // The points may be in any time order, so the earliest is searched for.
    const double tMin =
        std::min_element(m_points.begin(), m_points.end(), [](const Point& a, const Point& b) {
            return a.t < b.t;
        })->t;
    for (Point& p : m_points)
        p.weight = p.t > tMin ? 1.0 - std::exp(-(p.t - tMin) / m_tau_w) : 0.0;
}
