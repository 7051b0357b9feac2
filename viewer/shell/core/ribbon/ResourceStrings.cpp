/*
 * Picks the source of the strings once and returns a function that looks up ids in it.
 */
#include "viewer/shell/core/ribbon/ResourceStrings.h"

#include "commonkit/StringTables.h"

#include <memory>

namespace {

// Keeps a missing string (nothing) apart from one that is present but empty.
std::optional<std::string> copied(const std::string* text) {
    return text == nullptr ? std::nullopt : std::optional<std::string>(*text);
}

} // namespace

ResourceStrings activeResourceStrings(AppLanguage language) {
    const std::string library = app_language::getNameDLL(language, SoftwareZelvo::Ombrel2);
    std::shared_ptr<const StringTable> table =
        library.empty() ? nullptr : StringTables::load(library);
    if (table) {
        // The function holds a share of the table, which keeps it alive as long as the function.
        return [table](unsigned int id) { return copied(table->find(id)); };
    }
    return [](unsigned int id) {
        return copied(StringTables::findInChain(SoftwareZelvo::Ombrel2, id));
    };
}
