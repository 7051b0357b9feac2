#include "batch/core/inputtree/InputTreeStrings.h"

namespace {

// Registers the English texts once, when the library is loaded.
struct BuiltInEnglishRegistration {
    BuiltInEnglishRegistration() {
        CommonKit::addBuiltInTexts(SoftwareZelvo::Duvid, s_inputTreeStrings);
    }
};
const BuiltInEnglishRegistration s_builtInEnglishRegistration;

} // namespace

std::string loadInputTreeText(AppLanguage language, const StringEntry& entry) {
    return CommonKit::loadText(language, SoftwareZelvo::Duvid, entry);
}
