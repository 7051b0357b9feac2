#pragma once

#include "readers/jnrloader/JnrWords.h"

#include <cstdint>

// The settings that a start header carries for recorder type 2, in two
// words: the type-2 word (64 bits) and the request word (32 bits). The
// readers use them only where the recorder type is 2.
class JnrType2Settings {
public:
    JnrType2Settings() = default;
    JnrType2Settings(JnrWord settings, std::uint32_t requests)
        : m_settings(settings), m_requests(requests) {}

    // The unit's channel capacity, without the current channel.
    std::uint8_t get_channel_capacity() const { return field(m_settings, 0, 5); }
    std::uint8_t get_compute_filter() const { return field(m_settings, 5, 3); }
    bool get_synchro_pps() const { return jnrBit(m_settings, 8); }
    std::uint8_t get_cycle_mode() const { return field(m_settings, 9, 4); }
    std::uint8_t get_tx_regulation() const { return field(m_settings, 13, 3); }
    // Milliseconds.
    std::uint16_t get_sampling_time() const { return word16(m_settings, 16); }
    // Samples per millisecond.
    std::uint16_t get_sampling_freq() const { return word16(m_settings, 32); }
    std::uint16_t get_file_number() const { return word16(m_settings, 48); }
    std::uint8_t get_vab_request() const { return field(m_requests, 4, 4); }
    std::uint8_t get_vmn_request() const { return field(m_requests, 8, 3); }
    // Milliseconds.
    std::uint16_t get_cycle_duration() const { return word16(m_requests, 16); }

private:
    static std::uint8_t field(JnrWord word, unsigned first, unsigned count) {
        return static_cast<std::uint8_t>(jnrBits(word, first, count));
    }
    static std::uint16_t word16(JnrWord word, unsigned first) {
        return static_cast<std::uint16_t>(jnrBits(word, first, 16));
    }

    JnrWord m_settings = 0;
    std::uint32_t m_requests = 0;
};
