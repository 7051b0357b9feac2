#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

// Where the named processing configurations live for a given environment.
// Both the setup library and the removal tool are checked against this one
// table, so the tool removes exactly the folder the library writes to.
namespace configfoldercases {

struct ConfigFolderCase {
    const char* name;
    // XDG_CONFIG_HOME and HOME; an absolute value is taken below the test's
    // base folder, a relative one stays as it is.
    std::optional<std::string> configHome;
    std::optional<std::string> home;
    // The configuration folder, below the test's base folder.
    std::string expected;
};

inline void PrintTo(const ConfigFolderCase& c, std::ostream* out) {
    *out << c.name;
}

inline const ConfigFolderCase s_cases[] = {
    {"ConfigHomeWins", "/conf", "/home", "/conf/Ombrel2/Config"},
    {"HomeWithoutConfigHome", std::nullopt, "/home", "/home/.config/Ombrel2/Config"},
    {"RelativeConfigHomeIsIgnored", "conf", "/home", "/home/.config/Ombrel2/Config"},
    {"EmptyConfigHomeIsIgnored", "", "/home", "/home/.config/Ombrel2/Config"},
};

inline std::optional<std::string> belowBase(const std::filesystem::path& base,
                                            const std::optional<std::string>& value) {
    if (value && !value->empty() && value->front() == '/') {
        return base.string() + *value;
    }
    return value;
}

inline std::filesystem::path expectedFolder(const std::filesystem::path& base,
                                            const ConfigFolderCase& c) {
    return base.string() + c.expected;
}

} // namespace configfoldercases
