/*
 * Stands in for real converters in tests by writing down calls instead of performing them. The
 * backend owns the log and hands a reference to each device it opens, so lines from all devices
 * and from the backend itself form one sequence in call order. Device methods build a line and
 * pass it to record, which also supplies the answer. Tests compare these lines literally, so
 * changing a format here breaks their expectations.
 */
#include "platform/ftd2xx/tests/RecordingBackend.h"

#include <algorithm>
#include <utility>

namespace ftd2xx::testing {

// Keeps a reference to the log, which must outlive the device, but a copy of the answer.
RecordingDevice::RecordingDevice(std::vector<std::string>& log, Status answer)
    : m_log(log), m_answer(answer) {}

// The shared end of the device methods: the line is logged whether the answer is ok or a failure.
Status RecordingDevice::record(std::string line) {
    m_log.push_back(std::move(line));
    return m_answer;
}

Status RecordingDevice::close() {
    return record("close");
}

Status RecordingDevice::read(std::span<std::uint8_t> buffer, std::uint32_t& bytesRead) {
    // The out values are filled in even when the answer is a failure; only the returned Status
    // tells the two apart.
    std::fill(buffer.begin(), buffer.end(), READ_BYTE);
    bytesRead = static_cast<std::uint32_t>(buffer.size());
    return record("read " + std::to_string(buffer.size()));
}

Status RecordingDevice::write(std::span<const std::uint8_t> data, std::uint32_t& bytesWritten) {
    std::string line = "write";
    for (const std::uint8_t byte : data) {
        // The bytes 0x40 and 0xBF give "write 64 191", and empty data gives just "write".
        // to_string prints the number, where appending the byte itself would add a character.
        line += " " + std::to_string(byte);
    }
    bytesWritten = static_cast<std::uint32_t>(data.size());
    return record(line);
}

Status RecordingDevice::setBaudRate(std::uint32_t rate) {
    return record("setBaudRate " + std::to_string(rate));
}

Status RecordingDevice::setDataCharacteristics(std::uint8_t wordLength, std::uint8_t stopBits,
                                               std::uint8_t parity) {
    return record("setDataCharacteristics " + std::to_string(wordLength) + " " +
                  std::to_string(stopBits) + " " + std::to_string(parity));
}

Status RecordingDevice::setFlowControl(std::uint16_t mode, std::uint8_t xon, std::uint8_t xoff) {
    return record("setFlowControl " + std::to_string(mode) + " " + std::to_string(xon) + " " +
                  std::to_string(xoff));
}

Status RecordingDevice::setDtr(bool on) {
    // A bool is logged as 1 or 0, like the numeric arguments.
    return record(on ? "setDtr 1" : "setDtr 0");
}

Status RecordingDevice::setRts(bool on) {
    return record(on ? "setRts 1" : "setRts 0");
}

Status RecordingDevice::getModemStatus(std::uint32_t& status) {
    status = MODEM_STATUS;
    return record("getModemStatus");
}

Status RecordingDevice::purge(std::uint32_t mask) {
    return record("purge " + std::to_string(mask));
}

Status RecordingDevice::setTimeouts(std::uint32_t readMilliseconds,
                                    std::uint32_t writeMilliseconds) {
    return record("setTimeouts " + std::to_string(readMilliseconds) + " " +
                  std::to_string(writeMilliseconds));
}

Status RecordingDevice::getQueueStatus(std::uint32_t& rxBytes) {
    rxBytes = RX_BYTES;
    return record("getQueueStatus");
}

Status RecordingDevice::getStatus(std::uint32_t& rxBytes, std::uint32_t& txBytes,
                                  std::uint32_t& eventStatus) {
    // The same count as getQueueStatus gives, so the two calls agree.
    rxBytes = RX_BYTES;
    txBytes = TX_BYTES;
    eventStatus = EVENT;
    return record("getStatus");
}

Status RecordingDevice::setLatencyTimer(std::uint8_t milliseconds) {
    return record("setLatencyTimer " + std::to_string(milliseconds));
}

Status RecordingDevice::getDriverVersion(std::uint32_t& version) {
    version = DRIVER_VERSION;
    return record("getDriverVersion");
}

// Succeeds whatever deviceAnswer says, which applies to opened devices alone.
Status RecordingBackend::deviceCount(std::uint32_t& count) {
    log.emplace_back("deviceCount");
    count = DEVICE_COUNT;
    return Status::ok;
}

Status RecordingBackend::openDevice(int index, std::unique_ptr<Device>& device) {
    // Logged before the index is checked, so a refused opening leaves a line too.
    log.push_back("openDevice " + std::to_string(index));
    // Indexes 0 and 1 pass. The sign is tested first, so the cast to unsigned sees no negative
    // number.
    if (index < 0 || static_cast<std::uint32_t>(index) >= DEVICE_COUNT) {
        return Status::deviceNotFound;
    }
    // The device refers to this backend's log, so the backend has to outlive it. A later change of
    // deviceAnswer does not affect it.
    device = std::make_unique<RecordingDevice>(log, deviceAnswer);
    return Status::ok;
}

Status RecordingBackend::libraryVersion(std::uint32_t& version) {
    log.emplace_back("libraryVersion");
    version = LIBRARY_VERSION;
    return Status::ok;
}

} // namespace ftd2xx::testing
