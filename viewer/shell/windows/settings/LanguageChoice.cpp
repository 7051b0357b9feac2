/*
 * Supplies the language combo's items, finds the item for a language and applies the number
 * picked, with a restart message at the end. The message's built-in English text is registered
 * during static initialization.
 */
#include "viewer/shell/windows/settings/LanguageChoice.h"

#include "viewer/shell/core/ports/ViewerPrompt.h"
#include "viewer/shell/core/startup/ApplicationLanguage.h"
#include "viewer/shell/core/texts/ViewerText.h"

#include <algorithm>

namespace {

constexpr StringEntry s_settingsStrings[] = {
    {43, "IDS_RESTART_SOFT", "Restart software for apply changement", ""},
};
// Texts are looked up by id, so a duplicate id stops the build.
static_assert(hasUniqueIds(s_settingsStrings));

struct BuiltInEnglishRegistration {
    BuiltInEnglishRegistration() {
        CommonKit::addBuiltInTexts(SoftwareZelvo::Ombrel2, s_settingsStrings);
    }
};
const BuiltInEnglishRegistration s_builtInEnglishRegistration;

constexpr int s_language_count = 2;

} // namespace

std::vector<LanguageItem> languageItems() {
    std::vector<LanguageItem> items;
    for (int language = 0; language < s_language_count; ++language) {
        items.push_back({app_language::getName(static_cast<AppLanguage>(language)), language});
    }
    return items;
}

int languageItemPosition(const std::vector<LanguageItem>& items, AppLanguage language) {
    // Matches by display name, not by the number stored in the item.
    const std::string name = app_language::getName(language);
    const auto found = std::find_if(items.begin(), items.end(), [&name](const LanguageItem& item) {
        return item.name == name;
    });
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

void applyLanguageChoice(ApplicationState& app, ViewerPrompt& prompt, int chosenLanguage) {
    // The cast turns -1 into a huge unsigned value, so one comparison rejects both negative
    // numbers and those from 2 up.
    if (static_cast<unsigned int>(chosenLanguage) < s_language_count) {
        setLanguage(app, chosenLanguage);
    }
    // Reads app.language after setLanguage, so a newly applied language is the one passed for the
    // message.
    prompt.showMessage(viewerText(app.language, findStringEntry(s_settingsStrings, 43)),
                       MessageIcon::None);
}
