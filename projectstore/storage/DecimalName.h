#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string_view>

// The number that the decimal digits at the start of `text` spell: the
// names in the project file that carry an id or a channel index (a result's
// data group, a channel member after its prefix). Anything after the digits
// is ignored. No digit first (a sign or a space included) throws
// std::invalid_argument "invalid stoull argument"; a number beyond 64 bits
// throws std::out_of_range "stoull argument out of range".
inline std::uint64_t leadingDecimal(std::string_view text) {
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    const auto end = std::find_if_not(text.begin(), text.end(), digit);
    if (text.begin() == end)
        throw std::invalid_argument("invalid stoull argument");
    constexpr std::uint64_t largest = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t number = 0;
    for (auto c = text.begin(); c != end; ++c) {
        const auto value = static_cast<std::uint64_t>(*c - '0');
        if (number > (largest - value) / 10)
            throw std::out_of_range("stoull argument out of range");
        number = number * 10 + value;
    }
    return number;
}
