/*
 * Keeps the English texts of splitting in one table and hands them out by id: splittingText finds
 * the entry and lets viewerText turn it into the text for the language. The table is also what the
 * splitting code registers as its built-in texts.
 */
#pragma once

#include "commonkit/StringEntry.h"
#include "viewer/shell/core/texts/ViewerText.h"

#include <string>

// The user texts of splitting starts.
inline constexpr StringEntry s_splittingTexts[] = {
    {29, "IDS_CANCEL", "Cancel", ""},
    {78, "IDS_NUM", "n°", ""},
    {96, "IDS_START", "Start", ""},
    {142, "IDS_PLEASE_WAIT", "Please wait", ""},
    {274, "IDS_SPLIT_START", "Split start", ""},
    {283, "IDS_LIST_NOT_VALID",
     "List of date and time is not valid (not chronological or contain only one value)", ""},
    {284, "IDS_FAIL_SPLIT_START", "Fail split start", ""},
    {287, "IDS_NO_START_SELECTED", "No start selected", ""},
    {288, "IDS_SAME_GMT", "All starts must have the same GMT", ""},
    {301, "IDS_WARNING", "Warning", ""},
    {302, "IDS_SPLIT_CANNOT_BE_APPLIED", "Split cannot be applied", ""},
    {303, "IDS_ADD_SPLIT_LINE_HINT",
     "Click for add line or CTRL + left mouse click on the plenar graph", ""},
};
// Lookup goes by id alone, so a repeated id must stop the build.
static_assert(hasUniqueIds(s_splittingTexts));

// The text of the table's entry of that id in the language.
template <unsigned int Id> std::string splittingText(AppLanguage language) {
    // Id is a template argument, so callers can pass a constant but not a computed id.
    return viewerText(language, findStringEntry<Id>(s_splittingTexts));
}
