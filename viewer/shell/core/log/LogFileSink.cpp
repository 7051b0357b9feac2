/*
 * Prepares the log file once at construction, then reopens it for each appended line. Preparation
 * creates the folder, thins out old logs and tries to open the file, in that order.
 */
#include "viewer/shell/core/log/LogFileSink.h"

#include "commonkit/FileUtilities.h"
#include "journal/Journal.h"
#include "viewer/shell/core/log/LogFilePlace.h"

#include <fstream>
#include <system_error>
#include <utility>

namespace {

// How many dated log files a start leaves in the folder.
constexpr unsigned int s_kept_log_files = 9;

} // namespace

LogFileSink::LogFileSink() : LogFileSink(logFolder(), todaysLogFileName()) {}

LogFileSink::LogFileSink(const std::filesystem::path& folder, const std::string& fileName)
    : m_path(folder / fileName) {
    // Runs after m_path is set, because it opens that path.
    prepare(folder);
}

void LogFileSink::append(const std::string& line) {
    const std::lock_guard<std::mutex> guard(m_lock);
    std::ofstream file(m_path, std::ios::binary | std::ios::app);
    file << line << std::flush;
}

void LogFileSink::prepare(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // An existing folder is no error. Otherwise the return keeps this first problem from being
    // replaced by the failed opening below.
    if (error) {
        report("cannot create the log folder " + folder.string() + " : " + error.message());
        return;
    }
    try {
        CommonKit::removeOldLogFile(folder.string(), s_kept_log_files);
    } catch (const std::filesystem::filesystem_error& failure) {
        // A failed removal is only logged, m_problem stays empty and the opening is still tried.
        Journal::error() << "LogFileSink::prepare : " << failure.what() << std::endl;
    }
    // Append mode creates a missing file and keeps the lines of earlier runs that day.
    if (!std::ofstream(m_path, std::ios::binary | std::ios::app)) {
        report("cannot write the log file " + m_path.string());
    }
}

void LogFileSink::report(std::string problem) {
    m_problem = std::move(problem);
    Journal::error() << "LogFileSink : " << m_problem << std::endl;
}
