#pragma once

#include <vector>

// Median of the range [first, last): the middle value of the sorted copy,
// the mean of the two middle values for an even count, 0.0 for an empty
// range. NaNs sort after every number (the median of mostly NaNs is NaN).
// The range itself is left unchanged.
double median(std::vector<double>::const_iterator first, std::vector<double>::const_iterator last);
