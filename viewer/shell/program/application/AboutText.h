#pragma once

#include "commonkit/Language.h"

#include <string>

// The program's title, "Ombrel II".
inline constexpr const char* s_program_title = "Ombrel II";

// The about box's version line: "Version" in the language, a blank and the
// program's four version numbers joined by ".".
std::string aboutVersionLine(AppLanguage language);
