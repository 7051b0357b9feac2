#pragma once

#include <vector>

// A one-dimensional curve through points (x, y), evaluated at one abscissa
// or at a vector of ascending abscissas.
class Spline {
public:
    Spline() = default;
    Spline(const Spline&) = default;
    Spline& operator=(const Spline&) = default;
    virtual ~Spline() = default;

    // x must be ascending; the result has the same length.
    virtual std::vector<double> eval(std::vector<double> x) const = 0;
    virtual double eval(double x) const = 0;
};
