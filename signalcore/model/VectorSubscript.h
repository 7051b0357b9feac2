#pragma once

#include <cstddef>
#include <stdexcept>
#include <vector>

// Element `index` of `values`; std::out_of_range "invalid vector subscript"
// past the end.
template <class T> const T& checkedAt(const std::vector<T>& values, std::size_t index) {
    if (index >= values.size())
        throw std::out_of_range("invalid vector subscript");
    return values[index];
}
