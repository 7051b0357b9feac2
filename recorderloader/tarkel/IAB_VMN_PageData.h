#pragma once

#include "recorderloader/tarkel/IAB_VMN_RawPage.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

// One sample record of a data page: the control word's flags, channel
// count and counter, the n channel values (channel 0 first, unscaled) and
// one overload flag per channel, all false until computeOverloads.
class IAB_VMN_PageData {
public:
    static constexpr std::size_t s_max_channels = 15;

    // The record whose control word is at `wordIndex` of the page; throws
    // std::out_of_range "invalid array<T, N> subscript" when its values
    // would run past the page.
    IAB_VMN_PageData(const IAB_VMN_RawPage& page, std::size_t wordIndex);
    // A record from its words (the control word, then one float word per
    // channel) and its overload flags, bit i for channel i.
    IAB_VMN_PageData(std::span<const std::uint32_t> words, std::uint16_t overloads);

    bool get_has_PPS() const { return m_has_pps; }
    bool get_second_flag() const { return m_second_flag; }
    std::uint32_t get_n_channel() const { return m_n_channel; }
    std::uint32_t get_n_10_ms() const { return m_n_10_ms; }
    // Expect channel < get_n_channel().
    float get_value(std::size_t channel) const { return m_values[channel]; }
    bool get_overload(std::size_t channel) const { return (m_overloads >> channel) & 1u; }

    void computeOverloads(double threshold);

private:
    void decodeControlWord(std::uint32_t word);

    bool m_has_pps = false;
    bool m_second_flag = false;
    std::uint8_t m_n_channel = 0;
    std::uint32_t m_n_10_ms = 0;
    std::array<float, s_max_channels> m_values{};
    std::uint16_t m_overloads = 0;
};
