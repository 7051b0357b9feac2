#include "batch/core/run/RunStrings.h"

namespace {

// Registers the English texts once, when the library is loaded.
struct BuiltInEnglishRegistration {
    BuiltInEnglishRegistration() { CommonKit::addBuiltInTexts(SoftwareZelvo::Duvid, s_runStrings); }
};
const BuiltInEnglishRegistration s_builtInEnglishRegistration;

} // namespace

std::string runText(AppLanguage language, const StringEntry& entry) {
    return CommonKit::loadText(language, SoftwareZelvo::Duvid, entry);
}
