#pragma once

#include <string>

namespace om_utils {

// The text lower-cased character by character with the character
// classification of the process's global locale.
std::string lowerCase(std::string text);

} // namespace om_utils
