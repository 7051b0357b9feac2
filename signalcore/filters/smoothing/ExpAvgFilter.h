#pragma once

#include "signalcore/filters/smoothing/SmoothingFilter.h"

#include <string>

// Exponential average over N samples (the scale): y[i] = (1 - 1/N) y[i-1] +
// x[i] / N, starting from y[0] = x[0]. N = 0 and N = 1 change nothing.
class ExpAvgFilter : public SmoothingFilterImpl<ExpAvgFilter> {
public:
    explicit ExpAvgFilter(std::uint64_t scale) : SmoothingFilterImpl(scale) {}

    void executeInPlace(std::vector<double>& samples,
                        const HighPrecisionTime& sampleTime) const override;

    static const std::string s_type_name;
    static const std::uint64_t s_registration_id;
};
