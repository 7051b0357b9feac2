#pragma once

#include "signalcore/processing/SampleSort.h"

#include <cstddef>
#include <utility>
#include <vector>

// The values one quantity took over the stacks, ascending in the order of
// SampleLess (NaN last). Equivalent values (the two zeros, NaNs of any
// payload) keep the order in which they were given, as in a multiset, so
// that a sum over the set always adds the same values in the same order.
// Sorted once when built, read-only afterwards.
class StackValueSet {
public:
    using const_iterator = std::vector<double>::const_iterator;

    StackValueSet() = default;
    explicit StackValueSet(std::vector<double> values) : m_values(std::move(values)) {
        samplesort::stableSort(m_values);
    }
    template <class Iterator>
    StackValueSet(Iterator first, Iterator last)
        : StackValueSet(std::vector<double>(first, last)) {}

    const_iterator begin() const { return m_values.cbegin(); }
    const_iterator end() const { return m_values.cend(); }
    std::size_t size() const { return m_values.size(); }
    bool empty() const { return m_values.empty(); }

private:
    std::vector<double> m_values;
};
