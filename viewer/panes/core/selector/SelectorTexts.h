#pragma once

#include "commonkit/Language.h"
#include "commonkit/StringEntry.h"

#include <string>

// The texts of the data selector: its check boxes, captions, list items,
// questions and the GMT choice.
inline constexpr StringEntry s_selectorStrings[] = {
    {10, "IDS_I_WAVE", "I Wave", ""},
    {11, "IDS_V_WAVE", "V Wave", ""},
    {20, "IDS_DATA", "Data", ""},
    {78, "IDS_NUM", "n°", ""},
    {90, "IDS_SURE_DELETE_FILE", "Are you sure you want to delete file?", ""},
    {91, "IDS_SURE_DELETE_START", "Are you sure you want to delete start?", ""},
    {92, "IDS_SURE_DELETE_CHANNEL", "Are you sure you want to delete channel?", ""},
    {114, "IDS_RESULT_CAPTION", "Result", ""},
    {149, "IDS_CHANNEL", "Channel", ""},
    {167, "IDS_FILE_CAPTION", "Device", ""},
    {168, "IDS_START_CAPTION", "Start date", ""},
    {169, "IDS_CHANNEL_CAPTION", "Channel n°", ""},
    {204, "IDS_GMT", "GMT", ""},
    {273, "IDS_SURE_DELETE_RESULT", "Are you sure you want to delete result?", ""},
    {304, "IDS_V_GMT_KEPT", "V GMT was kept", ""},
    {361, "IDS_CANNOT_BE_UNDONE", "This cannot be undone.", ""},
};
static_assert(hasUniqueIds(s_selectorStrings));

// The selector's text of the entry in the language; its first use registers
// the selector's English texts.
std::string selectorText(AppLanguage language, const StringEntry& entry);

template <unsigned int Id> std::string selectorText(AppLanguage language) {
    return selectorText(language, findStringEntry<Id>(s_selectorStrings));
}
