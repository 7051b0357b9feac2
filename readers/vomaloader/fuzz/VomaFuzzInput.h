#pragma once

#include <algorithm>
#include <cstddef>
#include <string>

// The VOMA target's inputs: the header is 2 MB, of which only the first 220
// bytes are read. An input's first 256 bytes therefore stand for the start of
// a zeroed header, and the rest of the input follows the header.
inline constexpr std::size_t vomaFuzzHeaderBytes = 2097408;
inline constexpr std::size_t vomaFuzzHeaderPart = 256;

// The recording an input stands for.
inline std::string vomaFileOfInput(const std::string& input) {
    const std::size_t part = std::min(input.size(), vomaFuzzHeaderPart);
    std::string file(vomaFuzzHeaderBytes, '\0');
    std::copy_n(input.begin(), part, file.begin());
    file.append(input, part);
    return file;
}

// The input that stands for a recording (the header bytes beyond the first
// 256 are dropped).
inline std::string vomaInputOfFile(const std::string& file) {
    return file.substr(0, vomaFuzzHeaderPart) + file.substr(vomaFuzzHeaderBytes);
}
