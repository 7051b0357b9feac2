#pragma once

#include "commonkit/Language.h"

#include <cstdint>
#include <string>

// A duration in whole seconds as the run shows it, with the units of the
// language: "42 s" below a minute, "2 min 5 s" below an hour, and
// "25 h 1 min 1 s" from an hour on (hours are not folded into days).
// Negative durations fall in the first form ("-5 s").
std::string durationText(AppLanguage language, std::int64_t seconds);

// A duration in milliseconds: "999 ms" below a second (and for every negative
// value), otherwise the whole seconds as durationText writes them.
std::string durationTextFromMilliseconds(AppLanguage language, std::int64_t milliseconds);
