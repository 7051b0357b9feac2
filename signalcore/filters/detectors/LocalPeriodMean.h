#pragma once

#include <cstdint>
#include <vector>

// The mean level around position p for an injection of `period` samples
// (h = period / 2): the mean of [p - h, p + h) when h < p < n - h; otherwise,
// when period <= n, of the first period for p < h and of the last period
// for p > n - h; in every other case (also when h is 0) of all n
// samples. Needs n > 0.
double localPeriodMean(const std::vector<double>& samples, std::uint64_t p, std::uint64_t period);
