#pragma once

#include "commonkit/Language.h"

#include <cstdint>

// Writes the closing lines of a run on the info stream: the report rule,
// then "Duvid ended, process time : " and the duration (durationText).
void writeElapsedTime(AppLanguage language, std::int64_t elapsedSeconds);
