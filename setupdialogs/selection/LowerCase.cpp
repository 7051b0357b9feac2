/*
 * Lower-cases its own copy of the text char by char, so the length never changes.
 */
#include "setupdialogs/selection/LowerCase.h"

#include <locale>

namespace om_utils {

std::string lowerCase(std::string text) {
    const std::locale global;
    for (char& c : text) {
        c = std::tolower(c, global);
    }
    return text;
}

} // namespace om_utils
