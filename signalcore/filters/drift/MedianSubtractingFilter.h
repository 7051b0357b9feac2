#pragma once

#include "signalcore/filters/drift/PSExtractor.h"

#include <cstdint>
#include <string>
#include <vector>

// Removes the drift as a running median over one injection period: each
// sample loses the median (the upper middle value for an even period) of
// the period-long window around it (the first or last period near the
// ends). Returns the absolute median of the last period; a record of at
// most one period loses its overall median (the mean of the two middle
// values for an even count), which is returned. Only the period is used; a
// period below 2 changes nothing and gives 0.
class MedianSubtractingFilter : public PSExtractorImpl<MedianSubtractingFilter> {
public:
    double executeInPlace(std::vector<double>& data, std::uint64_t period,
                          const HighPrecisionTime& sampleTime,
                          const std::vector<std::uint64_t>& fronts,
                          InjectionType type) const override;

    static const std::string s_type_name;
    static const std::uint64_t s_registration_id;
};
