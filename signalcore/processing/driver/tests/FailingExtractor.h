#pragma once

#include "signalcore/filters/drift/AlternatingFilter.h"

#include <cstddef>
#include <stdexcept>
#include <vector>

namespace drivertest {

// A drift extractor that fails on sequences of more than `limit` stack
// fronts and works like the default one elsewhere.
class FailingOnLongSequences : public AlternatingFilter {
public:
    explicit FailingOnLongSequences(std::size_t limit) : m_limit(limit) {}
    double executeInPlace(std::vector<double>& data, std::uint64_t period,
                          const HighPrecisionTime& sampleTime,
                          const std::vector<std::uint64_t>& fronts,
                          InjectionType type) const override {
        if (fronts.size() > m_limit)
            throw std::runtime_error("drift extraction refused");
        return AlternatingFilter::executeInPlace(data, period, sampleTime, fronts, type);
    }

private:
    std::size_t m_limit;
};

} // namespace drivertest
