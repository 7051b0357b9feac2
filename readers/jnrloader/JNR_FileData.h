#pragma once

#include "readers/jnrloader/JNR_FileHeader.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <istream>

// One data record of a JNR start: the values of every channel at one sample
// time (raw units), with the record's date, counter and PPS flag, and the
// overload flags computed when it is read. A record holds at most 20
// values; those it does not carry read 0.0 and not overloaded.
class JNR_FileData {
public:
    static constexpr std::size_t s_max_channel = 20;
    // The largest sum of the channels after the first that the inputs take.
    static constexpr double s_max_sum = 15'000'000.0;

    // Reads the record body after its tag (3, or 4 with one extra value for
    // the last channel) and flags the values that reach the channels' full
    // scales. Throws std::runtime_error "error reading file" when the
    // record is cut short and std::length_error "data record of more than 20
    // values" (before reading them) when it announces more.
    JNR_FileData(std::istream& in, bool extraValue, const JNR_FileHeader::FullScales& fullScales);

    std::uint32_t get_start_date() const { return m_start_date; }
    std::uint16_t get_n_channel() const { return m_n_channel; }
    std::uint8_t get_pps() const { return m_pps; }
    // The stored counter field less 1.
    std::int32_t get_comp_10ms() const { return m_comp_10ms; }
    // std::out_of_range "invalid array<T, N> subscript" from 20 on.
    double get_data(std::size_t c) const;
    bool get_overload(std::size_t c) const;

private:
    void flagOverloads(bool extraValue, const JNR_FileHeader::FullScales& fullScales);

    std::uint32_t m_start_date = 0;
    std::uint16_t m_n_channel = 0;
    std::uint8_t m_pps = 0;
    std::int32_t m_comp_10ms = 0;
    std::array<double, s_max_channel> m_data{};
    std::array<bool, s_max_channel> m_overload{};
};
