/*
 * Registers the selector's English texts through a static object and looks texts up by language.
 */
#include "viewer/panes/core/selector/SelectorTexts.h"

#include "viewer/shell/core/texts/ViewerText.h"

namespace {

struct BuiltInEnglishRegistration {
    BuiltInEnglishRegistration() {
        CommonKit::addBuiltInTexts(SoftwareZelvo::Ombrel2, s_selectorStrings);
    }
};
// Exists for its constructor's effect alone.
const BuiltInEnglishRegistration s_builtInEnglishRegistration;

} // namespace

std::string selectorText(AppLanguage language, const StringEntry& entry) {
    return viewerText(language, entry);
}
