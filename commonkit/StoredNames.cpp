#include "commonkit/StoredNames.h"

#include <algorithm>

namespace CommonKit {
namespace {

constexpr const char* s_separators = "/\\";

// Where the last level begins.
std::size_t lastLevelStart(const std::string& name) {
    const std::size_t separator = name.find_last_of(s_separators);
    return separator == std::string::npos ? 0 : separator + 1;
}

// Where the extension begins, or the name's size when there is none.
std::size_t extensionStart(const std::string& name) {
    const std::size_t level = lastLevelStart(name);
    const std::size_t firstNonDot = name.find_first_not_of('.', level);
    const std::size_t dot = name.rfind('.');
    if (firstNonDot == std::string::npos || dot == std::string::npos || dot < firstNonDot) {
        return name.size();
    }
    return dot;
}

} // namespace

std::string fileName(const std::string& name) {
    return name.substr(lastLevelStart(name));
}

std::string fileExtension(const std::string& name) {
    return name.substr(extensionStart(name));
}

std::string removeExtension(const std::string& name) {
    return name.substr(0, extensionStart(name));
}

std::vector<std::string> nameLevels(const std::string& name) {
    std::vector<std::string> levels;
    std::size_t start = 0;
    while (start < name.size()) {
        const std::size_t end = std::min(name.find_first_of(s_separators, start), name.size());
        if (end > start) {
            levels.push_back(name.substr(start, end - start));
        }
        start = end + 1;
    }
    return levels;
}

} // namespace CommonKit
