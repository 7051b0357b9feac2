#pragma once

#include <cstdlib>
#include <filesystem>

// The user's configuration folder (XDG base directories) and the folder of the
// named processing configurations below it. Header-only, so that a program
// linking none of the libraries finds exactly the folder the libraries use.
// Each reads the environment at every call.
namespace os {

// The value of an environment variable when it holds an absolute path, else
// empty: the base-directory rules ignore a relative value.
inline std::filesystem::path absolutePathFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr) {
        return {};
    }
    std::filesystem::path path(value);
    return path.is_absolute() ? path : std::filesystem::path();
}

// A base directory: the variable's value, else the given folder below $HOME;
// empty when neither is usable.
inline std::filesystem::path xdgBaseFolder(const char* variable, const char* belowHome) {
    const std::filesystem::path folder = absolutePathFromEnvironment(variable);
    if (!folder.empty()) {
        return folder;
    }
    const std::filesystem::path home = absolutePathFromEnvironment("HOME");
    return home.empty() ? home : home / belowHome;
}

// $XDG_CONFIG_HOME, else $HOME/.config; empty when neither is usable.
inline std::filesystem::path configHomeFolder() {
    return xdgBaseFolder("XDG_CONFIG_HOME", ".config");
}

// The folder holding one file per named processing configuration. Relative
// ("Ombrel2/Config") when there is no usable configuration folder.
inline std::filesystem::path processingConfigFolder() {
    return configHomeFolder() / "Ombrel2" / "Config";
}

} // namespace os
