#pragma once

#include "commonkit/ProgressCallback.h"
#include "readers/jnrloader/TMQ_Data.h"
#include "signalcore/model/Result_FileImpl.h"

#include <cstdint>
#include <istream>
#include <memory>
#include <string>
#include <vector>

// A TMQ result file (".tmq"): 4096-byte records to the end of the file, read
// whole when constructed. A record that cannot be read ends the reading: a
// record cut short or of another kind of unit is reported to the warning
// stream of the Journal, and the records before it stay. Movable, not
// copyable; the records live as long as the file.
class TMQ_File : public Result_FileImpl<TMQ_File> {
public:
    static const std::string s_type_name;
    static const std::vector<std::string> s_extensions_list;
    static const std::uint64_t s_registration_id;

    // Throws std::out_of_range "invalid string position" for a path shorter
    // than four characters, std::runtime_error "invalid file extension"
    // unless the path ends in ".tmq" (in any case), and
    // std::invalid_argument "cannot open file " + path when the file cannot
    // be opened.
    explicit TMQ_File(const std::string& path);
    TMQ_File(const std::string& path, ProgressCallback& progress);
    // Reads the records of a stream from its position; `name` is the file's
    // name.
    TMQ_File(std::istream& in, const std::string& name, ProgressCallback& progress);
    TMQ_File(const TMQ_File&) = delete;
    TMQ_File& operator=(const TMQ_File&) = delete;
    TMQ_File(TMQ_File&&) = default;
    TMQ_File& operator=(TMQ_File&&) = default;
    ~TMQ_File() override = default;

    const std::vector<Result_Reader*>& getResults() const override { return m_results; }
    const std::vector<TMQ_Data*>& getDatas() const { return m_datas; }

private:
    void read(std::istream& in, ProgressCallback& progress);

    std::vector<std::unique_ptr<TMQ_Data>> m_records;
    // The same records as the interfaces lend them.
    std::vector<Result_Reader*> m_results;
    std::vector<TMQ_Data*> m_datas;
};
