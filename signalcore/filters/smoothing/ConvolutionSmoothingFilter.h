#pragma once

#include "signalcore/filters/smoothing/SmoothingFilter.h"

#include <cstdint>
#include <vector>

// y[i] = sum over s = -m .. m of c[s] x[i+s] for a symmetric kernel of 2m + 1
// coefficients (c[-m] first), with the record mirrored beyond its ends: at
// the start without repeating the first sample (x[-t] = x[t], the last
// sample where t passes the end), at the end repeating the last one
// (x[n-1+t] = x[n-t], the first sample where n - t falls before the start).
void convolveMirroredInPlace(std::vector<double>& samples, const std::vector<double>& coefficients);

// A smoothing filter T defined by its symmetric convolution coefficients,
// which T's constructor computes from the scale.
template <class T> class ConvolutionSmoothingFilter : public SmoothingFilterImpl<T> {
public:
    ConvolutionSmoothingFilter(std::uint64_t scale, std::vector<double> coefficients)
        : SmoothingFilterImpl<T>(scale), m_coefficients(std::move(coefficients)) {}

    void executeInPlace(std::vector<double>& samples, const HighPrecisionTime&) const override {
        convolveMirroredInPlace(samples, m_coefficients);
    }

    const std::vector<double>& getCoefficients() const { return m_coefficients; }

private:
    std::vector<double> m_coefficients;
};
