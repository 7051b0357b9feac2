#pragma once

#include "readers/jnrloader/JNR_TxStatus.h"

#include <cstddef>
#include <cstdint>
#include <istream>

// The 28 bytes that a TMQ record of firmware 10004 or later carries after
// the transmitter firmware: the transmitter status, the multi-unit and
// switch settings, the water values of a marine survey and the precise
// counter. Older records skip them, and every field reads 0.
struct TmqExtension {
    static constexpr std::size_t s_size = 28;

    TmqExtension() = default;
    // Reads the 28 bytes; std::runtime_error "error reading file" when they
    // cannot be read whole.
    explicit TmqExtension(std::istream& in);

    JNR_TxStatus txStatus;
    std::uint8_t numberOfSamrel = 0;
    std::uint8_t samrelNumber = 0;
    std::uint16_t multiTxKey = 0;
    std::uint8_t typeOfSyncMultiSeq = 0;
    std::uint16_t switchFirstElectrode = 0;
    std::uint16_t switchLastElectrode = 0;
    float waterDepth = 0.0f;
    std::uint16_t spacing10cm = 0;
    std::uint8_t sounderOffsetCm = 0;
    std::uint8_t delayBeforeAcquisition = 0;
    float waterResistivity = 0.0f;
    // Sub-second position of the start in 16 us ticks.
    std::uint32_t preciseCounter = 0;
};
