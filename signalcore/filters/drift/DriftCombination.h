#pragma once

#include "signalcore/filters/drift/ExtractionWindow.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Which side of each sample a polynomial drift extractor reads: the forward
// form combines a sample with those that follow it, the reversed form with
// those that precede it.
enum class DriftDirection { Forward, Reversed };

// Positions along a window counted from its leading side (the start for
// the forward form, the last sample for the reversed form), so that both
// directions run the same loop.
class WindowWalk {
public:
    WindowWalk(const ExtractionWindow& window, DriftDirection direction)
        : m_origin(direction == DriftDirection::Forward
                       ? static_cast<std::int64_t>(window.start)
                       : static_cast<std::int64_t>(window.end) - 1),
          m_sign(direction == DriftDirection::Forward ? 1 : -1) {}

    // The record index of a position; positions outside the window give
    // indexes outside it (possibly outside the record).
    std::int64_t index(std::int64_t position) const { return m_origin + m_sign * position; }
    // The index distance of `count` positions onwards.
    std::int64_t stride(std::int64_t count) const { return m_sign * count; }

private:
    std::int64_t m_origin;
    std::int64_t m_sign;
};

// The alternating combination of order k = coefficients.size() - 1 at
// sample i: (sum over m of (-1)^m C(k, m) x[i + m * stride]) / divisor. A
// signal that changes sign every |stride| samples passes through it, a
// polynomial drift of degree below k cancels out.
inline double alternatingCombination(const std::vector<double>& x, std::int64_t i,
                                     std::int64_t stride,
                                     const std::vector<std::uint64_t>& coefficients,
                                     double divisor) {
    double sum = 0.0;
    double sign = 1.0;
    for (std::size_t m = 0; m < coefficients.size(); ++m) {
        sum += sign * static_cast<double>(coefficients[m]) *
               x[static_cast<std::size_t>(i + static_cast<std::int64_t>(m) * stride)];
        sign = -sign;
    }
    return sum / divisor;
}
