#include "signalcore/filters/RunningMedian.h"

#include <iterator>

RunningMedian::RunningMedian(std::vector<double>::const_iterator first,
                             std::vector<double>::const_iterator last)
    : m_values(first, last),
      m_median(std::next(m_values.begin(), static_cast<std::ptrdiff_t>(m_values.size() / 2))) {}

void RunningMedian::replace(double leaving, double entering) {
    // The new value goes after its equals; when it lands before the median,
    // the median's position has grown by one.
    m_values.insert(entering);
    if (sampleLess(entering, *m_median)) {
        --m_median;
    }
    // Leaving at or before the median: step over before the erase, which
    // then takes a value in front of the median.
    if (!sampleLess(*m_median, leaving)) {
        ++m_median;
    }
    m_values.erase(m_values.lower_bound(leaving));
}
