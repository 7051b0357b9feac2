/*
 * Registers the view's English texts during static initialisation; viewEntryText is defined here
 * so that using it links the registration in.
 */
#include "viewer/panes/core/view/ViewTexts.h"

namespace {

struct BuiltInEnglishRegistration {
    BuiltInEnglishRegistration() {
        CommonKit::addBuiltInTexts(SoftwareZelvo::Ombrel2, s_viewTexts);
    }
};
const BuiltInEnglishRegistration s_builtInEnglishRegistration;

} // namespace

std::string viewEntryText(AppLanguage language, const StringEntry& entry) {
    return viewerText(language, entry);
}
