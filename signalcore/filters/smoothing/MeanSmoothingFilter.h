#pragma once

#include "signalcore/filters/smoothing/SmoothingFilter.h"

#include <string>

// Replaces each sample by the mean of the input samples within W (the
// scale) of it; the window is cut at the ends. W = 0 changes nothing.
class MeanSmoothingFilter : public SmoothingFilterImpl<MeanSmoothingFilter> {
public:
    explicit MeanSmoothingFilter(std::uint64_t scale) : SmoothingFilterImpl(scale) {}

    void executeInPlace(std::vector<double>& samples,
                        const HighPrecisionTime& sampleTime) const override;

    static const std::string s_type_name;
    static const std::uint64_t s_registration_id;
};
