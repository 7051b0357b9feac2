#include "signalcore/filters/smoothing/SlidingOrderWindow.h"

#include "signalcore/filters/SampleOrder.h"

#include <algorithm>

void SlidingOrderWindow::insert(double value) {
    m_sorted.insert(std::upper_bound(m_sorted.begin(), m_sorted.end(), value, sampleLess), value);
}

void SlidingOrderWindow::erase(double value) {
    const auto it = std::lower_bound(m_sorted.begin(), m_sorted.end(), value, sampleLess);
    if (it != m_sorted.end()) {
        m_sorted.erase(it);
    }
}

double SlidingOrderWindow::upperMedianAbsoluteDeviation() const {
    // Below the median the deviations grow towards the front of the sorted
    // values, above it towards the back: merging the two ascending runs
    // yields the deviations in order without sorting them.
    const std::size_t mid = m_sorted.size() / 2;
    const double median = m_sorted[mid];
    std::size_t below = mid; // next candidate of the lower run: m_sorted[below - 1]
    std::size_t above = mid + 1;
    double deviation = 0.0; // the median's own deviation comes first
    for (std::size_t rank = 1; rank <= mid; ++rank) {
        const bool takeBelow =
            above == m_sorted.size() ||
            (below > 0 && !sampleLess(m_sorted[above] - median, median - m_sorted[below - 1]));
        if (takeBelow) {
            deviation = median - m_sorted[--below];
        } else {
            deviation = m_sorted[above++] - median;
        }
    }
    return deviation;
}
