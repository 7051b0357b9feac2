/*
 * Holds the English texts for creating, opening and closing a project, and looks one up by its
 * numeric id in the language that the application state carries.
 */
#pragma once

#include "commonkit/StringEntry.h"
#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/document/document/DocumentContext.h"
#include "viewer/shell/core/startup/ApplicationState.h"
#include "viewer/shell/core/texts/ViewerText.h"

#include <string>

// The viewer texts of creating, opening and closing a project.
inline constexpr StringEntry s_documentStrings[] = {
    {153, "IDS_OMV_FILES", "Ombrel Files", ""},
    {155, "IDS_FILE", "File", ""},
    {165, "IDS_FILE_NOT_SAVE", "File not save.\nQuit without saving?", ""},
    {234, "IDS_ERROR_IN_OPEN", "Error in open", ""},
    {235, "IDS_NOT_VALID_EXTENSION", "not valid extension", ""},
    {247, "IDS_NOT_CONTAIN_TIME_SERIES", "not opened because it does not contain times series", ""},
    {310, "IDS_TRY_REPAIR_FILE", "Do you want to try to repair the file? Data may be lost.", ""},
    {317, "IDS_OPENED_READ_ONLY", "opened for viewing only: the project is read-only", ""},
};
// A repeated id stops the build, because documentText finds its entry by id alone.
static_assert(hasUniqueIds(s_documentStrings));

// The text of the entry in the document's language.
template <unsigned int Id> std::string documentText(const COmbrel2Doc& document) {
    // The id is fixed at compile time, the language is read at each call.
    return viewerText(document.context().app.language, findStringEntry<Id>(s_documentStrings));
}
