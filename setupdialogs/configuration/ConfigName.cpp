#include "setupdialogs/configuration/ConfigName.h"

namespace {

// The longest file name the file systems accept.
constexpr std::size_t s_max_name_bytes = 255;

} // namespace

bool isValidConfigName(const std::string& name) {
    return !name.empty() && name.size() <= s_max_name_bytes && name != "." && name != ".." &&
           name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}
