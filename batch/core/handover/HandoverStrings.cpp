#include "batch/core/handover/HandoverStrings.h"

namespace {

// Registers the English texts once, when the library is loaded.
struct BuiltInEnglishRegistration {
    BuiltInEnglishRegistration() {
        CommonKit::addBuiltInTexts(SoftwareZelvo::Duvid, s_handoverStrings);
    }
};
const BuiltInEnglishRegistration s_builtInEnglishRegistration;

} // namespace

std::string loadHandoverText(AppLanguage language, const StringEntry& entry) {
    return CommonKit::loadText(language, SoftwareZelvo::Duvid, entry);
}
