/*
 * Keeps rows of unequal length in one block with a fixed stride.
 */
#include "signalcore/processing/StackValueRows.h"

#include <algorithm>

void StackValueRows::add(const double* first, const double* last) {
    const auto length = std::min(m_width, static_cast<std::size_t>(last - first));
    m_values.insert(m_values.end(), first, first + length);
    // Zeros fill a short row so that row * m_width stays its start; m_lengths keeps column from
    // returning them as values.
    m_values.resize(m_values.size() + m_width - length);
    m_lengths.push_back(length);
}

std::vector<double> StackValueRows::column(std::size_t c) const {
    std::vector<double> values;
    values.reserve(m_lengths.size());
    for (std::size_t row = 0; row < m_lengths.size(); ++row)
        if (c < m_lengths[row])
            values.push_back(m_values[row * m_width + c]);
    return values;
}
