#pragma once

#include <cstdint>
#include <vector>

// A robust level of the values in [first, last): with n values, the mean of
// those ranked floor(n (a - 2b) / (2a)) up to, not including,
// floor(n (a + 2b) / (2a)) in ascending order; the plain mean when 2b > a,
// a = 0 or n < a, and 0 for no value. With a = 10 and b = 1, the mean of
// the central fifth.
double midQuantileMeanOfRange(std::vector<double>::const_iterator first,
                              std::vector<double>::const_iterator last, std::uint64_t a,
                              std::uint64_t b);
