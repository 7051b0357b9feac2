#include "chartbridge/HullRows.h"

#include "chartbridge/ConvexHull.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace spacial {

namespace {

constexpr double s_epsilon = std::numeric_limits<double>::epsilon();
// Room for the rows of a typical grid, taken in one step.
constexpr std::size_t s_reserved_grid_points = 2500;

bool samePosition(const Coords& a, const Coords& b) {
    return std::abs(a.x - b.x) <= s_epsilon && std::abs(a.y - b.y) <= s_epsilon;
}

struct Edge {
    Coords from;
    Coords to;

    double xAt(double y) const {
        // A horizontal edge only lies at the level of its own ends.
        if (to.y == from.y) {
            return from.x;
        }
        return from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y);
    }
};

// The hull clockwise, starting from its lowest vertex.
std::vector<Coords> clockwiseHull(std::stack<Coords> counterClockwise, const Coords& lowest) {
    std::vector<Coords> hull;
    while (!counterClockwise.empty()) {
        hull.push_back(counterClockwise.top());
        counterClockwise.pop();
    }
    const auto first = std::find_if(hull.begin(), hull.end(),
                                    [&lowest](const Coords& v) { return samePosition(v, lowest); });
    std::rotate(hull.begin(), first, hull.end());
    return hull;
}

// The two sides of the hull, walked upwards from its lowest vertex: chain A
// clockwise, chain B counter-clockwise. Positions wrap around the hull.
class HullSides {
public:
    explicit HullSides(const std::vector<Coords>& clockwise) : m_hull(clockwise) {}

    Edge edgeA() const { return {vertex(m_a), vertex(m_a + 1)}; }
    Edge edgeB() const { return {vertex(-m_b), vertex(-m_b - 1)}; }
    void advanceA() { ++m_a; }
    void advanceB() { ++m_b; }

private:
    const Coords& vertex(long position) const {
        const long size = static_cast<long>(m_hull.size());
        return m_hull[static_cast<std::size_t>(((position % size) + size) % size)];
    }

    const std::vector<Coords>& m_hull;
    long m_a = 0;
    long m_b = 0;
};

void addRow(std::vector<Coords>& grid, double left, double right, double depth) {
    if (left > right) {
        std::swap(left, right);
    }
    const int last = s_points_per_row - 1;
    for (int j = 0; j <= last; ++j) {
        grid.emplace_back(left + j * (right - left) / last, -depth, 0.0, -1);
    }
}

void addIntermediateRows(std::vector<Coords>& grid, const Edge& a, const Edge& b, double fromDepth,
                         double toDepth, double band) {
    const double gap = toDepth - fromDepth;
    const double count = wholeBands(gap, band);
    for (int j = 1; j < count; ++j) {
        const double depth = fromDepth + j * gap / count;
        if (std::abs(depth - toDepth) <= s_epsilon) {
            break;
        }
        addRow(grid, a.xAt(depth), b.xAt(depth), depth);
    }
}

// The row at vertex k (by depth): across to the other side of the hull, or
// to the next vertex at the same depth; the first and the last vertex stand
// alone. Passing a vertex moves its side of the hull on.
std::pair<double, double> vertexSpan(const std::vector<Coords>& byDepth, std::size_t k,
                                     HullSides& sides) {
    const Coords& q = byDepth[k];
    const std::size_t m = byDepth.size();
    std::pair<double, double> span{q.x * (1 - 1e-8), q.x * (1 + 1e-8)};
    if (k > 0 && k + 1 < m) {
        const Edge a = sides.edgeA();
        const Edge b = sides.edgeB();
        if (samePosition(q, a.to)) {
            sides.advanceA();
            span = {b.xAt(q.y), q.x};
        } else {
            sides.advanceB();
            span = {q.x, a.xAt(q.y)};
        }
    }
    if (k + 1 < m && byDepth[k + 1].y == q.y) {
        span = {q.x, byDepth[k + 1].x};
    }
    return span;
}

} // namespace

double wholeBands(double gap, double band) {
    return std::floor(gap / band * (1.0 + 1e-12));
}

std::vector<Coords> hullRows(const std::vector<Coords>& points, double band) {
    std::vector<Coords> grid;
    std::stack<Coords> hullStack = convexHull(points);
    if (hullStack.size() < 3) {
        return grid;
    }
    grid.reserve(s_reserved_grid_points);
    std::vector<Coords> byDepth;
    for (std::stack<Coords> copy = hullStack; !copy.empty(); copy.pop()) {
        byDepth.push_back(copy.top());
    }
    std::sort(byDepth.begin(), byDepth.end(),
              [](const Coords& a, const Coords& b) { return a.y < b.y; });
    const std::vector<Coords> hull = clockwiseHull(std::move(hullStack), byDepth.front());
    HullSides sides(hull);
    double previousDepth = 0.0;
    for (std::size_t k = 0; k < byDepth.size(); ++k) {
        const double depth = byDepth[k].y;
        // Rows between the vertices follow the sides as they stood before this vertex.
        const Edge a = sides.edgeA();
        const Edge b = sides.edgeB();
        const auto [left, right] = vertexSpan(byDepth, k, sides);
        if (k > 0 && depth == previousDepth) {
            continue;
        }
        if (k > 0 && depth - previousDepth > band) {
            addIntermediateRows(grid, a, b, previousDepth, depth, band);
        }
        addRow(grid, left, right, depth);
        previousDepth = depth;
    }
    return grid;
}

} // namespace spacial
