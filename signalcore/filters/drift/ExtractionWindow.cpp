/*
 * Turns fronts into a half-open sample range and subtracts a mean or writes zeros over such
 * ranges. The zeroing functions clamp their bound to the record, but subtractWindowMean uses its
 * window unchecked, so callers must pass start <= end <= data.size().
 */
#include "signalcore/filters/drift/ExtractionWindow.h"

#include <algorithm>
#include <cmath>

ExtractionWindow extractionWindow(std::size_t size, std::uint64_t period,
                                  const std::vector<std::uint64_t>& fronts) {
    if (fronts.empty()) {
        return {0, size};
    }
    const std::uint64_t half = period / 2;
    const std::uint64_t start = std::min<std::uint64_t>(fronts.front(), size);
    const std::uint64_t last = fronts.back();
    // Comparing half with size - last avoids an overflow in last + half, and testing last >= size
    // first keeps that subtraction from wrapping. Size 100 and period 20 give 100 for a last front
    // of 95 and 90 for one of 80.
    const std::uint64_t end = last >= size || half >= size - last ? size : last + half;
    // Fronts 50, 10 with period 20 give end 20, raised to 50 so that length() cannot wrap.
    return {static_cast<std::size_t>(start), static_cast<std::size_t>(std::max(start, end))};
}

ExtractionWindow widened(const ExtractionWindow& window, std::uint64_t period, std::size_t size) {
    const std::size_t start = window.start > period ? window.start - period : 0;
    const std::size_t end =
        window.end < size && size - window.end > period ? window.end + period : size;
    return {start, end};
}

double subtractWindowMean(std::vector<double>& data, const ExtractionWindow& window) {
    if (window.length() == 0) {
        return 0.0;
    }
    const auto first = data.begin() + static_cast<std::ptrdiff_t>(window.start);
    const auto last = data.begin() + static_cast<std::ptrdiff_t>(window.end);
    double sum = 0.0;
    std::for_each(first, last, [&sum](double x) { sum += x; });
    const double mean = sum / static_cast<double>(window.length());
    std::for_each(first, last, [mean](double& x) { x -= mean; });
    return std::abs(mean);
}

void zeroBefore(std::vector<double>& data, std::size_t start) {
    std::fill(data.begin(),
              data.begin() + static_cast<std::ptrdiff_t>(std::min(start, data.size())), 0.0);
}

void zeroFrom(std::vector<double>& data, std::size_t end) {
    std::fill(data.begin() + static_cast<std::ptrdiff_t>(std::min(end, data.size())), data.end(),
              0.0);
}
