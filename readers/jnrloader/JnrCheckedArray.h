#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>

// Element `index` of a fixed-size array of the JNR records; std::out_of_range
// "invalid array<T, N> subscript" from N on.
template <class T, std::size_t N>
const T& jnrCheckedAt(const std::array<T, N>& values, std::size_t index) {
    if (index >= N)
        throw std::out_of_range("invalid array<T, N> subscript");
    return values[index];
}
