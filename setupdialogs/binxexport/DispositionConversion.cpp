/*
 * Translates an electrode array into the code that a Disposition is built from. The two numberings
 * are independent, so each array is listed by hand and a cast of the enum value would give wrong
 * codes.
 */
#include "setupdialogs/binxexport/DispositionConversion.h"

#include <cstdint>

namespace om_utils {

namespace {

constexpr std::int16_t s_no_array_code = 10;

// Each listed array has a code of its own, so the mapping can be reversed for them. Code 0 is a
// real array, DipoleDipole, and must not be read as "none".
std::int16_t dispositionCodeOf(ElectrodeDisposition disposition) {
    switch (disposition) {
    case ElectrodeDisposition::Other:
        return 9;
    case ElectrodeDisposition::Schlumberger:
        return 17;
    case ElectrodeDisposition::SchlumVes:
        return 4;
    case ElectrodeDisposition::SchlumPrf:
        return 5;
    case ElectrodeDisposition::Wenner:
        return 16;
    case ElectrodeDisposition::WennerVes:
        return 6;
    case ElectrodeDisposition::WennerPrf:
        return 7;
    case ElectrodeDisposition::WennerSchlum:
        return 11;
    case ElectrodeDisposition::DipoleDipole:
        return 0;
    case ElectrodeDisposition::PoleDipole:
        return 1;
    case ElectrodeDisposition::PolePole:
        return 2;
    case ElectrodeDisposition::EquatorialDipole:
        return 13;
    case ElectrodeDisposition::PoleDipoleOffset:
        return 15;
    case ElectrodeDisposition::PolyDipole:
        return 18;
    case ElectrodeDisposition::PolyPole:
        return 19;
    case ElectrodeDisposition::GradiantRectangle:
        return 3;
    case ElectrodeDisposition::WaterFloating:
        return 12;
    case ElectrodeDisposition::UnderwaterNodes:
        return 14;
    // Other has its own code, 9, and does not end here.
    default:
        return s_no_array_code;
    }
}

} // namespace

Disposition convertToDispData(ElectrodeDisposition disposition) {
    return Disposition(dispositionCodeOf(disposition));
}

} // namespace om_utils
