#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <vector>

// A smooth function on [0, upper], replaced by Chebyshev interpolants on the
// pieces [0, 1], [1, 2], [2, 4], ..., each piece halved until the last
// coefficients of its interpolant are below the tolerance (or it is 1 / 64
// of its first width). For functions that are smooth on the scale of x (as
// Mittag-Leffler functions of -x are) and known to better than the
// tolerance, the interpolants are accurate to a few tolerances.
class PiecewiseChebyshev {
public:
    static constexpr std::size_t s_nodes = 32;

    PiecewiseChebyshev(const std::function<double(double)>& f, double upper, double tolerance);

    // The interpolant at 0 <= x <= upper.
    double operator()(double x) const;

private:
    struct Piece {
        double lower = 0.0;
        double upper = 0.0;
        std::array<double, s_nodes> coefficients{};
    };

    void addPieces(const std::function<double(double)>& f, double lower, double upper,
                   double tolerance, int splits);

    std::vector<Piece> m_pieces; // ascending, contiguous
};
