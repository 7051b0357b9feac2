#include "platform/os/ProcessList.h"

#include <signal.h>

#include <cerrno>
#include <charconv>
#include <filesystem>
#include <string>

namespace os {

std::set<pid_t> runningProcessIds() {
    std::set<pid_t> ids;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        const std::string name = entry.path().filename().string();
        pid_t id = 0;
        const auto [end, status] = std::from_chars(name.data(), name.data() + name.size(), id);
        if (status == std::errc() && end == name.data() + name.size() && id > 0) {
            ids.insert(id);
        }
    }
    return ids;
}

bool isProcessRunning(pid_t processId) {
    return processId > 0 && (kill(processId, 0) == 0 || errno == EPERM);
}

}  // namespace os
