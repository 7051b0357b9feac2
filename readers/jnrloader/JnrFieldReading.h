#pragma once

#include "readers/jnrloader/JnrWords.h"

#include <array>
#include <cstddef>
#include <istream>

// Fixed-width little-endian fields of the JNR and TMQ files. Each read first
// tests the stream; when it is no longer good, or the field cannot be read
// whole, it throws std::runtime_error "error reading file".
void readJnrBytes(std::istream& in, void* destination, std::size_t size);
// Reads `size` bytes that the system does not use.
void skipJnrBytes(std::istream& in, std::size_t size);

template <class Field> Field readJnrField(std::istream& in) {
    Field value{};
    readJnrBytes(in, &value, sizeof value);
    return value;
}

template <std::size_t N> std::array<JnrWord, N> readJnrWords(std::istream& in) {
    std::array<JnrWord, N> words{};
    readJnrBytes(in, words.data(), sizeof words);
    return words;
}
