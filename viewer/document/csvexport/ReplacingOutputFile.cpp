/*
 * Keeps the new file's path in m_written for as long as the destructor has to remove that file; a
 * successful commit clears it.
 */
#include "viewer/document/csvexport/ReplacingOutputFile.h"

#include "commonkit/FileUtilities.h"

#include <system_error>
#include <utility>

ReplacingOutputFile::ReplacingOutputFile(std::filesystem::path target)
    : m_target(std::move(target)), m_written(CommonKit::createFileBeside(m_target)) {
    if (!m_written.empty()) {
        m_stream.open(m_written, std::ios::binary | std::ios::trunc);
    }
}

ReplacingOutputFile::~ReplacingOutputFile() {
    if (!m_written.empty()) {
        m_stream.close();
        std::error_code ignored;
        std::filesystem::remove(m_written, ignored);
    }
}

std::string ReplacingOutputFile::commit() {
    m_stream.close();
    // The stream's fail state lasts, so this catches earlier failed writes as well as a failed
    // close.
    if (m_stream.fail()) {
        return "the file could not be written";
    }
    std::error_code failure;
    std::filesystem::rename(m_written, m_target, failure);
    if (failure) {
        return failure.message();
    }
    m_written.clear();
    return {};
}
