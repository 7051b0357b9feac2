#pragma once

#include "signalcore/filters/smoothing/SmoothingFilter.h"

#include <string>

// Median/MAD outlier replacement over a centred window of half-width W (the
// scale): a sample farther from the window's median than 4 kappa MAD is
// replaced by the median. Decisions use the input samples only. W = 0
// changes nothing.
class HampelFilter : public SmoothingFilterImpl<HampelFilter> {
public:
    explicit HampelFilter(std::uint64_t scale) : SmoothingFilterImpl(scale) {}

    void executeInPlace(std::vector<double>& samples,
                        const HighPrecisionTime& sampleTime) const override;

    static const std::string s_type_name;
    static const std::uint64_t s_registration_id;

private:
    static constexpr double s_kappa = 1.4826022185056018;
};
