/*
 * Reads raw bytes from the stream and turns any short read into an exception, so callers need no
 * checks of their own.
 */
#include "readers/jnrloader/JnrFieldReading.h"

#include <algorithm>
#include <stdexcept>

void readJnrBytes(std::istream& in, void* destination, std::size_t size) {
    if (!in.good())
        throw std::runtime_error("error reading file");
    in.read(static_cast<char*>(destination), static_cast<std::streamsize>(size));
    if (static_cast<std::size_t>(in.gcount()) != size)
        throw std::runtime_error("error reading file");
}

void skipJnrBytes(std::istream& in, std::size_t size) {
    // Skipping reads in chunks (100 bytes as 64 + 36) instead of seeking, so a truncated file
    // throws here.
    char bytes[64];
    while (size > 0) {
        const std::size_t part = std::min(size, sizeof bytes);
        readJnrBytes(in, bytes, part);
        size -= part;
    }
}
