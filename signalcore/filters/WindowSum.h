#pragma once

#include <cstddef>
#include <vector>

// The sum of a window of samples that slides along a record: values enter
// at its newer end and leave from its older end, in the order they entered.
//
// The sum is never updated by subtracting a leaving value, which would let
// one huge, infinite or NaN sample spoil every later window. The window is
// kept as two parts, each summed afresh from its own values: the newer part
// as its values enter, and the older part, whose suffix sums are formed in
// one pass when it runs empty and the newer part takes its place. Each sum
// therefore holds exactly the values of its window, with the rounding of a
// fresh sum, at the cost of two additions per value and room for two
// windows.
class WindowSum {
public:
    void push(double value) {
        m_newer.push_back(value);
        m_newer_sum += value;
    }

    // Removes the oldest value; the window must not be empty.
    void pop() {
        if (m_older.empty()) {
            takeNewerPart();
        }
        m_older.pop_back();
    }

    double sum() const { return m_older.empty() ? m_newer_sum : m_older.back() + m_newer_sum; }
    std::size_t size() const { return m_older.size() + m_newer.size(); }
    double mean() const { return sum() / static_cast<double>(size()); }

private:
    // m_older[k] becomes the sum of the k + 1 newest values of the newer
    // part, so that its last entry covers them all, oldest included.
    void takeNewerPart() {
        double suffix = 0.0;
        for (auto value = m_newer.rbegin(); value != m_newer.rend(); ++value) {
            suffix += *value;
            m_older.push_back(suffix);
        }
        m_newer.clear();
        m_newer_sum = 0.0;
    }

    std::vector<double> m_older; // suffix sums, the oldest value's last
    std::vector<double> m_newer; // values in the order they entered
    double m_newer_sum = 0.0;
};
