/*
 * Registers the table's English texts from the constructor of a static object, so no explicit call
 * is needed, and looks entries up through viewerText.
 */
#include "viewer/document/timecorrection/TimeCorrectionTexts.h"

namespace {

struct BuiltInEnglishRegistration {
    BuiltInEnglishRegistration() {
        CommonKit::addBuiltInTexts(SoftwareZelvo::Ombrel2, s_timeCorrectionTexts);
    }
};
const BuiltInEnglishRegistration s_builtInEnglishRegistration;

} // namespace

std::string timeCorrectionEntryText(AppLanguage language, const StringEntry& entry) {
    return viewerText(language, entry);
}
