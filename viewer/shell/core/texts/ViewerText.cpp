/*
 * Fixes the program to Ombrel2 and leaves the lookup to CommonKit::loadText.
 */
#include "viewer/shell/core/texts/ViewerText.h"

std::string viewerText(AppLanguage language, const StringEntry& entry) {
    return CommonKit::loadText(language, SoftwareZelvo::Ombrel2, entry);
}
