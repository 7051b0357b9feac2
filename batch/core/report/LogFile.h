#pragma once

#include <filesystem>
#include <mutex>
#include <string>

// The run's ".log" file: each message is appended by opening the file,
// writing the text and closing it again, under one lock, so texts from
// several threads never mix and an earlier run's text is kept. It is a text
// file: every line break is written as CR LF. A file that cannot be opened or
// written loses the message; nothing is reported (a report would itself be
// a message for this file).
class LogFile {
public:
    explicit LogFile(std::filesystem::path path);

    const std::filesystem::path& path() const { return m_path; }

    // Appends the text; an empty text is written as one line break.
    void append(const std::string& text);

private:
    std::filesystem::path m_path;
    std::mutex m_mutex;
};
