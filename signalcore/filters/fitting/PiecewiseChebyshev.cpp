/*
 * Samples a function on intervals that double in width, turns the samples into Chebyshev
 * coefficients and stores them as pieces. The constructor walks the intervals from 0 upwards, and
 * addPieces halves an interval until its last coefficients are small. Evaluation then finds one
 * piece by binary search and never calls the function again.
 */
#include "signalcore/filters/fitting/PiecewiseChebyshev.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr int s_max_splits = 6;
constexpr std::size_t s_tail = 3;

} // namespace

PiecewiseChebyshev::PiecewiseChebyshev(const std::function<double(double)>& f, double upper,
                                       double tolerance) {
    double lower = 0.0;
    // With upper = 5 the intervals are [0, 1], [1, 2], [2, 4] and [4, 5]; the clipped last end
    // makes lower equal upper and stops the loop.
    for (double end = std::min(1.0, upper); lower < upper; end = std::min(2.0 * end, upper)) {
        addPieces(f, lower, end, tolerance, 0);
        lower = end;
    }
}

// The interpolant at the Chebyshev points of the first kind,
//   x_j = mid + half cos(pi (j + 1/2) / n),
// has the coefficients a_k = (2 / n) sum over j of f(x_j) cos(pi k (j + 1/2) / n),
// a_0 halved.
void PiecewiseChebyshev::addPieces(const std::function<double(double)>& f, double lower,
                                   double upper, double tolerance, int splits) {
    const double n = static_cast<double>(s_nodes);
    const double mid = (lower + upper) / 2.0;
    const double half = (upper - lower) / 2.0;
    std::array<double, s_nodes> values{};
    for (std::size_t j = 0; j < s_nodes; ++j)
        values[j] = f(mid + half * std::cos(std::numbers::pi * (j + 0.5) / n));
    Piece piece{lower, upper, {}};
    for (std::size_t k = 0; k < s_nodes; ++k) {
        double sum = 0.0;
        for (std::size_t j = 0; j < s_nodes; ++j)
            sum += values[j] * std::cos(std::numbers::pi * k * (j + 0.5) / n);
        piece.coefficients[k] = (k == 0 ? 1.0 : 2.0) * sum / n;
    }
    const bool converged = std::all_of(piece.coefficients.end() - s_tail, piece.coefficients.end(),
                                       [&](double a) { return std::abs(a) <= tolerance; });
    // At the split limit the piece is kept even if not converged, which bounds the recursion, also
    // when f gives NaN.
    if (converged || splits == s_max_splits) {
        m_pieces.push_back(piece);
        return;
    }
    // The lower half goes first, so m_pieces stays ascending as the binary search requires.
    addPieces(f, lower, mid, tolerance, splits + 1);
    addPieces(f, mid, upper, tolerance, splits + 1);
}

// Clenshaw's recurrence on the piece that holds x.
double PiecewiseChebyshev::operator()(double x) const {
    // A shared boundary belongs to the piece on its right; x = upper finds none and takes the last
    // piece.
    const auto after = std::upper_bound(m_pieces.begin(), m_pieces.end(), x,
                                        [](double v, const Piece& p) { return v < p.upper; });
    const Piece& piece = after == m_pieces.end() ? m_pieces.back() : *after;
    const double t = (2.0 * x - piece.lower - piece.upper) / (piece.upper - piece.lower);
    double b1 = 0.0;
    double b2 = 0.0;
    for (std::size_t k = s_nodes - 1; k > 0; --k) {
        const double b = 2.0 * t * b1 - b2 + piece.coefficients[k];
        b2 = b1;
        b1 = b;
    }
    // The first coefficient was already halved when stored, so it is added whole.
    return t * b1 - b2 + piece.coefficients[0];
}
