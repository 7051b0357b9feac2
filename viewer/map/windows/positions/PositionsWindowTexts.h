#pragma once

#include "commonkit/StringEntry.h"

#include <string>

// The user texts of the positions window and its graph-and-map frame.
inline constexpr StringEntry s_positionsWindowTexts[] = {
    {8, "IDS_MAP", "Map", ""},
    {16, "IDS_SHOW_HIDE_Z_GRAPH", "Show/hide altitude XZ and YZ graphs", ""},
    {17, "IDS_SHOW_HIDE_0_ELEC", "Show/hide electrodes at 0", ""},
    {29, "IDS_CANCEL", "Cancel", ""},
    {249, "IDS_ERROR", "Error", ""},
    {262, "IDS_SHOW_HIDE_INF_ELEC", "Show/hide inf. electrodes", ""},
    {61235, "IDS_GRAPHS", "Graphs", "Graph"},
    {61420, "IDS_FAILED_FILL_GRAPH", "Failed fill graph", ""},
    {61421, "IDS_NOT_VALID_FILE", "not valid file", ""},
    {61422, "IDS_LOADING_FILE", "Loading file", ""},
    {61423, "IDS_IN_LOADED_FILE", "Error in loaded file", ""},
    {61424, "IDS_TEMPLATE_NOT_WRITTEN", "The template file could not be written", ""},
    {61425, "IDS_DELETE_KEPT_ELECTRODES",
     "Electrodes that no channel uses were already in the project when this window opened. "
     "Delete every electrode that no channel uses, those included?",
     ""},
};
static_assert(hasUniqueIds(s_positionsWindowTexts));

// The viewer's text of the entry in the language.
std::string positionsWindowText(AppLanguage language, const StringEntry& entry);

// The text of the table's entry of that id in the language.
template <unsigned int Id> std::string positionsWindowText(AppLanguage language) {
    return positionsWindowText(language, findStringEntry<Id>(s_positionsWindowTexts));
}
