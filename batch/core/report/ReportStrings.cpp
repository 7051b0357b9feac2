#include "batch/core/report/ReportStrings.h"

namespace {

// Registers the English texts once, when the library is loaded.
struct BuiltInEnglishRegistration {
    BuiltInEnglishRegistration() {
        CommonKit::addBuiltInTexts(SoftwareZelvo::Duvid, s_reportStrings);
    }
};
const BuiltInEnglishRegistration s_builtInEnglishRegistration;

} // namespace

std::string reportText(AppLanguage language, const StringEntry& entry) {
    return CommonKit::loadText(language, SoftwareZelvo::Duvid, entry);
}
