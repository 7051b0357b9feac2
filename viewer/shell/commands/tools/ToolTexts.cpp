/*
 * Registers the English tool texts under Ombrel2 during static initialisation, and answers text
 * lookups through viewerText.
 */
#include "viewer/shell/commands/tools/ToolTexts.h"

#include "viewer/shell/core/texts/ViewerText.h"

namespace {

struct BuiltInEnglishRegistration {
    BuiltInEnglishRegistration() {
        CommonKit::addBuiltInTexts(SoftwareZelvo::Ombrel2, s_toolStrings);
    }
};
// Exists for its constructor, which registers the texts.
const BuiltInEnglishRegistration s_builtInEnglishRegistration;

} // namespace

std::string toolText(AppLanguage language, const StringEntry& entry) {
    return viewerText(language, entry);
}
