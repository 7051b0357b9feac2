#pragma once

#include "commonkit/Language.h"

#include <string>
#include <vector>

struct ApplicationState;
class ViewerPrompt;

// An item of the settings' language combo: the language's display name and
// its number.
struct LanguageItem {
    std::string name;
    int language;
};

// The items of the language combo: English (0), then French (1).
std::vector<LanguageItem> languageItems();

// The position of the item named as the language is named; -1 when no item
// bears that name.
int languageItemPosition(const std::vector<LanguageItem>& items, AppLanguage language);

// What OK does with the chosen language (-1 when no item is chosen): a
// language number below 2 becomes the application's, and is stored when it
// changed; the user is told in any case that the change takes effect after a
// restart.
void applyLanguageChoice(ApplicationState& app, ViewerPrompt& prompt, int chosenLanguage);
