#pragma once

#include "chartbridge/Coords.h"

#include <stack>
#include <vector>

namespace spacial {

double distSq(const Coords& a, const Coords& b);

// 0 when p, q and r are collinear (within 2.220446049250313e-16), 1 when they
// turn clockwise, 2 when they turn counter-clockwise.
int orientation(const Coords& p, const Coords& q, const Coords& r);

// The convex hull by Graham's scan: its vertices counter-clockwise from the
// lowest (then leftmost) point, the last one on top; no vertex lies on a
// straight run between two others. Empty when the points hold fewer than three
// non-collinear members. The points must have finite coordinates.
std::stack<Coords> convexHull(std::vector<Coords> points);

} // namespace spacial
