/*
 * Scans the pattern once from left to right, appending to a separate result, so inserted text is
 * never scanned.
 */
#include "setupdialogs/names/FieldSubstitution.h"

#include <array>
#include <string_view>

std::string substituteFields(const std::string& pattern, const std::string& first,
                             const std::string& second) {
    const std::array<const std::string*, 2> arguments{&first, &second};
    std::size_t used = 0;
    std::string result;
    std::size_t index = 0;
    while (index < pattern.size()) {
        // At the last character this holds one character, which matches no pair and is copied
        // alone.
        const std::string_view pair = std::string_view(pattern).substr(index, 2);
        if (pair == "{}" && used < arguments.size()) {
            result += *arguments[used++];
            index += 2;
        } else if (pair == "{}" || pair == "{{" || pair == "}}") {
            result += pair;
            index += 2;
        } else {
            result += pattern[index];
            ++index;
        }
    }
    return result;
}
