#pragma once

#include "platform/h5/CompoundType.h"

#include <cstdint>

// The kind of a stored channel, one byte in the file.
enum class Channel_Data_t : std::uint8_t {
    I = 0, // current channel: the injected current between A and B
    V = 1, // voltage channel: the potential difference between M and N
};

// One row of the channels table: one I or V input of a start, with its
// electrodes A, B, M, N and its settings. Laid out as the file's compound type.
struct Project_Channel_t {
    std::uint64_t ID{};
    std::uint64_t statusID{};
    std::uint64_t channelIndex{};
    std::uint64_t AID{};
    std::uint64_t BID{};
    std::uint64_t MID{};
    std::uint64_t NID{};
    Channel_Data_t type{};
    double rsCheck{};
    double maxRx{};
    double gain{};
    double offset{};
    std::uint8_t gainIndex{};
    bool ABUsed{};
    bool MNUsed{};
    bool gapFiller{};
};

// The compound of Project_Channel_t: 104 bytes, bytes 57 to 63 and 100 to
// 103 padding.
h5::CompoundType createChannelType();
