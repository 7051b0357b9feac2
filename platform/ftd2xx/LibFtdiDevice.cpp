/*
 * Drives one converter through a libftdi context that the object owns until its destructor frees
 * it. Received bytes take a single path: fillReadAhead appends a chunk to m_read_ahead, which read
 * drains from the front, getQueueStatus counts and purge empties. Line settings go straight to
 * libftdi, and its result becomes a Status. m_open starts true and close clears it for good, so a
 * device is never reopened. Nothing here locks, so calls on one device must not overlap.
 */
#include "platform/ftd2xx/LibFtdiDevice.h"

#include <algorithm>
#include <array>
#include <ftdi.h>
#include <thread>

namespace ftd2xx {

namespace {

using Clock = std::chrono::steady_clock;

// Bytes kept for the reader at most; beyond it the chip holds the rest.
constexpr std::size_t READ_AHEAD_LIMIT = std::size_t{1} << 20;
// Pause between two empty reads while a read waits.
constexpr std::chrono::milliseconds READ_POLL_PAUSE{1};
// libusb takes a time-out of 0 as no limit; a write waits this long instead.
constexpr int DEFAULT_WRITE_TIMEOUT_MS = 5000;

// libftdi reports failure as a negative number; zero and positive results, such as a byte count,
// mean success.
Status statusOf(int result) {
    return result < 0 ? Status::ioError : Status::ok;
}

} // namespace

LibFtdiDevice::LibFtdiDevice(ftdi_context* context) : m_context(context) {}

LibFtdiDevice::~LibFtdiDevice() {
    // Closing still needs the context, so it comes before the free. After an earlier close this
    // call returns at once.
    close();
    ftdi_free(m_context);
}

Status LibFtdiDevice::whenOpen(int result) const {
    return m_open ? statusOf(result) : Status::deviceNotOpened;
}

Status LibFtdiDevice::close() {
    if (!m_open) {
        return Status::deviceNotOpened;
    }
    // Cleared before the USB call, so a failed close also counts as closed and a second one does
    // not reach libftdi.
    m_open = false;
    return statusOf(ftdi_usb_close(m_context));
}

bool LibFtdiDevice::fillReadAhead() {
    // A full buffer is no error. The test comes before the read, so the size can end up to 4095
    // bytes above the limit: 1048575 held plus a chunk of 4096.
    if (m_read_ahead.size() >= READ_AHEAD_LIMIT) {
        return true;
    }
    std::array<unsigned char, 4096> chunk{};
    const int received = ftdi_read_data(m_context, chunk.data(), static_cast<int>(chunk.size()));
    if (received < 0) {
        return false;
    }
    // Only the received part of the chunk is kept; with 0 bytes the size stays the same, which
    // read takes as its sign to pause.
    m_read_ahead.insert(m_read_ahead.end(), chunk.begin(), chunk.begin() + received);
    return true;
}

// Waits until the buffer can be filled or the read time-out has passed, and a time-out is still ok
// with a smaller bytesRead. Asked for 10 bytes with 4 held and 3 more arriving in time, it returns
// 7. After a USB error the bytes gathered so far stay for the next read.
Status LibFtdiDevice::read(std::span<std::uint8_t> buffer, std::uint32_t& bytesRead) {
    if (!m_open) {
        return Status::deviceNotOpened;
    }
    const Clock::time_point deadline = Clock::now() + m_read_timeout;
    while (m_read_ahead.size() < buffer.size()) {
        const std::size_t before = m_read_ahead.size();
        if (!fillReadAhead()) {
            return Status::ioError;
        }
        // Tested after the fill, so even a time-out of 0 makes one attempt to fetch bytes.
        if (m_read_ahead.size() >= buffer.size() || Clock::now() >= deadline) {
            break;
        }
        if (m_read_ahead.size() == before) {
            std::this_thread::sleep_for(READ_POLL_PAUSE);
        }
    }
    const std::size_t count = std::min(buffer.size(), m_read_ahead.size());
    std::copy_n(m_read_ahead.begin(), count, buffer.begin());
    m_read_ahead.erase(m_read_ahead.begin(), m_read_ahead.begin() + static_cast<long>(count));
    bytesRead = static_cast<std::uint32_t>(count);
    return Status::ok;
}

Status LibFtdiDevice::write(std::span<const std::uint8_t> data, std::uint32_t& bytesWritten) {
    if (!m_open) {
        return Status::deviceNotOpened;
    }
    const int written = ftdi_write_data(m_context, data.data(), static_cast<int>(data.size()));
    if (written < 0) {
        return Status::ioError;
    }
    // Set on success only, as the result of a failed write is negative and would turn into a huge
    // count.
    bytesWritten = static_cast<std::uint32_t>(written);
    return Status::ok;
}

Status LibFtdiDevice::setBaudRate(std::uint32_t rate) {
    return whenOpen(ftdi_set_baudrate(m_context, static_cast<int>(rate)));
}

Status LibFtdiDevice::setDataCharacteristics(std::uint8_t wordLength, std::uint8_t stopBits,
                                             std::uint8_t parity) {
    // Refuses bad values before the casts below, which pass the numbers on unchanged. The
    // constants therefore have to equal libftdi's own: 7 is BITS_7, 2 is STOP_BIT_2, 4 is SPACE.
    if ((wordLength != WORD_LENGTH_7 && wordLength != WORD_LENGTH_8) || stopBits > STOP_BITS_2 ||
        parity > PARITY_SPACE) {
        return Status::invalidParameter;
    }
    return whenOpen(ftdi_set_line_property(m_context, static_cast<ftdi_bits_type>(wordLength),
                                           static_cast<ftdi_stopbits_type>(stopBits),
                                           static_cast<ftdi_parity_type>(parity)));
}

Status LibFtdiDevice::setFlowControl(std::uint16_t mode, std::uint8_t xon, std::uint8_t xoff) {
    switch (mode) {
    case FLOW_NONE:
        return whenOpen(ftdi_setflowctrl(m_context, SIO_DISABLE_FLOW_CTRL));
    case FLOW_RTS_CTS:
        return whenOpen(ftdi_setflowctrl(m_context, SIO_RTS_CTS_HS));
    case FLOW_DTR_DSR:
        return whenOpen(ftdi_setflowctrl(m_context, SIO_DTR_DSR_HS));
    case FLOW_XON_XOFF:
        // The only mode that uses xon and xoff; the others ignore them.
        return whenOpen(ftdi_setflowctrl_xonxoff(m_context, xon, xoff));
    default:
        return Status::invalidParameter;
    }
}

Status LibFtdiDevice::setDtr(bool on) {
    return whenOpen(ftdi_setdtr(m_context, on ? 1 : 0));
}

Status LibFtdiDevice::setRts(bool on) {
    return whenOpen(ftdi_setrts(m_context, on ? 1 : 0));
}

Status LibFtdiDevice::getModemStatus(std::uint32_t& status) {
    unsigned short lines = 0;
    const Status result = whenOpen(ftdi_poll_modem_status(m_context, &lines));
    if (result == Status::ok) {
        status = lines;
    }
    return result;
}

Status LibFtdiDevice::purge(std::uint32_t mask) {
    if (!m_open) {
        return Status::deviceNotOpened;
    }
    int result = 0;
    if ((mask & PURGE_RX) != 0) {
        // Without this, read would go on serving bytes that arrived before the purge.
        m_read_ahead.clear();
        // The minimum keeps a failure while the second flush still runs: -1 here and 0 from the
        // transmit side give -1, hence ioError.
        result = std::min(result, ftdi_tciflush(m_context));
    }
    if ((mask & PURGE_TX) != 0) {
        result = std::min(result, ftdi_tcoflush(m_context));
    }
    return statusOf(result);
}

Status LibFtdiDevice::setTimeouts(std::uint32_t readMilliseconds, std::uint32_t writeMilliseconds) {
    if (!m_open) {
        return Status::deviceNotOpened;
    }
    m_read_timeout = std::chrono::milliseconds(readMilliseconds);
    // libftdi reads this field at each bulk write, so the new limit holds from the next write on.
    m_context->usb_write_timeout =
        writeMilliseconds == 0 ? DEFAULT_WRITE_TIMEOUT_MS : static_cast<int>(writeMilliseconds);
    return Status::ok;
}

Status LibFtdiDevice::getQueueStatus(std::uint32_t& rxBytes) {
    if (!m_open) {
        return Status::deviceNotOpened;
    }
    // Fetches one chunk first, so the count covers bytes already held here, which a following read
    // can take without waiting.
    if (!fillReadAhead()) {
        return Status::ioError;
    }
    rxBytes = static_cast<std::uint32_t>(m_read_ahead.size());
    return Status::ok;
}

Status LibFtdiDevice::getStatus(std::uint32_t& rxBytes, std::uint32_t& txBytes,
                                std::uint32_t& eventStatus) {
    const Status result = getQueueStatus(rxBytes);
    if (result == Status::ok) {
        txBytes = 0;
        eventStatus = 0;
    }
    return result;
}

Status LibFtdiDevice::setLatencyTimer(std::uint8_t milliseconds) {
    return whenOpen(ftdi_set_latency_timer(m_context, milliseconds));
}

Status LibFtdiDevice::getDriverVersion(std::uint32_t&) {
    // The kernel's USB stack stands in for the vendor driver: it has no version to tell.
    return Status::notSupported;
}

} // namespace ftd2xx
