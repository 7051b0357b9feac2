/*
 * Starts a program with its three standard streams on pipes, feeds it input while collecting its
 * output, and turns the way it ended into an exit code. runProgram spawns the child, closes the
 * child's pipe ends in the parent, lets exchange move bytes until both outputs reach end of file,
 * and then reaps the child. runPython builds on it and turns a nonzero code into an exception.
 */
#include "testsupport/ExternalProgram.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace testsupport {
namespace {

// Owns both ends of a pipe, fd[0] for reading and fd[1] for writing. A closed end is -1, so
// closeEnd may be repeated and the destructor closes just what is left.
struct Pipe {
    int fd[2] = {-1, -1};
    Pipe() {
        // Without O_CLOEXEC the child would inherit the write end of its own input and never see
        // end of file; the dup2 copies on 0, 1 and 2 lack the flag and survive.
        if (pipe2(fd, O_CLOEXEC) != 0) {
            throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
        }
    }
    ~Pipe() {
        closeEnd(0);
        closeEnd(1);
    }
    void closeEnd(int end) {
        if (fd[end] >= 0) {
            close(fd[end]);
            fd[end] = -1;
        }
    }
};

// Feeds the child's input and drains both outputs without deadlocking on
// full pipes.
void exchange(Pipe& in, Pipe& out, Pipe& err, const std::string& input, ProgramOutput& result) {
    std::size_t written = 0;
    if (input.empty()) {
        in.closeEnd(1);
    }
    std::array<char, 65536> chunk{};
    while (out.fd[0] >= 0 || err.fd[0] >= 0) {
        std::array<pollfd, 3> fds{};
        // poll ignores a negative descriptor and reports revents 0 for it, so closed ends may stay
        // in the array.
        fds[0] = {out.fd[0], POLLIN, 0};
        fds[1] = {err.fd[0], POLLIN, 0};
        fds[2] = {in.fd[1], POLLOUT, 0};
        if (poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw std::runtime_error(std::string("poll: ") + std::strerror(errno));
        }
        if (fds[2].revents != 0) {
            const ssize_t n = write(in.fd[1], input.data() + written, input.size() - written);
            written += n > 0 ? static_cast<std::size_t>(n) : 0;
            if (n < 0 || written == input.size()) {
                in.closeEnd(1);
            }
        }
        for (int k = 0; k < 2; ++k) {
            // A hangup can arrive without POLLIN, so any event leads to a read; its 0 closes the
            // end and lets the loop finish.
            if (fds[k].revents == 0) {
                continue;
            }
            Pipe& p = k == 0 ? out : err;
            const ssize_t n = read(p.fd[0], chunk.data(), chunk.size());
            if (n <= 0) {
                p.closeEnd(0);
            } else {
                (k == 0 ? result.out : result.err).append(chunk.data(), static_cast<std::size_t>(n));
            }
        }
    }
}

}  // namespace

ProgramOutput runProgram(const std::vector<std::string>& argv, const std::string& input) {
    Pipe in, out, err;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in.fd[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out.fd[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err.fd[1], 2);
    std::vector<char*> args;
    for (const std::string& a : argv) {
        args.push_back(const_cast<char*>(a.c_str()));
    }
    args.push_back(nullptr);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        throw std::runtime_error("cannot start " + argv[0] + ": " + std::strerror(rc));
    }
    // While the parent held a write end of out or err, exchange would wait forever for end of
    // file.
    in.closeEnd(0);
    out.closeEnd(1);
    err.closeEnd(1);
    ProgramOutput result;
    exchange(in, out, err, input, result);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A child killed by a signal gives 128 plus its number: SIGKILL (9) becomes 137.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

std::string runPython(const std::string& script, const std::string& input) {
    const ProgramOutput r = runProgram({"/usr/bin/python3", "-c", script}, input);
    if (r.exitCode != 0) {
        throw std::runtime_error("python failed (" + std::to_string(r.exitCode) + "): " + r.err);
    }
    return r.out;
}

std::vector<double> parseNumbers(const std::string& text) {
    std::vector<double> values;
    std::istringstream in(text);
    std::string token;
    while (in >> token) {
        values.push_back(std::stod(token));
    }
    return values;
}

}  // namespace testsupport
