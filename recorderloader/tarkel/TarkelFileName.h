#pragma once

#include "platform/chronokit/HighPrecisionTime.h"

#include <cstdint>
#include <string>

// The naming convention of Tarkel recordings. A name carries the unit's kind
// in its extension (".vmn" or ".vrw" for a V unit, ".iab" or ".irw" for an I
// unit), its numbers before an at sign, and its local start time after it:
//
//   .../vp12-3456@010224_235959.vmn     user serial 12, serial 3456
//   .../f3456dat/vp12@010224_235959.vmn the serial in the folder above
//
// The numbers are looked for in the file name only; the folders above play
// no part, apart from the one named f<serial>dat that holds the serial when
// the name does not. Fields that a name does not carry keep the values they
// had on entry. The name is parsed, never opened.
//
// Throws std::invalid_argument "invalid file: " + path for a path shorter
// than four characters or with another extension; a number that does not
// parse throws std::invalid_argument "invalid stoul argument" or
// "invalid stoi argument", one out of range std::out_of_range
// "stoul argument out of range" or "stoi argument out of range".
void decodeTarkelFileName(const std::string& path, std::uint16_t& serialNumber,
                          std::uint16_t& userSerialNumber, bool& isVmn, HighPrecisionTime& start);
