#pragma once

#include "commonkit/StringEntry.h"
#include "viewer/shell/core/texts/ViewerText.h"

#include <string>

// The user texts of the document view.
inline constexpr StringEntry s_viewTexts[] = {
    {29, "IDS_CANCEL", "Cancel", ""},
    {142, "IDS_PLEASE_WAIT", "Please wait", ""},
};
static_assert(hasUniqueIds(s_viewTexts));

// The text of the table's entry of that id in the language; the table's
// English texts are registered with the object file that defines
// viewEntryText.
std::string viewEntryText(AppLanguage language, const StringEntry& entry);

template <unsigned int Id> std::string viewText(AppLanguage language) {
    return viewEntryText(language, findStringEntry<Id>(s_viewTexts));
}
