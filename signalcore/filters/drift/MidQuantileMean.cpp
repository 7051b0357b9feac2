#include "signalcore/filters/drift/MidQuantileMean.h"

#include "signalcore/filters/SampleOrder.h"

#include <algorithm>
#include <numeric>

namespace {

// The sum of [first, last) in the order given, divided by the count.
double meanOf(std::vector<double>::const_iterator first, std::vector<double>::const_iterator last) {
    if (first == last) {
        return 0.0;
    }
    return std::accumulate(first, last, 0.0) / static_cast<double>(last - first);
}

} // namespace

double midQuantileMeanOfRange(std::vector<double>::const_iterator first,
                              std::vector<double>::const_iterator last, std::uint64_t a,
                              std::uint64_t b) {
    const auto n = static_cast<std::uint64_t>(last - first);
    if (2 * b > a || a == 0 || n < a) {
        return meanOf(first, last);
    }
    std::vector<double> values(first, last);
    const auto low = values.begin() + static_cast<std::ptrdiff_t>(n * (a - 2 * b) / (2 * a));
    const auto high = values.begin() + static_cast<std::ptrdiff_t>(n * (a + 2 * b) / (2 * a));
    // Only the ranks in [low, high) are needed in order: select the two
    // bounds, then sort what lies between them.
    std::nth_element(values.begin(), low, values.end(), sampleLess);
    if (high != values.end()) {
        std::nth_element(low, high, values.end(), sampleLess);
    }
    std::sort(low, high, sampleLess);
    return meanOf(low, high);
}
