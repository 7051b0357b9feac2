#pragma once

#include "commonkit/Language.h"

#include <functional>
#include <optional>
#include <string>

// The strings of the active resource module: the text of a string id, or
// nothing when the module cannot load a string of that id.
using ResourceStrings = std::function<std::optional<std::string>(unsigned int id)>;

// The viewer's active resource module in a language: the language's string
// table when it can be read, else the program's own English strings. A
// language table that lacks an id loads nothing for it; it does not fall
// back to English.
ResourceStrings activeResourceStrings(AppLanguage language);
