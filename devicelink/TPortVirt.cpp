/*
 * Holds the helpers that do not depend on a protocol: the default byte-by-byte buffer send, the
 * hand-over of the transfer buffer to files and streams, and the length check that bounds a
 * transfer.
 */
#include "devicelink/TPortVirt.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

TPortVirt::TPortVirt(LinkClock& clock) : m_clock(clock) {}

void TPortVirt::putSCom(std::span<const char> buffer) {
    for (const char byte : buffer) {
        putCom(static_cast<std::uint8_t>(byte));
    }
}

bool TPortVirt::isDeviceLinkOpen() {
    return getDeviceLinkOpen() > 0;
}

void TPortVirt::saveToFile(const std::filesystem::path& file) const {
    std::ofstream output(file, std::ios::binary | std::ios::trunc);
    output.write(m_transfer_buffer.data(), static_cast<std::streamsize>(m_transfer_buffer.size()));
    // Closing flushes the last bytes, so the test after it also catches a write that fails only
    // then, as on a full disk.
    output.close();
    if (!output) {
        throw std::runtime_error("cannot write file " + file.string());
    }
}

void TPortVirt::copyStream(std::stringstream& stream) const {
    stream.write(m_transfer_buffer.data(), static_cast<std::streamsize>(m_transfer_buffer.size()));
}

long TPortVirt::saveWhenNamed(const std::filesystem::path& file) const {
    if (file.empty()) {
        return 0;
    }
    saveToFile(file);
    return static_cast<long>(m_transfer_buffer.size());
}

void TPortVirt::tempoSeconde(int seconds) {
    m_clock.sleep(std::chrono::seconds(std::max(seconds, 0)));
}

std::uint16_t TPortVirt::getCrc(std::span<const char> buffer) {
    unsigned sum = 0;
    for (const char byte : buffer) {
        // Where char is signed, the cast makes 0xFF add 255 instead of -1.
        sum += static_cast<unsigned char>(byte);
    }
    return static_cast<std::uint16_t>(sum & 0xFFFFU);
}

void TPortVirt::appendReceived(std::string_view bytes) {
    // Called for its exception alone, before the append, so a refused piece leaves the buffer
    // unchanged.
    checkedLength(m_transfer_buffer.size() + bytes.size());
    m_transfer_buffer.append(bytes);
}

// The 64-bit parameter lets an announced 0xFFFFFFFF be refused rather than turn into -1.
int TPortVirt::checkedLength(std::uint64_t length) {
    if (length > static_cast<std::uint64_t>(MAX_TRANSFER_BYTES)) {
        throw std::runtime_error("Port err. transfer too long");
    }
    return static_cast<int>(length);
}
