/*
 * Declares a converter device that holds no line data of its own: the meter keeps the bytes, the
 * backend the behaviour and the call log, and the device just the line speed and the read
 * time-out. Setting calls store these two, and later writes and reads pass them to the meter, so
 * they have to be set before the transfer they are meant for.
 */
#pragma once

#include "platform/ftd2xx/Backend.h"
#include "testsupport/devicemeter/MeterBackend.h"
#include "testsupport/devicemeter/SimulatedMeter.h"

#include <chrono>
#include <string>
#include <vector>

namespace devicemeter {

// The simulated converter: it writes to the meter at the line speed set
// last and reads what the meter sent, waiting in fake time.
class MeterDevice : public ftd2xx::Device {
public:
    // Keeps references to all three arguments, which must outlive the device.
    MeterDevice(SimulatedMeter& meter, ConverterBehaviour& behaviour,
                std::vector<std::string>& calls);

    ftd2xx::Status close() override;
    ftd2xx::Status read(std::span<std::uint8_t> buffer, std::uint32_t& bytesRead) override;
    ftd2xx::Status write(std::span<const std::uint8_t> data, std::uint32_t& bytesWritten) override;
    ftd2xx::Status setBaudRate(std::uint32_t rate) override;
    ftd2xx::Status setDataCharacteristics(std::uint8_t wordLength, std::uint8_t stopBits,
                                          std::uint8_t parity) override;
    ftd2xx::Status setFlowControl(std::uint16_t mode, std::uint8_t xon, std::uint8_t xoff) override;
    ftd2xx::Status setDtr(bool on) override;
    ftd2xx::Status setRts(bool on) override;
    ftd2xx::Status getModemStatus(std::uint32_t& status) override;
    ftd2xx::Status purge(std::uint32_t mask) override;
    ftd2xx::Status setTimeouts(std::uint32_t readMilliseconds,
                               std::uint32_t writeMilliseconds) override;
    ftd2xx::Status getQueueStatus(std::uint32_t& rxBytes) override;
    ftd2xx::Status getStatus(std::uint32_t& rxBytes, std::uint32_t& txBytes,
                             std::uint32_t& eventStatus) override;
    ftd2xx::Status setLatencyTimer(std::uint8_t milliseconds) override;
    ftd2xx::Status getDriverVersion(std::uint32_t& version) override;

private:
    // Always returns ok, so that a setting call can end with it.
    ftd2xx::Status log(std::string call);
    void queueQueried() const;

    SimulatedMeter& m_meter;
    ConverterBehaviour& m_behaviour;
    std::vector<std::string>& m_calls;
    // 0 until the first setBaudRate; it goes to the meter with each written byte.
    std::uint32_t m_speed = 0;
    // Zero until the first setTimeouts; it goes to the meter with each read.
    std::chrono::milliseconds m_read_timeout{0};
};

} // namespace devicemeter
