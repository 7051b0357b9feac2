#pragma once

#include "commonkit/Language.h"

#include <cstdint>
#include <string>

class BareDeviceStatus;

// "Start (n°2)": the start of that stored index (0 for the first), numbered
// from 1.
std::string startNumberLabel(AppLanguage language, std::uint64_t startIndex);

// The start's number followed by its start time on its device's clock, to
// the millisecond: "Start (n°2) 2023-11-14 23:15:20.000".
std::string startLabel(AppLanguage language, const BareDeviceStatus& start);
