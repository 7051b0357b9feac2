/*
 * Applies one alternating binomial combination to the part of the window that has a full span
 * ahead of the walk, then fills the remaining span from the results. extractPolynomialDrift
 * chooses the window and settles the short cases; filterWithCopiedTail does the work and relies on
 * those checks.
 */
#include "signalcore/filters/drift/PolynomialDrift.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// C(a, 0) .. C(a, a), the inner half by the multiplicative rule and the
// rest by symmetry.
std::vector<std::uint64_t> binomialCoefficients(unsigned a) {
    std::vector<std::uint64_t> c(a + 1, 1);
    for (unsigned k = 1; k <= a / 2; ++k) {
        // Multiplying before dividing keeps the integer division exact. For a = 4: c[1] = 1 * 4 /
        // 1 = 4, c[2] = 4 * 3 / 2 = 6, and symmetry gives 1 4 6 4 1.
        c[k] = c[k - 1] * (a - k + 1) / k;
        c[a - k] = c[k];
    }
    return c;
}

} // namespace

double filterWithCopiedTail(std::vector<double>& data, const ExtractionWindow& window,
                            std::uint64_t period, unsigned order, std::uint64_t span,
                            DriftDirection direction) {
    const std::vector<std::uint64_t> coefficients = binomialCoefficients(order);
    // The coefficients sum to 2^order, so a signal that changes sign every half period keeps its
    // amplitude.
    const double divisor = static_cast<double>(std::uint64_t{1} << order);
    const auto half = static_cast<std::int64_t>(period / 2);
    const auto length = static_cast<std::int64_t>(window.length());
    const auto filtered = length - static_cast<std::int64_t>(span);
    const WindowWalk walk(window, direction);

    zeroBefore(data, window.start);
    double largestChange = 0.0;
    // The walk must go in this order: a combination reaches towards samples of higher p, which
    // still hold their inputs when it reads them.
    for (std::int64_t p = 0; p < filtered; ++p) {
        const std::int64_t i = walk.index(p);
        const double y = alternatingCombination(data, i, walk.stride(half), coefficients, divisor);
        largestChange = std::max(largestChange, std::abs(y - data[static_cast<std::size_t>(i)]));
        data[static_cast<std::size_t>(i)] = y;
    }
    // The tail repeats the filtered output one period back, or, in a window
    // too short for that, half a period back with its sign reversed.
    const bool wholePeriodBack = static_cast<std::uint64_t>(length) >= span + period;
    // With period 8 and span 8, a length of 20 filters p = 0..11 and p = 12 copies p = 4. A length
    // of 14 filters p = 0..5, p = 6 takes the negative of p = 2, and p = 10 in turn negates the
    // filled p = 6.
    const std::int64_t back = wholePeriodBack ? static_cast<std::int64_t>(period) : half;
    const double sign = wholePeriodBack ? 1.0 : -1.0;
    for (std::int64_t p = std::max<std::int64_t>(filtered, 0); p < length; ++p) {
        data[static_cast<std::size_t>(walk.index(p))] =
            sign * sampleOrZero(data, walk.index(p - back));
    }
    zeroFrom(data, window.end);
    return largestChange;
}

double extractPolynomialDrift(std::vector<double>& data, std::uint64_t period,
                              const std::vector<std::uint64_t>& fronts, unsigned order,
                              DriftDirection direction) {
    if (period < 2) {
        return 0.0;
    }
    const ExtractionWindow window = extractionWindow(data.size(), period, fronts);
    const std::uint64_t span = order * (period / 2);
    // This must precede any write, since callers rely on unchanged data after the exception. It
    // also guarantees filterWithCopiedTail at least one sample to filter.
    if (window.length() <= span) {
        throw std::out_of_range("data too short");
    }
    if (window.length() <= period) {
        return subtractWindowMean(data, window);
    }
    return filterWithCopiedTail(data, window, period, order, span, direction);
}
