/*
 * Opens and closes the first FTDI converter and moves bytes through it. The raw calls (writeByte
 * and the readByte family) answer -1 on an inactive link, while putCom, getCom and the other calls
 * built on them throw once the link is not open. m_open_state decides both, so open and close
 * change it in a fixed order. Pauses and deadlines run on clock(), so a simulated clock can
 * shorten them.
 */
#include "devicelink/TPortUSB.h"

#include "devicelink/RepeatLimit.h"
#include "platform/ftd2xx/Ftd2xx.h"

#include <algorithm>
#include <stdexcept>

namespace {

// With the 15 ms pause, 501 attempts amount to about 7.5 seconds of waiting before open gives up.
constexpr int OPEN_ATTEMPTS = 501;
constexpr LinkClock::Duration OPEN_ATTEMPT_PAUSE{15};
constexpr LinkClock::Duration OPEN_SETTLING{400};
constexpr LinkClock::Duration CLOSE_SETTLING{1000};
constexpr int LINE_SETTLING_SECONDS = 1;
constexpr std::uint32_t OPEN_TIMEOUT_MS = 500;
constexpr std::uint32_t WRITE_TIMEOUT_MS = 500;

std::uint32_t milliseconds(int timeout) {
    // Clamped before the cast, since -1 would otherwise become 4294967295 ms.
    return static_cast<std::uint32_t>(std::max(timeout, 0));
}

} // namespace

TPortUSB::TPortUSB(LinkClock& clock) : TPortVirt(clock) {}

TPortUSB::~TPortUSB() {
    // close() returns early unless the link is open, so a converter held in another state is freed
    // by the second call. After a full close that call finds no handle.
    close();
    releaseConverter();
}

int TPortUSB::isUsbDevicePresent() {
    std::uint32_t count = 0;
    if (ftd2xx::listDevices(count, ftd2xx::LIST_NUMBER_ONLY) != ftd2xx::Status::ok) {
        return 0;
    }
    return static_cast<int>(count);
}

int TPortUSB::open(const std::function<bool()>& prompt, int openValue, int baudRate,
                   const std::string&, bool, const std::string&, int bytePause) {
    m_byte_pause = bytePause;
    close();
    releaseConverter();
    m_open_state = -1;
    // Asks again until a converter appears or prompt returns false; in the latter case the state
    // stays at -1.
    while (isUsbDevicePresent() == 0) {
        if (!prompt()) {
            return 0;
        }
    }
    const bool opened = openFirstConverter();
    // The lines are lowered and given their second before the result is looked at, so a failed
    // open takes that time too.
    setDtr(0);
    setRts(0);
    tempoSeconde(LINE_SETTLING_SECONDS);
    if (!opened) {
        return 0;
    }
    m_open_baud_rate = static_cast<unsigned>(baudRate);
    ftd2xx::setBaudRate(m_handle, m_open_baud_rate);
    ftd2xx::setTimeouts(m_handle, OPEN_TIMEOUT_MS, WRITE_TIMEOUT_MS);
    // The state leaves -1 only here, after the speed and time-outs are set, so the link does not
    // count as open any earlier.
    m_open_state = openValue;
    setDtr(1);
    setRts(1);
    applyDataCharacteristics();
    clock().sleep(OPEN_SETTLING);
    return getDeviceLinkOpen();
}

bool TPortUSB::openFirstConverter() {
    for (int attempt = 0; attempt < OPEN_ATTEMPTS; ++attempt) {
        clock().sleep(OPEN_ATTEMPT_PAUSE);
        if (ftd2xx::openByIndex(0, m_handle) == ftd2xx::Status::ok) {
            return true;
        }
    }
    return false;
}

void TPortUSB::close() {
    if (!isDeviceLinkOpen()) {
        return;
    }
    // The lines have to go low while the handle is still valid; the state becomes 0 last.
    setDtr(0);
    setRts(0);
    clock().sleep(CLOSE_SETTLING);
    releaseConverter();
    m_open_state = 0;
}

void TPortUSB::releaseConverter() {
    if (m_handle != ftd2xx::Handle::none) {
        ftd2xx::close(m_handle);
        m_handle = ftd2xx::Handle::none;
    }
}

void TPortUSB::clearRxBuffer() {
    if (isActive()) {
        ftd2xx::purge(m_handle, ftd2xx::PURGE_RX);
    }
}

void TPortUSB::clearTxBuffer() {
    if (isActive()) {
        ftd2xx::purge(m_handle, ftd2xx::PURGE_TX);
    }
}

long TPortUSB::writeByte(std::uint8_t value) {
    if (!isActive()) {
        return -1;
    }
    const std::uint8_t data[] = {value};
    std::uint32_t written = 0;
    const ftd2xx::Status status = ftd2xx::write(m_handle, data, written);
    // Success is 0, not a byte count. A write that ends without taking the byte is a failure as
    // well, which writeRepeated tries again.
    return status == ftd2xx::Status::ok && written == 1 ? 0 : -1;
}

