#pragma once

#include "platform/chronokit/HighPrecisionTime.h"

#include <cstdint>
#include <vector>

// The arithmetic of stack boundaries that both synchronised classes share:
// `samples` are the ascending sample indexes of the fronts, the first of
// them at time `start`, `sampleTime` apart. Indexes and sums come from
// files and searches, so every access and sum is checked.
namespace stackboundaries {

// The value of stackIndex for a time in no stack.
inline constexpr std::uint64_t s_no_stack = ~std::uint64_t{0};

// The first and last front; std::out_of_range "invalid vector subscript"
// for an empty list.
std::uint64_t firstFront(const std::vector<std::uint64_t>& samples);
std::uint64_t lastFront(const std::vector<std::uint64_t>& samples);

// sample + count; std::overflow_error when the sum leaves the index range.
std::uint64_t samplesAfter(std::uint64_t sample, std::uint64_t count);

// The time of `sample`, counted from the first front; std::overflow_error
// when it leaves the time range.
HighPrecisionTime timeOf(std::uint64_t sample, const std::vector<std::uint64_t>& samples,
                         const HighPrecisionTime& start, const HighPrecisionTime& sampleTime);

// The stack that holds time t: stack k covers the samples above front k up
// to and including front k + 1, so a time on a front belongs to the stack
// that ends there. s_no_stack for a time in no stack, including the first
// front itself.
std::uint64_t stackIndex(const std::vector<std::uint64_t>& samples, const HighPrecisionTime& start,
                         const HighPrecisionTime& sampleTime, const HighPrecisionTime& t);

} // namespace stackboundaries
