#pragma once

#include <cstdint>

// The control word that opens each sample record of a data page:
//   bit 0      the GPS pulse-per-second fell on this sample
//   bit 1      a second flag, carried with the record
//   bits 4-7   n, the number of channel values that follow (0 to 15)
//   bits 8-31  the sample counter in 10 ms steps, wrapping after 2^24
namespace tarkelcontrol {

constexpr std::uint64_t s_counter_modulus = std::uint64_t{1} << 24;

constexpr bool hasPPS(std::uint32_t word) {
    return (word & 0x1u) != 0;
}
constexpr bool secondFlag(std::uint32_t word) {
    return (word & 0x2u) != 0;
}
constexpr std::uint32_t channelCount(std::uint32_t word) {
    return (word >> 4) & 0xFu;
}
constexpr std::uint32_t sampleCounter(std::uint32_t word) {
    return word >> 8;
}

} // namespace tarkelcontrol
