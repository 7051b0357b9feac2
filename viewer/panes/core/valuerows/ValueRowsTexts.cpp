/*
 * Registers the table of the value lists as built-in English texts during static initialisation,
 * and looks entries up through the viewer's text function.
 */
#include "viewer/panes/core/valuerows/ValueRowsTexts.h"

#include "viewer/shell/core/texts/ViewerText.h"

namespace {

struct BuiltInEnglishRegistration {
    BuiltInEnglishRegistration() {
        CommonKit::addBuiltInTexts(SoftwareZelvo::Ombrel2, s_valueRowsTexts);
    }
};
const BuiltInEnglishRegistration s_builtInEnglishRegistration;

} // namespace

std::string valueRowsText(AppLanguage language, const StringEntry& entry) {
    return viewerText(language, entry);
}
