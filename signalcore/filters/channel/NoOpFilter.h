#pragma once

#include "signalcore/filters/channel/ChannelDataFilter.h"

#include <string>

// The registered channel filter that leaves the samples as they are.
class NoOpFilter : public ChannelDataFilterImpl<NoOpFilter> {
public:
    NoOpFilter() = default;
    explicit NoOpFilter(IV_Channel&) {}

    DataFilter* clone() const override { return new NoOpFilter(*this); }
    void executeInPlace(std::vector<double>&) const override {}

    static const std::string s_type_name;
    static constexpr bool s_filter_ps = false;
    static const std::uint64_t s_registration_id;
};
