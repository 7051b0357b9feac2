#pragma once

#include "commonkit/SoftwareZelvo.h"

#include <functional>
#include <string>

// Whether the maker's web server offers a newer version of a program. On
// this platform the check only tells the user: software comes from the
// system's packages, so no installer is ever downloaded or started.
namespace CommonKit {

struct SoftwareVersion {
    int major = 0;
    int minor = 0;
    int release = 0;
    int build = 0;

    auto operator<=>(const SoftwareVersion&) const = default;
};

// The server's address: "https://<host>" (plain "http://" only to a loopback
// host); empty, the default, disables the check.
void setUpdateServer(const std::string& baseUrl);
std::string getUpdateServer();

// Shows the text that announces a newer version; the default writes it to
// the info stream.
using UpdateNotifier = std::function<void(const std::string& text)>;
void setUpdateNotifier(UpdateNotifier notifier);

// The version of the program in a version list ("/Download/versions.txt":
// a JSON object with one member per program, each with "url" and "version"
// {"maj", "min", "release", "build"}; a missing or non-integer number counts
// as 0). False for a body that is no such list or lacks the program.
bool readListedVersion(const std::string& body, const std::string& member,
                       SoftwareVersion& version);

// True when the server offers a newer version than the running program's;
// the user is then told (heading, " : ", the four numbers joined by ".", a
// blank and the question). launched is always false. Throws
// std::runtime_error "<request error>\nAre you connected to internet?" when
// the request fails; every later failure gives false quietly, except a
// reply larger than a version list (1 MiB), which also logs a warning.
bool checkUpdateSoft(SoftwareZelvo software, bool& launched, const std::string& question,
                     const std::string& heading);

// The same check against the given local version.
bool checkUpdateSoft(SoftwareZelvo software, const SoftwareVersion& local, bool& launched,
                     const std::string& question, const std::string& heading);

} // namespace CommonKit
