#pragma once

#include <filesystem>

// A copy of a file, made beside it to be worked on, that replaces the file
// only when the work is done: commit writes the copy to disk and renames it
// over the file in one step, so that the file holds either its old bytes or
// the whole new ones, whenever the process stops. A copy destroyed without
// a commit is removed, and the file keeps what it held.
class ReplacingCopy {
public:
    // Throws std::runtime_error "cannot copy file <target>" when the copy
    // cannot be made.
    explicit ReplacingCopy(std::filesystem::path target);
    ReplacingCopy(const ReplacingCopy&) = delete;
    ReplacingCopy& operator=(const ReplacingCopy&) = delete;
    ~ReplacingCopy();

    const std::filesystem::path& path() const { return m_copy; }

    // The copy must be closed. Throws std::runtime_error "cannot replace
    // file <target>" when it cannot be written to disk or renamed; the file
    // is then as it was.
    void commit();

private:
    std::filesystem::path m_target;
    std::filesystem::path m_copy;
    bool m_committed = false;
};
