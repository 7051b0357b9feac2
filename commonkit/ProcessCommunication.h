#pragma once

#include <string>
#include <vector>

// A handle of the platform: here a file descriptor.
using HANDLE = int;

// Runs a console program with its standard output (and error) and standard
// input in pipes; a derived class gives the meaning of its output.
class ProcessCommunication {
public:
    ProcessCommunication(const std::string& pathExe, const std::string& pathCurrentDirectory);
    ProcessCommunication(const ProcessCommunication&) = default;
    ProcessCommunication& operator=(const ProcessCommunication&) = default;
    virtual ~ProcessCommunication() = default;

    // Receives the child's whole output; launchCommand returns its negation.
    virtual bool readOutput(std::string& output) = 0;

    std::string getPathExe() const { return m_path_exe; }
    std::string getPathCurrentDirectory() const { return m_path_current_directory; }
    void setPathExe(const std::string& path) { m_path_exe = path; }
    void setPathCurrentDirectory(const std::string& path) { m_path_current_directory = path; }

protected:
    // Creates the output and the input pipe; the caller closes the four ends.
    // On failure sets error and returns false.
    bool initHandle(HANDLE& outputRead, HANDLE& outputWrite, HANDLE& inputRead, HANDLE& inputWrite,
                    std::string& error) const;

    // Runs the program with the arguments (its whole argument vector) and
    // reads its whole output. False, with the error in output, when it cannot
    // be started.
    bool launchCommand(const std::vector<std::string>& arguments, std::string& output);

private:
    std::string m_path_exe;
    std::string m_path_current_directory;
};

namespace processHelper {

// Starts the program with its standard output and error on childOutput and
// its standard input on childInput, in the working folder (the caller's when
// empty), and closes the two child-side handles. On failure sets error to
// "failed with error <errno>: <text>" and returns false.
bool launchProcess(const std::string& path, const std::vector<std::string>& arguments, HANDLE childOutput,
                   HANDLE childInput, std::string& error, const std::string& workingFolder);

// Reads until the writer closes its end.
std::string readFromPipe(HANDLE handle);

// Writes the whole text and one zero byte, then closes the handle so that the
// child sees the end of its input. Returns the text, or "StdInWr CloseHandle"
// when the handle cannot be closed.
std::string writeToPipe(HANDLE handle, const std::string& text);

}  // namespace processHelper
