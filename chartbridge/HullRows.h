#pragma once

#include "chartbridge/Coords.h"

#include <vector>

namespace spacial {

inline constexpr int s_points_per_row = 51;

// The grid rows across the convex hull of the points. A row lies at the depth
// of each hull vertex (one per depth) and, where two successive vertex depths
// lie more than `band` apart, at floor(gap / band) - 1 evenly spaced depths
// between them. Each row holds 51 evenly spaced points from one side of the
// hull to the other, with y the negated depth, value 0 and index -1, in the
// order the rows are made. Fewer than three non-collinear points give none.
std::vector<Coords> hullRows(const std::vector<Coords>& points, double band);

// How many whole bands fit in the gap. A quotient that is whole but for
// rounding (4 / (0.05 × 4) may come out as 19.999999999999996) counts as whole.
double wholeBands(double gap, double band);

} // namespace spacial
