#pragma once

#include "commonkit/StringEntry.h"
#include "viewer/shell/core/texts/ViewerText.h"

#include <string>

// The user texts of the wave chart.
inline constexpr StringEntry s_graphTexts[] = {
    {10, "IDS_I_WAVE", "I Wave", ""},
    {11, "IDS_V_WAVE", "V Wave", ""},
    {13, "IDS_CURRENT", "Current", ""},
    {14, "IDS_RECORDING_DURATION", "Recording duration", ""},
    {33, "IDS_ABV_SPONTANEOUS_POLARIZATION", "Sp", ""},
    {44, "IDS_V_PPS", "V PPS", ""},
    {45, "IDS_I_PPS", "I PPS", ""},
    {50, "IDS_LEGEND_DATE_TIME", "Date Time", ""},
    {149, "IDS_CHANNEL", "Channel", ""},
    {204, "IDS_GMT", "GMT", ""},
};
static_assert(hasUniqueIds(s_graphTexts));

// The text of one of the table's entries in the language; the table's
// English texts are registered with the object file that defines it.
std::string graphEntryText(AppLanguage language, const StringEntry& entry);

// The text of the table's entry of that id in the language.
template <unsigned int Id> std::string graphText(AppLanguage language) {
    return graphEntryText(language, findStringEntry<Id>(s_graphTexts));
}
