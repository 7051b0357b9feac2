/*
 * Loads a BINX file into memory and looks after its names and folder path. The reading constructor
 * passes through readFile, which checks the path, then reads the header, the record count and the
 * records in stream order. A failure up to the count throws, while a failing record just ends the
 * list. Records are owned by m_tab_measure, and m_results mirrors them as raw pointers, so
 * refreshResults has to follow a change of that list.
 */
#include "recorderloader/binx/BINX_File.h"

#include "journal/Journal.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <ostream>
#include <stdexcept>

namespace {

// The bar is set up before the record count has been read, so a fixed range is used.
constexpr int s_unknown_length_range = 10000;

// The static object outlives the constructor call that borrows it and is shared by the reads that
// pass no callback.
DummyProgressCallback& quietProgress() {
    static DummyProgressCallback progress;
    return progress;
}

void checkExtension(const std::string& path) {
    const std::string extension = "binx";
    // Without this test the subtraction below would wrap around for a path shorter than four
    // characters.
    if (path.size() < extension.size())
        throw std::out_of_range("invalid string position");
    std::string end = path.substr(path.size() - extension.size());
    // The parameter is unsigned char because std::tolower is undefined for negative char values
    // other than EOF.
    std::transform(end.begin(), end.end(), end.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (end != extension)
        throw std::runtime_error("invalid file extension");
}

// Gives the header steps one common error text. Exceptions not derived from std::runtime_error,
// such as std::bad_alloc, pass through unchanged.
template <class Read> auto readHeaderPart(Read read) {
    try {
        return read();
    } catch (const std::runtime_error&) {
        throw std::runtime_error("incomplete file");
    }
}

// A block without a zero is taken whole, since std::find then answers the end. This matches
// setFolderPath, which writes no zero when the path fills the block.
std::string textOfBlock(const std::array<char, BinxFileHeader::folderBlockSize>& block) {
    return std::string(block.begin(), std::find(block.begin(), block.end(), '\0'));
}

} // namespace

BINX_File::BINX_File() : Result_FileImpl<BINX_File>("") {}

BINX_File::BINX_File(const std::string& path) : BINX_File(path, quietProgress()) {}

BINX_File::BINX_File(const std::string& path, ProgressCallback& progress)
    : Result_FileImpl<BINX_File>(path) {
    progress.SetBarText(static_cast<unsigned int>(Result_Reader::s_reading_file_text_id));
    progress.SetRange(s_unknown_length_range, 0, 1);
    progress.SetPos(0);
    readFile(path, progress);
}

void BINX_File::readFile(const std::string& path, ProgressCallback& progress) {
    checkExtension(path);
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("incomplete file");
    BinxInput in = readHeaderPart([&] { return BinxInput(file); });
    m_header = readHeaderPart([&] { return readBinxFileHeader(in); });
    m_folder_path = textOfBlock(m_header.folderBlock);
    progress.Step();
    const std::uint32_t count = readHeaderPart([&] {
        std::uint32_t stored = 0;
        in.read(stored);
        return stored;
    });
    readRecords(in, count, progress);
}

// A record that cannot be read ends the reading; the records before it are
// kept.
void BINX_File::readRecords(BinxInput& in, std::uint32_t count, ProgressCallback& progress) {
    // The stored count is only an upper limit and reserves no memory: a count of 10 with a failure
    // at position 3 keeps records 0 to 2.
    for (std::uint32_t position = 0; position < count; ++position) {
        try {
            // The record needs the recorder names, so the header must have been read before.
            m_tab_measure.push_back(std::make_unique<BINX_Data>(in, m_header.recorderNames));
        } catch (const std::exception& error) {
            Journal::warning() << "BINX record " << position << " not read: " << error.what()
                               << std::endl;
            break;
        }
        progress.Step();
    }
    // Runs after a break too, so the records kept are visible through getResults.
    refreshResults();
}

// Rebuilds the non-owning view in record order. Without it m_results would miss new records or
// point to destroyed ones.
void BINX_File::refreshResults() {
    m_results.assign(m_tab_measure.size(), nullptr);
    std::transform(m_tab_measure.begin(), m_tab_measure.end(), m_results.begin(),
                   [](const std::unique_ptr<BINX_Data>& record) { return record.get(); });
}

bool BINX_File::hasNames() const {
    return !m_header.recorderNames.empty() || !m_header.projectNames.empty();
}

const BINX_Data& BINX_File::getData(std::size_t index) const {
    return *m_tab_measure.at(index);
}

// The comparison is exact and case-sensitive. With the names "a" and "b", adding "b" answers 1 and
// adding "c" appends it and answers 2.
std::uint32_t BINX_File::addFileNameProject(const std::string& name) {
    std::vector<std::string>& names = m_header.projectNames;
    const auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end()) {
        names.push_back(name);
        return static_cast<std::uint32_t>(names.size() - 1);
    }
    return static_cast<std::uint32_t>(found - names.begin());
}

// The index counts recorder names, not records; a record refers to them through its own name
// indexes.
std::string BINX_File::getFullPath(std::size_t index) const {
    return m_folder_path + "\\" + m_header.recorderNames.at(index);
}

// m_folder_path keeps the full text even when the block holds a cut copy. Bytes after the
// terminating zero keep their old content, which textOfBlock ignores.
void BINX_File::setFolderPath(const std::string& path) {
    m_folder_path = path;
    std::array<char, BinxFileHeader::folderBlockSize>& block = m_header.folderBlock;
    const std::size_t copied = std::min(path.size(), block.size());
    std::copy_n(path.begin(), copied, block.begin());
    if (copied < block.size())
        block[copied] = '\0';
}

void BINX_File::setSoftware(Software software) {
    m_header.softwareCode = static_cast<std::uint8_t>(software);
}

void BINX_File::setSoftwareVersion(short major, short minor, short release) {
    m_header.softwareVersion = {major, minor, release};
}
