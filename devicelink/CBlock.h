#pragma once

#include <cstdint>

// The framing of a C block: numbered 1 to 127 and round again, with a 2-byte
// header that carries the data length in its bits 6 to 15.
namespace devicelink {

inline constexpr std::uint16_t LAST_C_BLOCK_NUMBER = 127;

constexpr std::uint16_t followingBlockNumber(std::uint16_t number) {
    return number >= LAST_C_BLOCK_NUMBER ? 1 : static_cast<std::uint16_t>(number + 1);
}

constexpr std::uint16_t blockHeader(std::size_t length) {
    return static_cast<std::uint16_t>(length << 6);
}

constexpr int lengthOfHeader(std::uint16_t header) {
    return header >> 6;
}

} // namespace devicelink
