/*
 * Builds the file dialog requests of the two add commands from fixed filter rows. Each row pairs
 * an entry of the import string table with its patterns, and filterOf turns it into a dialog
 * filter in the language asked for. The rows are built once, on first use, while the texts are
 * looked up at every request, so a change of language needs no rebuilding.
 */
#include "viewer/document/importing/AddFileFilters.h"

#include "viewer/document/importing/ImportTexts.h"
#include "viewer/shell/core/texts/ViewerText.h"

#include <string_view>
#include <vector>

namespace {

// A row of a file dialog's filter list: its looked-up name, the patterns
// shown after the name and the patterns that select the files.
struct FilterRow {
    // Held by reference, so the entry has to outlive the static rows below.
    const StringEntry& name;
    // Display text only; the selection uses patterns, so a new extension has to be written in
    // both.
    std::string_view shownPatterns;
    std::vector<std::string> patterns;
};

FileDialogRequest::Filter filterOf(AppLanguage language, const FilterRow& row) {
    return {viewerText(language, row.name) + std::string(row.shownPatterns), row.patterns};
}

// One row serves both dialogs, which keeps the JNR filter identical in each. The function-local
// static delays the lookup in s_importStrings until the first call.
const FilterRow& jnrRow() {
    static const FilterRow row{findStringEntry(s_importStrings, 197), " (*.jnr)", {"*.jnr"}};
    return row;
}

const std::vector<FilterRow>& addFilesRows() {
    static const std::vector<FilterRow> rows = {
        {findStringEntry(s_importStrings, 193),
         " (*.h5, *.vmn, *.iab, *.jnr, *.vom, *.tmq, *.binx, *.bin)",
         {"*.h5", "*.vmn", "*.iab", "*.jnr", "*.vom", "*.tmq", "*.binx", "*.bin"}},
        {findStringEntry(s_importStrings, 194), " (*.h5)", {"*.h5"}},
        {findStringEntry(s_importStrings, 195), " (*.vmn)", {"*.vmn"}},
        {findStringEntry(s_importStrings, 196), " (*.iab)", {"*.iab"}},
        jnrRow(),
        {findStringEntry(s_importStrings, 198), " (*.vom)", {"*.vom"}},
        {findStringEntry(s_importStrings, 199), " (*.qvt)", {"*.qvt"}},
        {findStringEntry(s_importStrings, 233), " (*.tmq)", {"*.tmq"}},
        {findStringEntry(s_importStrings, 241), " (*.binx, *.bin)", {"*.bin", "*.binx"}},
    };
    return rows;
}

} // namespace

FileDialogRequest addFilesDialogRequest(AppLanguage language) {
    FileDialogRequest request;
    for (const FilterRow& row : addFilesRows())
        request.filters.push_back(filterOf(language, row));
    return request;
}

FileDialogRequest jnrAsIDialogRequest(AppLanguage language) {
    FileDialogRequest request;
    request.filters.push_back(filterOf(language, jnrRow()));
    return request;
}
