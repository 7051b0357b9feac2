#pragma once

#include "signalcore/filters/drift/PSExtractor.h"

#include <cstdint>
#include <string>
#include <vector>

// Models the drift as a smoothing cubic spline through the robust level of
// each full period, taken four times per period (once per period below a
// period of 4) from the first front's phase on, and placed at the period's
// middle; the smoothing grows with the period, lambda = 1 / (1 + period^3 /
// 48). Subtracts the curve from every sample and returns its largest
// absolute value. Ignores the sample time and the injection type; a period
// below 2 changes nothing and gives 0.
class PSSplineFilter : public PSExtractorImpl<PSSplineFilter> {
public:
    double executeInPlace(std::vector<double>& data, std::uint64_t period,
                          const HighPrecisionTime& sampleTime,
                          const std::vector<std::uint64_t>& fronts,
                          InjectionType type) const override;

    static const std::string s_type_name;
    static const std::uint64_t s_registration_id;
};
