/*
 * Moves the interface language between the application state and an integer preference of the
 * current user; both functions use the same value name and key, so what setLanguage writes is what
 * loadStoredLanguage reads at the next start.
 */
#include "viewer/shell/core/startup/ApplicationLanguage.h"

#include "hiveaccess/HiveAccess.h"

namespace {

constexpr const char* s_language_value = "language";

} // namespace

void setLanguage(ApplicationState& app, int language) {
    if (language == static_cast<int>(app.language)) {
        return;
    }
    app.language = static_cast<AppLanguage>(language);
    HiveAccess::setValue(language, s_language_value, HiveAccess::keyOmbrel2Preferences,
                         HKEY_CURRENT_USER);
}

void loadStoredLanguage(ApplicationState& app) {
    const int stored =
        HiveAccess::getValue(s_language_value, HiveAccess::keyOmbrel2Preferences,
                             static_cast<int>(AppLanguage::English), HKEY_CURRENT_USER);
    app.language = static_cast<AppLanguage>(stored);
}
