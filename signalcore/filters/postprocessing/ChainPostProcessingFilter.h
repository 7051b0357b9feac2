#pragma once

#include "signalcore/filters/postprocessing/PostProcessingFilter.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Post-processing filters run one after the other; the chain's value is the
// sum of theirs. Built member by member from (type name, scale) pairs and
// reported as the same pairs. Copies and clones share the member objects.
// Not registered: id all bits set, empty name.
class ChainPostProcessingFilter : public PostProcessingFilter {
public:
    ChainPostProcessingFilter() : PostProcessingFilter(0) {}
    ChainPostProcessingFilter(const ChainPostProcessingFilter&) = default;
    ChainPostProcessingFilter(ChainPostProcessingFilter&& other) noexcept;
    ChainPostProcessingFilter& operator=(const ChainPostProcessingFilter&) = default;
    ChainPostProcessingFilter& operator=(ChainPostProcessingFilter&& other) noexcept;

    PostProcessingFilter* clone() const override { return new ChainPostProcessingFilter(*this); }
    double executeInPlace(std::vector<double>& samples, const InjectionData& injection,
                          const HighPrecisionTime& sampleTime,
                          const std::vector<std::uint64_t>& stackFronts) const override;
    std::uint64_t getTypeId() const override;
    std::string getTypeName() const override { return {}; }

    // Appends a member built by the registry with that scale. A name that no
    // registered type has adds nothing and is reported as a warning.
    void emplace_back(const std::string& name, std::uint64_t parameter);
    std::vector<std::pair<std::string, std::uint64_t>> getNamesAndParams() const;

private:
    std::vector<std::shared_ptr<PostProcessingFilter>> m_filters;
};
