#pragma once

#include "commonkit/StringEntry.h"
#include "viewer/shell/core/texts/ViewerText.h"

#include <string>

// The user texts of the synchronisation, result and overlap runs.
inline constexpr StringEntry s_synchroTexts[] = {
    {29, "IDS_CANCEL", "Cancel", ""},
    {95, "IDS_PROCESS_RESULT", "Process result", ""},
    {142, "IDS_PLEASE_WAIT", "Please wait", ""},
    {143, "IDS_SYNCHRO_DATA", "Synchronizing data", ""},
    {144, "IDS_CHECK_I_OVERLAP_V", "Checking I and V overlap", ""},
    {249, "IDS_ERROR", "Error", ""},
};
static_assert(hasUniqueIds(s_synchroTexts));

// The text of the table's entry of that id in the language.
template <unsigned int Id> std::string synchroText(AppLanguage language) {
    return viewerText(language, findStringEntry<Id>(s_synchroTexts));
}
