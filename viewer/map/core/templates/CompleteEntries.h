#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

namespace Parser::Positions {

// The id of a complete template that names no electrode (written -1).
inline constexpr std::uint64_t s_no_electrode_id = std::numeric_limits<std::uint64_t>::max();

// One electrode line of the complete template.
struct CompleteElectrodeEntry {
    std::uint16_t deviceType = 0; // the DeviceType_t value
    std::uint16_t fileNumber = 0;
    std::uint16_t serialNumber = 0;
    std::uint64_t electrodeId = 0;
    std::uint32_t electrodeNumber = 0;
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    double depth = 0.0;
};

// One channel line of the complete template; the start and channel numbers
// counted from 0 (written from 1), the ids of A, B, M and N in that order.
struct CompleteChannelEntry {
    std::uint16_t deviceType = 0;
    std::uint16_t fileNumber = 0;
    std::uint16_t serialNumber = 0;
    std::uint64_t startNumber = 0;
    std::uint64_t channelNumber = 0;
    std::array<std::uint64_t, 4> electrodeIds{};
};

// The lines of a complete template, in file order.
struct CompleteEntries {
    std::vector<CompleteElectrodeEntry> electrodes;
    std::vector<CompleteChannelEntry> channels;
};

} // namespace Parser::Positions
