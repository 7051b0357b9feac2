#pragma once

#include "commonkit/Language.h"
#include "commonkit/StringEntry.h"

#include <string>

// The user texts of the split grid.
inline constexpr StringEntry s_splitGridTexts[] = {
    {96, "IDS_START", "Start", ""},
    {177, "IDS_DELETE", "Delete", ""},
    {202, "IDS_HOURS", "hours", ""},
    {231, "IDS_NOT_VALID_NUMBER", "not valid number", "Not valid number"},
    {278, "IDS_KEEP", "Keep", ""},
    {279, "IDS_END", "End", ""},
    {280, "IDS_MINUTES", "Minutes", ""},
    {285, "IDS_START_TIME", "Start time", ""},
    {286, "IDS_STOP_TIME", "Stop time", ""},
    {357, "IDS_DATE", "Date", ""},
    {61252, "IDS_SECONDS", "seconds", ""},
};
static_assert(hasUniqueIds(s_splitGridTexts));

// The text of one of the table's entries in the language, as it stands or
// as a heading (its first letter in upper case); the table's English texts
// are registered with the object file that defines them.
std::string splitGridEntryText(AppLanguage language, const StringEntry& entry);
std::string splitGridEntryHeading(AppLanguage language, const StringEntry& entry);

template <unsigned int Id> std::string splitGridText(AppLanguage language) {
    return splitGridEntryText(language, findStringEntry<Id>(s_splitGridTexts));
}

template <unsigned int Id> std::string splitGridHeading(AppLanguage language) {
    return splitGridEntryHeading(language, findStringEntry<Id>(s_splitGridTexts));
}
