#pragma once

#include "commonkit/Language.h"
#include "commonkit/StringEntry.h"

#include <string>

// The viewer texts that the tool commands show.
inline constexpr StringEntry s_toolStrings[] = {
    {84, "IDS_NEW_AVAILABLE_VERSION", "New version is available.\nWould you download it ?", ""},
    {85, "IDS_AVAILABLE_VERSION", "Version available", ""},
    {86, "IDS_UP_TO_DATE", "This version is up to date.", ""},
    {113, "IDS_ERROR_IN_DOWNLOADED_DATA", "Error in open downloaded data", ""},
};
static_assert(hasUniqueIds(s_toolStrings));

// The text of the entry in the language; the English texts are registered
// with it.
std::string toolText(AppLanguage language, const StringEntry& entry);

template <unsigned int Id> std::string toolText(AppLanguage language) {
    return toolText(language, findStringEntry<Id>(s_toolStrings));
}
