#pragma once

#include <cstddef>
#include <istream>

// Fixed-width fields of the binary file formats. Each call first tests the
// stream; when the stream is no longer good, or the field cannot be read
// whole, it throws std::runtime_error "error reading file" and leaves the
// destination as it was.
void readFieldBytes(std::istream& in, void* destination, std::size_t size);

template <class Field> void readField(std::istream& in, Field& destination) {
    static_assert(sizeof(Field) == 1 || sizeof(Field) == 2 || sizeof(Field) == 4 ||
                  sizeof(Field) == 8);
    readFieldBytes(in, &destination, sizeof(Field));
}
