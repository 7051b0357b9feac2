#pragma once

#include "commonkit/Language.h"
#include "commonkit/StringEntry.h"

#include <string>

// The entries of Duvid's string table that the generation of a project and
// its busy window use.
inline constexpr StringEntry s_generationStrings[] = {
    {36, "IDS_PATH_DORNEL_NOT_VALID", "Dornel path file is not valid", {}},
    {40, "IDS_FILE", "File", {}},
    // The busy window around the generation: its texts, its cancel button
    // and the texts of the progress ids that its bars show.
    {42, "IDS_PLEASE_WAIT", "Please wait", {}},
    {39, "IDS_ADDING_FILES_PROJECT", "Adding files in project", {}},
    {29, "IDS_CANCEL", "Cancel", {}},
    {66, "IDS_READING_FILE_PAGES", "Reading file pages", {}},
    {68, "IDS_PROCESSING_STACKS", "Processing stacks", {}},
    {69, "IDS_FITTING_COLE_COLE", "Fitting cole-cole", {}},
};

static_assert(hasUniqueIds(s_generationStrings),
              "two entries of the generation's table share an id");

// The entry of an id; an id that the table lacks does not compile.
consteval const StringEntry& generationString(unsigned int id) {
    return findStringEntry(s_generationStrings, id);
}

// The text of the entry in the language, looked up in Duvid's tables.
std::string generationText(AppLanguage language, const StringEntry& entry);
