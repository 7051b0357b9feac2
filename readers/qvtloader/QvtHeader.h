#pragma once

#include <array>
#include <cstdint>
#include <istream>

// The fields at the start of a QVT recording (bytes 0 to 55, little-endian).
// The rest of the 2048-byte header is not read.
struct QvtHeader {
    // Gain and offset of one of the two channels that have them.
    struct ChannelScale {
        double gain = 0.0;
        double offset = 0.0;
    };

    // Low 16 bits: the user serial number; 0 marks samples still to be
    // multiplied by the converter factor.
    std::uint32_t word0 = 0;
    // The start in the units' packed time-stamp encoding.
    std::int32_t start = 0;
    std::uint64_t channelCount = 0;
    std::array<ChannelScale, 2> scales{};
    std::uint32_t rate = 0;
    std::uint32_t sampleCount = 0;
};

// Reads the fields in file order from the stream's position. Before each
// field the stream must be good and the field must be read whole, otherwise
// std::runtime_error "error reading file" is thrown.
QvtHeader readQvtHeader(std::istream& in);
