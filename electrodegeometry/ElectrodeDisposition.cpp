/*
 * Looks up the display text of an electrode array by using the enum value as an index.
 */
#include "electrodegeometry/ElectrodeDisposition.h"

#include <array>

namespace {

// Texts stand in the order of the enum values, so a new one must take its enumerator's position: 6
// is "Wenner".
constexpr std::array<const char*, 21> s_disposition_texts{
    "Unknown",
    "Other",
    "Mixed",
    "Schlumberger",
    "Schlum VES",
    "Schlum PRF",
    "Wenner",
    "Wenner VES",
    "Wenner PRF",
    "Wenner Schlum",
    "Dipole Dipole",
    "Pole Dipole",
    "Pole Pole",
    "Equatorial Dipole",
    "Pole Dipole Offset",
    "Poly Dipole",
    "Poly Pole",
    "Gradiant Rectangle",
    "Water Floating",
    "Underwater Nodes",
    "Hole Surf",
};

} // namespace

std::string toStringElectrode(ElectrodeDisposition disposition) {
    const auto index = static_cast<std::size_t>(disposition);
    return index < s_disposition_texts.size() ? s_disposition_texts[index] : "";
}
