/*
 * Loads the main frame's display state from the preferences and writes single values back when
 * they change. One table pairs each stored name with its member, and both reading and setSwitch go
 * through it, so that the two cannot disagree about a name. Construction from the preferences has
 * a fixed order: the switches and the position mode, then the setup, then the built-in
 * configurations and the Duvid path. All values lie under one key of the current user.
 */
#include "viewer/shell/core/frame/FrameState.h"

#include "hiveaccess/HiveAccess.h"
#include "platform/os/UserFolders.h"

#include <algorithm>
#include <array>

namespace {

// The pointer to member lets one loop read every switch, and lets setSwitch find the stored name
// from the member it was given.
struct StoredSwitch {
    const char* name;
    bool FrameState::*member;
};

// The switches kept in the preferences, in the order they are read.
constexpr std::array<StoredSwitch, 12> s_storedSwitches{{
    {"showOnlyVMatchI", &FrameState::showOnlyVMatchI},
    {"autoSynchro", &FrameState::autoSynchro},
    {"zoomAuto", &FrameState::zoomAuto},
    {"errorGraph", &FrameState::errorGraph},
    {"showPPS", &FrameState::showPPS},
    {"showSP", &FrameState::showSP},
    {"showFitColeCole", &FrameState::showFitColeCole},
    {"showOnlyOverlap", &FrameState::showOnlyOverlap},
    {"enabledDateTimeMode", &FrameState::enabledDateTimeMode},
    {"showFilterData", &FrameState::showFilterData},
    {"verticalZoom", &FrameState::verticalZoom},
    {"horizontalZoom", &FrameState::horizontalZoom},
}};

// These names are the link to values already stored: after a renaming, the old value would no
// longer be found and the default would apply.
const char* const s_posDisplayValue = "posDisplay";
const char* const s_configValue = "config";
const char* const s_pathExeBatchValue = "pathExeBatch";

const std::string& preferences() {
    return HiveAccess::keyOmbrel2Preferences;
}

// Each built-in configuration is written once, when it is not stored: a
// start never rewrites a stored file.
void storeMissingDefaultConfigurations() {
    if (!ProcessingSetup::isConfigExist(ProcessingSetup::getNameDefaultConfig())) {
        ProcessingSetup::createDefaultConfig();
    }
    if (!ProcessingSetup::isConfigExist(ProcessingSetup::getNameDefaultDeviceConfig())) {
        ProcessingSetup::createDefaultDeviceConfig();
    }
}

} // namespace

FrameState FrameState::readFromPreferences() {
    return FrameState(FromPreferences{});
}

// The body runs after `setup` is built, so a first run constructs its setup before the built-in
// configurations are written.
FrameState::FrameState(FromPreferences) : setup(readSwitchesThenSetup()) {
    storeMissingDefaultConfigurations();
    pathExeBatch = HiveAccess::getValue(s_pathExeBatchValue, preferences(), defaultPathExeBatch(),
                                        HKEY_CURRENT_USER);
}

// Runs while `setup`, the last member, is being initialised: every member
// read or written here is already constructed.
ProcessingSetup FrameState::readSwitchesThenSetup() {
    for (const StoredSwitch& stored : s_storedSwitches) {
        // The member's present value is passed as the default, so the initialisers in the class
        // also serve as defaults for missing values: showPPS stays true until something is stored
        // for it.
        this->*stored.member = HiveAccess::getValue(stored.name, preferences(),
                                                    this->*stored.member, HKEY_CURRENT_USER);
    }
    posDisplay =
        HiveAccess::getValue(s_posDisplayValue, preferences(), posDisplay, HKEY_CURRENT_USER);
    return ProcessingSetup(storedConfigurationChoice());
}

void FrameState::setSwitch(bool FrameState::*member, bool value) {
    this->*member = value;
    // A switch outside the table, such as showLog, is not found and changes in memory only; a new
    // run starts with its default again.
    const auto stored =
        std::find_if(s_storedSwitches.begin(), s_storedSwitches.end(),
                     [member](const StoredSwitch& entry) { return entry.member == member; });
    if (stored != s_storedSwitches.end()) {
        HiveAccess::setValue(value, stored->name, preferences(), HKEY_CURRENT_USER);
    }
}

void FrameState::setPosDisplay(int value) {
    posDisplay = value;
    HiveAccess::setValue(value, s_posDisplayValue, preferences(), HKEY_CURRENT_USER);
}

void FrameState::storeConfigurationChoice() const {
    HiveAccess::setValue(setup.getName(), s_configValue, preferences(), HKEY_CURRENT_USER);
}

std::string FrameState::storedConfigurationChoice() {
    return HiveAccess::getValue(s_configValue, preferences(),
                                ProcessingSetup::getNameDefaultConfig(), HKEY_CURRENT_USER);
}

std::string FrameState::defaultPathExeBatch() {
    return (os::executableFolder() / "Duvid").string();
}
