#pragma once

#include "commonkit/Language.h"
#include "setupdialogs/configuration/TypeOfProcess.h"

#include <string>

// The text shown for the type of process in the language; empty for a value
// of no type.
std::string to_string(AppLanguage language, TypeOfProcess type);
