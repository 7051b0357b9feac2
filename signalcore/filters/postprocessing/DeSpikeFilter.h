#pragma once

#include "signalcore/filters/postprocessing/PostProcessingFilter.h"

#include <string>

// Removes spikes from the steady parts of each stack: a sample farther from
// its segment's median than k kappa MAD (k the scale) is a spike, and each
// run of spikes is replaced by a straight line between its good neighbours
// (by the last good value when the run reaches the segment's end). Returns
// the sum of |old - new| over the replaced samples.
//
// Segments follow each stack start s, V samples (the V end of the period
// data) clear of every switch: [s + V, s + P/2 - V) for RhoOnly,
// [s + V, s + P/4 - V) and [s + P/4 + V, s + P/2 - V) for RhoAndIP; no
// segment for other types or without period data. Segments are clipped to
// the record; a stack start at or beyond its end is skipped.
class DeSpikeFilter : public PostProcessingFilterImpl<DeSpikeFilter> {
public:
    explicit DeSpikeFilter(std::uint64_t scale) : PostProcessingFilterImpl(scale) {}

    double executeInPlace(std::vector<double>& samples, const InjectionData& injection,
                          const HighPrecisionTime& sampleTime,
                          const std::vector<std::uint64_t>& stackFronts) const override;

    static const std::string s_type_name;
    static const std::uint64_t s_registration_id;

private:
    double despikeSegment(std::vector<double>& samples, std::size_t begin, std::size_t end) const;

    static constexpr double s_kappa = 1.4826022185056018;
};
