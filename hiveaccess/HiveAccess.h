#pragma once

#include "platform/registry/Registry.h"

#include <string>

// Typed reads and writes of the per-user preference values. Every key path
// below is relative to HKEY_CURRENT_USER, which callers pass as the root.
namespace HiveAccess {

inline const std::string keyOmbrel2Preferences = "Software\\Zelvo_Rozurizored\\Ombrel2\\Preferences";
inline const std::string keyOmbrel2Workspace = "Software\\Zelvo_Rozurizored\\Ombrel2\\Workspace";
inline const std::string keyKippelQuoshPreferences = "Software\\Zelvo Rozurizored\\KippelQuosh\\Preferences";
inline const std::string keyDornelPreferences = "Software\\Zelvo Rozurizored\\Dornel\\Preferences";
inline const std::string keyFraltPreferences = "Software\\Zelvo Rozurizored\\Fralt\\Preferences";
inline const std::string keyZrtPreferences = "Software\\Zelvo Rozurizored\\ZRT\\Preferences";
inline const std::string keyBrowserEmulation =
    "Software\\Microsoft\\Internet Explorer\\Main\\FeatureControl\\FEATURE_BROWSER_EMULATION";
inline const std::string keyPelmarkPreferences = "Software\\Zelvo Rozurizored\\Pelmark\\Preferences";

// Writes create the key with every missing level. They return false after
// one message on the error stream when the key or the value cannot be
// written.
bool setValue(int value, const std::string& name, const std::string& keyPath, HKEY root);
bool setValue(bool value, const std::string& name, const std::string& keyPath, HKEY root);
bool setValue(const std::string& value, const std::string& name, const std::string& keyPath, HKEY root);
// A text literal is a text, not a bool.
bool setValue(const char* value, const std::string& name, const std::string& keyPath, HKEY root);

// Reads create a missing key and never fail: a missing value, or one of
// another type or size, gives the default. Nothing is logged.
int getValue(const std::string& name, const std::string& keyPath, int defaultValue, HKEY root);
bool getValue(const std::string& name, const std::string& keyPath, bool defaultValue, HKEY root);
std::string getValue(const std::string& name, const std::string& keyPath, const std::string& defaultValue,
                     HKEY root);
std::string getValue(const std::string& name, const std::string& keyPath, const char* defaultValue, HKEY root);

// True when keyPath\subKey exists; creates nothing.
bool isKeyExist(const std::string& subKey, const std::string& keyPath, HKEY root);

// The text of a status code, with its line end; empty for an unknown code.
std::string getError(const long& status);

// Stores 11001 for the executable under keyBrowserEmulation.
void upgradeIeBrowserEmulation(const std::string& executableName);

}  // namespace HiveAccess
