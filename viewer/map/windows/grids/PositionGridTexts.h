#pragma once

#include "commonkit/Language.h"
#include "commonkit/StringEntry.h"

#include <string>

// The user texts of the electrode and channel grids and of the electrode
// page.
inline constexpr StringEntry s_positionGridTexts[] = {
    {13, "IDS_CURRENT", "Current", ""},
    {27, "IDS_DEPTH", "Depth", ""},
    {78, "IDS_NUM", "n°", ""},
    {208, "IDS_ID_ELECTRODE", "ID electrode", ""},
    {225, "IDS_START_NUM", "Start n°", ""},
    {226, "IDS_START_DATE", "Start date", ""},
    {227, "IDS_CHANNEL_NUM", "Channel n°", ""},
    {231, "IDS_NOT_VALID_NUMBER", "not valid number", "Not valid number"},
    {261, "IDS_INF", "Inf", ""},
};
static_assert(hasUniqueIds(s_positionGridTexts));

// The text of one of the table's entries in the language; the table's
// English texts are registered with the object file that defines this.
std::string positionGridEntryText(AppLanguage language, const StringEntry& entry);

template <unsigned int Id> std::string positionGridText(AppLanguage language) {
    return positionGridEntryText(language, findStringEntry<Id>(s_positionGridTexts));
}
