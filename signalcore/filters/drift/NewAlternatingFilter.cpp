/*
 * Removes drift by differencing each sample with the inputs half a period before and after it, in
 * one forward pass over a window. The override derives that window from the fronts, and the other
 * overload does the filtering. Samples near the window's ends have one such neighbour, so
 * one-sided differences are used there and cross-faded into the centred one.
 */
#include "signalcore/filters/drift/NewAlternatingFilter.h"

#include "signalcore/filters/drift/ExtractionWindow.h"

#include <algorithm>
#include <cmath>

double NewAlternatingFilter::executeInPlace(std::vector<double>& data, std::uint64_t period,
                                            const HighPrecisionTime&,
                                            const std::vector<std::uint64_t>& fronts,
                                            InjectionType) const {
    if (data.empty()) {
        return 0.0;
    }
    const ExtractionWindow window = extractionWindow(data.size(), period, fronts);
    return executeInPlace(data, period, window.start, window.end);
}

double NewAlternatingFilter::executeInPlace(std::vector<double>& data, std::uint64_t period,
                                            std::uint64_t start, std::uint64_t end) {
    if (data.empty() || period < 2) {
        return 0.0;
    }
    // A start beyond the record falls back to 0, whereas end is clamped to the record and never
    // precedes start.
    start = start > data.size() ? 0 : start;
    end = std::max(std::min<std::uint64_t>(end, data.size()), start);
    const ExtractionWindow window{static_cast<std::size_t>(start), static_cast<std::size_t>(end)};
    const std::size_t len = window.length();
    // This path returns before any zeroing, so samples outside the window keep their values.
    // Beyond it len > period >= 2h and h >= 1.
    if (len <= period) {
        return subtractWindowMean(data, window);
    }

    const std::size_t h = period / 2;
    const std::size_t first = window.start;
    const std::size_t last = window.end;
    // The cross-fade bands: a half period each in a window of two periods
    // or more, otherwise two equal bands meeting in the middle. A band of
    // no nominal length still blends its odd sample half and half.
    const bool longWindow = len >= 2 * period;
    const std::size_t bandLength = longWindow ? h : (len - period) / 2;
    const double g = static_cast<double>(std::max<std::size_t>(bandLength, 1));
    const std::size_t openingEnd = longWindow ? first + period : first + len / 2;
    const std::size_t closingStart = longWindow ? last - period : openingEnd;

    zeroBefore(data, first);
    // The inputs of the last h samples, already overwritten in `data`.
    std::vector<double> earlierInputs(h);
    std::size_t slot = 0;
    double largestChange = 0.0;
    for (std::size_t i = first; i < last; ++i) {
        const double x = data[i];
        // The forward pass has already replaced data[i - h] by its output, while data[i + h] is
        // still an input. The slot holds the input from h samples ago and must be read before x is
        // stored in it.
        const double earlier = i >= first + h ? earlierInputs[slot] : 0.0;
        const double later = i + h < last ? data[i + h] : 0.0;
        // A straight-line drift cancels, as earlier + later equals 2x, while a square wave of A
        // with both neighbours at -A gives (2A + 2A) / 4 = A.
        const double centred = (2.0 * x - earlier - later) * 0.25;
        double y;
        if (i < first + h) {
            y = (x - later) * 0.5;
        } else if (i < openingEnd) {
            // With period 4 and window 0 to 10, h and g are 2, so samples 2 and 3 get weights 0.25
            // and 0.75.
            const double w = (static_cast<double>(i - first - h) + 0.5) / g;
            y = w * centred + (1.0 - w) * (x - later) * 0.5;
        } else if (i < closingStart) {
            y = centred;
        } else if (i < last - h) {
            const double c = (static_cast<double>(i - closingStart) + 0.5) / g;
            y = (1.0 - c) * centred + c * (x - earlier) * 0.5;
        } else {
            y = (x - earlier) * 0.5;
        }
        earlierInputs[slot] = x;
        slot = slot + 1 == h ? 0 : slot + 1;
        // std::max keeps its first argument when the second is NaN, so a NaN sample does not reach
        // the result.
        largestChange = std::max(largestChange, std::abs(x - y));
        data[i] = y;
    }
    zeroFrom(data, last);
    return largestChange;
}
