#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>

namespace jnrfiles {

// Writes a little-endian field at its offset in a fixed-size buffer.
template <class Field> void putField(std::string& bytes, std::size_t offset, const Field& value) {
    if (offset + sizeof value > bytes.size())
        throw std::out_of_range("field past the end of the buffer");
    std::memcpy(bytes.data() + offset, &value, sizeof value);
}

// Characters at their offset, cut or padded with NULs to `size`.
inline void putText(std::string& bytes, std::size_t offset, const std::string& text,
                    std::size_t size) {
    std::string field = text.substr(0, size);
    field.resize(size, '\0');
    bytes.replace(offset, size, field);
}

template <class Field> std::string fieldBytes(const Field& value) {
    std::string bytes(sizeof value, '\0');
    putField(bytes, 0, value);
    return bytes;
}

// Sets `count` bits of `word` from bit `first` to the low bits of `value`.
inline void setBits(std::uint64_t& word, unsigned first, unsigned count, std::uint64_t value) {
    const std::uint64_t mask = (count == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << count) - 1)
                               << first;
    word = (word & ~mask) | ((value << first) & mask);
}

template <class Value> std::uint32_t bitsOf(Value value) {
    std::uint32_t bits = 0;
    static_assert(sizeof value == sizeof bits);
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

inline std::uint64_t doubleBits(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

} // namespace jnrfiles
