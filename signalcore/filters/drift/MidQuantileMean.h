#pragma once

#include <cstddef>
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

// midQuantileMeanOfRange of `values`, which it reorders instead of sorting
// a copy: for a caller that holds a copy of its own.
double midQuantileMeanInPlace(std::vector<double>& values, std::uint64_t a, std::uint64_t b);

// Where a run of equally long, overlapping windows lies in a record: the
// windows [first + k step, first + k step + length) for k = 0 .. count - 1,
// all inside the record.
struct SlidingWindows {
    std::size_t first;
    std::size_t length;
    std::size_t step;
    std::size_t count;
};

// midQuantileMeanOfRange of each window, in order: bit for bit the same
// values (a NaN level may carry another NaN's payload). When the step
// divides the length, one sorted window slides along the record: the
// leaving chunk of `step` values is taken out of it and the entering one,
// sorted once, merged in, so that each window costs a sort of one chunk
// and a pass over the window rather than a sort of the window.
std::vector<double> midQuantileMeansOfWindows(const std::vector<double>& data,
                                              const SlidingWindows& windows, std::uint64_t a,
                                              std::uint64_t b);
