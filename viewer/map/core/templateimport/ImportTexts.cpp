/*
 * Registers the English wording when the program starts and looks it up by its number for the
 * requested language.
 */
#include "viewer/map/core/templateimport/ImportTexts.h"

#include "commonkit/StringEntry.h"
#include "viewer/shell/core/texts/ViewerText.h"

namespace {

constexpr StringEntry s_importStrings[] = {
    {61401, "IDS_IMPORT_POSITIONS", "Import positions", ""},
};
static_assert(hasUniqueIds(s_importStrings));

struct BuiltInEnglishRegistration {
    BuiltInEnglishRegistration() {
        CommonKit::addBuiltInTexts(SoftwareZelvo::Ombrel2, s_importStrings);
    }
};
// Constructing this object during static initialisation does the registration, so no caller has to
// ask for it.
const BuiltInEnglishRegistration s_builtInEnglishRegistration;

} // namespace

std::string importPositionsText(AppLanguage language) {
    return viewerText(language, findStringEntry(s_importStrings, 61401));
}
