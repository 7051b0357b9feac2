#pragma once

#include "viewer/shell/core/ports/ExternalPrograms.h"

// The viewer's way to other programs on this system: programs start from an
// argument vector without a shell, files open through the desktop's
// "xdg-open", and texts go to the receiving windows of a process of this
// user.
class SystemExternalPrograms : public ExternalPrograms {
public:
    // The program sees its own path as its name, then the arguments as they
    // stand. A program that cannot be started is logged.
    bool launch(const std::filesystem::path& program,
                const std::vector<std::string>& arguments) override;
    // "xdg-open" found on the PATH, with the file as its one argument.
    bool openWithDesktop(const std::filesystem::path& file) override;
    // The text with the tag of the system's messages, to every receiving
    // window of the process of that class; true when one of them took it.
    bool sendToProcess(std::int64_t processId, const std::string& windowClass,
                       const std::string& text) override;
};
