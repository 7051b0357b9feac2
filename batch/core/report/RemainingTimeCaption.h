#pragma once

#include "commonkit/Language.h"

#include <cstdint>
#include <string>

// The run window's caption during processing: "Duvid (Estimated time : ",
// the remaining time (durationTextFromMilliseconds) and ")".
std::string remainingTimeCaption(AppLanguage language, std::int64_t remainingMilliseconds);
