#include "recorderloader/bin/BIN_File.h"

#include "journal/Journal.h"
#include "recorderloader/StreamReading.h"
#include "signalcore/model/CheckedAccess.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <stdexcept>

namespace {

constexpr std::int32_t s_format_word = static_cast<std::int32_t>(0x80000004u);
constexpr std::uint8_t s_file_kind = 9;

ProgressCallback& noProgress() {
    static DummyProgressCallback s_progress;
    return s_progress;
}

void checkExtension(const std::string& path) {
    if (path.size() < 4)
        throw std::out_of_range("invalid string position");
    std::string extension = path.substr(path.size() - 4);
    for (char& c : extension)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (extension != ".bin")
        throw std::runtime_error("invalid file extension");
}

// A header field; the header of a file that could not be opened, or that is
// cut short, is incomplete.
template <class Field> void readHeaderField(std::istream& in, Field& field) {
    try {
        readField(in, field);
    } catch (const std::runtime_error&) {
        throw std::runtime_error("incomplete file");
    }
}

template <std::size_t N> void readHeaderBytes(std::istream& in, std::array<char, N>& bytes) {
    for (char& byte : bytes)
        readHeaderField(in, byte);
}

// The bytes from the stream's position to the end of the file.
std::uint64_t remainingBytes(std::istream& in) {
    const std::streampos here = in.tellg();
    in.seekg(0, std::ios::end);
    const std::streampos end = in.tellg();
    in.seekg(here);
    if (!in.good() || end < here)
        throw std::runtime_error("incomplete file");
    return static_cast<std::uint64_t>(end - here);
}

// Counts down the bytes left in the file, so that no count or length read
// from it asks for more than the file holds.
void takeBytes(std::uint64_t& remaining, std::uint64_t bytes) {
    if (bytes > remaining)
        throw std::runtime_error("incomplete file");
    remaining -= bytes;
}

// A name is stored with its terminating NUL, which its length counts.
std::string readFileName(std::istream& in, std::uint16_t length) {
    std::string name(length, '\0');
    for (char& byte : name)
        readHeaderField(in, byte);
    if (!name.empty())
        name.pop_back();
    return name;
}

bool hasRecordStart(std::istream& in) {
    return in.good() && in.peek() != std::istream::traits_type::eof();
}

} // namespace

BIN_File::BIN_File(const std::string& path) : BIN_File(path, noProgress()) {}

BIN_File::BIN_File(const std::string& path, ProgressCallback& progress) : Result_FileImpl(path) {
    progress.SetBarText(static_cast<unsigned>(Result_Reader::s_reading_file_text_id));
    progress.SetRange(10000, 0, 1);
    progress.SetPos(0);
    checkExtension(path);
    std::ifstream in(path, std::ios::binary);
    readHeader(in);
    if (m_format_word != s_format_word || m_kind != s_file_kind)
        throw std::runtime_error("bin file version not implemented");
    readRecords(in, progress);
}

const std::vector<Result_Reader*>& BIN_File::getResults() const {
    return m_results;
}

std::string BIN_File::getFullPath(std::size_t index) const {
    return m_folder + "/" + checkedAt(m_file_names, index);
}

void BIN_File::readHeader(std::istream& in) {
    readHeaderField(in, m_format_word);
    readHeaderField(in, m_kind);
    readHeaderBytes(in, m_kept);
    readHeaderBytes(in, m_folder_field);
    const auto folderEnd = std::find(m_folder_field.begin(), m_folder_field.end(), '\0');
    m_folder.assign(m_folder_field.begin(), folderEnd);
    readFileNames(in);
}

void BIN_File::readFileNames(std::istream& in) {
    std::uint16_t count = 0;
    readHeaderField(in, count);
    std::uint64_t remaining = remainingBytes(in);
    // Each name takes at least its two-byte length.
    takeBytes(remaining, std::uint64_t{count} * sizeof(std::uint16_t));
    for (std::uint16_t name = 0; name < count; ++name) {
        std::uint16_t length = 0;
        readHeaderField(in, length);
        takeBytes(remaining, length);
        m_file_names.push_back(readFileName(in, length));
    }
}

// One step per record tried, the normal end included.
void BIN_File::readRecords(std::istream& in, ProgressCallback& progress) {
    for (;;) {
        progress.Step();
        if (!hasRecordStart(in))
            return;
        std::unique_ptr<BIN_Data> record;
        try {
            record = std::make_unique<BIN_Data>(in, *this);
        } catch (const std::exception& error) {
            Journal::warning() << "BIN record " << m_records.size() << " not read: " << error.what()
                               << std::endl;
            return;
        }
        m_records.push_back(std::move(record));
        m_results.push_back(m_records.back().get());
    }
}
