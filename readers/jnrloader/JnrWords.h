#pragma once

#include <cstdint>
#include <span>

// The 64-bit little-endian words in which the JNR and TMQ files pack the
// unit's configuration and geometry. Bits count from the least significant
// bit 0; the low half of a word is bits 0-31, the high half bits 32-63.
using JnrWord = std::uint64_t;

// `count` bits of `word` from bit `first` on (count below 64).
constexpr std::uint64_t jnrBits(JnrWord word, unsigned first, unsigned count) {
    return (word >> first) & ((std::uint64_t{1} << count) - 1);
}

constexpr bool jnrBit(JnrWord word, unsigned bit) {
    return jnrBits(word, bit, 1) != 0;
}

constexpr std::uint32_t jnrLow(JnrWord word) {
    return static_cast<std::uint32_t>(word);
}

constexpr std::uint32_t jnrHigh(JnrWord word) {
    return static_cast<std::uint32_t>(word >> 32);
}

// The float or double whose bit pattern a stored field holds.
float jnrFloat(std::uint32_t bits);
double jnrDouble(JnrWord bits);
