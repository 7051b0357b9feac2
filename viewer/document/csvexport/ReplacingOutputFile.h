#pragma once

#include <filesystem>
#include <fstream>
#include <string>

// A binary output file written under a new name beside its target, which
// takes the target's place only when committed: until then whatever is at
// the target stays as it was, and a file that is never committed is removed
// when the object goes.
class ReplacingOutputFile {
public:
    explicit ReplacingOutputFile(std::filesystem::path target);
    ~ReplacingOutputFile();
    ReplacingOutputFile(const ReplacingOutputFile&) = delete;
    ReplacingOutputFile& operator=(const ReplacingOutputFile&) = delete;

    // False when no file could be made beside the target.
    bool isOpen() const { return m_stream.is_open(); }
    std::ostream& stream() { return m_stream; }

    // Closes the file and renames it over the target. The text of the
    // failure when a write, the close or the rename failed; empty when the
    // file is at the target.
    std::string commit();

private:
    std::filesystem::path m_target;
    std::filesystem::path m_written;
    std::ofstream m_stream;
};
