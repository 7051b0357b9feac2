#pragma once

#include <cstdint>
#include <string>

// Electrode array of a measurement. The values are stored in files.
enum class ElectrodeDisposition : std::uint8_t {
    Unknown = 0,
    Other = 1,
    Mixed = 2,
    Schlumberger = 3,
    SchlumVes = 4,
    SchlumPrf = 5,
    Wenner = 6,
    WennerVes = 7,
    WennerPrf = 8,
    WennerSchlum = 9,
    DipoleDipole = 10,
    PoleDipole = 11,
    PolePole = 12,
    EquatorialDipole = 13,
    PoleDipoleOffset = 14,
    PolyDipole = 15,
    PolyPole = 16,
    GradiantRectangle = 17,
    WaterFloating = 18,
    UnderwaterNodes = 19,
    HoleSurf = 20,
};

// The display text of an array ("Wenner", "Dipole Dipole", ...); the empty
// string for a value above 20.
std::string toStringElectrode(ElectrodeDisposition disposition);
