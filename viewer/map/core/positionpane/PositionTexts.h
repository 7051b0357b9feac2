#pragma once

#include "commonkit/StringEntry.h"

#include <string>

// The user texts of the electrode position list.
inline constexpr StringEntry s_positionTexts[] = {
    {22, "IDS_EASTING", "Easting", ""},     {23, "IDS_NORTHING", "Northing", ""},
    {24, "IDS_ALTITUDE", "Altitude", ""},   {25, "IDS_LATITUDE", "Latitude", ""},
    {26, "IDS_LONGITUDE", "Longitude", ""}, {27, "IDS_DEPTH", "Depth", ""},
    {249, "IDS_ERROR", "Error", ""},
};
static_assert(hasUniqueIds(s_positionTexts));

// The viewer's text of the entry in the language.
std::string positionText(AppLanguage language, const StringEntry& entry);

// The text of the table's entry of that id in the language.
template <unsigned int Id> std::string positionText(AppLanguage language) {
    return positionText(language, findStringEntry<Id>(s_positionTexts));
}
