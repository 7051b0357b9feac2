#pragma once

#include "signalcore/filters/SampleOrder.h"

#include <set>
#include <vector>

// The median of a sliding window of fixed length: the value at position
// floor(m / 2) of its m values in ascending order (for an even m the upper
// of the two middle values), each value counted once per occurrence. The
// values are kept in an ordered multiset, so sliding costs O(log m).
class RunningMedian {
public:
    // The first window, not empty.
    RunningMedian(std::vector<double>::const_iterator first,
                  std::vector<double>::const_iterator last);

    // Slides the window: `entering` joins it and one occurrence of
    // `leaving`, a value of the window, leaves it.
    void replace(double leaving, double entering);
    double value() const { return *m_median; }

private:
    struct Less {
        bool operator()(double a, double b) const { return sampleLess(a, b); }
    };
    std::multiset<double, Less> m_values;
    std::multiset<double, Less>::const_iterator m_median;
};
