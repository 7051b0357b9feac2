/*
 * Loads a result file whole at construction: the path constructors check the extension and open
 * the file, then share one reading loop with the stream constructor. The loop owns the records and
 * lends them through two parallel pointer lists.
 */
#include "readers/jnrloader/TMQ_File.h"

#include "journal/Journal.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <fstream>
#include <stdexcept>

namespace {

ProgressCallback& noProgress() {
    static DummyProgressCallback s_progress;
    return s_progress;
}

void checkExtension(const std::string& path) {
    // Must precede the substr below: the size is unsigned, so subtracting 4 from a shorter length
    // would wrap around.
    if (path.size() < 4)
        throw std::out_of_range("invalid string position");
    std::string extension = path.substr(path.size() - 4);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension != ".tmq")
        throw std::runtime_error("invalid file extension");
}

bool hasRecordStart(std::istream& in) {
    // Peeking consumes nothing, so a file ending exactly on a record boundary stops without a
    // warning.
    return in.good() && in.peek() != std::istream::traits_type::eof();
}

} // namespace

TMQ_File::TMQ_File(const std::string& path) : TMQ_File(path, noProgress()) {}

TMQ_File::TMQ_File(const std::string& path, ProgressCallback& progress) : Result_FileImpl(path) {
    progress.SetBarText(static_cast<unsigned>(Result_Reader::s_reading_file_text_id));
    progress.SetRange(10000, 0, 1);
    progress.SetPos(0);
    checkExtension(path);
    std::ifstream file(path, std::ios::binary);
    if (!file.is_open())
        throw std::invalid_argument("cannot open file " + path);
    read(file, progress);
}

TMQ_File::TMQ_File(std::istream& in, const std::string& name, ProgressCallback& progress)
    : Result_FileImpl(name) {
    read(in, progress);
}

void TMQ_File::read(std::istream& in, ProgressCallback& progress) {
    while (hasRecordStart(in)) {
        std::unique_ptr<TMQ_Data> record;
        try {
            record = std::make_unique<TMQ_Data>(in);
        } catch (const std::exception& error) {
            // The count of records kept is the zero-based index of the failing one.
            Journal::warning() << "TMQ record " << m_records.size() << " not read: " << error.what()
                               << std::endl;
            return;
        }
        // Both raw pointers are taken before the move empties `record`; the object itself stays at
        // its address.
        m_results.push_back(record.get());
        m_datas.push_back(record.get());
        m_records.push_back(std::move(record));
        progress.Step();
    }
}
