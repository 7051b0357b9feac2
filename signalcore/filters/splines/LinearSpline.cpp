/*
 * Keeps the points in an ordered map and interpolates between the two around x. The vector form
 * calls the scalar one per value, so its abscissas may come in any order.
 */
#include "signalcore/filters/splines/LinearSpline.h"

#include "signalcore/filters/splines/SplinePoints.h"

#include <iterator>

LinearSpline::LinearSpline(const std::vector<double>& x, const std::vector<double>& y) {
    requireSameLength(x, y);
    requireAscending(x);
    for (std::size_t i = 0; i < x.size(); ++i) {
        // emplace leaves an existing key alone, which is why the first of two equal abscissas
        // counts.
        m_points.emplace(x[i], y[i]);
    }
}

std::vector<double> LinearSpline::eval(std::vector<double> x) const {
    for (double& value : x) {
        value = eval(value);
    }
    return x;
}

double LinearSpline::eval(double x) const {
    if (m_points.empty()) {
        return 0.0;
    }
    // Must be handled before the segment search, which needs two points.
    if (m_points.size() == 1) {
        return m_points.begin()->second;
    }
    auto right = m_points.lower_bound(x);
    if (right != m_points.end() && right->first == x) {
        return right->second;
    }
    // The segment around x, or the first or last one beyond the points.
    if (right == m_points.begin()) {
        ++right;
    } else if (right == m_points.end()) {
        --right;
    }
    const auto left = std::prev(right);
    const double slope = (right->second - left->second) / (right->first - left->first);
    return left->second + slope * (x - left->first);
}
