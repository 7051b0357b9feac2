#include "platform/os/SystemInfo.h"

#include <sys/utsname.h>

#include <fstream>
#include <map>

namespace os {
namespace {

// KEY=value lines; the value may be quoted with " or '.
std::map<std::string, std::string> readOsRelease(const std::filesystem::path& path) {
    std::map<std::string, std::string> fields;
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line)) {
        const std::size_t equal = line.find('=');
        if (line.empty() || line[0] == '#' || equal == std::string::npos) {
            continue;
        }
        std::string value = line.substr(equal + 1);
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
            value = value.substr(1, value.size() - 2);
        }
        fields[line.substr(0, equal)] = value;
    }
    return fields;
}

}  // namespace

std::string operatingSystemName(const std::filesystem::path& osRelease) {
    std::map<std::string, std::string> fields = readOsRelease(osRelease);
    if (!fields["PRETTY_NAME"].empty()) {
        return fields["PRETTY_NAME"];
    }
    if (!fields["NAME"].empty()) {
        return fields["VERSION"].empty() ? fields["NAME"] : fields["NAME"] + " " + fields["VERSION"];
    }
    utsname system{};
    if (uname(&system) != 0) {
        return "Linux";
    }
    return std::string(system.sysname) + " " + system.release;
}

void nameThread(pthread_t thread, const std::string& name) {
    pthread_setname_np(thread, name.substr(0, 15).c_str());
}

}  // namespace os
