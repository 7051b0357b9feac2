/*
 * Registers the split grid's English texts while static objects are built, and looks texts up by
 * language.
 */
#include "viewer/document/windows/split/SplitGridTexts.h"

#include "commonkit/TextUtilities.h"
#include "viewer/shell/core/texts/ViewerText.h"

namespace {

struct BuiltInEnglishRegistration {
    BuiltInEnglishRegistration() {
        CommonKit::addBuiltInTexts(SoftwareZelvo::Ombrel2, s_splitGridTexts);
    }
};
const BuiltInEnglishRegistration s_builtInEnglishRegistration;

} // namespace

std::string splitGridEntryText(AppLanguage language, const StringEntry& entry) {
    return viewerText(language, entry);
}

std::string splitGridEntryHeading(AppLanguage language, const StringEntry& entry) {
    // Decoded to wide characters first, because a first letter such as é takes two bytes in UTF-8.
    std::wstring text = CommonKit::utf8_decode(viewerText(language, entry));
    CommonKit::upperFirstLetter(text);
    return CommonKit::utf8_encode(text);
}
