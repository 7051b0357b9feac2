/*
 * Holds one file's shift and derives its length and direction, both going through the x and y
 * parts only, so z affects neither.
 */
#include "projectstore/project/imports/RollAlong.h"

#include <cmath>
#include <utility>

namespace {

constexpr double s_degrees_per_radian = 57.29577951308232;
constexpr double s_quarter_turn = 90.0;

} // namespace

RollAlong::RollAlong(std::string file, double x, double y, double z)
    : m_file(std::move(file)), m_x(x), m_y(y), m_z(z) {}

double RollAlong::getOffset() const {
    return std::hypot(m_x, m_y);
}

double RollAlong::getOrientation() const {
    double offset = 0.0;
    double orientation = 0.0;
    offsetToOrientation(m_x, m_y, offset, orientation);
    return orientation;
}

void RollAlong::offsetToOrientation(double a, double b, double& offset, double& orientation) {
    // The angle is turned round from the y axis to the x axis: (-1, 0) gives 90 - (-90) = 180 and
    // (-1, -1) gives 90 - (-135) = 225, so results run from -90 to 270. A zero shift gives 90.
    offset = std::hypot(a, b);
    // atan2(a, b) is the angle from the y axis towards the x axis.
    orientation = s_quarter_turn - radToDeg(std::atan2(a, b));
}

double RollAlong::radToDeg(double radians) {
    return radians * s_degrees_per_radian;
}
