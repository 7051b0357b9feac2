#pragma once

#include "commonkit/StringEntry.h"
#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/document/document/DocumentContext.h"
#include "viewer/shell/core/startup/ApplicationState.h"
#include "viewer/shell/core/texts/ViewerText.h"

#include <string>

// The viewer texts of deleting data and repacking the project.
inline constexpr StringEntry s_deletionStrings[] = {
    {29, "IDS_CANCEL", "Cancel", ""},
    {93, "IDS_REPACK_FILE", "Repack file", ""},
    {97, "IDS_REMOVE_ALL_DATA_DONT_MATCH", "Remove all data don't match", ""},
    {142, "IDS_PLEASE_WAIT", "Please wait", ""},
};
static_assert(hasUniqueIds(s_deletionStrings));

// The text of the entry in the document's language.
template <unsigned int Id> std::string deletionText(const COmbrel2Doc& document) {
    return viewerText(document.context().app.language, findStringEntry<Id>(s_deletionStrings));
}
