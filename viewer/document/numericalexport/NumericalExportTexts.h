#pragma once

#include "commonkit/StringEntry.h"

// The viewer texts that the copy for numerical tools shows.
inline constexpr StringEntry s_numericalExportStrings[] = {
    {29, "IDS_CANCEL", "Cancel", ""},
    {142, "IDS_PLEASE_WAIT", "Please wait", ""},
    {146, "IDS_ERROR_WRITTING_FILE", "Error in writting file", ""},
};
static_assert(hasUniqueIds(s_numericalExportStrings));
