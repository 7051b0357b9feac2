#pragma once

#include <cstdint>

// The double whose IEEE-754 bit pattern is `bits` (a reinterpretation, not a
// numeric conversion).
double uint64_as_double(std::uint64_t bits);
