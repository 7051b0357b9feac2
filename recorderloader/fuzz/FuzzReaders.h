#pragma once

// What the fuzz targets ask of a reader once it is built: every start,
// channel and record through the operations that walk their data, so that
// a bad file shows wherever it would be read.

#include "signalcore/model/IV_File_Reader.h"
#include "signalcore/model/Result_Reader.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzzing {

void readEveryStart(IV_File_Reader& reader);
void readEveryAnswer(const Result_Reader& result);

// A private file holding the input, named with the extension given;
// removed with the object.
class InputFile {
public:
    InputFile(const std::uint8_t* data, std::size_t size, const std::string& extension);
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;
    ~InputFile();

    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

} // namespace fuzzing
