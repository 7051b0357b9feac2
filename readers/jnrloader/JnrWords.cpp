/*
 * Reinterprets stored bit patterns as floating-point numbers: 0x3F800000 becomes 1.0f.
 */
#include "readers/jnrloader/JnrWords.h"

#include "signalcore/filters/fitting/Uint64AsDouble.h"

#include <bit>

float jnrFloat(std::uint32_t bits) {
    return std::bit_cast<float>(bits);
}

double jnrDouble(JnrWord bits) {
    return uint64_as_double(bits);
}
