#pragma once

#include "signalcore/filters/drift/PSExtractor.h"

#include <cstdint>
#include <vector>

// Runs the drift extractor Base on the same record again and again, each
// pass removing what the previous one left of the drift, until a pass
// reports a change below 1e-9 or s_n_max_iter passes have run. A result
// that is not a number never counts as small. Returns the last pass's
// result; an exception of a pass leaves at once, the passes made staying
// applied.
template <class Derived, class Base> class RecursiveFilter : public PSExtractorImpl<Derived> {
public:
    static constexpr std::uint32_t s_n_max_iter = 20;
    static constexpr double s_threshold = 1e-9;

    double executeInPlace(std::vector<double>& data, std::uint64_t period,
                          const HighPrecisionTime& sampleTime,
                          const std::vector<std::uint64_t>& fronts,
                          InjectionType type) const override {
        const Base base;
        double change = 0.0;
        for (std::uint32_t pass = 0; pass < s_n_max_iter; ++pass) {
            change = base.executeInPlace(data, period, sampleTime, fronts, type);
            if (change < s_threshold) {
                break;
            }
        }
        return change;
    }
};
