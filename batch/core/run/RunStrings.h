#pragma once

#include "commonkit/Language.h"
#include "commonkit/StringEntry.h"

#include <string>

// The entries of Duvid's string table that the processing run itself uses.
inline constexpr StringEntry s_runStrings[] = {
    {47, "IDS_BATCH", "Duvid", {}},
};
static_assert(hasUniqueIds(s_runStrings), "two entries of the run's table share an id");

// The entry of an id; an id that the table lacks does not compile.
consteval const StringEntry& runEntry(unsigned int id) {
    return findStringEntry(s_runStrings, id);
}

// The text of the entry in the language (see CommonKit::loadText).
std::string runText(AppLanguage language, const StringEntry& entry);
