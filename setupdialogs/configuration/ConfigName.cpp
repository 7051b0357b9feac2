/*
 * Judges a name by its bytes alone, without touching the disk; the explicit length 3 keeps the
 * zero byte among those searched for.
 */
#include "setupdialogs/configuration/ConfigName.h"

bool isValidConfigName(const std::string& name) {
    return !name.empty() && name.size() <= s_max_config_name_bytes && name != "." && name != ".." &&
           name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}
