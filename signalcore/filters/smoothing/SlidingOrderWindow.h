#pragma once

#include <cstddef>
#include <vector>

// The values of a sliding window kept in ascending order (sampleLess), each
// value counted once per occurrence. Flat storage: cheap for the short
// windows of the smoothing filters.
class SlidingOrderWindow {
public:
    void insert(double value);
    // Removes one occurrence of a value that is in the window.
    void erase(double value);

    std::size_t size() const { return m_sorted.size(); }
    // The value at position floor(c / 2) of the c values in ascending order:
    // for an even count the upper of the two middle values.
    double upperMedian() const { return m_sorted[m_sorted.size() / 2]; }
    // The value at position floor(c / 2) of the ascending absolute
    // deviations of the window from its upper median.
    double upperMedianAbsoluteDeviation() const;

private:
    std::vector<double> m_sorted;
};
