#pragma once

#include <cstdint>

// The unit in which a result file gives its chargeability errors.
enum class MErrorUnit : std::uint8_t {
    Absolute = 0, // in the chargeability's own unit
    Percent = 1,  // in percent of the chargeability
};
