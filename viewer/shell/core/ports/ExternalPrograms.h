#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// How the viewer reaches other programs: it starts a program with an
// argument vector (never through a shell), opens a file with the desktop's
// default handler, and sends a text message (dwData 1) to the windows of a
// running process.
class ExternalPrograms {
public:
    virtual ~ExternalPrograms() = default;

    // True when the program was started.
    virtual bool launch(const std::filesystem::path& program,
                        const std::vector<std::string>& arguments) = 0;
    // True when the desktop's handler was started on the file.
    virtual bool openWithDesktop(const std::filesystem::path& file) = 0;
    // True when at least one window of the process received the text.
    virtual bool sendToProcess(std::int64_t processId, const std::string& windowClass,
                               const std::string& text) = 0;
};
