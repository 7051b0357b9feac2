#pragma once

#include "signalcore/filters/smoothing/SmoothingFilter.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Smoothing filters run one after the other, built member by member from
// (type name, scale) pairs and reported as the same pairs. Copies and clones
// share the member objects. Not registered: id all bits set, empty name.
class ChainSmoothingFilter : public SmoothingFilter {
public:
    ChainSmoothingFilter() : SmoothingFilter(0) {}
    ChainSmoothingFilter(const ChainSmoothingFilter&) = default;
    ChainSmoothingFilter(ChainSmoothingFilter&& other) noexcept;
    ChainSmoothingFilter& operator=(const ChainSmoothingFilter&) = default;
    ChainSmoothingFilter& operator=(ChainSmoothingFilter&& other) noexcept;

    SmoothingFilter* clone() const override { return new ChainSmoothingFilter(*this); }
    void executeInPlace(std::vector<double>& samples,
                        const HighPrecisionTime& sampleTime) const override;
    std::uint64_t getTypeId() const override;
    std::string getTypeName() const override { return {}; }

    // Appends a member built by the registry with that scale. A name that no
    // registered type has adds nothing and is reported as a warning.
    void emplace_back(const std::string& name, std::uint64_t parameter);
    std::vector<std::pair<std::string, std::uint64_t>> getNamesAndParams() const;

private:
    std::vector<std::shared_ptr<SmoothingFilter>> m_filters;
};
