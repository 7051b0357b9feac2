#include "recorderloader/bin/BinArrayCode.h"

#include <array>

namespace {

using D = ElectrodeDisposition;

// Indexed by the code. Codes 9 and 14 both mean an array of no named kind.
constexpr std::array<ElectrodeDisposition, 16> s_dispositions = {
    D::DipoleDipole,  D::PoleDipole,
    D::PolePole,      D::GradiantRectangle,
    D::SchlumVes,     D::SchlumPrf,
    D::WennerVes,     D::WennerPrf,
    D::HoleSurf,      D::Other,
    D::Mixed,         D::WennerSchlum,
    D::WaterFloating, D::EquatorialDipole,
    D::Other,         D::PoleDipoleOffset,
};

} // namespace

ElectrodeDisposition dispositionOfBinArrayCode(std::int16_t code) {
    if (code < 0 || static_cast<std::size_t>(code) >= s_dispositions.size())
        return ElectrodeDisposition::Unknown;
    return s_dispositions[static_cast<std::size_t>(code)];
}
