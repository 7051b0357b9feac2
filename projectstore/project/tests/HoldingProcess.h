#pragma once

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace objecttests {

// Closes every descriptor of a child from 3 on but `kept`, so that the
// child shares none of the parent's locks: a lock of the parent whose
// descriptor a child still held would outlive the parent's close.
inline void closeInheritedDescriptors(int kept) {
    const long limit = sysconf(_SC_OPEN_MAX);
    for (int descriptor = 3; descriptor < (limit > 0 && limit < 65536 ? limit : 65536);
         ++descriptor)
        if (descriptor != kept)
            close(descriptor);
}

// Another process that holds the file open and locked until this object
// goes, when it is killed: an HDF5 program (h5py, which locks as HDF5 does:
// shared for reading, exclusive for writing), or one that locks a file of
// any kind with flock itself. held() tells whether it got the file.
class HoldingProcess {
public:
    enum class Kind { H5pyReading, H5pyWriting, FlockShared, FlockExclusive };

    HoldingProcess(const std::filesystem::path& path, Kind kind) {
        int ready[2];
        if (pipe(ready) != 0)
            return;
        m_child = fork();
        if (m_child == 0) {
            close(ready[0]);
            closeInheritedDescriptors(ready[1]);
            if (kind == Kind::H5pyReading || kind == Kind::H5pyWriting) {
                dup2(ready[1], STDOUT_FILENO);
                close(ready[1]);
                // A refused opening is expected: its traceback would only
                // clutter the test's output.
                const int quiet = open("/dev/null", O_WRONLY);
                dup2(quiet, STDERR_FILENO);
                const char* script = "import sys, time\n"
                                     "import h5py\n"
                                     "f = h5py.File(sys.argv[1], sys.argv[2])\n"
                                     "print('y', flush=True)\n"
                                     "time.sleep(3600)\n";
                execl("/usr/bin/python3", "python3", "-c", script, path.c_str(),
                      kind == Kind::H5pyWriting ? "r+" : "r", static_cast<char*>(nullptr));
                _exit(127);
            }
            const int file = open(path.c_str(), O_RDONLY);
            const int operation = kind == Kind::FlockExclusive ? LOCK_EX : LOCK_SH;
            const char answer = file >= 0 && flock(file, operation | LOCK_NB) == 0 ? 'y' : 'n';
            if (write(ready[1], &answer, 1) != 1 || answer != 'y')
                _exit(1);
            for (;;)
                pause();
        }
        close(ready[1]);
        char answer = 'n';
        if (m_child > 0 && read(ready[0], &answer, 1) != 1)
            answer = 'n';
        close(ready[0]);
        m_held = answer == 'y';
    }
    HoldingProcess(const HoldingProcess&) = delete;
    HoldingProcess& operator=(const HoldingProcess&) = delete;
    ~HoldingProcess() {
        if (m_child <= 0)
            return;
        kill(m_child, SIGKILL);
        waitpid(m_child, nullptr, 0);
    }

    bool held() const { return m_held; }

private:
    pid_t m_child = -1;
    bool m_held = false;
};

} // namespace objecttests
