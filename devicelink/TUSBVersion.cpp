/*
 * Unpacks a 32-bit word into its bytes, lowest first, and prints three of them.
 */
#include "devicelink/TUSBVersion.h"

#include <sstream>

TUSBVersion TUSBVersion::fromWord(std::uint32_t word) {
    return {static_cast<std::uint8_t>(word & 0xFFU), static_cast<std::uint8_t>((word >> 8) & 0xFFU),
            static_cast<std::uint8_t>((word >> 16) & 0xFFU), static_cast<std::uint8_t>(word >> 24)};
}

std::string TUSBVersion::toString() const {
    std::ostringstream text;
    // Without the widening, the stream would print a uint8_t as a character.
    text << std::hex << unsigned{majorNumber} << '.' << unsigned{minorNumber} << '.'
         << unsigned{buildNumber};
    return text.str();
}
