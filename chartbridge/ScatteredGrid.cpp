/*
 * Values a grid of rows from scattered measured points. fillGrid drops points without a finite
 * position, gets the rows from hullRows, has interpolate value them through a k-d tree and sorts
 * the result by row. The smallest and largest values are gathered during interpolation, so the
 * range belongs to the grid and not to the measured points.
 */
#include "chartbridge/ScatteredGrid.h"

#include "chartbridge/HullRows.h"
#include "chartbridge/KdTree.h"
#include "journal/Journal.h"
#include "platform/chronokit/TimerChrono.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace spacial {

namespace {

double bandOf(const std::vector<Coords>& points) {
    double xMin = 0;
    double xMax = 0;
    double yMin = 0;
    double yMax = 0;
    getMinMax(points, xMin, xMax, yMin, yMax);
    // Points all at one depth count as a range of 2 around it.
    return yMax == yMin ? 0.05 * 2 : 0.05 * (yMax - yMin);
}

double weightedValue(const std::vector<Neighbour>& neighbours) {
    double weightedSum = 0;
    double weights = 0;
    for (const Neighbour& neighbour : neighbours) {
        // The square of the distance to the power 0.75 is the distance to the power 1.5, without
        // taking a root first.
        const double d = std::pow(neighbour.distanceSq, 0.75);
        // The limit 0.001 corresponds to a distance of 0.01. Returning here also keeps the
        // divisions below away from zero.
        if (d < 0.001) {
            return neighbour.point.value;
        }
        weightedSum += neighbour.point.value / d;
        weights += 1 / d;
    }
    return weightedSum / weights;
}

void interpolate(Grid& grid, const std::vector<Coords>& points) {
    const std::size_t k = neighbourCount(points.size());
    const KdTree tree(points);
    double searchMs = 0;
    double weightingMs = 0;
    TimerChrono timer;
    for (Coords& g : grid.points) {
        timer.start();
        // Grid rows carry y with the opposite sign to the measured points, so it is negated for
        // the search.
        const std::vector<Neighbour> neighbours = tree.nearest(g.x, -g.y, k);
        timer.stop();
        searchMs += timer.elapsedMilliseconds();
        timer.start();
        g.value = weightedValue(neighbours);
        timer.stop();
        weightingMs += timer.elapsedMilliseconds();
        // The running bound comes first on purpose: a NaN value compares false and leaves the
        // range as it was.
        grid.minimum = std::min(grid.minimum, g.value);
        grid.maximum = std::max(grid.maximum, g.value);
    }
    Journal::timer() << "IsoSurface::fillGrid"
                     << " compute distance : " << searchMs << "ms" << std::endl;
    Journal::timer() << "IsoSurface::fillGrid"
                     << " colors : " << weightingMs << "ms" << std::endl;
}

} // namespace

void getMinMax(const std::vector<Coords>& points, double& xMin, double& xMax, double& yMin,
               double& yMax) {
    TimerChrono timer;
    timer.start();
    xMin = xMax = yMin = yMax = 0;
    if (!points.empty()) {
        const auto [left, right] =
            std::minmax_element(points.begin(), points.end(),
                                [](const Coords& a, const Coords& b) { return a.x < b.x; });
        const auto [top, bottom] =
            std::minmax_element(points.begin(), points.end(),
                                [](const Coords& a, const Coords& b) { return a.y < b.y; });
        xMin = left->x;
        xMax = right->x;
        yMin = top->y;
        yMax = bottom->y;
    }
    timer.stop();
    Journal::timer() << "IsoSurface::getMinMax"
                     << " : " << timer.toString() << std::endl;
}

// 200 points give 20, raised to 30; 500 give 50; 1000 give 100, cut to 75.
std::size_t neighbourCount(std::size_t points) {
    return std::clamp<std::size_t>(points / 10, 30, 75);
}

Grid fillGrid(std::vector<Coords> points) {
    TimerChrono timer;
    timer.start();
    // Must come before bandOf, since a NaN coordinate would break the ordering that minmax_element
    // relies on.
    std::erase_if(points, [](const Coords& point) { return !hasFinitePosition(point); });
    Grid grid;
    // The range starts inverted so that the first value replaces both bounds. If it is still
    // inverted after interpolation, no value was counted and both bounds become 0.
    grid.minimum = std::numeric_limits<double>::max();
    grid.maximum = -std::numeric_limits<double>::max();
    const double band = bandOf(points);
    if (!points.empty()) {
        grid.points = hullRows(points, band);
        interpolate(grid, points);
    }
    std::sort(grid.points.begin(), grid.points.end(), [](const Coords& a, const Coords& b) {
        return a.y < b.y || (a.y == b.y && a.x < b.x);
    });
    if (grid.minimum > grid.maximum) {
        grid.minimum = 0;
        grid.maximum = 0;
    }
    timer.stop();
    Journal::timer() << "IsoSurface::fillGrid"
                     << " : " << timer.toString() << std::endl;
    return grid;
}

} // namespace spacial
