#pragma once

#include "commonkit/StringEntry.h"
#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/document/document/DocumentContext.h"
#include "viewer/shell/core/startup/ApplicationState.h"
#include "viewer/shell/core/texts/ViewerText.h"

#include <string>

// The viewer texts of saving a project.
inline constexpr StringEntry s_savingStrings[] = {
    {29, "IDS_CANCEL", "Cancel", ""},
    {89, "IDS_SAVE_FILE", "Save file", ""},
    {253, "IDS_ERROR_SAVE_FILE", "Error in save file", ""},
    {289, "IDS_ERROR_SAVING_FILE", "Error saving file", ""},
};
static_assert(hasUniqueIds(s_savingStrings));

// The text of the entry in the document's language.
template <unsigned int Id> std::string savingText(const COmbrel2Doc& document) {
    return viewerText(document.context().app.language, findStringEntry<Id>(s_savingStrings));
}
