#pragma once

#include <filesystem>
#include <mutex>
#include <string>

// The log file of the run. Opening it creates its folder and removes the
// oldest dated log file of the folder when more than nine are there. Lines
// are appended by opening the file, writing and closing it again, under one
// lock. A folder or file that cannot be written never stops the program: the
// problem is logged once as an error and kept for the log pane to show, and
// the lines that cannot be written are lost.
class LogFileSink {
public:
    // Today's file in the user's log folder.
    LogFileSink();
    LogFileSink(const std::filesystem::path& folder, const std::string& fileName);
    LogFileSink(const LogFileSink&) = delete;
    LogFileSink& operator=(const LogFileSink&) = delete;

    const std::filesystem::path& path() const { return m_path; }

    // Empty when the file could be opened; else what went wrong.
    const std::string& problem() const { return m_problem; }

    void append(const std::string& line);

private:
    void prepare(const std::filesystem::path& folder);
    void report(std::string problem);

    std::filesystem::path m_path;
    std::string m_problem;
    std::mutex m_lock;
};
