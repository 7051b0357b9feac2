/*
 * Sorts configuration names into kinds and deletes stored configurations, which are files named
 * after them in the configuration folder. Deleting relies on the sorting, so a name of another
 * kind never becomes a path to remove.
 */
#include "batch/windows/settings/NamedConfigurations.h"

#include "journal/Journal.h"
#include "setupdialogs/configuration/ConfigName.h"

#include <filesystem>
#include <system_error>

namespace NamedConfigurations {

bool isDefaultName(const std::string& name) {
    return name == ProcessingSetup::getNameDefaultConfig() ||
           name == ProcessingSetup::getNameDefaultDeviceConfig();
}

bool canSaveOrDelete(const ProcessingSetup& setup) {
    return !ProcessingSetup::isDefaultConfig(setup) &&
           !ProcessingSetup::isDefaultDeviceConfig(setup);
}

// The first matching kind wins: a default name is reported as Default before its length or
// validity is looked at, and storage is asked only about valid names.
NameKind kindOf(const std::string& name) {
    if (name.empty()) {
        return NameKind::Empty;
    }
    if (isDefaultName(name)) {
        return NameKind::Default;
    }
    if (name.size() > s_max_config_name_bytes) {
        return NameKind::TooLong;
    }
    if (!ProcessingSetup::isValidConfigName(name)) {
        return NameKind::NotValid;
    }
    return ProcessingSetup::isConfigExist(name) ? NameKind::Stored : NameKind::New;
}

bool removeStored(const std::string& name) {
    if (kindOf(name) != NameKind::Stored) {
        Journal::error() << "No stored configuration to delete: " << name << std::endl;
        return false;
    }
    std::error_code error;
    // remove() also returns false when the file is already gone, so a configuration that vanished
    // since the check counts as a failure.
    if (!std::filesystem::remove(ProcessingSetup::getPathFolderConfig() / name, error)) {
        Journal::error() << "Cannot delete the configuration " << name << ": " << error.message()
                         << std::endl;
        return false;
    }
    return true;
}

} // namespace NamedConfigurations
