#pragma once

#include <string>
#include <string_view>

namespace os {

// A pipe whose two ends are closed on exec and when the object ends. The
// ends handed to a child are duplicated onto its standard streams by
// spawnProcess; the parent closes its copy of them after the start.
class Pipe {
public:
    Pipe();  // throws std::system_error
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    ~Pipe();

    int readEnd() const { return m_ends[0]; }
    int writeEnd() const { return m_ends[1]; }
    void closeReadEnd();
    void closeWriteEnd();

private:
    int m_ends[2] = {-1, -1};
};

// Reads until the writer closes its end (or a read fails); returns every byte.
std::string readAll(int descriptor);

// Writes all bytes; false when a write fails (also when the reader has gone:
// the process is not ended by SIGPIPE).
bool writeAll(int descriptor, std::string_view bytes);

}  // namespace os
