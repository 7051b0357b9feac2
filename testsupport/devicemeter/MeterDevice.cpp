/*
 * Turns converter calls into actions on the simulated meter. Written bytes are heard within the
 * call, at the speed set last, and a read hands over what the meter delivers under the read
 * time-out. Setting calls add a line to the shared log and return ok; reads, writes and queries
 * leave no line. The behaviour is looked up at each call, so a test can change it between two
 * calls.
 */
#include "testsupport/devicemeter/MeterDevice.h"

#include "platform/ftd2xx/Ftd2xxTypes.h"

#include <algorithm>
#include <utility>

namespace devicemeter {

using ftd2xx::Status;

MeterDevice::MeterDevice(SimulatedMeter& meter, ConverterBehaviour& behaviour,
                         std::vector<std::string>& calls)
    : m_meter(meter), m_behaviour(behaviour), m_calls(calls) {}

Status MeterDevice::log(std::string call) {
    m_calls.push_back(std::move(call));
    return Status::ok;
}

// Called before the counts are taken, so that what the callback does to the meter can show in the
// same query.
void MeterDevice::queueQueried() const {
    if (m_behaviour.onQueueQuery) {
        m_behaviour.onQueueQuery();
    }
}

Status MeterDevice::close() {
    return log("close");
}

Status MeterDevice::read(std::span<std::uint8_t> buffer, std::uint32_t& bytesRead) {
    const std::string delivered = m_meter.deliver(buffer.size(), m_read_timeout);
    // The copy relies on deliver returning at most the buffer.size() bytes asked for.
    std::copy(delivered.begin(), delivered.end(), buffer.begin());
    bytesRead = static_cast<std::uint32_t>(delivered.size());
    // Fewer bytes than asked for, even none, is still ok; only bytesRead tells.
    return Status::ok;
}

Status MeterDevice::write(std::span<const std::uint8_t> data, std::uint32_t& bytesWritten) {
    // A scripted failure loses the whole write: the meter hears none of it and bytesWritten keeps
    // its old value.
    if (m_behaviour.failingWrites > 0) {
        --m_behaviour.failingWrites;
        return Status::ioError;
    }
    for (const std::uint8_t byte : data) {
        m_meter.hear(byte, m_speed);
    }
    bytesWritten = static_cast<std::uint32_t>(data.size());
    return Status::ok;
}

Status MeterDevice::setBaudRate(std::uint32_t rate) {
    m_speed = rate;
    return log("setBaudRate " + std::to_string(rate));
}

Status MeterDevice::setDataCharacteristics(std::uint8_t wordLength, std::uint8_t stopBits,
                                           std::uint8_t parity) {
    return log("setDataCharacteristics " + std::to_string(wordLength) + " " +
               std::to_string(stopBits) + " " + std::to_string(parity));
}

Status MeterDevice::setFlowControl(std::uint16_t mode, std::uint8_t xon, std::uint8_t xoff) {
    return log("setFlowControl " + std::to_string(mode) + " " + std::to_string(xon) + " " +
               std::to_string(xoff));
}

Status MeterDevice::setDtr(bool on) {
    return log(on ? "setDtr 1" : "setDtr 0");
}

Status MeterDevice::setRts(bool on) {
    return log(on ? "setRts 1" : "setRts 0");
}

Status MeterDevice::getModemStatus(std::uint32_t& status) {
    status = m_behaviour.dsr ? ftd2xx::MODEM_STATUS_DSR : 0;
    return Status::ok;
}

Status MeterDevice::purge(std::uint32_t mask) {
    // Only the receive bit acts on the meter, but the log shows the whole mask in decimal.
    if ((mask & ftd2xx::PURGE_RX) != 0) {
        m_meter.dropOutput();
    }
    return log("purge " + std::to_string(mask));
}

Status MeterDevice::setTimeouts(std::uint32_t readMilliseconds, std::uint32_t writeMilliseconds) {
    // The write time-out is only logged, as writes here have nothing to wait for.
    m_read_timeout = std::chrono::milliseconds(readMilliseconds);
    return log("setTimeouts " + std::to_string(readMilliseconds) + " " +
               std::to_string(writeMilliseconds));
}

Status MeterDevice::getQueueStatus(std::uint32_t& rxBytes) {
    queueQueried();
    rxBytes = static_cast<std::uint32_t>(m_meter.waiting());
    return Status::ok;
}

Status MeterDevice::getStatus(std::uint32_t& rxBytes, std::uint32_t& txBytes,
                              std::uint32_t& eventStatus) {
    queueQueried();
    rxBytes = static_cast<std::uint32_t>(m_meter.waiting());
    // Bytes reach the meter inside write, so none is left to transmit unless a test asks for a
    // stuck count.
    txBytes = m_behaviour.transmitStuck ? 1 : 0;
    eventStatus = 0;
    return Status::ok;
}

Status MeterDevice::setLatencyTimer(std::uint8_t milliseconds) {
    return log("setLatencyTimer " + std::to_string(milliseconds));
}

Status MeterDevice::getDriverVersion(std::uint32_t& version) {
    if (!m_behaviour.driverVersion) {
        return Status::notSupported;
    }
    version = *m_behaviour.driverVersion;
    return Status::ok;
}

} // namespace devicemeter
