#pragma once

#include "platform/chronokit/HighPrecisionTime.h"

#include <cstdint>

// The sampling-rate code of a BINX record. Code 0 is met in files and
// stands for 10 ms; the system writes the codes 1 to 13.
enum class BinxSamplingRate : std::int32_t {
    Unset = 0,
    Seconds10 = 1,
    Seconds5 = 2,
    Seconds2 = 3,
    Second1 = 4,
    Milliseconds500 = 5,
    Milliseconds200 = 6,
    Milliseconds100 = 7,
    Milliseconds50 = 8,
    Milliseconds20 = 9,
    Milliseconds10 = 10,
    Milliseconds5 = 11,
    Milliseconds2 = 12,
    Millisecond1 = 13,
};

// The sample time of a stored code; any code outside 0 to 13 throws
// MessageException "invalid sampling rate".
HighPrecisionTime sampleTimeOfBinxCode(std::int32_t code);
// The code 1 to 13 whose sample time equals sampleTime exactly; any other
// time throws MessageException "invalid sampling rate".
BinxSamplingRate binxSamplingRateOf(const HighPrecisionTime& sampleTime);
