/*
 * Cuts contour triangles into value bands. clipToBand trims a triangle at the lower level and then
 * at the upper one, while bandOf numbers the band of a value, so that a caller need visit only the
 * bands a triangle reaches.
 */
#include "chartbridge/ContourBands.h"

#include <algorithm>
#include <cmath>

namespace contour {

namespace {

// Sutherland–Hodgman against one level: keeps the side above it (or below).
std::vector<ValuePoint> clipAtLevel(const std::vector<ValuePoint>& polygon, double level,
                                    bool keepAbove) {
    std::vector<ValuePoint> kept;
    const auto inside = [level, keepAbove](const ValuePoint& p) {
        return keepAbove ? p.value >= level : p.value <= level;
    };
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const ValuePoint& current = polygon[i];
        const ValuePoint& next = polygon[(i + 1) % polygon.size()];
        if (inside(current)) {
            kept.push_back(current);
        }
        // An edge that crosses the level adds its crossing point. One end is inside and the other
        // is not, so their values differ and the division is never by zero: from 2 to 6 at level
        // 3, t is 1/4.
        if (inside(current) != inside(next)) {
            const double t = (level - current.value) / (next.value - current.value);
            kept.push_back({current.x + t * (next.x - current.x),
                            current.y + t * (next.y - current.y), level});
        }
    }
    return kept;
}

} // namespace

std::vector<ValuePoint> clipToBand(const std::array<ValuePoint, 3>& triangle, double low,
                                   double high) {
    std::vector<ValuePoint> polygon(triangle.begin(), triangle.end());
    if (!std::isinf(low)) {
        polygon = clipAtLevel(polygon, low, true);
    }
    if (!std::isinf(high) && !polygon.empty()) {
        polygon = clipAtLevel(polygon, high, false);
    }
    return polygon;
}

int bandOf(double value, double origin, double step, int bandCount) {
    if (!(step > 0)) {
        return 0;
    }
    const double band = std::floor((value - origin) / step);
    // The negated test also sends a NaN quotient to band 0.
    if (!(band > 0)) {
        return 0;
    }
    // The cap comes before the cast, as a quotient too large for int could not be converted.
    return static_cast<int>(std::min(band, static_cast<double>(bandCount - 1)));
}

} // namespace contour
