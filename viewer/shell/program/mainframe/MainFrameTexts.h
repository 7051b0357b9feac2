/*
 * Holds a compile-time table of text entries and a template that resolves one of them by id for a
 * given language.
 */
#pragma once

#include "commonkit/StringEntry.h"
#include "viewer/shell/core/texts/ViewerText.h"

#include <string>

// The viewer texts of the main frame, its update check and the Duvid
// hand-over.
inline constexpr StringEntry s_mainFrameStrings[] = {
    {76, "IDS_EXE", "Executable", ""},
    {77, "IDS_SELECT_BATCH_EXE", "Select Duvid executable", ""},
    {84, "IDS_NEW_AVAILABLE_VERSION", "New version is available.\nWould you download it ?", ""},
    {85, "IDS_AVAILABLE_VERSION", "Version available", ""},
    {153, "IDS_OMV_FILES", "Ombrel Files", ""},
    {164, "IDS_FILE_NOT_SAVE_NOT_BATCH", "File not save. Cannot open Duvid.", ""},
    {191, "IDS_PROJECT", "Project", ""},
};
// A duplicated id stops the build, so a lookup by id has one match.
static_assert(hasUniqueIds(s_mainFrameStrings));

// Id is a template argument: mainFrameText<191>(language) picks the IDS_PROJECT entry.
template <unsigned int Id> std::string mainFrameText(AppLanguage language) {
    return viewerText(language, findStringEntry<Id>(s_mainFrameStrings));
}
