/*
 * Plays the meter at the start of a download: start sends the announcement, then receive fills the
 * 8-byte range and after it the text, each byte going to the first part still open.
 */
#include "testsupport/devicemeter/DownloadStartSession.h"

#include "testsupport/devicemeter/MeterWire.h"

#include <utility>

namespace devicemeter {

namespace {

constexpr std::size_t RANGE_BYTES = 8;
constexpr std::size_t TEXT_BYTES = 11;
constexpr std::uint8_t END_BYTE = 0x81;

} // namespace

DownloadStartSession::DownloadStartSession(Script script) : m_script(std::move(script)) {}

void DownloadStartSession::start(MeterLine& line) {
    if (!m_script.kind) {
        return;
    }
    line.send(le32(*m_script.kind));
    if (m_script.recordSize) {
        line.send(le32(*m_script.recordSize));
    }
}

void DownloadStartSession::receive(std::uint8_t byte, MeterLine&) {
    // Only the first byte can give up the download; later in the range, 0x81 is plain data.
    if (m_range.empty() && byte == END_BYTE) {
        m_given_up = true;
        m_finished = true;
        return;
    }
    if (m_range.size() < RANGE_BYTES) {
        m_range += static_cast<char>(byte);
        // Without a text to take, the full range ends the session.
        m_finished = m_range.size() == RANGE_BYTES && !m_script.takesText;
        return;
    }
    m_text += static_cast<char>(byte);
    m_finished = byte == 0 || m_text.size() == TEXT_BYTES;
}

std::uint32_t DownloadStartSession::first() const {
    // Reads 0 until the whole range is in.
    return m_range.size() == RANGE_BYTES ? readLe32(m_range.substr(0, 4)) : 0;
}

std::uint32_t DownloadStartSession::last() const {
    return m_range.size() == RANGE_BYTES ? readLe32(m_range.substr(4, 4)) : 0;
}

} // namespace devicemeter
