/*
 * Holds the built-in English texts that StartListModel looks up by number for its headings and
 * menu.
 */
#pragma once

#include "commonkit/StringEntry.h"

// The user texts of the start list grid.
inline constexpr StringEntry s_startListTexts[] = {
    {96, "IDS_START", "Start", ""},
    {207, "IDS_DEVICE", "Device", ""},
    {211, "IDS_TYPE", "Type", ""},
    {278, "IDS_KEEP", "Keep", ""},
    {290, "IDS_CHECK_SELECTION", "Check selection", ""},
    {291, "IDS_UNCHECK_SELECTION", "Uncheck selection", ""},
    {292, "IDS_SELECT_ALL", "Select all", ""},
    {300, "IDS_SELECT_ALL_START_N", "Select all start n°", ""},
};
// Lookups go by id, so a repeated id stops the build.
static_assert(hasUniqueIds(s_startListTexts));
