#include "batch/core/callbacks/CallbackStrings.h"

namespace {

// Registers the English texts once, when the library is loaded.
struct BuiltInEnglishRegistration {
    BuiltInEnglishRegistration() {
        CommonKit::addBuiltInTexts(SoftwareZelvo::Duvid, s_callbackStrings);
    }
};
const BuiltInEnglishRegistration s_builtInEnglishRegistration;

} // namespace

std::string loadCallbackText(AppLanguage language, const StringEntry& entry) {
    return CommonKit::loadText(language, SoftwareZelvo::Duvid, entry);
}
