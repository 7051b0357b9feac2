#pragma once

#include "commonkit/Language.h"

#include <string>

// The texts shown for the type names of the front detectors.
namespace FrontDetectorStr {

// The text of the type name (compared case-sensitively) in the language; a
// name of no front detector comes back unchanged.
std::string nameToString(AppLanguage language, const std::string& typeName);

// The type name of the first front detector whose text in the language equals
// the given text; a text of no front detector comes back unchanged.
std::string stringToName(AppLanguage language, const std::string& text);

} // namespace FrontDetectorStr
