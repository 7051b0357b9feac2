#pragma once

#include "signalcore/filters/channel/DataFilter.h"

#include <memory>
#include <string>
#include <vector>

// Data filters applied one after the other, each on the output of the one
// before. The chain owns copies of its members.
class ChainDataFilter : public DataFilter {
public:
    ChainDataFilter() = default;
    ChainDataFilter(const ChainDataFilter& other);
    ChainDataFilter(ChainDataFilter&& other) noexcept = default;
    ChainDataFilter& operator=(const ChainDataFilter& other);
    ChainDataFilter& operator=(ChainDataFilter&& other) noexcept = default;

    // Appends a clone of the filter; the caller keeps the filter it passed.
    // Throws std::invalid_argument for a null filter.
    void emplace_after(DataFilter* filter);

    DataFilter* clone() const override { return new ChainDataFilter(*this); }
    void executeInPlace(std::vector<double>& samples) const override;
    bool filterPs() const override;
    // Each member's registered type name; empty for a member that is not a
    // registered channel filter.
    std::vector<std::string> getNames() const;

private:
    std::vector<std::unique_ptr<DataFilter>> m_filters;
};
