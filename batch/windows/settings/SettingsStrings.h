#pragma once

#include "commonkit/StringEntry.h"

#include <string>

// The entries of Duvid's string table that the settings dialog uses.
inline constexpr StringEntry s_settingsStrings[] = {
    {118,
     "IDS_CONFIG_EXIST_WOULD_LIKE_ERASE",
     "This configuration already exist.\nWould you like erase it?",
     {}},
    {119, "IDS_WOULD_LIKE_ERASE_CONFIG", "Would you like erase this configuration ?", {}},
    {126, "IDS_ALREADY_COMPUTED", "already computed", {}},
    {127, "IDS_ALREADY_COMPUTED_MANUALLY", "already computed manually", {}},
    {128, "IDS_CONFIG_NAME_EMPTY", "config name is empty", {}},
    {132, "IDS_DORNEL_EXECUTABLE", "Dornel III executable", {}},
    {133, "IDS_NONE_OVERWRITE", "none (overwrite)", {}},
    {134, "IDS_NONE_APPEND", "none (append)", {}},
    {135, "IDS_RHO_IP", "Rho and IP", {}},
    {136, "IDS_RHO_ONLY", "Rho only", {}},
    {364, "IDS_NOT_COMPUTED_MANUALLY", "not computed manually", {}},
    {365,
     "IDS_CONFIG_NAME_NOT_VALID",
     "A configuration name cannot hold \"/\" or \"\\\", nor be \".\" or \"..\"",
     {}},
    {366, "IDS_CONFIG_NAME_TOO_LONG", "A configuration name can hold at most 255 bytes", {}},
};

static_assert(hasUniqueIds(s_settingsStrings), "two entries of the settings' table share an id");

// The entry of an id; an id that the table lacks does not compile.
consteval const StringEntry& settingsEntry(unsigned int id) {
    return findStringEntry(s_settingsStrings, id);
}

// The text of the entry in the language: that language's table, else Duvid's
// built-in English table, else the default text (logged on the error stream).
std::string loadSettingsText(AppLanguage language, const StringEntry& entry);
