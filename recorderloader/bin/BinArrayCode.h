#pragma once

#include "electrodegeometry/ElectrodeDisposition.h"

#include <cstdint>

// The electrode array that a BIN record's array code stands for; Unknown
// for a code outside the meter's table, negative codes included.
ElectrodeDisposition dispositionOfBinArrayCode(std::int16_t code);
