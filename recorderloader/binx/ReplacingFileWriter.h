#pragma once

#include <filesystem>
#include <fstream>
#include <ostream>
#include <vector>

// Writes a file that replaces its target only once it is whole: the bytes go,
// through a large buffer, to a new temporary file in the target's folder,
// which commit writes to the disk and renames over the target. Until then the target keeps what it
// held; a writer destroyed without a commit removes its temporary file.
// Every failure throws std::runtime_error "cannot write file <target>".
class ReplacingFileWriter {
public:
    explicit ReplacingFileWriter(std::filesystem::path target);
    ReplacingFileWriter(const ReplacingFileWriter&) = delete;
    ReplacingFileWriter& operator=(const ReplacingFileWriter&) = delete;
    ~ReplacingFileWriter();

    std::ostream& stream() { return m_stream; }
    void commit();

private:
    void discardTemporary();
    [[noreturn]] void fail() const;

    std::filesystem::path m_target;
    std::filesystem::path m_temporary;
    std::vector<char> m_buffer;
    std::ofstream m_stream;
    bool m_committed = false;
};