long TPortUSB::readInto(std::span<char> buffer) {
    std::uint32_t count = 0;
    ftd2xx::read(m_handle, {reinterpret_cast<std::uint8_t*>(buffer.data()), buffer.size()}, count);
    return static_cast<long>(count);
}

long TPortUSB::readOne() {
    char byte = 0;
    // The cast to unsigned char keeps a received 0xFF at 255, distinct from the -1 for no byte.
    return readInto({&byte, 1}) == 1 ? static_cast<unsigned char>(byte) : -1;
}

long TPortUSB::readByteBufferTimed(std::span<char> buffer, int timeout) {
    if (!isActive()) {
        return -1;
    }
    ftd2xx::setTimeouts(m_handle, milliseconds(timeout), WRITE_TIMEOUT_MS);
    return readInto(buffer);
}

long TPortUSB::readByteTimed(int timeout) {
    if (!isActive()) {
        return -1;
    }
    ftd2xx::setTimeouts(m_handle, milliseconds(timeout), WRITE_TIMEOUT_MS);
    return readOne();
}

long TPortUSB::readByte() {
    // Sets no time-out of its own, so the one set last on the converter applies.
    return isActive() ? readOne() : -1;
}

void TPortUSB::writeRepeated(std::uint8_t value, const char* closedMessage) {
    // A new counter for each call, so every byte has its full allowance of repeats.
    devicelink::RepeatLimit repeats;
    while (true) {
        if (!isDeviceLinkOpen()) {
            throw std::runtime_error(closedMessage);
        }
        if (writeByte(value) == 0) {
            return;
        }
        repeats.refused();
        clock().sleep(LinkClock::Duration(POLL_INTERVAL));
    }
}

bool TPortUSB::waitFor(const std::function<bool()>& ready, const char* closedMessage, int timeout) {
    const LinkClock::Duration deadline = clock().now() + LinkClock::Duration(timeout);
    // ready is tested first: data already there wins over a closed link or a passed deadline, and
    // a timeout of 0 still gets one look.
    while (!ready()) {
        if (!isDeviceLinkOpen()) {
            throw std::runtime_error(closedMessage);
        }
        if (clock().now() >= deadline) {
            return false;
        }
        clock().sleep(LinkClock::Duration(POLL_INTERVAL));
    }
    return true;
}

void TPortUSB::putCom(std::uint8_t value) {
    writeRepeated(value, "Port err. putcom");
    // Returning normally means that the byte has left the transmit queue, not merely that the
    // converter accepted it.
    if (!waitFor([this] { return getSpaceUsedInTxBuffer() == 0; }, "Port err.", TX_DRAIN_TIMEOUT)) {
        throw std::runtime_error("Port err. putcom time-out");
    }
    if (m_byte_pause > 0) {
        clock().sleep(LinkClock::Duration(m_byte_pause));
    }
}

std::uint8_t TPortUSB::getCom() {
    // Waiting on the queue first lets a closing link be noticed between looks, instead of blocking
    // in one long driver read.
    if (!waitFor([this] { return getSpaceUsedInRxBuffer() > 0; }, "Port err. getcom",
                 LONG_TIMEOUT)) {
        throw std::runtime_error("Port err. getcom time-out");
    }
    const long byte = readByteTimed(LONG_TIMEOUT);
    if (byte < 0) {
        throw std::runtime_error("Port err. getcom time-out");
    }
    return static_cast<std::uint8_t>(byte);
}

void TPortUSB::getSCom(std::span<char> buffer) {
    for (char& byte : buffer) {
        byte = static_cast<char>(getCom());
    }
}

// The timeout applies to each byte, so 10 bytes at 500 ms may take nearly 5 seconds. Silence ends
// the read early, and the result tells how many bytes were stored.
int TPortUSB::readBufferTimed(std::span<char> buffer, int timeout) {
    int stored = 0;
    for (char& byte : buffer) {
        if (!isDeviceLinkOpen()) {
            throw std::runtime_error("Port err. Getcom");
        }
        const long value = readByteTimed(timeout);
        if (value < 0) {
            break;
        }
        byte = static_cast<char>(value);
        ++stored;
    }
    return stored;
}

bool TPortUSB::getStringWoCr(std::string& text, int maxBytes, int timeout) {
    if (!isDeviceLinkOpen()) {
        throw std::runtime_error("port err. getstring");
    }
    text.clear();
    for (int count = 0;;) {
        char byte = 0;
        if (readByteBufferTimed({&byte, 1}, timeout) != 1) {
            text.clear();
            return false;
        }
        if (byte == '\n') {
            return true;
        }
        if (byte != '\r') {
            text += byte;
        }
        // A CR counts towards maxBytes although it is not stored. With maxBytes 3, "AB\r\n"
        // returns "AB" after the CR and leaves the LF for the next read.
        if (++count >= maxBytes) {
            return true;
        }
    }
}
