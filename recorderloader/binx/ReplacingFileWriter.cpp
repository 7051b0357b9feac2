/*
 * Writes to a temporary file that commit moves into place. A writer can be committed once, after
 * everything has been written to its stream.
 */
#include "recorderloader/binx/ReplacingFileWriter.h"

#include "commonkit/FileUtilities.h"

#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

namespace {

constexpr std::size_t s_buffer_size = 1 << 20;

} // namespace

ReplacingFileWriter::ReplacingFileWriter(std::filesystem::path target)
    : m_target(std::move(target)), m_temporary(CommonKit::createFileBeside(m_target)),
      m_buffer(s_buffer_size) {
    if (m_temporary.empty())
        fail();
    // Set before open, because a buffer given to an open file stream may be ignored. m_buffer is
    // declared before m_stream, so it outlives it.
    m_stream.rdbuf()->pubsetbuf(m_buffer.data(), static_cast<std::streamsize>(m_buffer.size()));
    m_stream.open(m_temporary, std::ios::binary | std::ios::trunc);
    if (!m_stream) {
        // The destructor does not run when a constructor throws, so the file is removed here.
        discardTemporary();
        fail();
    }
}

ReplacingFileWriter::~ReplacingFileWriter() {
    if (!m_committed && !m_temporary.empty())
        discardTemporary();
}

void ReplacingFileWriter::discardTemporary() {
    m_stream.close();
    std::error_code ignored;
    std::filesystem::remove(m_temporary, ignored);
}

void ReplacingFileWriter::commit() {
    // Closing flushes the buffer, so the stream is tested only afterwards, when a failed last
    // write shows.
    m_stream.close();
    if (!m_stream || !CommonKit::syncFileToDisk(m_temporary))
        fail();
    std::error_code error;
    std::filesystem::rename(m_temporary, m_target, error);
    if (error)
        fail();
    m_committed = true;
    CommonKit::syncFolderToDisk(m_target.parent_path());
}

void ReplacingFileWriter::fail() const {
    throw std::runtime_error("cannot write file " + m_target.string());
}
