/*
 * Filters a window in place in a single walk from its leading side: full order first, then one
 * order less per half period, then a repeat of earlier output. Samples are overwritten on the way,
 * so the combinations read inputs still ahead of the walk, while the repeats read results already
 * behind it. The length check comes before the first write, so a window that is too short leaves
 * the data unchanged.
 */
#include "signalcore/filters/drift/NewPolynomialDrift.h"

#include "signalcore/filters/drift/BinomialTable.h"
#include "signalcore/filters/drift/ExtractionWindow.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

double extractNewPolynomialDrift(std::vector<double>& data, std::uint64_t period,
                                 const std::vector<std::uint64_t>& fronts, unsigned order,
                                 DriftDirection direction) {
    if (period < 2) {
        return 0.0;
    }
    const ExtractionWindow window = extractionWindow(data.size(), period, fronts);
    const auto h = static_cast<std::int64_t>(period / 2);
    if (window.length() <= order * static_cast<std::uint64_t>(h)) {
        throw std::out_of_range("data too short");
    }
    // Reached by order 1, and by order 2 just when the period is odd and equals the length: period
    // 5 has h = 2, so 5 samples pass the check against 4.
    if (window.length() <= period) {
        return subtractWindowMean(data, window);
    }
    std::vector<const std::vector<std::uint64_t>*> rows;
    // Row 0 is never read; it keeps rows[k] lined up with order k.
    for (unsigned k = 0; k <= order; ++k) {
        rows.push_back(&binomialRow(k));
    }
    const auto length = static_cast<std::int64_t>(window.length());
    const auto back = static_cast<std::int64_t>(period);
    const WindowWalk walk(window, direction);
    const auto combination = [&](unsigned k, std::int64_t i) {
        return alternatingCombination(data, i, walk.stride(h), *rows[k],
                                      static_cast<double>(std::uint64_t{1} << k));
    };

    zeroBefore(data, window.start);
    double largestChange = 0.0;
    const auto write = [&](std::int64_t i, double y) {
        double& sample = data[static_cast<std::size_t>(i)];
        largestChange = std::max(largestChange, std::abs(sample - y));
        sample = y;
    };
    std::int64_t p = 0;
    for (unsigned k = order; k >= 1; --k) {
        // With period 8, length 20 and order 2, p = 0..7 takes order 2, 8..11 fades to order 1,
        // 12..15 fades to the output 8 back, and 16..19 repeats it. In a window shorter than
        // (order + 1) * h this start is negative, and the walk begins partway through the fade.
        const std::int64_t bandStart = length - (k + 1) * h;
        for (; p < bandStart; ++p) {
            write(walk.index(p), combination(k, walk.index(p)));
        }
        for (; p < length - k * h; ++p) {
            const std::int64_t i = walk.index(p);
            // The half-sample offset keeps the weights symmetric and off 0 and 1: h = 4 gives
            // 0.125, 0.375, 0.625, 0.875.
            const double w = (static_cast<double>(p - bandStart) + 0.5) / static_cast<double>(h);
            const double lower =
                k >= 2 ? combination(k - 1, i) : sampleOrZero(data, walk.index(p - back));
            write(i, (1.0 - w) * combination(k, i) + w * lower);
        }
    }
    for (; p < length; ++p) {
        data[static_cast<std::size_t>(walk.index(p))] = sampleOrZero(data, walk.index(p - back));
    }
    zeroFrom(data, window.end);
    return largestChange;
}
