#pragma once

#include <cstdint>
#include <string>

// A converter driver or library version: four 8-bit fields, decoded from the
// layer's version word (byte 2 major, byte 1 minor, byte 0 build).
struct TUSBVersion {
    std::uint8_t buildNumber = 0;
    std::uint8_t minorNumber = 0;
    std::uint8_t majorNumber = 0;
    std::uint8_t reserved = 0;

    static TUSBVersion fromWord(std::uint32_t word);
    // "major.minor.build", each in lower-case hexadecimal without leading zeros.
    std::string toString() const;
};

static_assert(sizeof(TUSBVersion) == 4);
