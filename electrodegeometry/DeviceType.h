#pragma once

#include <cstdint>
#include <string>

// Model of a recorder or meter. The numeric values are stored in files and
// exchanged with the units, so they are fixed; 0 is "no known model" and
// 0x8000 the virtual device made of two real ones.
enum class DeviceType_t : std::uint16_t {
    Unknown = 0,
    ITarkel = 1,
    VTarkel = 2,
    Samrel = 3,
    Velst = 4,
    SamrelQuosh = 5,
    VelstQuosh = 6,
    Voma = 7,
    Qvt = 8,
    SamrelR2 = 9,
    Qm7 = 10,
    Kippel = 11,
    Velst10 = 12,
    Velst620 = 13,
    Velst6 = 14,
    SamrelV9 = 15,
    SamrelPemo11 = 16,
    SamrelPemo = 17,
    SamrelPro = 18,
    Tavon = 19,
    Qerl3200 = 20,
    Qerl6000 = 21,
    Qerl12000 = 22,
    Virtual = 0x8000,
};

// The model whose lower-case text equals `text` exactly; throws
// std::runtime_error "unknown device type string" for any other text.
DeviceType_t fromString(const std::string& text);

// The lower-case text of a model; "unknown" for a value that is no model.
std::string toString(DeviceType_t type);

// Product families: the current and voltage units of the Tarkel recorder,
// the Velst and the Samrel models.
bool isTarkel(DeviceType_t type);
bool isVelst(DeviceType_t type);
bool isSamrel(DeviceType_t type);
