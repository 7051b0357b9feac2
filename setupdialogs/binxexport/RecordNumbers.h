#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace om_utils {

// A count or a duration of the project in a 32-bit field of a BINX record:
// values beyond the field's range are stored as its nearest bound instead of
// wrapping to a small or negative number.
inline std::int32_t saturatedInt32(double value) {
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(value, lowest, highest));
}

inline std::int32_t saturatedInt32(std::uint64_t value) {
    return static_cast<std::int32_t>(
        std::min<std::uint64_t>(value, std::numeric_limits<std::int32_t>::max()));
}

} // namespace om_utils
