#pragma once

#include "platform/chronokit/HighPrecisionTime.h"

#include <cstdint>
#include <limits>
#include <stdexcept>

// Time arithmetic on counts that may come from files: a result that a signed
// 64-bit nanosecond count cannot hold throws std::overflow_error with the
// caller's message instead of wrapping around.

// duration x count.
inline HighPrecisionTime checkedTimes(const HighPrecisionTime& duration, std::uint64_t count,
                                      const char* message) {
    std::int64_t product = 0;
    if (count > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) ||
        __builtin_mul_overflow(duration.toNanoseconds(), static_cast<std::int64_t>(count),
                               &product))
        throw std::overflow_error(message);
    return HighPrecisionTime::fromNanoseconds(product);
}

// a + b.
inline HighPrecisionTime checkedSum(const HighPrecisionTime& a, const HighPrecisionTime& b,
                                    const char* message) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a.toNanoseconds(), b.toNanoseconds(), &sum))
        throw std::overflow_error(message);
    return HighPrecisionTime::fromNanoseconds(sum);
}
