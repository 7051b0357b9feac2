#pragma once

#include "recorderloader/binx/BinxInput.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

// What precedes the records of a BINX file: the file version and type, the
// writing software, the header and folder blocks and the two lists of file
// names that records point to.
struct BinxFileHeader {
    static constexpr std::int32_t currentVersion = 6;
    static constexpr std::uint8_t currentFileType = 14;
    static constexpr std::size_t headerBlockSize = 1024;
    static constexpr std::size_t folderBlockSize = 260;

    std::int32_t fileVersion = currentVersion;
    std::uint8_t fileType = currentFileType;
    std::uint8_t softwareCode = 0;
    std::array<std::int16_t, 3> softwareVersion{}; // major, minor, release
    std::array<char, headerBlockSize> headerBlock{};
    std::array<char, folderBlockSize> folderBlock{};
    std::vector<std::string> recorderNames; // Tarkel recordings (".iab" / ".vmn")
    std::vector<std::string> projectNames;
};

// Reads the header. The software fields exist from file version 6 on (the
// version compared unsigned); a block keeps at most its fixed size of what
// the file stores, zero-filled when shorter, and the bytes beyond are
// skipped. A stored project name ends in a terminator, which is dropped.
// Throws std::runtime_error "error reading file" when the header is cut
// short or a count or length exceeds the stream.
BinxFileHeader readBinxFileHeader(BinxInput& in);
// Writes the header in the current file version, each project name followed
// by its terminator.
void writeBinxFileHeader(std::ostream& out, const BinxFileHeader& header);
