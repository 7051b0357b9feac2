/*
 * Registers the wave chart's English texts during static initialisation and looks up the text of
 * an entry in a given language.
 */
#include "viewer/panes/windows/graph/GraphTexts.h"

namespace {

struct BuiltInEnglishRegistration {
    BuiltInEnglishRegistration() {
        CommonKit::addBuiltInTexts(SoftwareZelvo::Ombrel2, s_graphTexts);
    }
};
const BuiltInEnglishRegistration s_builtInEnglishRegistration;

} // namespace

std::string graphEntryText(AppLanguage language, const StringEntry& entry) {
    return viewerText(language, entry);
}
