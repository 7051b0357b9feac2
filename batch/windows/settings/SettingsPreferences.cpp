/*
 * Keeps two per-user preferences, the configuration name and the Dornel path, as values of one key
 * under HKEY_CURRENT_USER. Each read passes a default along, and each write goes to the value that
 * the matching read uses.
 */
#include "batch/windows/settings/SettingsPreferences.h"

#include "batch/core/handover/DornelHandover.h"
#include "hiveaccess/HiveAccess.h"
#include "setupdialogs/configuration/ProcessingSetup.h"

namespace {

constexpr const char* s_config_value = "config";

} // namespace

namespace SettingsPreferences {

std::string configName() {
    return HiveAccess::getValue(s_config_value, HiveAccess::keyOmbrel2Preferences,
                                ProcessingSetup::getNameDefaultConfig(), HKEY_CURRENT_USER);
}

void storeConfigName(const std::string& name) {
    HiveAccess::setValue(name, s_config_value, HiveAccess::keyOmbrel2Preferences,
                         HKEY_CURRENT_USER);
}

std::string dornelPath() {
    return HiveAccess::getValue(s_dornel_path_value, HiveAccess::keyOmbrel2Preferences,
                                s_default_dornel_path, HKEY_CURRENT_USER);
}

// The check precedes the write, so a refused path never reaches the stored value and dornelPath
// still returns what it did before.
bool storeDornelPath(const std::string& path) {
    if (!isDornelExecutable(path)) {
        return false;
    }
    HiveAccess::setValue(path, s_dornel_path_value, HiveAccess::keyOmbrel2Preferences,
                         HKEY_CURRENT_USER);
    return true;
}

} // namespace SettingsPreferences
