#pragma once

#include "commonkit/Language.h"
#include "commonkit/StringEntry.h"

#include <string>

// The viewer's user text of an entry in the language (program 3). Each
// family of the viewer keeps the entries it shows in one constexpr
// StringEntry table and registers their English texts once at load with
// CommonKit::addBuiltInTexts(SoftwareZelvo::Ombrel2, table); two families may
// name one id only with one text.
std::string viewerText(AppLanguage language, const StringEntry& entry);
