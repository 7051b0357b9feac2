/*
 * Fills the extension by reading its fields from the stream in stored order, so the order of these
 * reads is the format and must not change.
 */
#include "readers/jnrloader/TmqExtension.h"

#include "readers/jnrloader/JnrFieldReading.h"

TmqExtension::TmqExtension(std::istream& in) : txStatus(readJnrField<std::uint32_t>(in)) {
    // One 32-bit word packs four settings from bit 0 up, 4 + 4 + 16 + 3 bits wide; bits 27 to 31
    // are dropped.
    const auto units = readJnrField<std::uint32_t>(in);
    numberOfSamrel = static_cast<std::uint8_t>(jnrBits(units, 0, 4));
    samrelNumber = static_cast<std::uint8_t>(jnrBits(units, 4, 4));
    multiTxKey = static_cast<std::uint16_t>(jnrBits(units, 8, 16));
    typeOfSyncMultiSeq = static_cast<std::uint8_t>(jnrBits(units, 24, 3));
    switchFirstElectrode = readJnrField<std::uint16_t>(in);
    switchLastElectrode = readJnrField<std::uint16_t>(in);
    waterDepth = readJnrField<float>(in);
    spacing10cm = readJnrField<std::uint16_t>(in);
    sounderOffsetCm = readJnrField<std::uint8_t>(in);
    delayBeforeAcquisition = readJnrField<std::uint8_t>(in);
    waterResistivity = readJnrField<float>(in);
    preciseCounter = readJnrField<std::uint32_t>(in);
}
