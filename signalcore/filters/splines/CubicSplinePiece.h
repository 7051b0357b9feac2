#pragma once

// One interval of a cubic spline: a + b t + c t^2 + d t^3, with t the
// distance from the interval's left abscissa.
struct CubicSplinePiece {
    CubicSplinePiece(double a_, double b_, double c_, double d_) : a(a_), b(b_), c(c_), d(d_) {}

    double value(double t) const { return a + t * (b + t * (c + t * d)); }
    double slope(double t) const { return b + t * (2.0 * c + t * 3.0 * d); }

    double a;
    double b;
    double c;
    double d;
};
