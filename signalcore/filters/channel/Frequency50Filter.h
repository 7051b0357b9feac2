#pragma once

#include "signalcore/filters/channel/ChannelDataFilter.h"

#include <cstdint>
#include <string>

// A centred moving mean over one 50 Hz period (20 ms) on either side of
// each sample, sized from the sample time of the channel it is built for.
class Frequency50Filter : public ChannelDataFilterImpl<Frequency50Filter> {
public:
    // Throws std::invalid_argument when the channel has no device status or
    // a sample time that is not positive.
    explicit Frequency50Filter(IV_Channel& channel);

    DataFilter* clone() const override { return new Frequency50Filter(*this); }
    void executeInPlace(std::vector<double>& samples) const override;

    // The number of whole sample periods in 20 ms.
    std::uint64_t getHalfWidth() const { return m_half_width; }

    static const std::string s_type_name;
    static constexpr bool s_filter_ps = false;
    static const std::uint64_t s_registration_id;

private:
    std::uint64_t m_half_width;
};
