#pragma once

#include "platform/ftd2xx/Backend.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ftd2xx::testing {

// Writes every call that reaches it, with its arguments, as one line of a
// shared log ("setBaudRate 273000"), and answers with fixed out values.
class RecordingDevice : public Device {
public:
    RecordingDevice(std::vector<std::string>& log, Status answer);

    Status close() override;
    Status read(std::span<std::uint8_t> buffer, std::uint32_t& bytesRead) override;
    Status write(std::span<const std::uint8_t> data, std::uint32_t& bytesWritten) override;
    Status setBaudRate(std::uint32_t rate) override;
    Status setDataCharacteristics(std::uint8_t wordLength, std::uint8_t stopBits,
                                  std::uint8_t parity) override;
    Status setFlowControl(std::uint16_t mode, std::uint8_t xon, std::uint8_t xoff) override;
    Status setDtr(bool on) override;
    Status setRts(bool on) override;
    Status getModemStatus(std::uint32_t& status) override;
    Status purge(std::uint32_t mask) override;
    Status setTimeouts(std::uint32_t readMilliseconds, std::uint32_t writeMilliseconds) override;
    Status getQueueStatus(std::uint32_t& rxBytes) override;
    Status getStatus(std::uint32_t& rxBytes, std::uint32_t& txBytes,
                     std::uint32_t& eventStatus) override;
    Status setLatencyTimer(std::uint8_t milliseconds) override;
    Status getDriverVersion(std::uint32_t& version) override;

    // Out values: reads fill the buffer with this byte; queue, status and
    // version calls answer these numbers.
    static constexpr std::uint8_t READ_BYTE = 0xA5;
    static constexpr std::uint32_t RX_BYTES = 7;
    static constexpr std::uint32_t TX_BYTES = 3;
    static constexpr std::uint32_t EVENT = 1;
    static constexpr std::uint32_t MODEM_STATUS = 0x6030;
    static constexpr std::uint32_t DRIVER_VERSION = 0x020C10;

private:
    Status record(std::string line);

    std::vector<std::string>& m_log;
    Status m_answer;
};

class RecordingBackend : public Backend {
public:
    Status deviceCount(std::uint32_t& count) override;
    Status openDevice(int index, std::unique_ptr<Device>& device) override;
    Status libraryVersion(std::uint32_t& version) override;

    static constexpr std::uint32_t DEVICE_COUNT = 2;
    static constexpr std::uint32_t LIBRARY_VERSION = 0x030204;

    std::vector<std::string> log;
    // What the devices it opens answer.
    Status deviceAnswer = Status::ok;
};

} // namespace ftd2xx::testing
