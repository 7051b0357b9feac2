#pragma once

#include "chartbridge/Coords.h"

#include <cstddef>
#include <vector>

namespace spacial {

// Values on rows across the area of scattered measured points.
struct Grid {
    std::vector<Coords> points; // sorted by y, then by x
    double minimum = 0.0;       // the smallest and largest value (both 0 without points)
    double maximum = 0.0;
};

// The bounds of the points' positions; all four 0 without points.
void getMinMax(const std::vector<Coords>& points, double& xMin, double& xMax, double& yMin,
               double& yMax);

// How many measured points give each grid value: a tenth of them, at least
// 30 and at most 75.
std::size_t neighbourCount(std::size_t points);

// The rows of the hull of the points (see hullRows, with a band of a
// twentieth of the depth range), each grid point valued by inverse-distance
// weighting (distance to the power 1.5) of its nearest measured points; a
// measured point that lies on the grid point gives its value alone. Points
// without finite coordinates are left out. The times taken go to Journal's
// timer stream.
Grid fillGrid(std::vector<Coords> points);

} // namespace spacial
