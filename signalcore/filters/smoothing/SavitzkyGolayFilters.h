#pragma once

#include "signalcore/filters/smoothing/ConvolutionSmoothingFilter.h"

#include <string>

// Savitzky-Golay smoothing over 2m + 1 samples, m the scale: the centre
// value of the least-squares cubic (equivalently quadratic) polynomial.
// Throws std::invalid_argument for m above s_max_kernel_half_width.
class SavitzkyGolayCubicFilter : public ConvolutionSmoothingFilter<SavitzkyGolayCubicFilter> {
public:
    explicit SavitzkyGolayCubicFilter(std::uint64_t scale);

    static const std::string s_type_name;
    static const std::uint64_t s_registration_id;
};

// The same with the least-squares quintic (equivalently quartic) polynomial.
class SavitzkyGolayQuniticFilter : public ConvolutionSmoothingFilter<SavitzkyGolayQuniticFilter> {
public:
    explicit SavitzkyGolayQuniticFilter(std::uint64_t scale);

    static const std::string s_type_name;
    static const std::uint64_t s_registration_id;
};
