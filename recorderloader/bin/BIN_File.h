#pragma once

#include "commonkit/ProgressCallback.h"
#include "recorderloader/bin/BIN_Data.h"
#include "signalcore/model/Result_FileImpl.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <istream>
#include <memory>
#include <string>
#include <vector>

// A BIN result file (".bin"), read whole when constructed: a header with the
// folder and the names of the recordings that the records cite, then the
// records to the end of the file. A record that cannot be read ends the
// reading: it is reported to the warning stream of the Journal and the
// records before it stay. Movable, not copyable; the records live as long
// as the file.
class BIN_File : public Result_FileImpl<BIN_File> {
public:
    // Defined with the library's registration.
    static const std::string s_type_name;
    static const std::vector<std::string> s_extensions_list;
    static const std::uint64_t s_registration_id;

    // Throws std::out_of_range "invalid string position" for a path shorter
    // than four characters, std::runtime_error "invalid file extension" for
    // a path not ending ".bin" (in any case), "incomplete file" for a file
    // that cannot be opened or whose header is cut short, and "bin file
    // version not implemented" for another format word or file kind.
    explicit BIN_File(const std::string& path);
    BIN_File(const std::string& path, ProgressCallback& progress);
    BIN_File(const BIN_File&) = delete;
    BIN_File& operator=(const BIN_File&) = delete;
    BIN_File(BIN_File&&) = default;
    BIN_File& operator=(BIN_File&&) = default;
    ~BIN_File() override = default;

    const std::vector<Result_Reader*>& getResults() const override;

    // The recorded folder, a slash and the recording name at `index`;
    // std::out_of_range "invalid vector subscript" past the last name. The
    // path is the one written on the meter, to be parsed, not opened.
    std::string getFullPath(std::size_t index) const;

private:
    void readHeader(std::istream& in);
    void readFileNames(std::istream& in);
    void readRecords(std::istream& in, ProgressCallback& progress);

    // The header as read.
    std::int32_t m_format_word = 0;
    std::uint8_t m_kind = 0;
    std::array<char, 1024> m_kept{}; // no meaning known
    std::array<char, 260> m_folder_field{};
    std::string m_folder; // the field up to its first NUL
    std::vector<std::string> m_file_names;

    std::vector<std::unique_ptr<BIN_Data>> m_records;
    // The same records as the interface lends them.
    std::vector<Result_Reader*> m_results;
};
