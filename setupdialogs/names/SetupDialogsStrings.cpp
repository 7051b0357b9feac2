#include "setupdialogs/names/SetupDialogsStrings.h"

namespace {

// Registers the English texts once, when the library is loaded.
struct BuiltInEnglishRegistration {
    BuiltInEnglishRegistration() {
        CommonKit::addBuiltInTexts(SoftwareZelvo::SetupDialogs, s_setupDialogsStrings);
    }
};
const BuiltInEnglishRegistration s_builtInEnglishRegistration;

} // namespace

std::string loadText(AppLanguage language, const StringEntry& entry) {
    return CommonKit::loadText(language, SoftwareZelvo::SetupDialogs, entry);
}
