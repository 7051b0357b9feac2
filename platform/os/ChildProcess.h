#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

// Child processes started from an argument vector with posix_spawn. No
// shell is involved: every argument reaches the child exactly as given.
namespace os {

struct SpawnOptions {
    std::filesystem::path workingFolder;  // empty: the caller's current folder
    int standardInput = -1;               // -1: inherited from the caller
    int standardOutput = -1;              // -1: inherited; else also the standard error
};

// Starts program (a path; PATH is not searched) with arguments as its whole
// argument vector (arguments[0] is what the child sees as its name; an empty
// vector gives it the program path). Throws std::system_error when the child
// cannot be started. The caller must wait for it or hand it to
// reapInBackground.
pid_t spawnProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                   const SpawnOptions& options = {});

// Waits without time limit for the child to end and returns its exit status
// (128 + signal number when a signal ended it, -1 when it cannot be waited for).
int waitForExit(pid_t child);

// Collects the child's exit status on a background thread, so that a child
// that nobody waits for leaves no zombie behind.
void reapInBackground(pid_t child);

}  // namespace os
