#pragma once

#include "electrodegeometry/ElectrodeDisposition.h"

#include <cstdint>

// The electrode-array codes of BINX records. Code 10 and every unlisted
// code read as Unknown; Other and Mixed are both stored as 9, Unknown and
// the values without a code as 10. Dispositions 21 to 24 have codes too,
// although the enumeration names none of them.
ElectrodeDisposition dispositionOfBinxArrayCode(std::int16_t code);
std::int16_t binxArrayCodeOf(ElectrodeDisposition disposition);
