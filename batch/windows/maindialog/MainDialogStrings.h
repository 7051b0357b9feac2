#pragma once

#include "commonkit/Language.h"
#include "commonkit/StringEntry.h"

#include <string>

// The entries of Duvid's string table that the main dialog uses.
inline constexpr StringEntry s_mainDialogStrings[] = {
    {47, "IDS_BATCH", "Duvid", {}},
    {101, "IDS_ABOUTBOX", "About of Duvid...", {}},
    {98, "IDS_VERSION", "Version", {}},
    {45, "IDS_DORNEL_FILES", "Dornel III files", {}},
    {138, "IDS_CANNOT_COMPUTED_NO_V_FILE", "Cannot compute: no V file added", {}},
    {124, "IDS_ERROR_GENERATE_PROJECT", "Error in generate project", {}},
    {140, "IDS_ERROR_OPEN_PROJECT", "Error in open project", {}},
    {121, "IDS_NO_FILES_IN_PROJECT", "No files in project", {}},
    // The filters of the "Add file(s)" dialog.
    {110, "IDS_ALL_ACCEPTED_FILE", "All accepted files", {}},
    {30, "IDS_TARKEL_SURVEY", "Tarkel survey", {}},
    {31, "IDS_V_TARKEL_FILE", "V Tarkel file", {}},
    {108, "IDS_I_TARKEL_FILE", "I Tarkel File", {}},
    {109, "IDS_QUOSH_PLENAR_FILE", "Quosh Plenar file", {}},
    {65, "IDS_VOMA_FILE", "VOMA file", {}},
};

static_assert(hasUniqueIds(s_mainDialogStrings),
              "two entries of the main dialog's table share an id");

// The entry of an id; an id that the table lacks does not compile.
consteval const StringEntry& mainDialogEntry(unsigned int id) {
    return findStringEntry(s_mainDialogStrings, id);
}

// The text of the entry in the language, looked up in Duvid's tables.
std::string mainDialogText(AppLanguage language, const StringEntry& entry);
