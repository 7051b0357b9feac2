/*
 * Stores and evaluates the piecewise cubic that derived splines fill in through addPiece and
 * setEnd. The map orders the pieces by left abscissa, so its last entry is the one that runs up to
 * m_end. Both eval forms choose between the starting line, a piece's cubic and endLine.
 */
#include "signalcore/filters/splines/CubicSpline.h"

#include "signalcore/filters/splines/SplinePoints.h"

#include <iterator>

// Reads y unchecked, so callers compare the lengths first. Without points it adds nothing but
// still returns true, which tells the caller to stop.
bool CubicSpline::setShortSpline(const std::vector<double>& x, const std::vector<double>& y) {
    if (x.size() >= 3) {
        return false;
    }
    if (x.size() == 1) {
        addPiece(x[0], CubicSplinePiece(y[0], 0.0, 0.0, 0.0));
        setEnd(x[0], y[0]);
    } else if (x.size() == 2) {
        requireDistinct(x);
        addPiece(x[0], CubicSplinePiece(y[0], (y[1] - y[0]) / (x[1] - x[0]), 0.0, 0.0));
        setEnd(x[1], y[1]);
    }
    return true;
}

void CubicSpline::addPiece(double left, const CubicSplinePiece& piece) {
    m_pieces.insert_or_assign(left, piece);
}

double CubicSpline::endLine(double x) const {
    const auto& [left, last] = *m_pieces.rbegin();
    return m_end.second + last.slope(m_end.first - left) * (x - m_end.first);
}

double CubicSpline::eval(double x) const {
    if (m_pieces.empty()) {
        return 0.0;
    }
    if (x > m_end.first) {
        return endLine(x);
    }
    const auto& [firstLeft, first] = *m_pieces.begin();
    // Equality belongs here: at firstLeft lower_bound would return begin(), which has no
    // predecessor.
    if (x <= firstLeft) {
        return first.a + first.b * (x - firstLeft);
    }
    // An inner knot is evaluated by the piece that ends there: with left abscissas 0, 1, 2 and x =
    // 1, the piece at 0 is used with t = 1.
    const auto piece = std::prev(m_pieces.lower_bound(x));
    return piece->second.value(x - piece->first);
}

std::vector<double> CubicSpline::eval(std::vector<double> x) const {
    if (m_pieces.empty()) {
        return std::vector<double>(x.size(), 0.0);
    }
    const auto& [firstLeft, first] = *m_pieces.begin();
    // Moves only forward through the whole vector, so a smaller abscissa after a larger one would
    // meet a piece too far right.
    auto piece = m_pieces.begin();
    for (double& value : x) {
        if (value >= m_end.first) {
            value = endLine(value);
        } else if (value < firstLeft) {
            value = first.a + first.b * (value - firstLeft);
        } else {
            // Move on to the piece whose interval holds the abscissa.
            for (auto next = std::next(piece); next != m_pieces.end() && next->first <= value;
                 ++next) {
                piece = next;
            }
            value = piece->second.value(value - piece->first);
        }
    }
    return x;
}
