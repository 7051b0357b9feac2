/*
 * Appends messages to a file on disk and converts line ends itself, because a stream in binary
 * mode writes bytes unchanged.
 */
#include "batch/core/report/LogFile.h"

#include <fstream>
#include <utility>

namespace {

// The text with every line feed that no carriage return precedes turned into
// CR LF.
std::string withCrLfLineEnds(const std::string& text) {
    std::string converted;
    converted.reserve(text.size() + text.size() / 8);
    for (std::size_t index = 0; index < text.size(); ++index) {
        // A line feed that already follows a carriage return is left alone, so "a\r\nb\n" gains
        // one carriage return, before the last feed.
        if (text[index] == '\n' && (index == 0 || text[index - 1] != '\r')) {
            converted += '\r';
        }
        converted += text[index];
    }
    return converted;
}

} // namespace

LogFile::LogFile(std::filesystem::path path) : m_path(std::move(path)) {}

void LogFile::append(const std::string& text) {
    const std::string bytes = withCrLfLineEnds(text.empty() ? std::string("\n") : text);
    // Taken after the conversion, which touches only local data.
    const std::lock_guard<std::mutex> guard(m_mutex);
    std::ofstream file(m_path, std::ios::binary | std::ios::app);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}
