#pragma once

#include "commonkit/Language.h"

#include <string>

namespace CommonKit {

// The text of string id in the language's table of the program, else in the
// program's built-in tables, else the default text; a text found nowhere writes
// 'symbol: "<symbol>" cannot be loaded' to the error stream.
std::string loadStringFromTable(AppLanguage language, SoftwareZelvo software, const std::string& defaultText,
                                unsigned int id, const std::string& symbol);

}  // namespace CommonKit
