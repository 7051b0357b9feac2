#include "signalcore/model/Median.h"

#include <algorithm>

double median(std::vector<double>::const_iterator first, std::vector<double>::const_iterator last) {
    std::vector<double> copy(first, last);
    const std::size_t n = copy.size();
    if (n == 0)
        return 0.0;
    const auto upper = copy.begin() + static_cast<std::ptrdiff_t>(n / 2);
    std::nth_element(copy.begin(), upper, copy.end());
    const double upperValue = *upper;
    if (n % 2 != 0)
        return upperValue;
    const auto lower = upper - 1;
    std::nth_element(copy.begin(), lower, copy.end());
    return (*lower + upperValue) / 2.0;
}
