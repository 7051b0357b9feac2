#pragma once

#include <cstddef>
#include <vector>

// The values of many quantities over the accepted stacks, gathered stack by
// stack and read quantity by quantity: each stack adds a row of at most
// `width` values, stored after the rows before it, and column c holds, in
// stack order, the c-th value of each row that reaches it. One block of
// rows costs one copy per stack, where a vector per quantity would take
// one insertion per value, each into another place in memory.
class StackValueRows {
public:
    explicit StackValueRows(std::size_t width) : m_width(width) {}

    std::size_t width() const { return m_width; }

    // Adds the row [first, last), cut to the width.
    void add(const double* first, const double* last);
    void add(const std::vector<double>& row) { add(row.data(), row.data() + row.size()); }

    // The values of column c, in stack order.
    std::vector<double> column(std::size_t c) const;

private:
    std::size_t m_width;
    std::vector<double> m_values;      // every row m_width long, padded
    std::vector<std::size_t> m_lengths; // the values each row holds
};
