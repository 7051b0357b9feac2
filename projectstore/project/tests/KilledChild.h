#pragma once

#include "projectstore/project/file/MaintenanceCheckpoint.h"

#include <chrono>
#include <csignal>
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
