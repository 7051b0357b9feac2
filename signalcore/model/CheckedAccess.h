#pragma once

#include <cstddef>
#include <map>
#include <stdexcept>
#include <vector>

// Element access that reports a missing element with the texts callers
// rely on, as std::out_of_range.

// Element `index` of `values`; "invalid vector subscript" past the end.
template <class T> const T& checkedAt(const std::vector<T>& values, std::size_t index) {
    if (index >= values.size())
        throw std::out_of_range("invalid vector subscript");
    return values[index];
}

// The value of `key` in `map`; "invalid map<K, T> key" when there is none.
template <class K, class T, class Compare>
const T& checkedAt(const std::map<K, T, Compare>& map, const K& key) {
    const auto found = map.find(key);
    if (found == map.end())
        throw std::out_of_range("invalid map<K, T> key");
    return found->second;
}
