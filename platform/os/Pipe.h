#pragma once

#include "platform/os/FileDescriptor.h"

#include <string>
#include <string_view>

namespace os {

// A pipe whose two ends are closed on exec and when the object ends. The
// ends handed to a child are duplicated onto its standard streams by
// spawnProcess; the parent closes its copy of them after the start.
class Pipe {
public:
    Pipe(); // throws std::system_error

    int readEnd() const { return m_read.get(); }
    int writeEnd() const { return m_write.get(); }
    void closeReadEnd() { m_read.reset(); }
    void closeWriteEnd() { m_write.reset(); }

private:
    FileDescriptor m_read;
    FileDescriptor m_write;
};

// Reads until the writer closes its end (or a read fails); returns every byte.
std::string readAll(int descriptor);

// Writes all bytes to a file, pipe or socket, retrying interrupted writes;
// false when a write fails (also when the reader has gone: the process is not
// ended by SIGPIPE).
bool writeAll(int descriptor, std::string_view bytes);

} // namespace os
