/*
 * Builds points, moving any coordinate or value that equals the charts' null value up by 0.0001,
 * and tells whether a point's position is finite, as convexHull requires.
 */
#include "chartbridge/Coords.h"

#include <cmath>
#include <limits>

namespace spacial {

namespace {

double awayFromNull(double number) {
    constexpr double epsilon = std::numeric_limits<double>::epsilon();
    return std::abs(number - chart::s_null_value) <= epsilon ? number + 0.0001 : number;
}

} // namespace

Coords::Coords(double x, double y, double value, std::int32_t index)
    : x(awayFromNull(x)), y(awayFromNull(y)), value(awayFromNull(value)), index(index) {}

bool hasFinitePosition(const Coords& point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

} // namespace spacial
