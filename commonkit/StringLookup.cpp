#include "commonkit/StringLookup.h"

#include "commonkit/CEXTDLLState.h"
#include "commonkit/StringTables.h"
#include "journal/Journal.h"

namespace CommonKit {

std::string loadStringFromTable(AppLanguage language, SoftwareZelvo software, const std::string& defaultText,
                                unsigned int id, const std::string& symbol) {
    const CEXTDLLState resources(app_language::getNameDLL(language, software));
    const StringTable* current = CEXTDLLState::current();
    if (const std::string* text = current == nullptr ? nullptr : current->find(id)) {
        return *text;
    }
    if (const std::string* text = StringTables::findInChain(software, id)) {
        return *text;
    }
    Journal::error() << "symbol: \"" << symbol << "\" cannot be loaded" << std::endl;
    return defaultText;
}

}  // namespace CommonKit
