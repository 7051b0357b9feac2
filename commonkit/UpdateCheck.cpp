/*
 * Asks a web server for its list of program versions and tells the user when the listed version is
 * above the local one. A check finds the program's entry, downloads the list, parses it, compares,
 * and hands one line of text to the notifier. The server address and the notifier are shared by
 * the whole process and guarded by one mutex. setUpdateServer has to come before a check, because
 * an empty address ends it with false before any request is made.
 */
#include "commonkit/UpdateCheck.h"

#include "commonkit/JsonText.h"
#include "commonkit/SystemUtilities.h"
#include "journal/Journal.h"
#include "platform/os/HttpClient.h"

#include <boost/property_tree/ptree.hpp>
#include <mutex>
#include <optional>
#include <stdexcept>

namespace CommonKit {
namespace {

constexpr std::size_t s_max_list_bytes = 1U << 20U;

struct Settings {
    std::mutex lock;
    std::string server;
    UpdateNotifier notifier;
};

// The local static is built on the first call, so the settings are ready even when another file's
// static initialiser uses them.
Settings& settings() {
    static Settings instance;
    return instance;
}

void notify(const std::string& text) {
    // The notifier is copied under the lock and called after its release: a slow one holds up no
    // other caller, and one that calls setUpdateNotifier does not deadlock.
    UpdateNotifier notifier;
    {
        const std::lock_guard<std::mutex> guard(settings().lock);
        notifier = settings().notifier;
    }
    if (notifier) {
        notifier(text);
    } else {
        Journal::info() << text << std::endl;
    }
}

// The version list; nothing, after a warning, when the server sends more than
// a version list can hold. Only a failed request throws.
std::optional<std::string> requestVersionList(const std::string& server) {
    try {
        return os::httpGet(server + "/Download/versions.txt", s_max_list_bytes);
    } catch (const std::length_error& tooLarge) {
        Journal::warning() << "update check failed: " << tooLarge.what() << std::endl;
        return std::nullopt;
    } catch (const std::exception& failure) {
        throw std::runtime_error(std::string(failure.what()) + "\nAre you connected to internet?");
    }
}

} // namespace

void setUpdateServer(const std::string& baseUrl) {
    const std::lock_guard<std::mutex> guard(settings().lock);
    settings().server = baseUrl;
}

std::string getUpdateServer() {
    const std::lock_guard<std::mutex> guard(settings().lock);
    return settings().server;
}

void setUpdateNotifier(UpdateNotifier notifier) {
    const std::lock_guard<std::mutex> guard(settings().lock);
    settings().notifier = std::move(notifier);
}

bool readListedVersion(const std::string& body, const std::string& member,
                       SoftwareVersion& version) {
    using boost::property_tree::ptree;
    ptree root;
    if (!parseJson(body, root)) {
        return false;
    }
    // The null separator keeps the member name in one piece; with the default '.', a name like
    // "a.b" would be looked up as b inside a.
    const auto program = root.get_child_optional(ptree::path_type(member, '\0'));
    if (!program || !program->get_child_optional("url") ||
        !program->get_child_optional("version")) {
        return false;
    }
    const ptree& numbers = program->get_child("version");
    version.major = numbers.get_optional<int>("maj").value_or(0);
    version.minor = numbers.get_optional<int>("min").value_or(0);
    version.release = numbers.get_optional<int>("release").value_or(0);
    version.build = numbers.get_optional<int>("build").value_or(0);
    return true;
}

bool checkUpdateSoft(SoftwareZelvo software, bool& launched, const std::string& question,
                     const std::string& heading) {
    short major = 0;
    short minor = 0;
    short release = 0;
    short build = 0;
    getVersion(major, minor, release, build);
    return checkUpdateSoft(software, SoftwareVersion{major, minor, release, build}, launched,
                           question, heading);
}

bool checkUpdateSoft(SoftwareZelvo software, const SoftwareVersion& local, bool& launched,
                     const std::string& question, const std::string& heading) {
    launched = false;
    const SoftwareUpdateEntry* entry = getUpdateEntry(software);
    const std::string server = getUpdateServer();
    if (entry == nullptr || server.empty()) {
        return false;
    }
    const std::optional<std::string> body = requestVersionList(server);
    SoftwareVersion offered;
    if (!body || !readListedVersion(*body, entry->versionListMember, offered) ||
        !(offered > local)) {
        return false;
    }
    try {
        notify(heading + " : " + std::to_string(offered.major) + "." +
               std::to_string(offered.minor) + "." + std::to_string(offered.release) + "." +
               std::to_string(offered.build) + " " + question);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

} // namespace CommonKit
