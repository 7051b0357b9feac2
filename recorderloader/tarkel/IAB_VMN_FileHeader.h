#pragma once

#include "recorderloader/tarkel/IAB_VMN_FilePage.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

// The file-header page ('C') that opens each start: the unit's
// configuration for the data pages that follow it.
//
// Electrode positions: entry 0 is A, entry 1 is B, entry 2 + c the M
// electrode of channel c and entry 3 + c its N electrode (neighbouring
// channels share one). Indexes past the stored positions throw
// std::out_of_range "invalid array<T, N> subscript".
class IAB_VMN_FileHeader : public IAB_VMN_FilePage {
public:
    using Pair = std::pair<float, float>;
    static constexpr std::size_t s_positions_n = 13;
    static constexpr std::size_t s_rs_n = 2;
    static constexpr double s_full_range = 14980.0;
    static constexpr double s_half_range = 4980.0;

    // Throws std::invalid_argument "the given page does not correspond to an
    // IAB or VMN file header" unless the page header is a 'C' one.
    IAB_VMN_FileHeader(const IAB_VMN_PageHeader& header, bool complete,
                       const IAB_VMN_RawPage& page);

    const Pair& get_electrodes_offsets(std::size_t index) const;
    float get_gps_lat() const { return m_gps_lat; }
    float get_gps_long() const { return m_gps_long; }
    float get_in_rx() const { return m_in_rx; }
    std::uint32_t get_n_channel() const { return m_n_channel; }
    std::int32_t get_input_voltage() const { return m_input_voltage; }
    float get_gmt_offset() const { return m_gmt_offset; }
    float get_gps_altitude() const { return m_gps_altitude; }
    const Pair& get_move() const { return m_move; }
    std::int32_t get_data_n_10_ms() const { return m_data_n_10_ms; }
    std::int32_t get_config() const { return m_config; }
    std::int32_t get_multi_tx_key() const { return m_multi_tx_key; }
    std::int32_t get_time_set() const { return m_time_set; }
    // The Rs check of a channel: the header keeps those of channels 0 and 1
    // only, so any other channel has none and gives 0, as every channel
    // does whenever the battery field is 0.
    float get_rs(std::size_t channel) const;
    std::uint16_t get_bat() const { return m_bat; }
    std::int16_t get_temp() const { return m_temp; }

    // The input range: s_full_range when input_voltage is non-zero, else
    // s_half_range.
    double get_max_rx() const;

private:
    std::array<Pair, s_positions_n> m_electrodes_offsets{};
    float m_gps_lat;
    float m_gps_long;
    float m_in_rx;
    std::uint32_t m_n_channel;
    std::int32_t m_input_voltage;
    float m_gmt_offset;
    float m_gps_altitude;
    Pair m_move;
    std::int32_t m_data_n_10_ms;
    std::int32_t m_config;
    std::int32_t m_multi_tx_key;
    std::int32_t m_time_set;
    std::array<float, s_rs_n> m_rs{};
    std::uint16_t m_bat;
    std::int16_t m_temp;
};
