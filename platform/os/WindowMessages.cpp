#include "platform/os/WindowMessages.h"

#include "platform/os/FileDescriptor.h"
#include "platform/os/Pipe.h"
#include "platform/os/ProcessList.h"
#include "platform/os/UserFolders.h"
#include "platform/os/WindowMessageFrame.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace os {
namespace {

constexpr std::string_view s_suffix = ".sock";

// "<class>.<pid>.sock" read back; false for any other name.
bool parseEndpointName(const std::string& name, std::string& windowClass, pid_t& processId) {
    if (name.size() <= s_suffix.size() || !name.ends_with(s_suffix)) {
        return false;
    }
    const std::string stem = name.substr(0, name.size() - s_suffix.size());
    const std::size_t dot = stem.rfind('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == stem.size() || stem.size() - dot > 11) {
        return false;
    }
    const std::string digits = stem.substr(dot + 1);
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return false;
    }
    const long long value = std::stoll(digits);
    if (value <= 0 || value > 0x7fffffffLL) {
        return false;
    }
    windowClass = stem.substr(0, dot);
    processId = static_cast<pid_t>(value);
    return true;
}

// Checks that the folder itself (not a link to one) belongs to this user and
// gives it mode 0700. The folder lies in a folder of this user (or one with
// the sticky bit), so no other user can put something else in its place
// between the check and the change.
void makePrivate(const std::filesystem::path& folder) {
    struct stat status {};
    if (lstat(folder.c_str(), &status) != 0) {
        throw std::runtime_error("cannot use " + folder.string() + ": " + std::strerror(errno));
    }
    if (!S_ISDIR(status.st_mode) || status.st_uid != geteuid()) {
        throw std::runtime_error("not a private folder of this user: " + folder.string());
    }
    if ((status.st_mode & 07777) != 0700 && chmod(folder.c_str(), 0700) != 0) {
        throw std::runtime_error("cannot make " + folder.string() +
                                 " private: " + std::strerror(errno));
    }
}

} // namespace

std::filesystem::path windowEndpointFolder() {
    const std::filesystem::path base = runtimeFolder();
    if (base.empty()) {
        throw std::runtime_error(
            "no folder for window messages: XDG_RUNTIME_DIR, XDG_CACHE_HOME and HOME are unset");
    }
    std::error_code error;
    std::filesystem::create_directories(base, error);
    const std::filesystem::path folder =
        base / ("ombrel2suite-windows-" + std::to_string(geteuid()));
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        throw std::runtime_error("cannot create " + folder.string() + ": " + std::strerror(errno));
    }
    makePrivate(folder);
    return folder;
}

void checkWindowClass(const std::string& windowClass) {
    const bool allowed = std::all_of(windowClass.begin(), windowClass.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_' || c == '-';
    });
    if (windowClass.empty() || windowClass.size() > 64 || !allowed) {
        throw std::invalid_argument("invalid window class: " + windowClass);
    }
}

std::vector<WindowHandle> listWindows(const std::string& windowClass) {
    std::vector<WindowHandle> windows;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(windowEndpointFolder(), error)) {
        WindowHandle window;
        const std::string name = entry.path().filename().string();
        if (!parseEndpointName(name, window.windowClass, window.processId) ||
            (!windowClass.empty() && window.windowClass != windowClass) ||
            !entry.is_socket(error) || !isProcessRunning(window.processId)) {
            continue;
        }
        window.endpoint = entry.path();
        windows.push_back(window);
    }
    std::sort(windows.begin(), windows.end(),
              [](const WindowHandle& a, const WindowHandle& b) { return a.endpoint < b.endpoint; });
    return windows;
}

bool sendCopyData(const WindowHandle& window, std::uint32_t tag, std::string_view bytes) {
    if (bytes.size() > s_max_message_bytes) {
        return false;
    }
    const FileDescriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!socket.isOpen()) {
        return false;
    }
    const sockaddr_un address = frame::makeAddress(window.endpoint);
    if (connect(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        !frame::peerIsSameUser(socket.get())) {
        return false;
    }
    const frame::Header header = frame::encodeHeader(tag, static_cast<std::uint32_t>(bytes.size()));
    char acknowledgement = 0;
    return writeAll(socket.get(), std::string_view(header.data(), header.size())) &&
           writeAll(socket.get(), bytes) && frame::readExactly(socket.get(), &acknowledgement, 1) &&
           acknowledgement == frame::s_acknowledgement;
}

} // namespace os
