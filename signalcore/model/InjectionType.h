#pragma once

#include <cstdint>

// The injection waveform, told by its duty-cycle factor (the period divided
// by the on-time of one polarity).
enum class InjectionType : std::uint8_t {
    RhoOnly = 0,   // +, -            factor 2
    RhoAndIP = 1,  // +, 0, -, 0      factor 4
    Undefined = 2, // not determined  factor 1
};
