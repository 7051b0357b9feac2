#pragma once

#include "commonkit/Language.h"
#include "commonkit/StringEntry.h"

#include <string>

// The entries of Duvid's string table that the run window itself uses.
inline constexpr StringEntry s_runWindowStrings[] = {
    {42, "IDS_PLEASE_WAIT", "Please wait", {}},
};
static_assert(hasUniqueIds(s_runWindowStrings),
              "two entries of the run window's table share an id");

// The entry of an id; an id that the table lacks does not compile.
consteval const StringEntry& runWindowEntry(unsigned int id) {
    return findStringEntry(s_runWindowStrings, id);
}

// The text of the entry in the language (see CommonKit::loadText).
std::string runWindowText(AppLanguage language, const StringEntry& entry);
