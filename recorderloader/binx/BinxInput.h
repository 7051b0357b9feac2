#pragma once

#include "recorderloader/StreamReading.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>

// A BINX stream being read, with the position of its end: every length and
// count that the file gives is checked against the bytes that remain before
// anything is allocated for it. Every failure throws std::runtime_error
// "error reading file"; so does a stream that cannot tell its position.
class BinxInput {
public:
    explicit BinxInput(std::istream& in);

    std::istream& stream() const { return m_in; }

    // One fixed-width field (see readField).
    template <class Field> void read(Field& destination) { readField(m_in, destination); }
    // A run of fixed-width numbers, read in one piece.
    template <class Field, std::size_t N> void read(std::array<Field, N>& destination) {
        static_assert(std::endian::native == std::endian::little, "BINX files are little-endian");
        readBytes(destination.data(), sizeof destination);
    }

    std::uint64_t remaining() const;
    // size bytes into destination, all of them or none.
    void readBytes(void* destination, std::size_t size);
    void skip(std::uint64_t size);
    // A uint32 count of items of at least bytesPerItem bytes each, which
    // must all fit in what remains.
    std::uint32_t readCount(std::uint64_t bytesPerItem);
    // A uint32 byte count followed by that many bytes.
    std::string readString();

private:
    void require(std::uint64_t size) const;

    std::istream& m_in;
    std::streamoff m_end;
};
