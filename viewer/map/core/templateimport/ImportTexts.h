#pragma once

#include "commonkit/Language.h"

#include <string>

// The progress text of the position imports: "Import positions".
std::string importPositionsText(AppLanguage language);
