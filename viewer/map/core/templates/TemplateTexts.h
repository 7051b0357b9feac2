#pragma once

#include "commonkit/Language.h"

#include <string>

namespace Parser::Positions {

// The progress text of the template readers: "Reading file".
std::string readingFileText(AppLanguage language);

} // namespace Parser::Positions
