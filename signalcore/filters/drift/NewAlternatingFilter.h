#pragma once

#include "signalcore/filters/drift/PSExtractor.h"

#include <cstdint>
#include <string>
#include <vector>

// The centred three-point drift extractor: in the middle of the window each
// sample becomes (2 x[i] - x[i - h] - x[i + h]) / 4 (h = period / 2), which
// passes the alternating signal and cancels a linear drift; towards both
// ends it cross-fades to the one-sided differences (x[i] - x[i + h]) / 2 and
// (x[i] - x[i - h]) / 2, which are used alone in the first and last half
// periods. Samples outside the window become 0. Returns the largest change
// made to a sample of the window.
class NewAlternatingFilter : public PSExtractorImpl<NewAlternatingFilter> {
public:
    // The window of the fronts; an empty record changes nothing and gives 0.
    double executeInPlace(std::vector<double>& data, std::uint64_t period,
                          const HighPrecisionTime& sampleTime,
                          const std::vector<std::uint64_t>& fronts,
                          InjectionType type) const override;
    // The window [start, end), within the record (a start beyond it counts
    // as 0, an end beyond it as its size). A window of at most one period
    // loses its mean instead; a period below 2 changes nothing and gives 0.
    static double executeInPlace(std::vector<double>& data, std::uint64_t period,
                                 std::uint64_t start, std::uint64_t end);

    static const std::string s_type_name;
    static const std::uint64_t s_registration_id;
};
