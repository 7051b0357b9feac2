#pragma once

#include "chartbridge/ChartTypes.h"

#include <cstdint>

namespace spacial {

// A measured point (x along the line, y as a depth, its value and its index)
// or a grid point (index -1).
struct Coords {
    // The empty point: every number at the chart's null value.
    Coords() = default;
    // A number within 2.220446049250313e-16 of the null value is stored just
    // above it, so that no real coordinate or value reads as a gap.
    Coords(double x, double y, double value, std::int32_t index = -1);

    double x = chart::s_null_value;
    double y = chart::s_null_value;
    double value = chart::s_null_value;
    std::int32_t index = -1;
};

bool hasFinitePosition(const Coords& point);

} // namespace spacial
