/*
 * Finds a median by partly sorting a private copy of the range.
 */
#include "signalcore/model/Median.h"

#include "signalcore/filters/SampleOrder.h"

#include <algorithm>

double median(std::vector<double>::const_iterator first, std::vector<double>::const_iterator last) {
    std::vector<double> copy(first, last);
    const std::size_t n = copy.size();
    if (n == 0)
        return 0.0;
    const auto upper = copy.begin() + static_cast<std::ptrdiff_t>(n / 2);
    // Puts the upper middle value in its sorted place, with nothing larger before it: {4, 1, 3, 2}
    // gives 3, then 2 below it, so 2.5.
    std::nth_element(copy.begin(), upper, copy.end(), SampleLess());
    const double upperValue = *upper;
    if (n % 2 != 0)
        return upperValue;
    // The lower middle value is the largest of those before the upper one.
    const double lowerValue = *std::max_element(copy.begin(), upper, SampleLess());
    return (lowerValue + upperValue) / 2.0;
}
