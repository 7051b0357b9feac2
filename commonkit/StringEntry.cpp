#include "commonkit/StringEntry.h"

#include "commonkit/StringLookup.h"
#include "commonkit/StringTables.h"

#include <map>
#include <memory>

namespace CommonKit {

std::string loadText(AppLanguage language, SoftwareZelvo software, const StringEntry& entry) {
    return loadStringFromTable(language, software, std::string(entry.defaultText()), entry.id,
                               std::string(entry.symbol));
}

void addBuiltInTexts(SoftwareZelvo software, std::span<const StringEntry> entries) {
    std::map<unsigned int, std::string> texts;
    for (const StringEntry& entry : entries) {
        texts.emplace(entry.id, entry.englishText);
    }
    StringTables::addBuiltIn(software, std::make_shared<const StringTable>(std::move(texts)));
}

} // namespace CommonKit
