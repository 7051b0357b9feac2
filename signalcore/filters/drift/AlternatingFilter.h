#pragma once

#include "signalcore/filters/drift/PSExtractor.h"

#include <cstdint>
#include <string>
#include <vector>

// The default drift extractor: the three-point combination
// (x[i] - 2 x[i + h] + x[i + 2h]) / 4 (h = period / 2), which passes the
// alternating signal and cancels a linear drift, over the window of the
// fronts up to one period before its end; that last period repeats the
// output one period earlier (half a period earlier, negated, in a window
// shorter than two periods). Samples outside the window become 0. Returns
// the largest change made to a filtered sample. A window shorter than one
// period loses its mean instead; a period below 2 changes nothing and
// gives 0.
class AlternatingFilter : public PSExtractorImpl<AlternatingFilter> {
public:
    double executeInPlace(std::vector<double>& data, std::uint64_t period,
                          const HighPrecisionTime& sampleTime,
                          const std::vector<std::uint64_t>& fronts,
                          InjectionType type) const override;
    // With `widen` the window first grows by one period on each side,
    // within the record.
    double executeInPlace(std::vector<double>& data, std::uint64_t period,
                          const HighPrecisionTime& sampleTime,
                          const std::vector<std::uint64_t>& fronts, InjectionType type,
                          bool widen) const;

    static const std::string s_type_name;
    static const std::uint64_t s_registration_id;
};
