/*
 * Registers the positions window's texts with CommonKit during static initialisation and looks up
 * the text of a table entry through viewerText.
 */
#include "viewer/map/windows/positions/PositionsWindowTexts.h"

#include "viewer/shell/core/texts/ViewerText.h"

namespace {

struct BuiltInEnglishRegistration {
    BuiltInEnglishRegistration() {
        CommonKit::addBuiltInTexts(SoftwareZelvo::Ombrel2, s_positionsWindowTexts);
    }
};
const BuiltInEnglishRegistration s_builtInEnglishRegistration;

} // namespace

std::string positionsWindowText(AppLanguage language, const StringEntry& entry) {
    return viewerText(language, entry);
}
