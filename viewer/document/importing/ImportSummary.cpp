/*
 * Turns sets of paths into the text blocks of the summary, and picks the icon from the finished
 * text. The sets give the paths sorted and without duplicates. An empty set gives no title either,
 * so blocks can be joined without a check.
 */
#include "viewer/document/importing/ImportSummary.h"

#include "viewer/document/importing/ImportTexts.h"
#include "viewer/shell/core/texts/ViewerText.h"

namespace {

std::string notAddedTitle(AppLanguage language) {
    return viewerText(language, findStringEntry(s_importStrings, 255));
}

std::string listBlock(const std::string& title, const std::set<std::string>& paths) {
    if (paths.empty())
        return {};
    std::string block = title + " : \n";
    for (const std::string& path : paths)
        block += "\t - " + path + "\n";
    return block;
}

} // namespace

std::string notAddedBlock(AppLanguage language, const std::set<std::string>& paths) {
    return listBlock(notAddedTitle(language), paths);
}

std::string addedBlock(AppLanguage language, const std::set<std::string>& paths) {
    return listBlock(viewerText(language, findStringEntry(s_importStrings, 254)), paths);
}

// Searches the text for the translated title, so the language must be the one the block was made
// with.
MessageIcon summaryIcon(AppLanguage language, const std::string& summary) {
    return summary.find(notAddedTitle(language)) != std::string::npos ? MessageIcon::Warning
                                                                      : MessageIcon::Information;
}
