/*
 * Builds the request for picking a roll-along file; the label repeats the patterns the filter
 * matches, so a new format must be added to both lists.
 */
#include "viewer/document/windows/rollalong/RollAlongFileRequest.h"

#include "viewer/document/importing/ImportTexts.h"
#include "viewer/shell/core/texts/ViewerText.h"

FileDialogRequest rollAlongFileRequest(AppLanguage language) {
    FileDialogRequest request;
    request.filters.push_back(
        {viewerText(language, findStringEntry(s_importStrings, 193)) +
             " (*.h5, *.vmn, *.iab, *.jnr, *.tmq, *.bin, *.vom, *.binx)",
         {"*.h5", "*.vmn", "*.iab", "*.jnr", "*.tmq", "*.bin", "*.vom", "*.binx"}});
    return request;
}
