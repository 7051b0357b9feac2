/*
 * Registers the table's English texts during static initialisation, through the constructor of a
 * file-local constant, and looks entries up through viewerText.
 */
#include "viewer/map/windows/grids/PositionGridTexts.h"

#include "viewer/shell/core/texts/ViewerText.h"

namespace {

struct BuiltInEnglishRegistration {
    BuiltInEnglishRegistration() {
        CommonKit::addBuiltInTexts(SoftwareZelvo::Ombrel2, s_positionGridTexts);
    }
};
const BuiltInEnglishRegistration s_builtInEnglishRegistration;

} // namespace

std::string positionGridEntryText(AppLanguage language, const StringEntry& entry) {
    return viewerText(language, entry);
}
