#pragma once

#include <string>

// The injected current typed in the value pane: the whole text must be one
// finite decimal number (classic notation, no leading sign other than "-",
// no blank around it). Throws std::runtime_error with the text followed by
// " not a number" otherwise.
double parseInjectedCurrent(const std::string& text);
