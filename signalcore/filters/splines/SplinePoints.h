#pragma once

#include <vector>

// The checks shared by the spline constructors. Each throws
// std::runtime_error with its message.

// "number of x and y coordinates must be the same"
void requireSameLength(const std::vector<double>& x, const std::vector<double>& y);
// "points must have an increasing abscissa"; equal neighbours pass.
void requireAscending(const std::vector<double>& x);
// "points must have distinct abscissas": a cubic piece needs an interval
// of non-zero length.
void requireDistinct(const std::vector<double>& x);
