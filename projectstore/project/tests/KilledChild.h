#pragma once

#include "projectstore/project/file/MaintenanceCheckpoint.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace objecttests {

// Runs `work` in a child process, which exits with 0 when it returns and 2
// when it throws.
inline pid_t startChild(const std::function<void()>& work) {
    const pid_t child = fork();
    if (child == 0) {
        try {
            work();
        } catch (...) {
            _exit(2);
        }
        _exit(0);
    }
    return child;
}

inline int waitForChild(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

// Runs `work` in a child process that stops itself with SIGKILL at the
// maintenance checkpoint `stopAt`; returns the child's wait status.
inline int runInChildStoppedAt(const std::string& stopAt, const std::function<void()>& work) {
    return waitForChild(startChild([&] {
        setMaintenanceCheckpointHook([&](std::string_view where) {
            if (where == stopAt)
                std::raise(SIGKILL);
        });
        work();
    }));
}

// Runs `work` in a child process as a user without privileges, for whom
// the permissions of files count (a root test process drops to the user
// nobody first, and makes `folder` reachable to it); returns the child's
// wait status: exit 0 when `work` returns, 2 when it throws, 3 when the
// privileges cannot be dropped.
inline int runUnprivileged(const std::filesystem::path& folder, const std::function<void()>& work) {
    if (geteuid() == 0)
        std::filesystem::permissions(
            folder, std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                        std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                        std::filesystem::perms::others_exec);
    return waitForChild(startChild([&] {
        constexpr uid_t s_nobody = 65534;
        if (geteuid() == 0 && (setresgid(s_nobody, s_nobody, s_nobody) != 0 ||
                               setresuid(s_nobody, s_nobody, s_nobody) != 0))
            _exit(3);
        work();
    }));
}

// Runs `work` in a child process that is killed after `delay`; returns the
// child's wait status.
inline int runInChildKilledAfter(std::chrono::microseconds delay,
                                 const std::function<void()>& work) {
    const pid_t child = startChild(work);
    std::this_thread::sleep_for(delay);
    kill(child, SIGKILL);
    return waitForChild(child);
}

} // namespace objecttests
