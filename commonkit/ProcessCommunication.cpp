/*
 * Starts a child process with pipes on its standard streams and collects what it writes.
 * launchCommand creates both pipes, hands the child's ends to launchProcess, closes the input and
 * reads to the end of the output before readOutput judges it. PipeEnds owns the descriptors
 * meanwhile, so each early return closes whatever is still open.
 */
#include "commonkit/ProcessCommunication.h"

#include "platform/os/ChildProcess.h"
#include "platform/os/Pipe.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <system_error>

namespace {

void closeHandle(HANDLE& handle) {
    if (handle >= 0) {
        close(handle);
        // The reset to -1 makes a second call on the same variable harmless, as the PipeEnds
        // destructor needs.
        handle = -1;
    }
}

// Closes the four pipe ends that launchCommand owns.
struct PipeEnds {
    HANDLE outputRead = -1;
    HANDLE outputWrite = -1;
    HANDLE inputRead = -1;
    HANDLE inputWrite = -1;
    PipeEnds() = default;
    // A copy would close the same descriptors a second time.
    PipeEnds(const PipeEnds&) = delete;
    PipeEnds& operator=(const PipeEnds&) = delete;
    ~PipeEnds() {
        closeHandle(outputRead);
        closeHandle(outputWrite);
        closeHandle(inputRead);
        closeHandle(inputWrite);
    }
};

}  // namespace

ProcessCommunication::ProcessCommunication(const std::string& pathExe, const std::string& pathCurrentDirectory)
    : m_path_exe(pathExe), m_path_current_directory(pathCurrentDirectory) {}

bool ProcessCommunication::initHandle(HANDLE& outputRead, HANDLE& outputWrite, HANDLE& inputRead,
                                      HANDLE& inputWrite, std::string& error) const {
    // All four are set first, so that after a failure on the second pipe the caller can tell the
    // open ends from those never created.
    outputRead = outputWrite = inputRead = inputWrite = -1;
    int ends[2];
    // O_CLOEXEC keeps these ends out of other programs started meanwhile; a write end left open
    // there would hold back the end of the output.
    if (pipe2(ends, O_CLOEXEC) != 0) {
        error = "StdoutRd CreatePipe";
        return false;
    }
    outputRead = ends[0];
    outputWrite = ends[1];
    if (pipe2(ends, O_CLOEXEC) != 0) {
        error = "Stdin CreatePipe";
        return false;
    }
    inputRead = ends[0];
    inputWrite = ends[1];
    return true;
}

bool ProcessCommunication::launchCommand(const std::vector<std::string>& arguments, std::string& output) {
    PipeEnds ends;
    // Until the child runs, output carries the error text.
    if (!initHandle(ends.outputRead, ends.outputWrite, ends.inputRead, ends.inputWrite, output)) {
        return false;
    }
    if (!processHelper::launchProcess(m_path_exe, arguments, ends.outputWrite, ends.inputRead, output,
                                      m_path_current_directory)) {
        output += "\n(error launch process)";
        return false;
    }
    // launchProcess got copies of the numbers, so they are cleared here, or PipeEnds would close
    // them again. When it fails it closes neither, and PipeEnds does.
    ends.outputWrite = ends.inputRead = -1;  // closed by launchProcess
    closeHandle(ends.inputWrite);            // the child reads no input
    output = processHelper::readFromPipe(ends.outputRead);
    return !readOutput(output);
}

namespace processHelper {

bool launchProcess(const std::string& path, const std::vector<std::string>& arguments, HANDLE childOutput,
                   HANDLE childInput, std::string& error, const std::string& workingFolder) {
    os::SpawnOptions options;
    options.standardOutput = childOutput;
    options.standardInput = childInput;
    options.workingFolder = workingFolder;
    try {
        os::reapInBackground(os::spawnProcess(path, arguments, options));
    } catch (const std::system_error& failure) {
        error = "failed with error " + std::to_string(failure.code().value()) + ": " +
                std::strerror(failure.code().value());
        return false;
    }
    closeHandle(childOutput);
    closeHandle(childInput);
    return true;
}

std::string readFromPipe(HANDLE handle) {
    return os::readAll(handle);
}

std::string writeToPipe(HANDLE handle, const std::string& text) {
    // size() + 1 takes in the terminating zero of c_str().
    os::writeAll(handle, std::string_view(text.c_str(), text.size() + 1));
    if (close(handle) != 0) {
        return "StdInWr CloseHandle";
    }
    // The result stops at the first zero byte, though all bytes were written: "ab\0cd" returns
    // "ab".
    return text.substr(0, text.find('\0'));
}

}  // namespace processHelper
