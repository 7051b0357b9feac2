#pragma once

#include "commonkit/StringEntry.h"

#include <string>

// The entries of Duvid's string table that the input tree uses.
inline constexpr StringEntry s_inputTreeStrings[] = {
    // The branches.
    {35, "IDS_CURRENT", "Current", {}},
    {34, "IDS_VOLTAGE", "Voltage", {}},
    {122, "IDS_RESULT", "Result", {}},
    // The starts and channels of a project.
    {32, "IDS_START", "Start", "start"},
    {22, "IDS_NUM", "n°", {}},
    {33, "IDS_CHANNEL", "Channel", "channel"},
};

static_assert(hasUniqueIds(s_inputTreeStrings),
              "two entries of the input tree's table share an id");

// The entry of an id; an id that the table lacks does not compile.
consteval const StringEntry& inputTreeEntry(unsigned int id) {
    return findStringEntry(s_inputTreeStrings, id);
}

// The text of the entry in the language: that language's table, else Duvid's
// built-in English table, else the default text (logged on the error stream).
std::string loadInputTreeText(AppLanguage language, const StringEntry& entry);
