#include "recorderloader/StreamReading.h"

#include <cstring>
#include <stdexcept>

void readFieldBytes(std::istream& in, void* destination, std::size_t size) {
    char bytes[8];
    if (size > sizeof bytes || !in.good())
        throw std::runtime_error("error reading file");
    in.read(bytes, static_cast<std::streamsize>(size));
    if (static_cast<std::size_t>(in.gcount()) != size)
        throw std::runtime_error("error reading file");
    std::memcpy(destination, bytes, size);
}
