/*
 * Finds the convex hull of points in the plane. convexHull chooses a pivot, sorts the others by
 * angle around it, keeps the farthest in each direction and scans these, dropping corners that do
 * not turn counter-clockwise. orientation judges the turns in all these steps, so its tolerance
 * decides throughout what counts as straight.
 */
#include "chartbridge/ConvexHull.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>

namespace spacial {

namespace {

// Points sorted by angle around the pivot, nearer first along one direction.
// Equal points compare equal, so that the order is a strict weak one.
void sortAroundPivot(std::vector<Coords>& points) {
    const Coords pivot = points.front();
    std::sort(points.begin() + 1, points.end(), [&pivot](const Coords& a, const Coords& b) {
        const int turn = orientation(pivot, a, b);
        if (turn == 0) {
            // farthestPerDirection relies on this order: the last point of a run is the farthest.
            return distSq(pivot, a) < distSq(pivot, b);
        }
        return turn == 2;
    });
}

// Of each run of points in one direction from the pivot, only the farthest.
std::vector<Coords> farthestPerDirection(const std::vector<Coords>& sorted) {
    std::vector<Coords> kept{sorted.front()};
    for (std::size_t i = 1; i < sorted.size(); ++i) {
        while (i + 1 < sorted.size() &&
               orientation(sorted.front(), sorted[i], sorted[i + 1]) == 0) {
            ++i;
        }
        kept.push_back(sorted[i]);
    }
    return kept;
}

} // namespace

double distSq(const Coords& a, const Coords& b) {
    return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}

int orientation(const Coords& p, const Coords& q, const Coords& r) {
    // The sign gives the turn: (0,0), (1,0), (1,1) yield -1, counter-clockwise.
    const double v = (q.y - p.y) * (r.x - q.x) - (q.x - p.x) * (r.y - q.y);
    if (std::abs(v) < std::numeric_limits<double>::epsilon()) {
        return 0;
    }
    return v > 0 ? 1 : 2;
}

std::stack<Coords> convexHull(std::vector<Coords> points) {
    if (points.size() < 3) {
        return {};
    }
    // From the lowest point the others span at most half a turn, which lets pairwise turns order
    // them by angle.
    const auto lowest =
        std::min_element(points.begin(), points.end(), [](const Coords& a, const Coords& b) {
            return a.y < b.y || (a.y == b.y && a.x < b.x);
        });
    std::iter_swap(points.begin(), lowest);
    sortAroundPivot(points);
    const std::vector<Coords> candidates = farthestPerDirection(points);
    if (candidates.size() < 3) {
        return {};
    }
    std::deque<Coords> hull(candidates.begin(), candidates.begin() + 3);
    for (std::size_t i = 3; i < candidates.size(); ++i) {
        // A new point can undo several earlier corners, hence the loop.
        while (hull.size() > 1 &&
               orientation(hull[hull.size() - 2], hull.back(), candidates[i]) != 2) {
            hull.pop_back();
        }
        hull.push_back(candidates[i]);
    }
    return std::stack<Coords>(std::move(hull));
}

} // namespace spacial
