#pragma once

#include "commonkit/ProgressCallback.h"
#include "signalcore/model/IV_File_Reader.h"

#include <cctype>
#include <cstdint>
#include <fstream>
#include <istream>
#include <stdexcept>
#include <string>
#include <string_view>

// The first steps of reading a one-start recording (QVT and VOMA units): the
// progress shown, the extension test, the opening and the file's size. Kept
// header-only so that each reader library compiles its own copy.

// Shows the reading text with an indeterminate bar at its start.
inline void announceRecordingReading(ProgressCallback& progress) {
    progress.SetBarText(static_cast<unsigned>(IV_File_Reader::s_reading_file_page_text_id));
    progress.SetRange(10000, 0, 1);
    progress.SetPos(0);
}

// The file opened for binary reading. Throws std::invalid_argument
// "invalid file: " + path unless the path ends in `extension` (its dot and
// three letters, given in lower case; the path compared in lower case), and
// "cannot open file " + path when it cannot be opened.
inline std::ifstream openRecordingFile(const std::string& path, std::string_view extension) {
    bool matches = path.size() >= extension.size();
    for (std::size_t i = 0; matches && i < extension.size(); ++i) {
        const auto c = static_cast<unsigned char>(path[path.size() - extension.size() + i]);
        matches = std::tolower(c) == extension[i];
    }
    if (!matches)
        throw std::invalid_argument("invalid file: " + path);
    std::ifstream file(path, std::ios::binary);
    if (!file.is_open())
        throw std::invalid_argument("cannot open file " + path);
    return file;
}

// The number of bytes of the stream, from its start; the position is kept.
// Throws std::runtime_error "error reading file" when the stream cannot tell.
inline std::uint64_t recordingFileSize(std::istream& in) {
    const std::istream::pos_type position = in.tellg();
    in.seekg(0, std::ios::end);
    const std::istream::pos_type end = in.tellg();
    in.seekg(position);
    if (position < 0 || end < 0 || !in.good())
        throw std::runtime_error("error reading file");
    return static_cast<std::uint64_t>(static_cast<std::streamoff>(end));
}
