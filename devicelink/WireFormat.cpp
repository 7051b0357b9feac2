/*
 * Converts 16-bit and 32-bit values to and from bytes by shifting, so the result does not depend
 * on the host's byte order.
 */
#include "devicelink/WireFormat.h"

namespace devicelink {

namespace {

// Where char is signed, a direct widening of 0xE8 would give 0xFFFFFFE8 and spoil the OR.
std::uint32_t byteAt(std::span<const char> bytes, std::size_t index) {
    return static_cast<unsigned char>(bytes[index]);
}

} // namespace

std::array<char, 2> littleEndian16(std::uint16_t value) {
    return {static_cast<char>(value & 0xFFU), static_cast<char>(value >> 8)};
}

// 1000 is 0x3E8 and becomes E8 03 00 00.
std::array<char, 4> littleEndian32(std::uint32_t value) {
    return {static_cast<char>(value & 0xFFU), static_cast<char>((value >> 8) & 0xFFU),
            static_cast<char>((value >> 16) & 0xFFU), static_cast<char>(value >> 24)};
}

std::uint16_t readLittleEndian16(std::span<const char, 2> bytes) {
    return static_cast<std::uint16_t>(byteAt(bytes, 0) | byteAt(bytes, 1) << 8);
}

std::uint32_t readLittleEndian32(std::span<const char, 4> bytes) {
    return byteAt(bytes, 0) | byteAt(bytes, 1) << 8 | byteAt(bytes, 2) << 16 |
           byteAt(bytes, 3) << 24;
}

} // namespace devicelink
