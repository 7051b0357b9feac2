#pragma once

#include <limits>
#include <vector>

namespace mittagleffler {

// The one-parameter Mittag-Leffler function E_alpha(z) = sum over k >= 0 of
// z^k / Gamma(alpha k + 1), for real z, evaluated by inverting its Laplace
// transform on an optimal parabolic contour (Garrappa's method) to about
// 1e-15. E_0(z) = 1 / (1 - z), E_1(z) = exp(z), E_2(-x^2) = cos(x).
// Throws std::logic_error "alpha must be null or positive" for alpha < 0.
double eval(double z, double alpha);

// The parabola s(u) = mu (1 + i u)^2, sampled at u = h k for
// k = -nodes .. nodes.
struct Contour {
    double mu = 0.0;
    double h = 0.0;
    double nodes = std::numeric_limits<double>::infinity();
};

// The trapezoidal sum of the inversion integral along one contour for one
// alpha, with everything that does not depend on z computed once.
class ContourQuadrature {
public:
    ContourQuadrature(const Contour& contour, double alpha);

    // The real part of the sum for the real argument z (the residues of
    // the poles outside the contour not included).
    double integral(double z) const;

private:
    template <typename Quotient> double sum(double z, const Quotient& quotient) const;

    std::vector<double> m_weight_re;
    std::vector<double> m_weight_im;
    std::vector<double> m_pole_re;
    std::vector<double> m_pole_im;
};

// eval(z, alpha) for one alpha in [0, 1] and any number of z <= -1e-15
// (and NaN): there E_alpha has no pole, so eval integrates along the same
// contour for every such z, and this keeps its nodes. Equal to eval to
// rounding.
class NegativeAxis {
public:
    explicit NegativeAxis(double alpha);

    double operator()(double z) const { return m_quadrature.integral(z); }

private:
    ContourQuadrature m_quadrature;
};

} // namespace mittagleffler
