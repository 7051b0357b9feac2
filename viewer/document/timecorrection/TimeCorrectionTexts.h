#pragma once

#include "commonkit/StringEntry.h"
#include "viewer/shell/core/texts/ViewerText.h"

#include <string>

// The user texts of the start-time corrections.
inline constexpr StringEntry s_timeCorrectionTexts[] = {
    {13, "IDS_CURRENT", "Current", ""},
    {29, "IDS_CANCEL", "Cancel", ""},
    {63, "IDS_CHANGE_GMT_BATCH", "Duvid change GMT", ""},
    {64, "IDS_VOLTAGE", "Voltage", ""},
    {78, "IDS_NUM", "n°", ""},
    {96, "IDS_START", "Start", ""},
    {98, "IDS_INIT_WINDOW", "Initialisation window", ""},
    {142, "IDS_PLEASE_WAIT", "Please wait", ""},
    {202, "IDS_HOURS", "hours", ""},
    {203, "IDS_CHANGE_TIME_OFFSET_BATCH", "Duvid change time", ""},
    {204, "IDS_GMT", "GMT", ""},
    {356, "IDS_OK", "OK", ""},
    {357, "IDS_DATE", "Date", ""},
    {61226, "IDS_TIME", "Time", ""},
    {61252, "IDS_SECONDS", "seconds", ""},
};
static_assert(hasUniqueIds(s_timeCorrectionTexts));

// The text of one of the table's entries in the language; the table's
// English texts are registered with the object file that defines it.
std::string timeCorrectionEntryText(AppLanguage language, const StringEntry& entry);

// The text of the table's entry of that id in the language.
template <unsigned int Id> std::string timeCorrectionText(AppLanguage language) {
    return timeCorrectionEntryText(language, findStringEntry<Id>(s_timeCorrectionTexts));
}
