#pragma once

#include "commonkit/StringEntry.h"

// The viewer texts of the roll-along grid and of its checks.
inline constexpr StringEntry s_rollAlongStrings[] = {
    {177, "IDS_DELETE", "Delete", ""},
    {257, "IDS_FILENAME", "File name", ""},
    {258, "IDS_OFFSET", "Offset", ""},
    {259, "IDS_ENTER_NAME_FOR_EACH_FILE", "You must enter a name for each file", ""},
    {260, "IDS_NOT_EXIST", "not exist", ""},
    {61254, "IDS_ORIENTATION", "Orientation", ""},
    {61255, "IDS_ENTER_FILE", "You must enter files", ""},
};
static_assert(hasUniqueIds(s_rollAlongStrings));
