#pragma once

#include "platform/chronokit/HighPrecisionTime.h"
#include "signalcore/model/BareInjectionResult.h"
#include "signalcore/model/InjectionType.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

class InjectionResult;

// The span of a synchronised window, both ends being sample instants.
struct TimeSpan {
    HighPrecisionTime start;
    HighPrecisionTime stop;

    bool containsStrictly(const HighPrecisionTime& t) const { return start < t && t < stop; }
    bool contains(const HighPrecisionTime& t) const { return start <= t && t <= stop; }
};

// What the IV graph's curves take of one result: how the processing treated
// the samples of its channels and the instants of its windows, copied from
// the result before the fill starts.
struct CurveResult {
    static constexpr std::uint64_t none = std::numeric_limits<std::uint64_t>::max();

    // The ids of the channels the result was computed from, none when
    // unknown or absent.
    std::uint64_t vChannel = none;
    std::uint64_t iChannel = none;
    BareInjectionResult::FilterList postProcessingFilters;
    std::string psExtractor;
    InjectionType injectionType{};
    HighPrecisionTime period;
    // The first sample of every stack, in the V and in the I channel.
    std::vector<std::uint64_t> vFronts;
    std::vector<std::uint64_t> iFronts;
    // The samples of one stacked period, V and I.
    std::uint64_t vStackLength = 0;
    std::uint64_t iStackLength = 0;
    TimeSpan vSpan;
    // The I span, for a result with an I start.
    std::optional<TimeSpan> iSpan;

    // The copy of a result of those channels (iChannel is kept only when the
    // result has an I start). Throws what the result's getters throw.
    static CurveResult of(const InjectionResult& result, std::uint64_t vChannel,
                          std::uint64_t iChannel);
};
