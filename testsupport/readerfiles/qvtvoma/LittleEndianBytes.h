#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

// Writing of little-endian fields into a byte string, byte by byte, for the
// test encoders.
namespace testsupport {

// Writes `value` at `offset` (the string must be long enough): integers as
// their two's-complement bytes, doubles as their IEEE-754 bit pattern, low
// byte first.
template <class T> void putLittleEndian(std::string& bytes, std::size_t offset, T value) {
    static_assert(std::is_integral_v<T> || std::is_same_v<T, double>);
    std::uint64_t bits = 0;
    if constexpr (std::is_same_v<T, double>)
        bits = std::bit_cast<std::uint64_t>(value);
    else
        bits = static_cast<std::uint64_t>(static_cast<std::make_unsigned_t<T>>(value));
    for (std::size_t i = 0; i < sizeof(T); ++i)
        bytes[offset + i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
}

// Appends `value` as putLittleEndian writes it.
template <class T> void appendLittleEndian(std::string& bytes, T value) {
    const std::size_t offset = bytes.size();
    bytes.resize(offset + sizeof(T));
    putLittleEndian(bytes, offset, value);
}

} // namespace testsupport
