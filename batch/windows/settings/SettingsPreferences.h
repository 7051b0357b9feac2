#pragma once

#include <string>

// The preference values of the viewer's "Preferences" key that the settings
// dialog reads and writes.
namespace SettingsPreferences {

// "config": the name of the configuration in use, "default" when missing.
std::string configName();
void storeConfigName(const std::string& name);

// "pathDornel": the path of the Dornel executable, with its default.
std::string dornelPath();
// Stores the path only when it names an executable file by an absolute path;
// false (the former value kept) otherwise.
bool storeDornelPath(const std::string& path);

} // namespace SettingsPreferences
