#include "recorderloader/binx/ReplacingFileWriter.h"

#include <cstdio>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

namespace {

constexpr std::size_t s_buffer_size = 1 << 20;
constexpr int s_name_attempts = 16;

std::string randomSuffix() {
    static thread_local std::mt19937_64 generator{std::random_device{}()};
    char text[24];
    std::snprintf(text, sizeof text, ".%016llx", static_cast<unsigned long long>(generator()));
    return text;
}

// Creates a new empty file beside the target ("x" fails when the name is
// taken, links included), so that no other file is ever overwritten.
std::filesystem::path createTemporaryBeside(const std::filesystem::path& target) {
    for (int attempt = 0; attempt < s_name_attempts; ++attempt) {
        std::filesystem::path candidate = target;
        candidate += randomSuffix() + ".tmp";
        if (std::FILE* file = std::fopen(candidate.c_str(), "wbx")) {
            std::fclose(file);
            return candidate;
        }
    }
    return {};
}

} // namespace

ReplacingFileWriter::ReplacingFileWriter(std::filesystem::path target)
    : m_target(std::move(target)), m_temporary(createTemporaryBeside(m_target)),
      m_buffer(s_buffer_size) {
    if (m_temporary.empty())
        fail();
    m_stream.rdbuf()->pubsetbuf(m_buffer.data(), static_cast<std::streamsize>(m_buffer.size()));
    m_stream.open(m_temporary, std::ios::binary | std::ios::trunc);
    if (!m_stream) {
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
    m_stream.close();
    if (!m_stream)
        fail();
    std::error_code error;
    std::filesystem::rename(m_temporary, m_target, error);
    if (error)
        fail();
    m_committed = true;
}

void ReplacingFileWriter::fail() const {
    throw std::runtime_error("cannot write file " + m_target.string());
}
