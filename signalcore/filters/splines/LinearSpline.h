#pragma once

#include "signalcore/filters/splines/Spline.h"

#include <map>
#include <vector>

// The piecewise linear curve through the points, extended by its first and
// last segments beyond them. Of two points with the same abscissa the first
// one counts.
class LinearSpline : public Spline {
public:
    LinearSpline() = default;
    LinearSpline(const std::vector<double>& x, const std::vector<double>& y);

    std::vector<double> eval(std::vector<double> x) const override;
    // A spline of one point gives its ordinate everywhere, one of no point 0.
    double eval(double x) const override;

    const std::map<double, double>& get_pieces() const { return m_points; }

private:
    std::map<double, double> m_points;
};
