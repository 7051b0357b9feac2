#pragma once

#include "commonkit/Language.h"

#include <cstddef>
#include <string>

// The nineteen rows of the values list: the figures of the current result
// (rows 0 to 12, the injected current in row 12 editable), the injection time
// and type to process with (13, 14) and the processing time window, as
// seconds (15, 16) or as date-times (17, 18).
inline constexpr std::size_t s_value_rows = 19;

namespace valuerow {
inline constexpr unsigned polarizationVoltage = 0;
inline constexpr unsigned resistivity = 1;
inline constexpr unsigned resistivityDeviation = 2;
inline constexpr unsigned resistance = 3;
inline constexpr unsigned chargeabilityDecay = 4;
inline constexpr unsigned chargeabilityDecayDeviation = 5;
inline constexpr unsigned chargeabilityRising = 6;
inline constexpr unsigned chargeabilityRisingDeviation = 7;
inline constexpr unsigned selfPotential = 8;
inline constexpr unsigned asymmetry = 9;
inline constexpr unsigned stack = 10;
inline constexpr unsigned rsCheck = 11;
inline constexpr unsigned current = 12;
inline constexpr unsigned injectionTime = 13;
inline constexpr unsigned injectionType = 14;
inline constexpr unsigned tMinSeconds = 15;
inline constexpr unsigned tMaxSeconds = 16;
inline constexpr unsigned tMinDate = 17;
inline constexpr unsigned tMaxDate = 18;
} // namespace valuerow

// The control each row shows.
enum class ValueRowControl {
    text,     // read-only text
    number,   // editable decimal number
    choice,   // drop-down list
    dateTime, // date and time picker
};

ValueRowControl valueRowControl(unsigned row);
// The entries a drop-down row shows at once; 0 for the other rows.
int valueRowChoiceLines(unsigned row);

// The translated title of a row without its unit; empty beyond the last row.
std::string valueRowTitle(AppLanguage language, unsigned row);
// The title followed by " (unit)" for a row with a unit.
std::string valueRowCaption(AppLanguage language, unsigned row);
