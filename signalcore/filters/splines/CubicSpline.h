#pragma once

#include "signalcore/filters/splines/CubicSplinePiece.h"
#include "signalcore/filters/splines/Spline.h"

#include <map>
#include <utility>
#include <vector>

// A piecewise cubic curve: one piece per interval, keyed by the interval's
// left abscissa, and the end point (x_end, y_end). Before the first
// abscissa the first piece's line a + b (x - x0) extends the curve; beyond
// x_end the line through the end point with the last piece's slope there.
// The kinds of cubic spline differ only in how they compute the pieces.
class CubicSpline : public Spline {
public:
    CubicSpline(const CubicSpline&) = default;
    CubicSpline(CubicSpline&&) = default;
    CubicSpline& operator=(const CubicSpline&) = default;
    CubicSpline& operator=(CubicSpline&&) = default;
    ~CubicSpline() override = default;

    // Walks the pieces and the ascending abscissas together; every abscissa
    // at or beyond x_end takes the end line (so x_end gives y_end). A spline
    // without piece gives 0.
    std::vector<double> eval(std::vector<double> x) const override;
    // x_end gives the last piece's value there. A spline without piece gives 0.
    double eval(double x) const override;

    const std::map<double, CubicSplinePiece>& get_pieces() const { return m_pieces; }
    std::pair<double, double> get_end() const { return m_end; }

protected:
    // An empty spline: no piece, end point (0, 0).
    CubicSpline() = default;

    // The pieces of the short cases, shared by every kind: one point gives
    // a constant piece, two points the straight line through both (two
    // equal abscissas throw std::runtime_error). Returns false, adding
    // nothing, for three points or more.
    bool setShortSpline(const std::vector<double>& x, const std::vector<double>& y);
    void addPiece(double left, const CubicSplinePiece& piece);
    void setEnd(double x, double y) { m_end = {x, y}; }

private:
    double endLine(double x) const;

    std::map<double, CubicSplinePiece> m_pieces;
    std::pair<double, double> m_end{0.0, 0.0};
};
