/*
 * Loads a SetupDialogs text by an id known at run time, in the language kept in the current user's
 * preferences.
 */
#include "setupdialogs/names/UserLanguage.h"

#include "commonkit/StringLookup.h"
#include "hiveaccess/HiveAccess.h"

std::string loadStringInUserLanguage(unsigned int id, const std::string& defaultText,
                                     const std::string& symbol) {
    const int language =
        HiveAccess::getValue("language", HiveAccess::keyOmbrel2Preferences,
                             static_cast<int>(AppLanguage::English), HKEY_CURRENT_USER);
    // Any stored number is passed on as a language; one without a table falls back to English in
    // the lookup.
    return CommonKit::loadStringFromTable(static_cast<AppLanguage>(language),
                                          SoftwareZelvo::SetupDialogs, defaultText, id, symbol);
}
