/*
 * Copies the header block whole from a stream into a VomaHeader, testing the length before the 2
 * MB are allocated and again after the read.
 */
#include "readers/vomaloader/VomaHeader.h"

#include <stdexcept>

VomaHeader VomaHeader::read(std::istream& in, std::uint64_t available, const std::string& path) {
    if (available < s_bytes)
        throw std::runtime_error("cannot read file " + path);
    VomaHeader header;
    header.m_block.resize(s_bytes);
    in.read(reinterpret_cast<char*>(header.m_block.data()), s_bytes);
    if (in.gcount() != static_cast<std::streamsize>(s_bytes))
        throw std::runtime_error("cannot read file " + path);
    return header;
}
