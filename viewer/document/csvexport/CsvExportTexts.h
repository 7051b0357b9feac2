/*
 * Gives the raw-data CSV export its texts as a constexpr table, which the export searches by
 * number.
 */
#pragma once

#include "commonkit/StringEntry.h"

// The viewer texts that the raw-data CSV export shows.
inline constexpr StringEntry s_csvExportStrings[] = {
    {29, "IDS_CANCEL", "Cancel", ""},
    {142, "IDS_PLEASE_WAIT", "Please wait", ""},
    {146, "IDS_ERROR_WRITTING_FILE", "Error in writting file", ""},
    {147, "IDS_FILE_CREATED", "File created", ""},
    {150, "IDS_EXPORT_RAW_DATA", "Export raw data", ""},
    {152, "IDS_EXTRACT_CHANNEL_DATA", "Extract channel data", ""},
};
// A number used twice would make the build fail.
static_assert(hasUniqueIds(s_csvExportStrings));
