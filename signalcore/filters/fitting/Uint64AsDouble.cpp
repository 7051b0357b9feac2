/*
 * Keeps every bit as it is: 0x3FF0000000000000 gives 1.0.
 */
#include "signalcore/filters/fitting/Uint64AsDouble.h"

#include <bit>

double uint64_as_double(std::uint64_t bits) {
    return std::bit_cast<double>(bits);
}
