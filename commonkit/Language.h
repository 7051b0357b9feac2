#pragma once

#include "commonkit/SoftwareZelvo.h"

#include <string>

// The interface languages.
enum class AppLanguage : int {
    English = 0,
    French = 1,
};

namespace app_language {

// The name of the string-table library of a program for a language; empty
// when the program's own (built-in) texts serve. The table is read from the
// data file of the same stem with the extension ".json" (see StringTables).
std::string getNameDLL(AppLanguage language, SoftwareZelvo software);

// "Français" (UTF-8) for French, "English" for any other value.
std::string getName(AppLanguage language);

}  // namespace app_language
