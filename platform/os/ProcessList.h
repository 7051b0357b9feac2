#pragma once

#include <sys/types.h>

#include <set>

namespace os {

// The ids of every running process that this process can see (from /proc).
std::set<pid_t> runningProcessIds();

// True while a process of that id exists (also one of another user).
bool isProcessRunning(pid_t processId);

}  // namespace os
