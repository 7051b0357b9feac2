#pragma once

#include "projectstore/storage/ChannelDataTable.h"
#include "projectstore/storage/ChannelOverloadTable.h"

#include <cstdint>
#include <exception>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

// The PPS flags, the samples and the overload flags of some channels of one
// start, as ChannelDataTable::readPPSAndChannels and
// ChannelOverloadTable::readChannels read them, decoded once, on the first
// take, by whichever thread takes first while the others wait. The PPS flags
// and the samples and overload flags of each channel are taken once, each by
// its one holder, on any thread; what is held as read is let go as it is
// decoded. A failure to decode is thrown again by every later take.
class HeldStartSamples {
public:
    HeldStartSamples(ChannelDataTable::HeldSamples samples,
                     ChannelOverloadTable::HeldFlags overloads)
        : m_held(Held{.samples = std::move(samples), .overloads = std::move(overloads)}) {}
    HeldStartSamples(const HeldStartSamples&) = delete;
    HeldStartSamples& operator=(const HeldStartSamples&) = delete;

    std::vector<bool> takePPS() {
        decode();
        return std::move(m_samples.pps);
    }
    // std::out_of_range for a channel that was not read.
    std::vector<double> takeChannel(std::uint64_t channel) {
        decode();
        return std::move(m_samples.channels.at(channel));
    }
    std::vector<bool> takeOverloads(std::uint64_t channel) {
        decode();
        return std::move(m_overloads.at(channel));
    }

    // Decodes now, if no take did yet; throws the failure to decode.
    void decode() {
        std::call_once(m_decoded, [this] {
            try {
                m_samples = std::move(m_held->samples).decode();
                m_overloads = std::move(m_held->overloads).decode();
            } catch (...) {
                m_failure = std::current_exception();
            }
            m_held.reset();
        });
        if (m_failure)
            std::rethrow_exception(m_failure);
    }

private:
    struct Held {
        ChannelDataTable::HeldSamples samples;
        ChannelOverloadTable::HeldFlags overloads;
    };

    std::once_flag m_decoded;
    std::optional<Held> m_held;
    ChannelDataTable::Samples m_samples;
    std::map<std::uint64_t, std::vector<bool>> m_overloads;
    std::exception_ptr m_failure;
};
