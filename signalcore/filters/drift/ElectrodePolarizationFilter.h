#pragma once

#include "signalcore/filters/drift/PSExtractor.h"

#include <cstdint>
#include <string>
#include <vector>

// Models the drift as the relaxation of a polarised electrode pair: the
// record is smoothed by a look-ahead mean over one period (which cancels
// the square wave), a Cole-Cole decay with a free offset is fitted to the
// smoothed curve against the sample index, and the fitted curve and then
// the median of what remains are subtracted. Returns the sum of the fitted
// curve's largest absolute value and the absolute median. A fit that fails,
// a record of at most one period (nothing to fit) and a period below 2
// change nothing and give 0. Ignores the sample time, the fronts and the
// injection type.
class ElectrodePolarizationFilter : public PSExtractorImpl<ElectrodePolarizationFilter> {
public:
    double executeInPlace(std::vector<double>& data, std::uint64_t period,
                          const HighPrecisionTime& sampleTime,
                          const std::vector<std::uint64_t>& fronts,
                          InjectionType type) const override;

    static const std::string s_type_name;
    static const std::uint64_t s_registration_id;
};
