#pragma once

#include "commonkit/StringEntry.h"

#include <string>

// The user texts of the value lists: the active options, the values of a
// result and the chargeability windows.
inline constexpr StringEntry s_valueRowsTexts[] = {
    {12, "IDS_STACK", "Stack", ""},
    {31, "IDS_ABV_POLARISATION_VOLTAGE", "Vp", ""},
    {32, "IDS_ABV_RHO", "ρ", ""},
    {33, "IDS_ABV_SPONTANEOUS_POLARIZATION", "Sp", ""},
    {34, "IDS_ASSYMETRY", "Assymetry", ""},
    {35, "IDS_RSCHECK", "Rs-Check", ""},
    {36, "IDS_ABV_CURRENT", "In", ""},
    {37, "IDS_ABV_MIN_TIME", "T min", ""},
    {38, "IDS_ABV_STANDARD_DEVIATION", "σ", ""},
    {39, "IDS_ABV_CHARGEABILITY_DECAY", "M decay", ""},
    {70, "IDS_STATISTICS", "Statistics", ""},
    {71, "IDS_TYPE_SYNCHRO", "Type of synchro", ""},
    {73, "IDS_DISABLED", "Disabled", ""},
    {74, "IDS_ENABLED", "Enabled", ""},
    {88, "IDS_ABV_RESISTIVITY", "R", ""},
    {109, "IDS_OM2_FILTERS", "Filters", ""},
    {110, "IDS_BUTTON_FRONT_DETECTOR", "Front detector", ""},
    {115, "IDS_ABS_RHO", "Absolute ρ value", ""},
    {116, "IDS_REVERSE_POLARITY", "Reverse polarity of transmitter", ""},
    {157, "IDS_PERIOD", "Time", ""},
    {171, "IDS_BUTTON_PS_EXTRACTOR", "SP Extractor", ""},
    {172, "IDS_ABV_CHARGEABILITY_RISING", "M rising", ""},
    {173, "IDS_ABV_CHARGEABILITY", "M", ""},
    {175, "IDS_INJECTION_TYPE", "Injection type", ""},
    {181, "IDS_RHO_ONLY", "Rho only", ""},
    {182, "IDS_RHO_IP", "Rho and IP", ""},
    {312, "IDS_ANTI_SPIKES", "Anti spikes", ""},
    {316, "IDS_RISING_IP_CORRECTION", "Rising IP correction", ""},
    {61229, "IDS_APPLY_SPA_FROM_I", "Apply A and B positions from I", ""},
    {61250, "IDS_ABV_MAX_TIME", "T max", ""},
};
static_assert(hasUniqueIds(s_valueRowsTexts));

// The viewer's text of the entry in the language.
std::string valueRowsText(AppLanguage language, const StringEntry& entry);

// The text of the table's entry of that id in the language.
template <unsigned int Id> std::string valueRowsText(AppLanguage language) {
    return valueRowsText(language, findStringEntry<Id>(s_valueRowsTexts));
}
