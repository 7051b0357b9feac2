/*
 * Adds the position list's English texts to the built-in texts during static initialisation, and
 * looks up single entries through viewerText.
 */
#include "viewer/map/core/positionpane/PositionTexts.h"

#include "viewer/shell/core/texts/ViewerText.h"

namespace {

struct BuiltInEnglishRegistration {
    BuiltInEnglishRegistration() {
        CommonKit::addBuiltInTexts(SoftwareZelvo::Ombrel2, s_positionTexts);
    }
};
const BuiltInEnglishRegistration s_builtInEnglishRegistration;

} // namespace

std::string positionText(AppLanguage language, const StringEntry& entry) {
    return viewerText(language, entry);
}
