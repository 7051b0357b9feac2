#pragma once

#include <cmath>

// The precision constants of the variable-metric method: eps is eight times
// the double rounding unit, eps2 = 2 sqrt(eps) the relative accuracy that
// finite differences can reach.
namespace machineprecision {
inline constexpr double eps = 8.0 * 0x1p-53;
inline const double eps2 = 2.0 * std::sqrt(eps);
} // namespace machineprecision
