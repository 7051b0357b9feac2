#pragma once

#include <array>
#include <cstdint>
#include <span>

// Multi-byte values on the meter's line are little-endian.
namespace devicelink {

std::array<char, 2> littleEndian16(std::uint16_t value);
std::array<char, 4> littleEndian32(std::uint32_t value);
std::uint16_t readLittleEndian16(std::span<const char, 2> bytes);
std::uint32_t readLittleEndian32(std::span<const char, 4> bytes);

} // namespace devicelink
