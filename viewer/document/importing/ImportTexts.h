#pragma once

#include "commonkit/StringEntry.h"

// The viewer texts of adding files and roll-along sets: the progress
// window, the summary and the file-dialog rows.
inline constexpr StringEntry s_importStrings[] = {
    {29, "IDS_CANCEL", "Cancel", ""},
    {142, "IDS_PLEASE_WAIT", "Please wait", ""},
    {154, "IDS_ADDING_FILES", "Adding files", ""},
    {155, "IDS_FILE", "File", ""},
    {193, "IDS_ALL_ACCEPTED_FILE", "All accepted files", ""},
    {194, "IDS_TARKEL_SURVEY", "Tarkel survey", ""},
    {195, "IDS_V_TARKEL_FILE", "V Tarkel file", ""},
    {196, "IDS_I_TARKEL_FILE", "I Tarkel file", ""},
    {197, "IDS_QUOSH_PLENAR_FILE", "Quosh Plenar file", ""},
    {198, "IDS_VOMA_FILE", "VOMA file", ""},
    {199, "IDS_QVT_FILE", "QVT plenar file", ""},
    {233, "IDS_TMQ_FILE", "TMQ file", ""},
    {241, "IDS_DORNEL_FILE", "Dornel file", ""},
    {254, "IDS_ADDED_FILES", "Added files", "Added file"},
    {255, "IDS_NOT_ADDED_FILES", "File not added", ""},
};
static_assert(hasUniqueIds(s_importStrings));

// The text of bar 1 while files are added; the string table has no entry
// for it.
inline constexpr const char* s_dataInFileText = "Data in file";
