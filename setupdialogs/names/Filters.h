#pragma once

#include "commonkit/Language.h"

#include <string>

// The texts shown for the type names of the filters and drift extractors.
namespace Filters {

// The text of the type name (compared case-sensitively) in the language; a
// name of no filter comes back unchanged.
std::string nameToString(AppLanguage language, const std::string& typeName);

// The type name of the first filter whose text in the language equals the
// given text; a text of no filter comes back unchanged.
std::string stringToName(AppLanguage language, const std::string& text);

} // namespace Filters
