#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>

// The field forms of a BINX file as they are written: numbers in the
// machine's little-endian layout, a string as a uint32 byte count and the
// bytes. The stream reports write failures through its state.
static_assert(std::endian::native == std::endian::little, "BINX files are little-endian");

template <class Field> void writeField(std::ostream& out, const Field& value) {
    static_assert(sizeof(Field) == 1 || sizeof(Field) == 2 || sizeof(Field) == 4 ||
                  sizeof(Field) == 8);
    out.write(reinterpret_cast<const char*>(&value), sizeof(Field));
}

inline void writeBytes(std::ostream& out, const void* bytes, std::size_t size) {
    out.write(static_cast<const char*>(bytes), static_cast<std::streamsize>(size));
}

// A run of fixed-width numbers, written in one piece.
template <class Field, std::size_t N>
void writeArray(std::ostream& out, const std::array<Field, N>& fields) {
    writeBytes(out, fields.data(), sizeof fields);
}

inline void writeString(std::ostream& out, const std::string& text) {
    if (text.size() > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("text too long for a BINX file");
    writeField(out, static_cast<std::uint32_t>(text.size()));
    writeBytes(out, text.data(), text.size());
}
