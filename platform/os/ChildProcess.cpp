/*
 * Starts a child with its redirections and folder described as spawn file actions, which are
 * carried out in the child before the program runs, so the caller's own descriptors and folder
 * stay untouched.
 */
#include "platform/os/ChildProcess.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <thread>

extern char** environ;

namespace os {
namespace {

// Owns the file actions of one spawn.
class FileActions {
public:
    // If this throws, the destructor does not run, so actions that were never initialised are not
    // destroyed.
    FileActions() { check(posix_spawn_file_actions_init(&m_actions)); }
    FileActions(const FileActions&) = delete;
    FileActions& operator=(const FileActions&) = delete;
    ~FileActions() { posix_spawn_file_actions_destroy(&m_actions); }

    void redirect(int from, int to) { check(posix_spawn_file_actions_adddup2(&m_actions, from, to)); }
    void changeFolder(const std::filesystem::path& folder) {
        check(posix_spawn_file_actions_addchdir_np(&m_actions, folder.c_str()));
    }
    const posix_spawn_file_actions_t* get() const { return &m_actions; }

    // The posix_spawn family returns the error number directly, so the exception is built from the
    // status and not from errno.
    static void check(int status) {
        if (status != 0) {
            throw std::system_error(status, std::generic_category(), "posix_spawn");
        }
    }

private:
    posix_spawn_file_actions_t m_actions{};
};

}  // namespace

pid_t spawnProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                   const SpawnOptions& options) {
    FileActions actions;
    if (options.standardInput >= 0) {
        actions.redirect(options.standardInput, STDIN_FILENO);
    }
    if (options.standardOutput >= 0) {
        actions.redirect(options.standardOutput, STDOUT_FILENO);
        actions.redirect(options.standardOutput, STDERR_FILENO);
    }
    if (!options.workingFolder.empty()) {
        actions.changeFolder(options.workingFolder);
    }

    // A copy is needed because argv takes pointers to writable characters. It must reach its final
    // size before the pointers are taken, since growing the vector could move the strings.
    std::vector<std::string> argumentsOwned = arguments;
    if (argumentsOwned.empty()) {
        argumentsOwned.push_back(program.string());
    }
    std::vector<char*> argv;
    for (std::string& argument : argumentsOwned) {
        argv.push_back(argument.data());
    }
    // The child finds the end of its arguments by this null pointer.
    argv.push_back(nullptr);

    pid_t child = -1;
    const int status = posix_spawn(&child, program.c_str(), actions.get(), nullptr, argv.data(), environ);
    FileActions::check(status);
    return child;
}

int waitForExit(pid_t child) {
    int status = 0;
    pid_t result = -1;
    // A signal handled by the caller can interrupt the wait, which is then simply repeated.
    do {
        result = waitpid(child, &status, 0);
    } while (result < 0 && errno == EINTR);
    if (result < 0) {
        return -1;
    }
    if (WIFSIGNALED(status)) {
        // A child ended by SIGKILL, signal 9, gives 137.
        return 128 + WTERMSIG(status);
    }
    return WEXITSTATUS(status);
}

void reapInBackground(pid_t child) {
    std::thread([child] { waitForExit(child); }).detach();
}

}  // namespace os
