#pragma once

#include <vector>

// The expansion of E_alpha(-x) for large x and one alpha in (0, 1) or
// (1, 2):
//   E_alpha(-x) = sum over n = 1 .. K of (-1)^(n+1) x^-n / Gamma(1 - alpha n)
//                 + (2 / alpha) exp(y cos(pi / alpha)) cos(y sin(pi / alpha))
// with y = x^(1 / alpha), the second line (the residues of the pair of
// poles) only for alpha > 1. Its remainder after K terms is below
// Gamma(alpha (K + 1)) x^-(K + 1) / (pi m), with m = |sin(pi alpha)| when
// cos(pi alpha) < 0 and 1 otherwise. At each x the fewest terms K (at most
// 40) are summed that keep it below the double rounding of
// 1 / (1 + |Gamma(1 - alpha)| x), a lower bound of |E_alpha(-x)| for
// alpha < 1; start() is the smallest x at which some K does.
class MittagLefflerAsymptotic {
public:
    explicit MittagLefflerAsymptotic(double alpha);

    // The smallest x at which the expansion is accurate.
    double start() const { return m_start; }

    // The expansion at x >= start() (x = +inf gives 0).
    double operator()(double x) const;

private:
    double m_alpha;
    double m_pole_re; // cos(pi / alpha), sin(pi / alpha): a pole is y exp(i pi / alpha)
    double m_pole_im;
    std::vector<double> m_coefficients; // (-1)^(n+1) / Gamma(1 - alpha n), n = 1 .. K
    std::vector<double> m_starts;       // from where n terms are enough, n = 1 .. K
    double m_start = 0.0;
};
