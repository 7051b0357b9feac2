#pragma once

#include <cstdlib>
#include <stdlib.h>
#include <string>
#include <unistd.h>

// A fuzzer's input written to a private temporary file (mkstemps in $TMPDIR,
// or /tmp) whose name ends in the reader's extension, removed when the object
// ends. Aborts when the file cannot be made: the fuzzer cannot go on.
class FuzzInputFile {
public:
    FuzzInputFile(const std::string& content, const std::string& extension) {
        const char* folder = std::getenv("TMPDIR");
        m_path = std::string(folder != nullptr && *folder != '\0' ? folder : "/tmp") +
                 "/reader-fuzz-XXXXXX" + extension;
        const int fd = mkstemps(m_path.data(), static_cast<int>(extension.size()));
        if (fd < 0)
            std::abort();
        std::size_t written = 0;
        while (written < content.size()) {
            const ssize_t n = write(fd, content.data() + written, content.size() - written);
            if (n <= 0)
                std::abort();
            written += static_cast<std::size_t>(n);
        }
        close(fd);
    }
    FuzzInputFile(const FuzzInputFile&) = delete;
    FuzzInputFile& operator=(const FuzzInputFile&) = delete;
    ~FuzzInputFile() { unlink(m_path.c_str()); }

    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};
