#pragma once

#include "commonkit/StringEntry.h"

#include <string>

// The entries of Duvid's string table that the hand-over to Dornel uses.
inline constexpr StringEntry s_handoverStrings[] = {
    {129, "IDS_EXECUTABLE", "Executable", {}},
    {130, "IDS_CANNOT_OPEN_DORNEL", "Invalid path. Cannot open Dornel", {}},
    {131, "IDS_SELECT_DORNEL_EXE", "Select Dornel executable", "Select dornel executable"},
};

static_assert(hasUniqueIds(s_handoverStrings), "two entries of the hand-over's table share an id");

// The entry of an id; an id that the table lacks does not compile.
consteval const StringEntry& handoverEntry(unsigned int id) {
    return findStringEntry(s_handoverStrings, id);
}

// The text of the entry in the language: that language's table, else Duvid's
// built-in English table, else the default text (logged on the error stream).
std::string loadHandoverText(AppLanguage language, const StringEntry& entry);
