/*
 * Estimates the drift at evenly spaced knots, fits a smoothing spline to them, evaluates it at
 * every sample index and subtracts it. Knots and samples share the sample index as their x axis,
 * so the curve lines up with the data.
 */
#include "signalcore/filters/drift/PSSplineFilter.h"

#include "signalcore/filters/drift/MidQuantileMean.h"
#include "signalcore/filters/splines/SmoothingCubicSpline.h"

#include <algorithm>
#include <cmath>

double PSSplineFilter::executeInPlace(std::vector<double>& data, std::uint64_t period,
                                      const HighPrecisionTime&,
                                      const std::vector<std::uint64_t>& fronts,
                                      InjectionType) const {
    const std::size_t n = data.size();
    if (n == 0 || period < 2) {
        return 0.0;
    }
    const std::uint64_t half = period / 2;
    // A quarter of a period below 4 would be 0 and could not serve as a step or divisor.
    const std::uint64_t step = period / (period < 4 ? 1 : 4);
    // Keeps just the phase within a half period, so the knots start near the beginning of the
    // record even when the first front is late.
    const std::uint64_t first = fronts.empty() ? 0 : fronts.front() % half;
    std::vector<double> knotX, knotY;
    // The first test keeps n - period from wrapping below zero. With n = 100, period 40, first 5
    // and step 10 the count is 54 / 10 + 1 = 6: windows start at 5 to 55 and the last ends before
    // sample 95.
    if (period < n && first < n - period) {
        // One window per knot, every step while the window stays short of
        // the record's last sample.
        const SlidingWindows windows{first, period, step, (n - period - first - 1) / step + 1};
        knotY = midQuantileMeansOfWindows(data, windows, 10, 1);
        for (std::size_t k = 0; k < windows.count; ++k) {
            knotX.push_back(static_cast<double>(first + k * step + half));
        }
    }
    // In floating point: the cube of a long period overflows 64 bits.
    const double cube = std::pow(static_cast<double>(period), 3.0);
    const SmoothingCubicSpline drift(knotX, knotY, 1.0 / (cube * 0.125 / 6.0 + 1.0));

    std::vector<double> curve(n);
    for (std::size_t i = 0; i < n; ++i) {
        curve[i] = static_cast<double>(i);
    }
    curve = drift.eval(std::move(curve));
    double largest = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        data[i] -= curve[i];
        largest = std::max(largest, std::abs(curve[i]));
    }
    return largest;
}
